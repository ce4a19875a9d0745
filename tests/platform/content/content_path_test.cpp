/*
 * Checks that content paths start at the built-in directory unless HALBROOK_CONTENT names another.
 * The variable belongs to the whole process, so the fixture saves and restores it around each
 * test.
 */
#include "platform/content/content_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Halbrook {
namespace {

// Puts HALBROOK_CONTENT back as it was when the test ends.
class ContentPathTest : public ::testing::Test {
  protected:
    // A null result means unset, which differs from set but empty. The text is copied, because a
    // later setenv may invalidate the pointer.
    ContentPathTest() {
        if (const char* value = std::getenv("HALBROOK_CONTENT")) saved_ = value;
    }
    ~ContentPathTest() override {
        if (saved_) {
            setenv("HALBROOK_CONTENT", saved_->c_str(), 1);
        } else {
            unsetenv("HALBROOK_CONTENT");
        }
    }

  private:
    std::optional<std::string> saved_;
};

TEST_F(ContentPathTest, UsesTheSourceTreeUnlessTheEnvironmentPointsElsewhere) {
    // The shell that runs the tests may have set the variable, so the default is checked with it
    // cleared.
    unsetenv("HALBROOK_CONTENT");
    EXPECT_EQ(ContentPath("scenes/gameplay.yaml"),
              std::filesystem::path(HALBROOK_CONTENT_DIR) / "scenes" / "gameplay.yaml");

    setenv("HALBROOK_CONTENT", "/tmp/other-content", 1);
    EXPECT_EQ(ContentPath("scenes/gameplay.yaml"),
              std::filesystem::path("/tmp/other-content/scenes/gameplay.yaml"));

    // An empty value counts as unset; otherwise the path would lose its base directory.
    setenv("HALBROOK_CONTENT", "", 1);
    EXPECT_EQ(ContentPath("pieces"), std::filesystem::path(HALBROOK_CONTENT_DIR) / "pieces");
}

}  // namespace
}  // namespace Halbrook
