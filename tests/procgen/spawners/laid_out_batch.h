// A mapper that hands the spawner a batch drawn up by the test, and pieces that note where they
// were placed, so a test sees exactly what a spawner makes of a given node map.
#pragma once

#include <vector>

#include "procgen/elements/grid_node.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/i_mapping.h"
#include "procgen/mappers/node_map.h"

namespace Halbrook::ProcGen::Spawners::Testing {

class PlacedPiece : public Elements::ISpawnable {
  public:
    explicit PlacedPiece(float forwardExtent) : forwardExtent(forwardExtent) {}

    void Spawn(Vec3 position) override { placements.push_back(position); }
    void Despawn() override {}
    Vec2 GetFullDimensions() const override { return {1.0f, forwardExtent}; }
    Vec2 GetConcreteDimensions() const override { return {1.0f, forwardExtent}; }
    Elements::SpawnWeight GetWeight() const override { return Elements::kSpawnWeightUnit; }
    const Elements::GridMatrix* GetMatrix() const override { return nullptr; }
    Vec3 CurrentPosition() const override {
        return placements.empty() ? Vec3{} : placements.back();
    }
    bool IsAvailableToSpawn() const override { return placements.empty(); }
    void ReserveForSpawning() override {}
    void SetOrientation(Elements::Orientation) override {}
    void RandomizeOrientation(Poolers::IRandomDraws&) override {}
    void Bind(const CourseProgress&) override {}

    std::vector<Vec3> placements;

  private:
    float forwardExtent;
};

class LaidOutBatch : public Mappers::IMapping {
  public:
    // The map keeps this size whatever a spawner asks for, so a test can hand out one larger or
    // smaller than the request.
    LaidOutBatch(int width, int height) : map(width, height) {}

    void SetPooler(Poolers::IPooling&) override {}
    void SetSubMapper(IMapping&) override {}
    // Notes the request and returns a copy, so one batch can serve several spawners.
    Mappers::NodeMap GetNodeMap(int width, int length) override {
        requests.push_back({width, length});
        return map;
    }
    Mappers::NodeMap GetNodeMap(Mappers::NodeMap given) override { return given; }

    // Replaces the whole cell, so a pickup on the same cell must be set after the root. The map
    // stores a pointer, and the piece must outlive its use.
    void Root(int z, int x, Elements::ISpawnable& piece) {
        Elements::GridNode root;
        root.objectRoot = true;
        map[z][x] = Mappers::MapperNode(root, &piece);
    }
    void Pickup(int z, int x, Elements::ISpawnable& pickup) { map[z][x].SetPickup(&pickup); }

    Mappers::NodeMap map;
    struct Request {
        int width;
        int length;
        // Lets EXPECT_EQ compare whole lists of requests.
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;
};

}  // namespace Halbrook::ProcGen::Spawners::Testing
