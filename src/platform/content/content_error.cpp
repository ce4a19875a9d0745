/*
 * Builds the message as "a.yaml:7: problem", or as "a.yaml: problem" when the line is 0 or less.
 */
#include "platform/content/content_error.h"

#include <utility>

namespace Halbrook {
namespace {

std::string Located(const std::string& file, int line, const std::string& problem) {
    if (line <= 0) return file + ": " + problem;
    return file + ":" + std::to_string(line) + ": " + problem;
}

}  // namespace

// The base is initialised first, so Located reads file before it is moved from.
ContentError::ContentError(std::string file, int line, const std::string& problem)
    : std::runtime_error(Located(file, line, problem)), file_(std::move(file)), line_(line) {}

}  // namespace Halbrook
