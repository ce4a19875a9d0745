// A placeable piece of the course as the poolers, mappers and spawners see it.
#pragma once

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "procgen/elements/orientation.h"

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::ProcGen::Elements {

class GridMatrix;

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
    virtual int GetWeight() const = 0;
    // The matrix for the current orientation; nullptr for LEFT on a non-flippable matrix.
    virtual const GridMatrix* GetMatrix() const = 0;
    virtual Vec3 CurrentPosition() const = 0;
    virtual bool IsAvailableToSpawn() const = 0;
    // Taken by a mapper for a batch: no longer free, still hidden until Spawn.
    virtual void ReserveForSpawning() = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    // One integer draw from the engine's generator, whether or not the piece can flip.
    virtual void RandomizeOrientation() = 0;
    virtual void Bind(Score::ScoreCalculator& scoreCalculator) = 0;
};

}  // namespace Halbrook::ProcGen::Elements
