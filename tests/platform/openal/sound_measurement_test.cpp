// The sound's measurement script (scripts/measure_sound.py) on a short bot run: it renders its
// stems and finds the mix's peaks under -1 dBFS and a crusher warning that rises over the glow,
// in the band a phone speaker plays.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

TEST(SoundMeasurement, AShortBotRunHasItsPeaksUnderOneDecibelAndACrusherWarningThatRises) {
    Testing::TempDirectory dir;
    const std::string command =
        "/usr/bin/python3 '" HALBROOK_CONTENT_DIR
        "/../scripts/measure_sound.py' --binary '" HALBROOK_BINARY "' --frames 600 --json '" +
        dir.File("figures.json") + "' > '" + dir.File("output.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream output(dir.File("output.txt"));
    const std::string said((std::istreambuf_iterator<char>(output)), {});
    ASSERT_EQ(WEXITSTATUS(status), 0) << said;
    std::ifstream file(dir.File("figures.json"));
    const nlohmann::json figures = nlohmann::json::parse(file);
    EXPECT_LE(figures["true peak dBFS"].get<double>(), -1.0) << said;
    EXPECT_GT(figures["lufs"].get<double>(), -30.0) << said;
    const nlohmann::json& crusher = figures["hazards"]["crusher warning"];
    for (const char* model : {"full range", "phone"})
        EXPECT_GE(crusher[model]["rise dB"].get<double>(), 15.0) << model << "\n" << said;
    EXPECT_GE(crusher["share above 300 Hz"].get<double>(), 0.5) << said;
    // The swipe is posted in every short run; it is measured against the rest.
    EXPECT_TRUE(figures["hazards"].contains("swipe")) << said;
}

}  // namespace
}  // namespace Halbrook
