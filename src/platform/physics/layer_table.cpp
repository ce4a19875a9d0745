/*
 * Keeps one 32-bit mask a layer, where bit n of mask m says whether m and n meet.
 */
#include "platform/physics/layer_table.h"

#include <stdexcept>
#include <string>

namespace Halbrook::PhysicsDetail {
namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerTable::kLayerCount) {
        throw std::out_of_range("physics layer " + std::to_string(layer) + " is outside 0 to 31");
    }
}

}  // namespace

LayerTable::LayerTable() {
    masks_.fill(0xffffffffu);
}

void LayerTable::SetCollide(int a, int b, bool collide) {
    // Both layers are checked before either mask changes, so a bad one leaves the table as it was.
    CheckLayer(a);
    CheckLayer(b);
    if (collide) {
        // Layers 1 and 3 set bit 3 in mask 1 and bit 1 in mask 3.
        masks_[a] |= Bit(b);
        masks_[b] |= Bit(a);
    } else {
        masks_[a] &= ~Bit(b);
        masks_[b] &= ~Bit(a);
    }
}

bool LayerTable::Collide(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (masks_[a] & Bit(b)) != 0;
}

}  // namespace Halbrook::PhysicsDetail
