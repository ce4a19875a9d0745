/*
 * Keeps each preference in a map as a variant whose active type is the key's kind. Setters replace
 * value and kind together, and getters answer only for an exact match of kind, so nothing is
 * converted.
 */
#include "platform/prefs/memory_prefs.h"

#include "platform/prefs/pref_kind.h"

namespace Halbrook {
namespace {

PrefKind KindOf(const std::variant<int, float, std::string>& value) {
    // Relies on the variant and PrefKind listing their kinds in the same order: a float has index
    // 1, which is PrefKind::Float. Change both together.
    return static_cast<PrefKind>(value.index());
}

}  // namespace

bool MemoryPrefs::HasKey(const std::string& key) const {
    return values_.contains(key);
}

int MemoryPrefs::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    // A missing key is not a mismatch, so the default comes back without a warning; GetFloat and
    // GetText do the same.
    if (found == values_.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&found->second)) return *value;
    WarnPrefKindMismatch(key, KindOf(found->second), PrefKind::Int);
    return defaultValue;
}

float MemoryPrefs::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const float* value = std::get_if<float>(&found->second)) return *value;
    WarnPrefKindMismatch(key, KindOf(found->second), PrefKind::Float);
    return defaultValue;
}

std::string MemoryPrefs::GetText(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&found->second)) return *value;
    WarnPrefKindMismatch(key, KindOf(found->second), PrefKind::Text);
    return defaultValue;
}

void MemoryPrefs::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

void MemoryPrefs::SetFloat(const std::string& key, float value) {
    // Assigning switches the variant's type, so a key that held the integer 3 is a float
    // afterwards and GetInt no longer finds a match.
    values_[key] = value;
}

void MemoryPrefs::SetText(const std::string& key, const std::string& value) {
    values_[key] = value;
}

void MemoryPrefs::DeleteKey(const std::string& key) {
    // Erasing a key that is not there does nothing.
    values_.erase(key);
}

}  // namespace Halbrook
