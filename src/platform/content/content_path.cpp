/*
 * Joins the relative path to the base folder; an empty HALBROOK_CONTENT counts as unset, and an
 * absolute argument replaces the base.
 */
#include "platform/content/content_path.h"

#include <cstdlib>

namespace Halbrook {

std::filesystem::path ContentPath(std::string_view relative) {
    const char* overridden = std::getenv("HALBROOK_CONTENT");
    const std::filesystem::path base =
        overridden != nullptr && *overridden != '\0' ? overridden : HALBROOK_CONTENT_DIR;
    return base / relative;
}

}  // namespace Halbrook
