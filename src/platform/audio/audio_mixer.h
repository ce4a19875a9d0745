// An audio backend that plays the game's sound: besides the calls the game makes, it is told
// once a frame which scene is on and how long the frame lasted, so that the listener takes the
// main camera's place, looping sounds follow the objects they were posted on, and a mixer that
// renders offline mixes that much sound.
#pragma once

#include "platform/audio/audio.h"

namespace Halbrook {

class Scene;

class AudioMixer : public IAudio {
  public:
    virtual void Follow(const Scene& scene, float frameSeconds) = 0;
};

}  // namespace Halbrook
