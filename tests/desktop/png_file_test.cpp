/*
 * Sends a small picture through a temporary PNG file and back, and checks that a mismatched pixel
 * buffer and a file that is not a PNG are refused with std::runtime_error.
 */
#include "platform/desktop/png_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Halbrook::Desktop {
namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running at the same time from sharing a file.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("halbrook-png-" + std::to_string(::getpid()) + "-" + name);
}

TEST(PngFileTest, WritesAPictureThatReadsBackPixelForPixel) {
    RgbaImage image;
    image.width = 3;
    image.height = 2;
    // The last pixel is white with alpha 0, so its colour would be lost if alpha were multiplied
    // in on the way.
    image.pixels = {255, 0,  0,  255, 0,  255, 0,  255, 0,   0,   255, 255,
                    10,  20, 30, 255, 40, 50,  60, 128, 255, 255, 255, 0};
    const fs::path path = TempFile("round.png");
    PngFile::Write(path.string(), image);
    const RgbaImage read = PngFile::Read(path.string());
    fs::remove(path);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.pixels, image.pixels);
}

TEST(PngFileTest, RefusesWhatItCannotDoNamingTheFile) {
    RgbaImage wrong;
    wrong.width = 2;
    wrong.height = 2;
    // A 2 x 2 RGBA picture needs 16 bytes, not 3.
    wrong.pixels.resize(3);
    EXPECT_THROW(PngFile::Write(TempFile("wrong.png").string(), wrong), std::runtime_error);
    const fs::path notPng = TempFile("not.png");
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens it.
    std::ofstream(notPng) << "hello, this is text";
    try {
        PngFile::Read(notPng.string());
        FAIL() << "read text as a picture";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(notPng.string()), std::string::npos);
    }
    fs::remove(notPng);
    EXPECT_THROW(PngFile::Write("/nonexistent-dir/x.png", wrong), std::runtime_error);
}

}  // namespace
}  // namespace Halbrook::Desktop
