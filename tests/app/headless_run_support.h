// Runs the real `halbrook --headless` binary on a replay and reads back its report.
#pragma once

#include <string>
#include <vector>

#include "platform/core/vec3.h"

namespace Halbrook::Testing {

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
};

// `replay` is the text of a replay file; `arguments` are extra options.
HeadlessRun RunHeadless(const std::string& replay, const std::vector<std::string>& arguments);

}  // namespace Halbrook::Testing
