// Reads the game's sound bank from YAML. Whatever the text, it returns a bank or throws
// ContentError naming the file, the line and what is wrong; every sound, bus and event a bank
// refers to must be in it.
//
//   buses: [music, effects, interface]
//   sounds:
//     kick: {wave: noise, from: 1600, to: 120, duration: 0.3, poles: 2, bus: effects,
//            retrigger: 0.25, duck: 0.5, layers: [{wave: sine, from: 60, duration: 0.4}]}
//     theme: {bus: music, loop: true, positional: false, music: {tempo: 100, bars: 16, ...}}
//   events:
//     Play_WallKick: [{play: kick}]
//     Mute_All: [{mute: music}, {mute: effects}]
//   parameters:
//     Skate_Speed: [{sound: skate, target: pitch, curve: [[0, 0.7], [20, 1.5]], starts: true}]
#pragma once

#include <string>

#include "platform/audio/sound_bank.h"

namespace Halbrook {

class SoundBankLoader {
  public:
    static SoundBank Load(const std::string& path);
    static SoundBank Parse(const std::string& text, const std::string& fileName);
};

}  // namespace Halbrook
