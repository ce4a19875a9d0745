#include "platform/content/sound_bank_loader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/audio/game_audio_events.h"
#include "platform/content/content_error.h"
#include "platform/content/content_path.h"

namespace Halbrook {
namespace {

TEST(SoundBankLoaderTest, TheGamesBankServesEveryEventAndParameterTheGameUses) {
    const SoundBank bank = SoundBankLoader::Load(ContentPath("sound_bank.yaml").string());
    // What the game posts and sets is in the bank, and the bank has no event the game does
    // not post (a list in the tests that falls behind the bank fails here).
    std::set<std::string> posted;
    for (const char* event : Testing::kGameAudioEvents) {
        posted.insert(event);
        EXPECT_NE(bank.FindEvent(event), nullptr) << event;
    }
    for (const auto& [event, actions] : bank.events)
        EXPECT_EQ(posted.count(event), 1u) << event << " is in the bank, not in the game's list";
    for (const char* event : Testing::kCourseHazardEvents)
        EXPECT_EQ(posted.count(event), 1u) << event;
    for (const char* parameter : Testing::kGameAudioParameters)
        EXPECT_NE(bank.FindParameter(parameter), nullptr) << parameter;
    EXPECT_EQ(bank.parameters.size(), Testing::kGameAudioParameters.size());
    EXPECT_EQ(bank.buses, (std::vector<std::string>{"music", "effects", "interface"}));
    // The pause menu's clicks go on while the rest holds.
    std::set<std::string> paused;
    for (const EventAction& action : *bank.FindEvent("Pause_All"))
        paused.insert(action.target);
    EXPECT_EQ(paused, (std::set<std::string>{"music", "effects"}));
    const SoundRecipe* menu = bank.FindSound("menu_music");
    ASSERT_TRUE(menu != nullptr && menu->music && menu->loop);
    EXPECT_EQ(menu->bus, "music");
    EXPECT_GE(menu->music->bars * 4 * 60.0f / menu->music->tempo, 30.0f) << "30 s or more";
    EXPECT_FALSE(menu->music->melody.empty() || menu->music->bass.empty() ||
                 menu->music->drums.empty());
    // The run's theme: the layers Play_GameplayMusic starts, in step, a minute or more long,
    // with a tune, a bass and drums among them.
    bool melody = false, bass = false, drums = false;
    int layers = 0;
    for (const EventAction& action : *bank.FindEvent("Play_GameplayMusic")) {
        if (action.kind != EventActionKind::Play) continue;
        const SoundRecipe* sound = bank.FindSound(action.target);
        ASSERT_TRUE(sound != nullptr && sound->music && sound->loop) << action.target;
        EXPECT_EQ(sound->bus, "music");
        const MusicRecipe& recipe = *sound->music;
        EXPECT_EQ(recipe.tempo, bank.FindSound("gameplay_music")->music->tempo) << action.target;
        EXPECT_EQ(recipe.bars, bank.FindSound("gameplay_music")->music->bars) << action.target;
        EXPECT_GE(recipe.bars * 4 * 60.0f / recipe.tempo, 60.0f) << action.target;
        melody = melody || !recipe.melody.empty();
        bass = bass || !recipe.bass.empty();
        drums = drums || !recipe.drums.empty();
        ++layers;
    }
    EXPECT_GE(layers, 3);
    EXPECT_TRUE(melody && bass && drums);
}

// A bank text that must be refused, with the line counted from 1 and a part of the message. The
// struct holds bare pointers, so texts put together at run time need an owner that outlives the
// tests.
struct BadBank {
    const char* name;
    const char* text;
    int line;
    const char* problem;
};

// GoogleTest finds this by argument lookup and prints the case's name in its reports instead of
// the raw bytes of the struct.
void PrintTo(const BadBank& bad, std::ostream* out) {
    *out << bad.name;
}

constexpr const char* kHead = "buses: [music, effects]\n";

class SoundBankLoaderErrorTest : public ::testing::TestWithParam<BadBank> {};

TEST_P(SoundBankLoaderErrorTest, RefusesWithTheFileTheLineAndTheProblem) {
    const BadBank bad = GetParam();
    try {
        // Parse takes the text itself; the second argument serves as the file name in errors, and
        // no such file need exist.
        SoundBankLoader::Parse(bad.text, "bank.yaml");
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "bank.yaml");
        EXPECT_EQ(error.Line(), bad.line) << error.what();
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

std::string WithHead(const char* rest) {
    return std::string(kHead) + rest;
}

// Texts kept alive for the table below.
const std::string kUnknownWave = WithHead("sounds:\n  a: {wave: sine}\n  b: {wave: hum}\n");
const std::string kLowPitch = WithHead("sounds:\n  a:\n    from: 5\n");
const std::string kWordDuration = WithHead("sounds:\n  a:\n    duration: long\n");
const std::string kUnknownKey = WithHead("sounds:\n  a:\n    pitch: 3\n");
const std::string kBadNote = WithHead("sounds:\n  a: {notes: [1, -2]}\n");
const std::string kNoBus = WithHead("sounds:\n  a: {bus: voices}\n");
const std::string kNullKey = WithHead("sounds:\n ? :\n");
const std::string kPlaysNothing = WithHead("sounds:\n  a: {}\nevents:\n  Play_A: [{play: b}]\n");
const std::string kUnknownAction = WithHead("sounds:\n  a: {}\nevents:\n  Play_A: [{shout: a}]\n");
const std::string kMutesNoBus =
    WithHead("sounds:\n  a: {}\nevents:\n  Mute_All: [{mute: voices}]\n");
const std::string kFallingCurve = WithHead(
    "sounds:\n  a: {loop: true}\nparameters:\n  P:\n"
    "    - {sound: a, target: pitch, curve: [[2, 1], [1, 2]]}\n");
const std::string kOneShotStarts = WithHead(
    "sounds:\n  a: {}\nparameters:\n  P:\n    - {sound: a, target: volume, curve: [[0, 1]], "
    "starts: true}\n");
const std::string kShortPattern =
    WithHead("sounds:\n  m:\n    loop: true\n    music:\n      melody: [\"0 - 2\"]\n");
const std::string kLongMusic =
    WithHead("sounds:\n  m:\n    loop: true\n    music: {tempo: 30, bars: 200}\n");
const std::string kBadStep = WithHead(
    "sounds:\n  m:\n    loop: true\n    music:\n"
    "      bass: [\"0 . . . 3x . . . . . . . . . . .\"]\n");
const std::string kBadDrums =
    WithHead("sounds:\n  m:\n    loop: true\n    music:\n      drums: [\"k.h.s.h.k.h.s.hx\"]\n");
const std::string kLayeredLoop =
    WithHead("sounds:\n  a: {loop: true, layers: [{wave: sine, delay: 0.1}]}\n");
const std::string kLayerOnABus = WithHead("sounds:\n  a:\n    layers: [{bus: music}]\n");
const std::string kLateLayer = WithHead("sounds:\n  a:\n    layers: [{delay: 12}]\n");
const std::string kNoReach = WithHead("sounds:\n  a: {reach: 0}\n");
const std::string kPlaysWithNothing =
    WithHead("sounds:\n  a: {}\n  m:\n    loop: true\n    music: {playsWith: a}\n");

INSTANTIATE_TEST_SUITE_P(
    Faults, SoundBankLoaderErrorTest,
    ::testing::Values(
        BadBank{"a scalar document", "2", 1, "the sound bank must be a map"},
        BadBank{"a null key, without buses", "sounds:\n ? :\n", 1, "expected a list 'buses:'"},
        BadBank{"a null sound name", kNullKey.c_str(), 3, "a sound's name must be a name"},
        BadBank{"broken YAML", "buses: [music\n", 2, "end of sequence"},
        BadBank{"no sounds", kHead, 1, "expected a map 'sounds:'"},
        BadBank{"an unknown top-level key", "noises: {}\n", 1, "unknown key 'noises'"},
        BadBank{"an unknown wave", kUnknownWave.c_str(), 4, "wave 'hum' is not known"},
        BadBank{"a pitch too low", kLowPitch.c_str(), 4, "from must be from 20"},
        BadBank{"a duration in words", kWordDuration.c_str(), 4, "duration is not a number"},
        BadBank{"an unknown sound key", kUnknownKey.c_str(), 4, "unknown key 'pitch'"},
        BadBank{"a negative note", kBadNote.c_str(), 3, "pitch step must be from"},
        BadBank{"a sound on no bus", kNoBus.c_str(), 3, "no bus 'voices'"},
        BadBank{"a loop with layers", kLayeredLoop.c_str(), 3, "a loop has no layers"},
        BadBank{"a layer with a bus", kLayerOnABus.c_str(), 4, "a layer: unknown key 'bus'"},
        BadBank{"a layer too late", kLateLayer.c_str(), 4, "delay must be from 0 to 10"},
        BadBank{"a sound that reaches nowhere", kNoReach.c_str(), 3, "reach must be from 1"},
        BadBank{"music with no theme", kPlaysWithNothing.c_str(), 6, "playsWith names no music"},
        BadBank{"an event playing no sound", kPlaysNothing.c_str(), 5, "no sound 'b'"},
        BadBank{"an unknown action", kUnknownAction.c_str(), 5, "action 'shout' is not known"},
        BadBank{"a mute of no bus", kMutesNoBus.c_str(), 5, "no bus 'voices'"},
        BadBank{"a falling curve", kFallingCurve.c_str(), 6, "values must rise"},
        BadBank{"a one-shot started by a parameter", kOneShotStarts.c_str(), 6,
                "only a loop starts"},
        BadBank{"a short melody pattern", kShortPattern.c_str(), 6, "has 16 steps"},
        BadBank{"a step that is no semitone", kBadStep.c_str(), 6, "step '3x' is no semitone"},
        BadBank{"music too long to synthesize", kLongMusic.c_str(), 5, "at most 3 minutes"},
        BadBank{"a drum nobody plays", kBadDrums.c_str(), 6, "16 of k, s, h and ."}),
    [](const ::testing::TestParamInfo<BadBank>& info) {
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace Halbrook
