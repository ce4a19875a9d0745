/*
 * Fetches a piece's grid matrix and returns it only after checking that it exists and contains its
 * root cell. Mappers work out positions from the root and advance by the matrix height, so both
 * checks come before a reference is handed out.
 */
#include "procgen/mappers/piece_matrix.h"

#include <stdexcept>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/i_spawnable.h"

namespace Halbrook::ProcGen::Mappers {

namespace {

// Serves the error messages alone. The name is reached through a cast to Component; a piece of
// another type, or a component without an object, gets the general wording, so the intended error
// is still the one thrown.
std::string PieceName(const Elements::ISpawnable& spawnable) {
    const auto* component = dynamic_cast<const Component*>(&spawnable);
    if (component == nullptr || !component->HasGameObject()) return "a piece";
    return "piece '" + component->GetGameObject().Name() + "'";
}

}  // namespace

const Elements::GridMatrix& PieceMatrix(const Elements::ISpawnable& spawnable,
                                        const char* mapperName) {
    const Elements::GridMatrix* matrix = spawnable.GetMatrix();
    if (matrix == nullptr) {
        throw std::logic_error(std::string(mapperName) + ": " + PieceName(spawnable) +
                               " has no grid matrix for its orientation");
    }
    // An empty matrix fails here as well, since with a height of 0 no root row can satisfy both
    // bounds. Callers can therefore count on at least one row and one column.
    if (matrix->objectRootZ < 0 || matrix->objectRootZ >= matrix->height ||
        matrix->objectRootX < 0 || matrix->objectRootX >= matrix->width) {
        throw std::logic_error(std::string(mapperName) + ": the root of " + PieceName(spawnable) +
                               " (row " + std::to_string(matrix->objectRootZ) + ", column " +
                               std::to_string(matrix->objectRootX) + ") lies outside its " +
                               std::to_string(matrix->width) + " x " +
                               std::to_string(matrix->height) + " grid matrix");
    }
    return *matrix;
}

}  // namespace Halbrook::ProcGen::Mappers
