// One write to the preference store as its writer thread carries it out: a value set under a
// key, or the key deleted. Numbers and texts live in tables of their own, so a write that
// changes a key from a number to a text (or back) also removes it from the other table.
#pragma once

#include <string>

#include "platform/prefs/pref_kind.h"

namespace Halbrook {

struct PrefWrite {
    std::string key;
    bool erase = false;
    // The kind set (for a delete, the kind the key held) and the value set: the raw number, or
    // the text.
    PrefKind kind = PrefKind::Int;
    long long value = 0;
    std::string text;
    // The key held a value in the other table.
    bool changesTable = false;
    // A float written only where it is higher than the one in the file (RaiseFloat).
    bool raiseOnly = false;
};

}  // namespace Halbrook
