/*
 * Answers from a map, recording each key before the search so that misses are listed as well.
 */
#include "platform/remote/memory_remote_settings.h"

namespace Halbrook {

std::string MemoryRemoteSettings::GetString(const std::string& key,
                                            const std::string& defaultValue) {
    lookups_.push_back(key);
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

}  // namespace Halbrook
