// The game's sound as content/ describes it: the sounds (synthesized at load, there are no
// sample files), the buses they play on, what each audio event does and which sounds each game
// parameter drives. SoundBankLoader (platform/content) reads it from YAML.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/event_action.h"
#include "platform/audio/parameter_curve.h"
#include "platform/audio/sound_recipe.h"

namespace Halbrook {

struct SoundBank {
    std::vector<std::string> buses;
    // The whole mix's gain at the listener: the level the game is heard at.
    float master = 1.0f;
    // Whether the master is limited. A measurement's stems are mixed without the limiter, so
    // that one sound and the rest add up to the whole mix before the limiter.
    bool limited = true;
    std::map<std::string, SoundRecipe> sounds;
    std::map<std::string, std::vector<EventAction>> events;
    std::map<std::string, std::vector<ParameterCurve>> parameters;

    const SoundRecipe* FindSound(const std::string& name) const;
    const std::vector<EventAction>* FindEvent(const std::string& name) const;
    const std::vector<ParameterCurve>* FindParameter(const std::string& name) const;
    bool HasBus(const std::string& name) const;
};

}  // namespace Halbrook
