// Pieces and a pool without scene objects, for mapper tests: the piece keeps its state in
// fields and writes "orientation" into a journal for its orientation draw; the pool hands out
// its pieces like a real pool (earliest free one that fits, reserved) and notes each request.
#pragma once

#include <string>
#include <vector>

#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/poolers/i_pooling.h"

namespace Halbrook::ProcGen::Testing {

class FakePiece final : public Elements::ISpawnable {
  public:
    FakePiece(Elements::GridMatrix& matrix, std::vector<std::string>* journal = nullptr)
        : matrix(&matrix), journal(journal) {}

    Elements::GridMatrix* matrix;
    std::vector<std::string>* journal;
    Elements::Orientation orientation = Elements::Orientation::RIGHT;
    bool available = true;
    Vec3 position;

    void Spawn(Vec3 newPosition) override {
        available = false;
        position = newPosition;
    }
    void Despawn() override { available = true; }
    Vec2 GetFullDimensions() const override {
        return {static_cast<float>(matrix->width), static_cast<float>(matrix->height)};
    }
    Vec2 GetConcreteDimensions() const override {
        return {static_cast<float>(matrix->concreteObjectWidth),
                static_cast<float>(matrix->concreteObjectHeight)};
    }
    Elements::SpawnWeight GetWeight() const override { return Elements::kSpawnWeightUnit; }
    const Elements::GridMatrix* GetMatrix() const override {
        return orientation == Elements::Orientation::RIGHT ? matrix : matrix->FlippedMatrix();
    }
    Vec3 CurrentPosition() const override { return position; }
    bool IsAvailableToSpawn() const override { return available; }
    void ReserveForSpawning() override { available = false; }
    void SetOrientation(Elements::Orientation newOrientation) override {
        if (matrix->isFlippableHorizontally) orientation = newOrientation;
    }
    void RandomizeOrientation(Poolers::IRandomDraws&) override {
        if (journal != nullptr) journal->push_back("orientation");
    }
    void Bind(const CourseProgress&) override {}
};

class FakePool final : public Poolers::IPooling {
  public:
    explicit FakePool(std::vector<FakePiece*> pieces) : pieces(std::move(pieces)) {}

    std::vector<FakePiece*> pieces;
    // The maxHeight of every request, in order.
    std::vector<int> asked;
    // Hands out the free pieces in turn, going round, instead of the earliest free one: a
    // stand-in for a weighted draw whose mix of pieces is known.
    bool inTurn = false;

    Elements::ISpawnable* GetSpawnable(int maxHeight) override {
        asked.push_back(maxHeight);
        for (std::size_t tried = 0; tried < pieces.size(); ++tried) {
            const std::size_t index = inTurn ? (next + tried) % pieces.size() : tried;
            FakePiece* piece = pieces[index];
            if (piece->available && piece->GetConcreteDimensions().y <= float(maxHeight)) {
                piece->ReserveForSpawning();
                next = (index + 1) % pieces.size();
                return piece;
            }
        }
        return nullptr;
    }
    void SetSpawnable(Elements::ISpawnable*) override {}
    void CreateSpawnables(int) override {}
    Elements::SpawnWeight GetAvailableWeightSum(int) override { return 0; }
    int CurrentlyAvailable(int) override { return 0; }
    void TryDespawning(Vec3) override {}
    void DespawnAll() override {}

  private:
    std::size_t next = 0;
};

}  // namespace Halbrook::ProcGen::Testing
