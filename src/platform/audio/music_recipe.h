// A music loop as a small sequencer plays it: a tempo, a chord for each bar, and patterns of
// sixteen steps a bar for the melody, the bass and the drums, cycled over the bars.
#pragma once

#include <string>
#include <vector>

namespace Halbrook {

struct MusicRecipe {
    float tempo = 100.0f;  // beats per minute; a bar is four beats of four steps
    float root = 220.0f;   // Hz of semitone 0
    int bars = 16;
    // The semitone each bar's bass pattern is moved by, cycled over the bars.
    std::vector<int> chords = {0};
    // Per pattern, one token per step: a semitone (melody: above the root; bass: above the
    // bar's chord, two octaves down), "." for silence and "-" to hold the note before.
    // Patterns are cycled bar by bar.
    std::vector<std::vector<std::string>> melody;
    std::vector<std::vector<std::string>> bass;
    // One character per step: k kick, s snare, h hi-hat, "." nothing.
    std::vector<std::string> drums;
    // Loudness of each part before the whole loop is brought to the sound's volume.
    float melodyLevel = 0.5f;
    float bassLevel = 0.6f;
    float drumLevel = 0.5f;
};

}  // namespace Halbrook
