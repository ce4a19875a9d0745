// The kinds of value a preference key can hold, and the one rule for reading a key as the
// kind it does not hold (see prefs.h), shared by every store.
#pragma once

#include <string>

namespace Halbrook {

// In the order of MemoryPrefs' variant.
enum class PrefKind { Int, Float, Text };

// Logs that `key` holds a value of kind `stored` but was read as `requested`.
void WarnPrefKindMismatch(const std::string& key, PrefKind stored, PrefKind requested);

}  // namespace Halbrook
