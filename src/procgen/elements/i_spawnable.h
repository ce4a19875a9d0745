// A placeable piece of the course as the poolers, mappers and spawners see it.
#pragma once

#include <cstdint>

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "procgen/elements/orientation.h"

namespace Halbrook::ProcGen {
class CourseProgress;
}

namespace Halbrook::ProcGen::Poolers {
class IRandomDraws;
}

namespace Halbrook::ProcGen::Elements {

class GridMatrix;

// A spawn weight counted in thousandths, so that a weight of 0.6 keeps its share: the pools'
// sums of free copies times weights stay exact, and 64 bits hold them for any weight up to a
// million per copy.
using SpawnWeight = std::int64_t;
constexpr SpawnWeight kSpawnWeightUnit = 1000;

class ISpawnable {
  public:
    virtual ~ISpawnable() = default;

    // Takes the piece out of its pool and shows it with its root at `position`.
    virtual void Spawn(Vec3 position) = 0;
    // Hides the piece where it is and frees it for its pool.
    virtual void Despawn() = 0;
    // Matrix size in cells: x lateral, y forward.
    virtual Vec2 GetFullDimensions() const = 0;
    // The physical object's footprint in cells: x lateral, y forward.
    virtual Vec2 GetConcreteDimensions() const = 0;
    // In thousandths of a weight (kSpawnWeightUnit is a weight of 1).
    virtual SpawnWeight GetWeight() const = 0;
    // The matrix for the current orientation; nullptr for LEFT on a non-flippable matrix.
    virtual const GridMatrix* GetMatrix() const = 0;
    virtual Vec3 CurrentPosition() const = 0;
    virtual bool IsAvailableToSpawn() const = 0;
    // Taken by a mapper for a batch: no longer free, still hidden until Spawn.
    virtual void ReserveForSpawning() = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    // One integer draw from the course's stream, whether or not the piece can flip.
    virtual void RandomizeOrientation(Poolers::IRandomDraws& random) = 0;
    virtual void Bind(const CourseProgress& courseProgress) = 0;
};

}  // namespace Halbrook::ProcGen::Elements
