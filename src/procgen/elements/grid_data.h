// The component that makes a scene object a placeable piece: it ties the object to its grid
// matrix, holds its spawn weight (fixed, or following the course's distance score through a
// difficulty curve),
// its orientation and its availability, and shows, moves or hides the object when asked.
//
// Authored in a piece template (content/pieces/):
//   - type: GridData
//     usesProgressiveWeight: false
//     weight: 3
//     weightController: {remoteSettingsKey: smallWallWeight, difficultyValues: [0, 2, 3, 3, 4]}
//     gridMatrix: small_wall      # content/grids/small_wall.grid, resolved by PieceLoader
//     orientation: RIGHT
//     rotationPivot: Pivot        # the child turned 180 degrees to show LEFT
// The component sits on the template's root object: a pool clones that object.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "procgen/elements/i_spawnable.h"
#include "shared/difficulty_curve.h"

namespace Halbrook::ProcGen::Elements {

class GridData : public ComponentOf<GridData>, public ISpawnable {
  public:
    static constexpr const char* kTypeName = "GridData";
    // A spawn weight, fixed or in the curve. A pool's weight is its available copies (at most
    // 1000) times this, so the weights of every pool of a catalogue add up well inside an int.
    static constexpr FieldRange kWeightRange{0, 1000};

    // Weights above this count as this much, so that the pools' sums cannot overflow.
    static constexpr SpawnWeight kMaxWeight = 1'000'000'000;

    bool usesProgressiveWeight = true;
    int weight = 1;
    Flow::DifficultyCurve weightController{kWeightRange};
    // The shared matrix asset; set by PieceLoader from gridMatrixName.
    GridMatrix* gridMatrix = nullptr;
    // The matrix's name as the template gives it under `gridMatrix`.
    std::string gridMatrixName;
    bool isAvailableToSpawn = true;
    Orientation orientation = Orientation::RIGHT;
    GameObject* rotationPivot = nullptr;
    // Needed only for progressive weight; bound at wiring time.
    const CourseProgress* courseProgress = nullptr;

    // A live piece takes its weight curve's remote override once, when it is created.
    void Awake() override;
    void VisitFields(FieldVisitor& visitor) override;

    void Spawn(Vec3 position) override;
    void Despawn() override;
    Vec2 GetFullDimensions() const override;
    Vec2 GetConcreteDimensions() const override;
    // In thousandths. A fixed weight counts whole; a progressive weight is the curve's value at
    // the distance score where the batch being laid starts, to the nearest thousandth, never
    // below 0 nor above kMaxWeight. Throws std::logic_error without a bound course progress.
    SpawnWeight GetWeight() const override;
    const GridMatrix* GetMatrix() const override;
    Vec3 CurrentPosition() const override;
    bool IsAvailableToSpawn() const override;
    void ReserveForSpawning() override;
    // Ignored when the matrix cannot flip; otherwise turns rotationPivot to 0 (RIGHT) or 180
    // (LEFT) degrees about the vertical axis.
    void SetOrientation(Orientation newOrientation) override;
    void RandomizeOrientation(Poolers::IRandomDraws& random) override;
    void Bind(const CourseProgress& progress) override;

  private:
    // Throws std::logic_error naming the object when no matrix was resolved.
    const GridMatrix& Matrix() const;
};

}  // namespace Halbrook::ProcGen::Elements
