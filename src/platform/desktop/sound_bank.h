// The game's sounds by audio event name, loaded from a YAML file of content/ (there are no
// sample files: every sound is synthesized from its parameters). A bad entry is refused with
// the file, the line and what is wrong.
//
//   sounds:
//     Play_WallKick: {wave: noise, from: 2400, to: 300, duration: 0.25, volume: 0.6}
//     Play_Skate: {wave: noise, from: 900, to: 900, duration: 1, loop: true,
//                  parameter: Skate_Speed, fullAt: 8}
#pragma once

#include <map>
#include <string>

#include "platform/desktop/sound_spec.h"

namespace Halbrook::Desktop {

class SoundBank {
  public:
    // Throws ContentError.
    static SoundBank Load(const std::string& path);
    static SoundBank Parse(const std::string& text, const std::string& fileName);

    const SoundSpec* Find(const std::string& eventName) const;
    const std::map<std::string, SoundSpec>& Sounds() const { return sounds_; }

  private:
    std::map<std::string, SoundSpec> sounds_;
};

}  // namespace Halbrook::Desktop
