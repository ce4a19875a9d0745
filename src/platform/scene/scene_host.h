// What a scene needs from whatever runs it: the game's clock, its one random generator, this
// frame's input, and word when a root that outlives scene loads is destroyed. The runtime's
// Engine is the one host of the game; the scene layer knows it only through this.
#pragma once

namespace Halbrook {

class Engine;
class GameObject;
class Random;
struct InputState;
struct Time;

class SceneHost {
  public:
    virtual Engine& Owner() = 0;
    virtual Time& GetTime() = 0;
    virtual Random& GetRandom() = 0;
    virtual InputState& GetInput() = 0;
    // A destroyed object no longer survives anything.
    virtual void ForgetSurvivor(const GameObject& root) = 0;

  protected:
    ~SceneHost() = default;
};

}  // namespace Halbrook
