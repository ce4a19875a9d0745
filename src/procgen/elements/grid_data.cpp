#include "procgen/elements/grid_data.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/quat.h"
#include "platform/runtime/engine.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/game_object.h"
#include "procgen/course_progress.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/poolers/i_random_draws.h"

namespace Halbrook::ProcGen::Elements {

void GridData::Awake() {
    // A piece without a key needs no remote service at all.
    if (weightController.remoteSettingsKey.empty()) return;
    weightController.CheckForRemoteUpdates(GetEngine().RemoteSettings());
}

void GridData::VisitFields(FieldVisitor& visitor) {
    visitor.Field("usesProgressiveWeight", usesProgressiveWeight);
    visitor.Field("weight", weight, kWeightRange);
    visitor.Group("weightController", weightController);
    visitor.Field("gridMatrix", gridMatrixName);
    visitor.Enum("orientation", orientation, kOrientationNames);
    visitor.Ref("rotationPivot", rotationPivot);
}

void GridData::Spawn(Vec3 position) {
    // Taken here as well, so a piece spawned without a prior reservation is not offered again.
    isAvailableToSpawn = false;
    GetGameObject().SetActive(true);
    GetGameObject().GetTransform().SetPosition(position);
}

void GridData::Despawn() {
    isAvailableToSpawn = true;
    GetGameObject().SetActive(false);
}

Vec2 GridData::GetFullDimensions() const {
    const GridMatrix& matrix = Matrix();
    return {static_cast<float>(matrix.width), static_cast<float>(matrix.height)};
}

Vec2 GridData::GetConcreteDimensions() const {
    const GridMatrix& matrix = Matrix();
    return {static_cast<float>(matrix.concreteObjectWidth),
            static_cast<float>(matrix.concreteObjectHeight)};
}

SpawnWeight GridData::GetWeight() const {
    // The weighted choice among pools is defined for weights of 0 and more only.
    if (!usesProgressiveWeight) {
        return std::clamp<SpawnWeight>(weight, 0, kMaxWeight) * kSpawnWeightUnit;
    }
    if (courseProgress == nullptr) {
        throw std::logic_error("GridData on '" + GetGameObject().Name() +
                               "' has a progressive weight but no course progress is bound");
    }
    const double value = weightController.GetValue(courseProgress->Score());
    if (!(value > 0.0)) return 0;
    if (value >= static_cast<double>(kMaxWeight)) return kMaxWeight * kSpawnWeightUnit;
    return std::llround(value * static_cast<double>(kSpawnWeightUnit));
}

const GridMatrix* GridData::GetMatrix() const {
    // Called only for its check: the next line uses the raw pointer. For LEFT, the shared matrix
    // builds its mirrored copy once and keeps it for later requests.
    Matrix();
    return orientation == Orientation::RIGHT ? gridMatrix : gridMatrix->FlippedMatrix();
}

Vec3 GridData::CurrentPosition() const {
    return GetGameObject().GetTransform().Position();
}

bool GridData::IsAvailableToSpawn() const {
    return isAvailableToSpawn;
}

void GridData::ReserveForSpawning() {
    isAvailableToSpawn = false;
}

void GridData::SetOrientation(Orientation newOrientation) {
    if (!Matrix().isFlippableHorizontally) return;
    // The pivot is required even for RIGHT, and is checked before `orientation` changes, so a
    // throw leaves the piece as it was.
    if (rotationPivot == nullptr) {
        throw std::logic_error("GridData on '" + GetGameObject().Name() +
                               "' can flip but has no rotationPivot to turn");
    }
    orientation = newOrientation;
    const float yaw = newOrientation == Orientation::RIGHT ? 0.0f : 180.0f;
    rotationPivot->GetTransform().SetRotation(Quat::Euler(0.0f, yaw, 0.0f));
}

void GridData::RandomizeOrientation(Poolers::IRandomDraws& random) {
    const int draw = random.Range(0, 2);
    SetOrientation(draw == 1 ? Orientation::RIGHT : Orientation::LEFT);
}

void GridData::Bind(const CourseProgress& progress) {
    courseProgress = &progress;
}

const GridMatrix& GridData::Matrix() const {
    if (gridMatrix == nullptr) {
        throw std::logic_error("GridData on '" + GetGameObject().Name() +
                               "' has no grid matrix: load its template with PieceLoader");
    }
    return *gridMatrix;
}

}  // namespace Halbrook::ProcGen::Elements
