// A spawner turns one laid-out batch of the course into pieces in the world.
#pragma once

namespace Halbrook::ProcGen::Mappers {
class IMapping;
}

namespace Halbrook::ProcGen::Spawners {

class ISpawning {
  public:
    virtual ~ISpawning() = default;

    virtual void SetMapper(Mappers::IMapping& mapper) = 0;
    // Places one batch of `width` columns by `length` rows starting at world z `startZ` and
    // returns the z (metres) at which the placed content ends.
    virtual int SpawnGrid(int startZ, int width, int length) = 0;
};

}  // namespace Halbrook::ProcGen::Spawners
