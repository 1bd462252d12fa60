/*
 * Decode walks the chunks after the signature, joins the IDAT data into one zlib stream, unpacks
 * its stored blocks and strips the filter byte from each row. The first failed check ends it with
 * a short reason in error, so callers test error before using the pixels. Checksums are computed
 * with the engine's own Crc32 and Adler32, so the check is as good as those two functions.
 */
#pragma once
// Reads back the PNGs our writer makes (8-bit RGBA, stored deflate blocks, no filters),
// checking every length, checksum and header on the way, so a test can compare pixels.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/sdl/Png.h"

namespace pngtest {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;  // empty when the file read back whole
    // Points at the four bytes of one pixel inside rgba, without a bounds check; the pointer lasts
    // as long as the Image and its vector stay unchanged.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    }
};

// Reads four bytes, most significant first: 00 00 01 40 is 320. The caller makes sure they exist.
inline std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

inline Image Decode(std::span<const std::uint8_t> png) {
    Image img;
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The comma expression stores the reason and then returns img; the later checks do the same.
    if (png.size() < 8 || !std::equal(kSig, kSig + 8, png.begin())) return img.error = "signature", img;
    std::vector<std::uint8_t> z;
    bool ended = false;
    for (std::size_t pos = 8; pos < png.size() && !ended;) {
        // A chunk takes 12 bytes besides its data: length, type and CRC, four each.
        if (pos + 12 > png.size()) return img.error = "truncated chunk", img;
        const std::uint32_t len = be32(png, pos);
        if (pos + 12 + len > png.size()) return img.error = "chunk length", img;
        const std::string type(png.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                               png.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        const auto data = png.subspan(pos + 8, len);
        // The CRC covers the type and the data but not the length field, hence the start at pos +
        // 4 and the size len + 4.
        if (engine::sdl::Crc32(png.subspan(pos + 4, len + 4)) != be32(png, pos + 8 + len))
            return img.error = "crc of " + type, img;
        if (type == "IHDR") {
            img.width = static_cast<int>(be32(data, 0));
            img.height = static_cast<int>(be32(data, 4));
            // Bit depth 8, colour type 6 (RGBA) and no interlacing.
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return img.error = "not 8-bit RGBA", img;
        } else if (type == "IDAT") {
            z.insert(z.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended) return img.error = "no IEND", img;
    // The first two bytes, read as one big-endian number, must divide by 31, and the low four bits
    // of the first must be 8 for deflate: 0x7801 = 30721 = 31 * 991.
    if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0F) != 8) return img.error = "zlib header", img;
    std::vector<std::uint8_t> raw;
    std::size_t pos = 2;
    for (bool last = false; !last;) {
        if (pos + 5 > z.size()) return img.error = "truncated block", img;
        last = (z[pos] & 1) != 0;
        // Covers the two block type bits, zero for stored, and the five padding bits above them.
        if ((z[pos] >> 1) != 0) return img.error = "not a stored block", img;
        const unsigned len = z[pos + 1] | (z[pos + 2] << 8), nlen = z[pos + 3] | (z[pos + 4] << 8);
        // The second length is the first with its bits flipped: 0x0009 goes with 0xFFF6.
        if ((len ^ 0xFFFFu) != nlen) return img.error = "block length check", img;
        pos += 5;
        if (pos + len > z.size()) return img.error = "block past the end", img;
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(pos),
                   z.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    }
    // Exactly four bytes, the checksum of the unpacked data, may follow the last block.
    if (pos + 4 != z.size() || engine::sdl::Adler32(raw) != be32(z, pos)) return img.error = "adler32", img;
    // One filter byte plus four bytes a pixel: 1281 for a width of 320.
    const std::size_t row = static_cast<std::size_t>(img.width) * 4 + 1;
    if (raw.size() != row * static_cast<std::size_t>(img.height)) return img.error = "image size", img;
    for (int y = 0; y < img.height; ++y) {
        const std::size_t r = static_cast<std::size_t>(y) * row;
        if (raw[r] != 0) return img.error = "filtered row", img;
        img.rgba.insert(img.rgba.end(), raw.begin() + static_cast<std::ptrdiff_t>(r + 1),
                        raw.begin() + static_cast<std::ptrdiff_t>(r + row));
    }
    return img;
}

}  // namespace pngtest
