// The window sounds as a rendered session of the same replay does: the game played in a real
// window on the virtual display, its sound written by OpenAL Soft's wave backend, against the
// headless game's --audio, heard by scripts/compare_window_sound.py (which says what it
// compares, and to what tolerance).
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "desktop/xvfb_server.h"
#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

TEST(WindowSound, TheWindowSoundsAsTheRenderedFileOfTheSameReplay) {
    HALBROOK_REQUIRE_XVFB();
    Testing::TempDirectory dir;
    const std::string command = "/usr/bin/python3 '" HALBROOK_CONTENT_DIR
                                "/../scripts/compare_window_sound.py' --binary '" HALBROOK_BINARY
                                "' --display '" +
                                Desktop::Testing::XvfbServer::Shared().Display() + "' > '" +
                                dir.File("output.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream output(dir.File("output.txt"));
    const std::string said((std::istreambuf_iterator<char>(output)), {});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
}

}  // namespace
}  // namespace Halbrook
