// A curve of (time, value) keys, read by linear interpolation between neighbouring keys and
// held flat outside them. With no keys it reads 0 everywhere; with one key, that key's value.
// Keys sharing a time make a step: from that time on the later key's value holds. Keys authored
// out of time order read as if sorted (equal times keep their authored order).
#pragma once

#include <vector>

#include "platform/scene/field_visitor.h"

namespace Halbrook {

class KeyedCurve {
  public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        void VisitFields(FieldVisitor& visitor);
    };

    std::vector<Key> keys;

    // Inserts after every key at or before `time`, so the keys stay in time order.
    void AddKey(float time, float value);
    // NaN in, NaN out.
    float Evaluate(float time) const;

    void VisitFields(FieldVisitor& visitor);
};

}  // namespace Halbrook
