// Pictures as PNG files (libpng): 8-bit RGBA, rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halbrook::Desktop {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4, top row first
};

class PngFile {
  public:
    // Throws std::runtime_error naming the file and what went wrong.
    static void Write(const std::string& path, const RgbaImage& image);
    static RgbaImage Read(const std::string& path);
};

}  // namespace Halbrook::Desktop
