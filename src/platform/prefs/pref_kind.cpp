#include "platform/prefs/pref_kind.h"

#include "platform/core/log.h"

namespace Halbrook {
namespace {

const char* Described(PrefKind kind) {
    return kind == PrefKind::Int ? "an integer" : "a float";
}

}  // namespace

void WarnPrefKindMismatch(const std::string& key, PrefKind stored, PrefKind requested) {
    Log::Warning("Preference '" + key + "' holds " + Described(stored) + " but was read as " +
                 Described(requested) + "; the default was returned");
}

}  // namespace Halbrook
