// The matrix a mapper lays out for a piece, checked so that a broken piece stops the batch with
// a message instead of writing outside the map or never moving on.
#pragma once

namespace Halbrook::ProcGen::Elements {
class GridMatrix;
class ISpawnable;
}  // namespace Halbrook::ProcGen::Elements

namespace Halbrook::ProcGen::Mappers {

// `spawnable.GetMatrix()`; throws std::logic_error, naming `mapperName` and the piece's object,
// when there is none or its root cell lies outside it.
const Elements::GridMatrix& PieceMatrix(const Elements::ISpawnable& spawnable,
                                        const char* mapperName);

}  // namespace Halbrook::ProcGen::Mappers
