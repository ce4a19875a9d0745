/*
 * Turns an RgbaImage into a PNG file and back through libpng. Write and Read both open the file,
 * give libpng a local string as its error pointer, and set a jump target before the calls that
 * work on the file. A libpng failure in those calls runs OnPngError, which fills the string and
 * jumps to the target, where the structs are destroyed and the text leaves as a
 * std::runtime_error.
 */
#include "platform/desktop/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace Halbrook::Desktop {
namespace {

// unique_ptr skips its deleter for null, so fclose runs only on a file that opened.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng requires that its error handler does not return. The message is copied before the jump,
// so the caller's string still holds it when setjmp returns 1.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints to stderr; work goes on after a warning.
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

void PngFile::Write(const std::string& path, const RgbaImage& image) {
    // Checked before fopen, since "wb" empties an existing file. A 2x3 picture must hold 2 * 3 * 4
    // = 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::runtime_error("cannot write " + path + ": the picture is " +
                                 std::to_string(image.width) + "x" + std::to_string(image.height) +
                                 " with " + std::to_string(image.pixels.size()) + " bytes");
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + path + ": the file does not open");
    std::string error;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        // Points into the caller's pixels without copying; the cast is there because libpng's row
        // type is not const.
        rows[y] = const_cast<png_bytep>(image.pixels.data()) +
                  static_cast<std::size_t>(y) * image.width * 4;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path + ": " + error);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // FileCloser drops fclose's result, so this flush is what reports buffered bytes that could
    // not be written.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path + ": disk full?");
}

RgbaImage PngFile::Read(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw std::runtime_error("cannot read " + path + ": the file does not open");
    std::string error;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png_create_info_struct(png);
    RgbaImage image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("cannot read " + path + ": " + error);
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Whatever the file holds, hand out 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha after the blue byte where the file has none; an existing alpha channel
    // stays.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Applies the conversions to info, so that rows come out as width * 4 bytes, which the buffer
    // below relies on.
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    rows.resize(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        rows[y] = image.pixels.data() + static_cast<std::size_t>(y) * image.width * 4;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace Halbrook::Desktop
