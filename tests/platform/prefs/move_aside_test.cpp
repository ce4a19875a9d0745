/*
 * Checks that a file is moved out of the way under its own path plus ".corrupt-" and a local time
 * stamp, with a counter added when that name is taken. Each test works in its own temporary
 * directory and passes in a fixed moment, so the new names can be predicted.
 */
#include "platform/prefs/move_aside.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

using Testing::ReadFile;
using Testing::WriteFile;

// 2026-12-23 09:30:12 local time.
std::time_t FixedMoment() {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 23;
    local.tm_hour = 9;
    local.tm_min = 30;
    local.tm_sec = 12;
    // Lets mktime decide whether summer time applies, so the result stands for 09:30:12 in
    // whatever time zone the test runs.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(MoveAsideTest, NamesTheFileAfterTheMomentAndNeverReusesAName) {
    Testing::TempDirectory directory;
    const std::string path = directory.File("prefs.db");
    const std::string stamped = path + ".corrupt-20261223-093012";
    // Someone already has the first name (a file of the same second); it stays as it is.
    WriteFile(stamped, "older");
    WriteFile(path, "first");
    const std::string first = MoveAside(path, FixedMoment());
    // The first move took the file away, so the path is filled again before the second.
    WriteFile(path, "second");
    const std::string second = MoveAside(path, FixedMoment());

    // Counting starts at 2, since the plain stamped name is the first.
    EXPECT_EQ(first, stamped + "-2");
    EXPECT_EQ(second, stamped + "-3");
    EXPECT_EQ(ReadFile(stamped), "older");
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(MoveAsideTest, TakesTheJournalAlong) {
    Testing::TempDirectory directory;
    const std::string path = directory.File("prefs.db");
    WriteFile(path, "store");
    WriteFile(path + "-journal", "journal");
    const std::string moved = MoveAside(path, FixedMoment());
    EXPECT_EQ(ReadFile(moved + "-journal"), "journal");
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(MoveAsideTest, AFileThatCannotBeMovedIsReportedByName) {
    Testing::TempDirectory directory;
    const std::string path = directory.File("missing.db");
    try {
        MoveAside(path, FixedMoment());
        FAIL() << "moved a file that does not exist";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // The failed move must leave nothing behind.
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

}  // namespace
}  // namespace Halbrook
