/*
 * Checks how a text file of settings becomes values looked up by key, and what is logged when the
 * file or one of its lines cannot be used. The tests write a file into a temporary directory, or
 * name a path that cannot be read, build the settings object on it, and then compare its answers
 * and the logged errors. The log is shared by the whole process, so it is cleared before each test
 * and again before each case in a loop, which lets the error counts start from zero.
 */
#include "platform/remote/file_remote_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

class FileRemoteSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    FileRemoteSettings Load(const std::string& text) {
        Testing::WriteFile(path, text);
        return FileRemoteSettings(path);
    }

    Testing::TempDirectory directory;
    // Its initializer calls directory.File, so it has to stay declared after directory.
    const std::string path = directory.File("remote.txt");
};

TEST_F(FileRemoteSettingsTest, ReadsKeysAndValuesAndGivesDefaultsForTheRest) {
    auto settings = Load(
        "# difficulty overrides\n"
        "\n"
        "crusherSpeed = 5,6,7,8,9\n"
        "  coinWeight=1.5,2   # trailing comment\r\n"
        "emptyValue =\n");
    EXPECT_EQ(settings.GetString("crusherSpeed", "x"), "5,6,7,8,9");
    EXPECT_EQ(settings.GetString("coinWeight", "x"), "1.5,2");
    // A key given with nothing after the equals sign counts as present: the answer is the empty
    // text, not the default.
    EXPECT_EQ(settings.GetString("emptyValue", "x"), "");
    EXPECT_EQ(settings.GetString("trainWeight", "1,2,3,4,5"), "1,2,3,4,5");
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(FileRemoteSettingsTest, AMalformedLineIsLoggedWithItsLineAndTheOthersStillLoad) {
    struct Case {
        std::string line;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"crusherSpeed 5,6", "expected 'key = value'"},
        {"= 5,6", "missing key"},
        {"crusher speed = 5", "key 'crusher speed' contains blanks"},
        {"good = 2", "key 'good' was already given on line 2"},
    };
    for (const Case& bad : cases) {
        Log::Clear();
        auto settings = Load("# header\ngood = 1\n" + bad.line + "\nafter = 3\n");
        const auto errors = Log::Errors();
        ASSERT_EQ(errors.size(), 1u) << bad.line;
        EXPECT_EQ(errors[0].rfind(path + ":3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(bad.problem), std::string::npos) << errors[0];
        EXPECT_EQ(settings.GetString("good", "x"), "1");
        EXPECT_EQ(settings.GetString("after", "x"), "3");
    }
}

TEST_F(FileRemoteSettingsTest, AnUnreadableFileIsLoggedAndEveryKeyKeepsItsDefault) {
    const std::string folder = directory.File("folder.txt");
    std::filesystem::create_directory(folder);
    // The folder exists but holds no text, so it fails in a different way from the absent file.
    for (const std::string& unreadable : {directory.File("absent.txt"), folder}) {
        Log::Clear();
        FileRemoteSettings settings(unreadable);
        ASSERT_EQ(Log::Errors().size(), 1u) << unreadable;
        EXPECT_NE(Log::Errors()[0].find(unreadable), std::string::npos) << Log::Errors()[0];
        EXPECT_EQ(settings.GetString("crusherSpeed", "5"), "5");
    }
}

}  // namespace
}  // namespace Halbrook
