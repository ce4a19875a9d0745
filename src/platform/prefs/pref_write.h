// One write to the preference store as its writer thread carries it out: a value set under a
// key, or the key deleted.
#pragma once

#include <string>

#include "platform/prefs/pref_kind.h"

namespace Halbrook {

struct PrefWrite {
    std::string key;
    bool erase = false;
    // The kind and raw value set; unused for a delete.
    PrefKind kind = PrefKind::Int;
    long long value = 0;
};

}  // namespace Halbrook
