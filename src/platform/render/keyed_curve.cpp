#include "platform/render/keyed_curve.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Halbrook {
namespace {

bool EarlierThan(const KeyedCurve::Key& a, const KeyedCurve::Key& b) {
    return a.time < b.time;
}

float EvaluateSorted(std::span<const KeyedCurve::Key> keys, float time) {
    if (time < keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it is at or before `time`, and strictly
    // earlier than this one, so the division is safe.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const KeyedCurve::Key& key) { return t < key.time; });
    // Only key times that are NaN get here; they have no place on the curve.
    if (next == keys.begin() || next == keys.end()) return keys.back().value;
    const KeyedCurve::Key& b = *next;
    const KeyedCurve::Key& a = *(next - 1);
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

}  // namespace

void KeyedCurve::Key::VisitFields(FieldVisitor& visitor) {
    visitor.Field("time", time, {0, 1e6});
    visitor.Field("value", value, {-1e6, 1e6});
}

void KeyedCurve::AddKey(float time, float value) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), Key{time, value}, EarlierThan);
    keys.insert(at, Key{time, value});
}

float KeyedCurve::Evaluate(float time) const {
    if (std::isnan(time)) return time;
    if (keys.empty()) return 0.0f;
    if (std::is_sorted(keys.begin(), keys.end(), EarlierThan)) return EvaluateSorted(keys, time);
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), EarlierThan);
    return EvaluateSorted(sorted, time);
}

void KeyedCurve::VisitFields(FieldVisitor& visitor) {
    visitor.List("keys", keys);
}

}  // namespace Halbrook
