/*
 * Looks names up in the bank's maps and bus list, answering an unknown name with null or false.
 */
#include "platform/audio/sound_bank.h"

#include <algorithm>

namespace Halbrook {
namespace {

// Points into the map without copying, so the result is valid only while its entry stays there.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

const SoundRecipe* SoundBank::FindSound(const std::string& name) const {
    return FindIn(sounds, name);
}

const std::vector<EventAction>* SoundBank::FindEvent(const std::string& name) const {
    return FindIn(events, name);
}

const std::vector<ParameterCurve>* SoundBank::FindParameter(const std::string& name) const {
    return FindIn(parameters, name);
}

bool SoundBank::HasBus(const std::string& name) const {
    return std::find(buses.begin(), buses.end(), name) != buses.end();
}

}  // namespace Halbrook
