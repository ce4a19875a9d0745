// Which of the 32 physics layers meet. The table stays symmetric: a meets b exactly when b
// meets a.
#pragma once

#include <array>
#include <cstdint>

namespace Halbrook::PhysicsDetail {

class LayerTable {
  public:
    static constexpr int kLayerCount = 32;

    LayerTable();

    // Both throw std::out_of_range naming a layer outside 0 to 31.
    void SetCollide(int a, int b, bool collide);
    bool Collide(int a, int b) const;

    static std::uint32_t Bit(int layer) { return 1u << layer; }
    // The layers that meet `layer`, one bit each.
    std::uint32_t Mask(int layer) const { return masks_[layer]; }

  private:
    std::array<std::uint32_t, kLayerCount> masks_;
};

}  // namespace Halbrook::PhysicsDetail
