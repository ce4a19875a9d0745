// Stand-ins for a chain's spawner and pools that write every call into one shared journal, so a
// test sees which batches were laid, where, and in what order against the pools' take-backs.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "procgen/poolers/i_pooling.h"
#include "procgen/spawners/i_spawning.h"

namespace Halbrook::ProcGen::Testing {

using Journal = std::vector<std::string>;

class RecordingSpawner : public Spawners::ISpawning {
  public:
    // By default a batch fills all its rows: it ends `length` rows after its start.
    RecordingSpawner(Journal& journal, std::string name)
        : journal(journal), name(std::move(name)) {}

    void SetMapper(Mappers::IMapping& /*mapper*/) override {}
    int SpawnGrid(int startZ, int width, int length) override {
        journal.push_back(name + ".SpawnGrid(" + std::to_string(startZ) + ", " +
                          std::to_string(width) + ", " + std::to_string(length) + ")");
        return batchEnd ? batchEnd(startZ, length) : startZ + length;
    }

    std::function<int(int startZ, int length)> batchEnd;

  private:
    Journal& journal;
    std::string name;
};

class RecordingPool : public Poolers::IPooling {
  public:
    RecordingPool(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void SetSpawnable(Elements::ISpawnable* /*spawnable*/) override {}
    Elements::ISpawnable* GetSpawnable(int /*maxHeight*/) override { return nullptr; }
    void CreateSpawnables(int /*size*/) override {}
    Elements::SpawnWeight GetAvailableWeightSum(int /*maxHeight*/) override { return 0; }
    int CurrentlyAvailable(int /*maxHeight*/) override { return 0; }
    void TryDespawning(Vec3 position) override {
        journal.push_back(name + ".TryDespawning(" + std::to_string(position.z) + ")");
    }
    void DespawnAll() override { journal.push_back(name + ".DespawnAll"); }

  private:
    Journal& journal;
    std::string name;
};

}  // namespace Halbrook::ProcGen::Testing
