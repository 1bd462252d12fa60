#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::sdl {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// An 8-bit RGBA PNG of `rgba` (width * height * 4 bytes, rows top to bottom). The image data
// is stored uncompressed: screenshots are few, and this needs no compression library.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

// Writes the PNG through a temporary file, so a failed write leaves no half image behind.
// False with a message naming the file.
bool WritePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
              std::string& error);

}  // namespace engine::sdl
