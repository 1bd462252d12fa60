/*
 * Encodes RGBA pixels as a PNG and writes it to disk. EncodePng puts a filter byte before each
 * row, wraps the rows in a zlib stream of stored blocks and packs that into chunks, with Adler32
 * guarding the stream and Crc32 each chunk. WritePng checks the sizes first, then writes to a
 * temporary name and renames.
 */
#include "engine/backend/sdl/Png.h"

#include <array>
#include <fstream>
#include <system_error>

namespace engine::sdl {

namespace {

// Works out the remainder for each byte value at compile time, one bit per step, so Crc32 needs
// just one lookup per byte.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}
constexpr auto kCrcTable = makeCrcTable();

// Highest byte first, the order PNG and the zlib checksum use.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so it starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, Crc32(std::span(out).subspan(start)));
}

}  // namespace

// Passing an earlier result as crc continues it over the next bytes: the first inversion undoes
// the last one of the previous call.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t v : bytes) {
        // Reducing at each step keeps both sums below 65521, so they cannot overflow and each fits
        // its 16 bits.
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    // Each row is its filter byte (0: none) and the row's pixels.
    std::vector<std::uint8_t> raw;
    raw.reserve(h * (w * 4 + 1));
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);
        // rgba must hold width * height * 4 bytes. WritePng checks this; a direct caller has to
        // ensure it.
        const auto row = rgba.subspan(y * w * 4, w * 4);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    // zlib stream of stored deflate blocks, each at most 65535 bytes.
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t pos = 0;
    // 70000 bytes become blocks of 65535 and 4465, the second marked as last. Each block gives its
    // length, low byte first, and then the inverted length: 4465 is 71 11 8E EE in hex. The loop
    // body runs at least once, so even empty data gets its final block.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Taken over the raw rows, without the block headers.
    put32(z, Adler32(raw));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              std::string& error) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no image to write to \"" + file.string() + "\"";
        return false;
    }
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Pushes buffered bytes out now, so that a full disk shows in the check below.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            error = "cannot write \"" + file.string() + "\"";
            return false;
        }
    }
    std::error_code ec;
    // The stream is closed by the end of its scope before the rename. Until then an older file
    // under this name stays untouched.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "cannot write \"" + file.string() + "\": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine::sdl
