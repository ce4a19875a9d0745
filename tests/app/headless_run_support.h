// Runs the real `halbrook --headless` binary on a replay and reads back its report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vec3.h"

namespace Halbrook::Testing {

// A swipe up a third of a 1080x1920 screen, released at frame 20.
inline constexpr const char* kOneFling =
    "# one swipe up the middle of the screen\n"
    "10 touch began 540 500\n"
    "12 touch moved 540 700\n"
    "14 touch moved 540 900\n"
    "16 touch moved 540 1100\n"
    "18 touch moved 540 1140\n"
    "20 touch ended 540 1140\n";

// The fling of kOneFling played again from `frame` on.
std::string FlingAt(int64_t frame);

struct HeadlessRun {
    int exitCode = -1;
    std::string report;  // the JSON text, empty when none was written
    std::string errors;  // what the run wrote on stderr

    std::string StringField(const std::string& key) const;
    double NumberField(const std::string& key) const;
    // "player.position", "crusher.position", ...
    Vec3 VectorField(const std::string& objectKey, const std::string& vectorKey) const;
    // Names of the events of one kind, in order.
    std::vector<std::string> EventNames(const std::string& kind) const;
    // The frames of the events of one kind and name, in order.
    std::vector<int64_t> EventFrames(const std::string& kind, const std::string& name) const;
};

// `replay` is the text of a replay file; `arguments` are extra options.
HeadlessRun RunHeadless(const std::string& replay, const std::vector<std::string>& arguments);

}  // namespace Halbrook::Testing
