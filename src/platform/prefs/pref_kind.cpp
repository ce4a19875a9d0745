/*
 * Words the warning for a key read as the wrong kind, naming the kind held and the kind asked for.
 */
#include "platform/prefs/pref_kind.h"

#include "platform/core/log.h"

namespace Halbrook {
namespace {

const char* Described(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "an integer";
        case PrefKind::Float:
            return "a float";
        case PrefKind::Text:
            return "a text";
    }
    // Reached only by a value outside the enum, such as one cast from a bad index.
    return "a value";
}

}  // namespace

void WarnPrefKindMismatch(const std::string& key, PrefKind stored, PrefKind requested) {
    Log::Warning("Preference '" + key + "' holds " + Described(stored) + " but was read as " +
                 Described(requested) + "; the default was returned");
}

}  // namespace Halbrook
