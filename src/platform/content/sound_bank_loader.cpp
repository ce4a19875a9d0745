#include "platform/content/sound_bank_loader.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/content_error.h"
#include "platform/content/content_file.h"
#include "platform/content/yaml_document.h"

namespace Halbrook {
namespace {

// Upper limit for a sound's `from` and `to`, and also for `from` multiplied by a note's step.
constexpr float kHighestPitch = 20000.0f;
constexpr int kStepsPerBar = 16;
constexpr float kLongestMusic = 180.0f;  // seconds

// A whole number of semitones within four octaves.
bool IsSemitone(const std::string& token) {
    std::istringstream in(token);
    int semitone = 0;
    // Reaching the end of the token rules out trailing text: "7" and "-12" pass, "7x" and "1.5" do
    // not. A number too large for int fails to extract and is refused as well.
    return in >> semitone && in.eof() && std::abs(semitone) <= 48;
}

// Marks count lines from 0. A null mark has no position and becomes 0, which ContentError takes as
// the file as a whole.
int LineOf(const YAML::Mark& mark) {
    return mark.is_null() ? 0 : mark.line + 1;
}

// Reads one file's nodes, every fault a ContentError at the node's line.
class BankReader {
  public:
    explicit BankReader(const std::string& file) : file_(file) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& problem) const {
        throw ContentError(file_, LineOf(at.Mark()), problem);
    }

    void ExpectMap(const YAML::Node& node, const std::string& what) const {
        if (!node.IsMap()) Fail(node, what + " must be a map");
    }

    // Makes a misspelt key a fault: `volum: 0.5` is reported at its line, where it would otherwise
    // leave the default volume in force without a word.
    void ExpectKeys(const YAML::Node& node, const std::set<std::string>& keys,
                    const std::string& what) const {
        ExpectMap(node, what);
        for (const auto& entry : node) {
            const std::string key = Text(entry.first, what + ": a key");
            if (keys.count(key) == 0) Fail(entry.first, what + ": unknown key '" + key + "'");
        }
    }

    std::string Text(const YAML::Node& node, const std::string& what) const {
        if (!node.IsScalar() || node.Scalar().empty()) Fail(node, what + " must be a name");
        return node.Scalar();
    }

    float Number(const YAML::Node& node, const std::string& what, float low, float high) const {
        float number = 0.0f;
        if (!node.IsScalar() || !YAML::convert<float>::decode(node, number))
            Fail(node, what + " is not a number");
        // NaN compares false with both limits, so without isfinite a `.nan` in the file would
        // pass. The limits themselves are allowed values.
        if (!std::isfinite(number) || number < low || number > high) {
            std::ostringstream range;
            range << what << " must be from " << low << " to " << high << ", is " << number;
            Fail(node, range.str());
        }
        return number;
    }

    // Only a missing key gives the fallback. `volume: ~` is a defined node, so it goes on to
    // Number and fails there.
    float Optional(const YAML::Node& map, const char* key, const std::string& owner, float fallback,
                   float low, float high) const {
        const YAML::Node value = map[key];
        return value ? Number(value, owner + ": " + key, low, high) : fallback;
    }

    // yaml-cpp's decoding also accepts words such as yes and no or on and off, besides true and
    // false.
    bool Flag(const YAML::Node& map, const char* key, const std::string& owner,
              bool fallback) const {
        const YAML::Node value = map[key];
        if (!value) return fallback;
        bool flag = false;
        if (!value.IsScalar() || !YAML::convert<bool>::decode(value, flag))
            Fail(value, owner + ": " + key + " must be true or false");
        return flag;
    }

    // Returns the position of the text in names, which the callers cast to an enum. The names must
    // therefore stand in the order of the enumerators' values; inserting one in the middle shifts
    // all that follow.
    template <std::size_t N>
    std::size_t Choice(const YAML::Node& node, const std::array<const char*, N>& names,
                       const std::string& what) const {
        const std::string text = Text(node, what);
        const auto* found = std::find(names.begin(), names.end(), text);
        if (found == names.end()) Fail(node, what + " '" + text + "' is not known");
        return static_cast<std::size_t>(found - names.begin());
    }

    SoundBank Read(const YAML::Node& root) const {
        ExpectKeys(root, {"master", "limited", "buses", "sounds", "events", "parameters"},
                   "the sound bank");
        SoundBank bank;
        bank.master = Optional(root, "master", "the sound bank", bank.master, 0.0f, 8.0f);
        bank.limited = Flag(root, "limited", "the sound bank", bank.limited);
        const YAML::Node buses = root["buses"];
        if (!buses || !buses.IsSequence() || buses.size() == 0)
            Fail(buses ? buses : root, "expected a list 'buses:'");
        for (const auto& bus : buses)
            bank.buses.push_back(Text(bus, "a bus"));
        const YAML::Node sounds = root["sounds"];
        if (!sounds || !sounds.IsMap()) Fail(sounds ? sounds : root, "expected a map 'sounds:'");
        for (const auto& entry : sounds) {
            const std::string name = Text(entry.first, "a sound's name");
            SoundRecipe sound = Sound(bank, entry.second, "sound '" + name + "'");
            if (!bank.HasBus(sound.bus))
                Fail(entry.second, "sound '" + name + "': no bus '" + sound.bus + "'");
            bank.sounds[name] = std::move(sound);
        }
        if (const YAML::Node events = root["events"]) {
            ExpectMap(events, "events");
            for (const auto& entry : events) {
                const std::string name = Text(entry.first, "an event's name");
                bank.events[name] = Actions(bank, entry.second, "event '" + name + "'");
            }
        }
        if (const YAML::Node parameters = root["parameters"]) {
            ExpectMap(parameters, "parameters");
            for (const auto& entry : parameters) {
                const std::string name = Text(entry.first, "a parameter's name");
                bank.parameters[name] = Curves(bank, entry.second, "parameter '" + name + "'");
            }
        }
        return bank;
    }

  private:
    SoundRecipe Sound(const SoundBank& bank, const YAML::Node& node,
                      const std::string& owner) const {
        ExpectKeys(node,
                   {"wave",  "from",     "to",    "duration",   "attack", "volume", "notes",
                    "poles", "highPass", "pulse", "layers",     "loop",   "single", "retrigger",
                    "duck",  "ducked",   "bus",   "positional", "reach",  "music"},
                   owner);
        SoundRecipe sound = Tone(node, owner);
        sound.loop = Flag(node, "loop", owner, false);
        sound.single = Flag(node, "single", owner, false);
        sound.retrigger = Optional(node, "retrigger", owner, sound.retrigger, 0.0f, 10.0f);
        sound.duck = Optional(node, "duck", owner, sound.duck, 0.0f, 1.0f);
        sound.ducked = Flag(node, "ducked", owner, false);
        sound.positional = Flag(node, "positional", owner, true);
        sound.reach = Optional(node, "reach", owner, sound.reach, 1.0f, kFarthestFall);
        if (const YAML::Node bus = node["bus"]) sound.bus = Text(bus, owner + ": bus");
        if (const YAML::Node music = node["music"])
            sound.music = Music(bank, music, owner + ": music");
        if (sound.loop && !sound.layers.empty())
            Fail(node["layers"], owner + ": a loop has no layers");
        return sound;
    }

    // What a sound and each of its layers is made of.
    SoundRecipe Tone(const YAML::Node& node, const std::string& owner) const {
        SoundRecipe sound;
        if (const YAML::Node wave = node["wave"])
            sound.wave = static_cast<Waveform>(Choice(wave, kWaveformNames, owner + ": wave"));
        sound.from = Optional(node, "from", owner, sound.from, 20.0f, kHighestPitch);
        sound.to = Optional(node, "to", owner, sound.from, 20.0f, kHighestPitch);
        sound.duration = Optional(node, "duration", owner, sound.duration, 0.01f, 10.0f);
        sound.attack = Optional(node, "attack", owner, sound.attack, 0.0f, sound.duration);
        sound.volume = Optional(node, "volume", owner, sound.volume, 0.0f, 1.0f);
        sound.poles = static_cast<int>(Optional(node, "poles", owner, 1.0f, 1.0f, 4.0f));
        sound.highPass = Optional(node, "highPass", owner, sound.highPass, 0.0f, kHighestPitch);
        sound.pulse = Optional(node, "pulse", owner, sound.pulse, 0.0f, 50.0f);
        if (const YAML::Node notes = node["notes"]) {
            if (!notes.IsSequence() || notes.size() == 0)
                Fail(notes, owner + ": notes must be a list of pitch steps");
            for (const auto& note : notes) {
                const float step = Number(note, owner + ": a note's pitch step", 1e-3f, 100.0f);
                if (sound.from * step > kHighestPitch)
                    Fail(note, owner + ": a note's pitch step must stay audible");
                sound.notes.push_back(step);
            }
        }
        if (const YAML::Node layers = node["layers"]) {
            if (!layers.IsSequence() || layers.size() == 0)
                Fail(layers, owner + ": layers must be a list of sounds");
            for (const auto& item : layers) {
                const std::string layerOwner = owner + ": a layer";
                ExpectKeys(item,
                           {"wave", "from", "to", "duration", "attack", "volume", "notes", "poles",
                            "highPass", "pulse", "layers", "delay"},
                           layerOwner);
                SoundRecipe layer = Tone(item, layerOwner);
                layer.delay = Optional(item, "delay", layerOwner, 0.0f, 0.0f, 10.0f);
                sound.layers.push_back(std::move(layer));
            }
        }
        return sound;
    }

    // `playsWith: SOUND`, a music sound above this one, gives its tempo, root, bars and chords
    // (those it leaves out): a layer of a theme plays in step with it.
    MusicRecipe Music(const SoundBank& bank, const YAML::Node& node,
                      const std::string& owner) const {
        ExpectKeys(node,
                   {"playsWith", "tempo", "root", "bars", "chords", "melody", "bass", "drums",
                    "melodyLevel", "bassLevel", "drumLevel"},
                   owner);
        MusicRecipe music;
        float bars = 16.0f;
        if (const YAML::Node with = node["playsWith"]) {
            const SoundRecipe* theme = bank.FindSound(Text(with, owner + ": playsWith"));
            if (theme == nullptr || !theme->music)
                Fail(with, owner + ": playsWith names no music sound above it");
            music.tempo = theme->music->tempo;
            music.root = theme->music->root;
            music.chords = theme->music->chords;
            bars = static_cast<float>(theme->music->bars);
        }
        music.tempo = Optional(node, "tempo", owner, music.tempo, 30.0f, 300.0f);
        music.root = Optional(node, "root", owner, music.root, 20.0f, 2000.0f);
        music.bars = static_cast<int>(Optional(node, "bars", owner, bars, 1.0f, 256.0f));
        // Synthesized whole at start: a loop of minutes would hold the game up.
        if (static_cast<float>(music.bars) * 4.0f * 60.0f / music.tempo > kLongestMusic)
            Fail(node, owner + ": a music loop lasts at most 3 minutes");
        music.melodyLevel = Optional(node, "melodyLevel", owner, music.melodyLevel, 0.0f, 1.0f);
        music.bassLevel = Optional(node, "bassLevel", owner, music.bassLevel, 0.0f, 1.0f);
        music.drumLevel = Optional(node, "drumLevel", owner, music.drumLevel, 0.0f, 1.0f);
        if (const YAML::Node chords = node["chords"]) {
            if (!chords.IsSequence() || chords.size() == 0)
                Fail(chords, owner + ": chords must be a list of semitones");
            music.chords.clear();
            for (const auto& chord : chords)
                music.chords.push_back(
                    static_cast<int>(Number(chord, owner + ": a chord", -24.0f, 24.0f)));
        }
        music.melody = Patterns(node, "melody", owner);
        music.bass = Patterns(node, "bass", owner);
        if (const YAML::Node drums = node["drums"]) {
            if (!drums.IsSequence()) Fail(drums, owner + ": drums must be a list of patterns");
            for (const auto& pattern : drums) {
                const std::string text = Text(pattern, owner + ": a drum pattern");
                if (text.size() != kStepsPerBar ||
                    text.find_first_not_of("ksh.") != std::string::npos)
                    Fail(pattern, owner + ": a drum pattern is 16 of k, s, h and .");
                music.drums.push_back(text);
            }
        }
        return music;
    }

    // Reads the melody or the bass, depending on the key; a missing key gives no patterns. Each
    // pattern is one string split at white space, and its steps are kept as text: a semitone is
    // checked here but not converted.
    std::vector<std::vector<std::string>> Patterns(const YAML::Node& music, const char* key,
                                                   const std::string& owner) const {
        std::vector<std::vector<std::string>> patterns;
        const YAML::Node list = music[key];
        if (!list) return patterns;
        if (!list.IsSequence()) Fail(list, owner + ": " + key + " must be a list of patterns");
        for (const auto& pattern : list) {
            std::istringstream tokens(Text(pattern, owner + ": a " + key + " pattern"));
            std::vector<std::string> steps;
            for (std::string token; tokens >> token;) {
                // A lone '-' is a step of its own, while "-5" is a semitone, so the sign must
                // stand directly before its digits.
                if (token != "." && token != "-" && !IsSemitone(token))
                    Fail(pattern, owner + ": step '" + token + "' is no semitone, '.' or '-'");
                steps.push_back(token);
            }
            if (steps.size() != kStepsPerBar)
                Fail(pattern, owner + ": a " + key + " pattern has 16 steps");
            patterns.push_back(std::move(steps));
        }
        return patterns;
    }

    // The key of each one-entry map picks the kind of action and its value names the target.
    // Targets are looked up in the bank, which must already hold its buses and sounds.
    std::vector<EventAction> Actions(const SoundBank& bank, const YAML::Node& node,
                                     const std::string& owner) const {
        if (!node.IsSequence() || node.size() == 0)
            Fail(node, owner + " must be a list of actions");
        std::vector<EventAction> actions;
        for (const auto& item : node) {
            if (!item.IsMap() || item.size() != 1)
                Fail(item, owner + ": an action is a map of one key");
            const auto entry = item.begin();
            EventAction action;
            action.kind = static_cast<EventActionKind>(
                Choice(entry->first, kEventActionNames, owner + ": action"));
            // StopAll has no target: its value is not read, so whatever stands there has no
            // effect, and target keeps its initial value.
            if (action.kind != EventActionKind::StopAll) {
                action.target = Text(entry->second, owner + ": the action's target");
                // Play and Stop aim at a sound, every other kind that gets here at a bus. A new
                // kind with no target, or with another sort of target, needs its own case.
                const bool onSound =
                    action.kind == EventActionKind::Play || action.kind == EventActionKind::Stop;
                if (onSound && bank.FindSound(action.target) == nullptr)
                    Fail(entry->second, owner + ": no sound '" + action.target + "'");
                if (!onSound && !bank.HasBus(action.target))
                    Fail(entry->second, owner + ": no bus '" + action.target + "'");
            }
            actions.push_back(std::move(action));
        }
        return actions;
    }

    // Each item ties the parameter to the pitch or volume of one sound through a list of points.
    // One parameter may hold several curves, and they are kept in the file's order.
    std::vector<ParameterCurve> Curves(const SoundBank& bank, const YAML::Node& node,
                                       const std::string& owner) const {
        if (!node.IsSequence() || node.size() == 0) Fail(node, owner + " must be a list of curves");
        std::vector<ParameterCurve> curves;
        for (const auto& item : node) {
            ExpectKeys(item, {"sound", "target", "curve", "starts"}, owner);
            ParameterCurve curve;
            const YAML::Node sound = item["sound"];
            if (!sound) Fail(item, owner + ": a curve needs its sound");
            curve.sound = Text(sound, owner + ": sound");
            if (bank.FindSound(curve.sound) == nullptr)
                Fail(sound, owner + ": no sound '" + curve.sound + "'");
            // Choice returns the index, so "pitch" becomes 0 and "volume" 1; CurveTarget must
            // number its values the same way.
            static constexpr std::array<const char*, 2> kTargets = {"pitch", "volume"};
            const YAML::Node target = item["target"];
            if (!target) Fail(item, owner + ": a curve needs its target, pitch or volume");
            curve.target = static_cast<CurveTarget>(Choice(target, kTargets, owner + ": target"));
            const YAML::Node points = item["curve"];
            if (!points || !points.IsSequence() || points.size() == 0)
                Fail(points ? points : item, owner + ": curve must be a list of [value, factor]");
            for (const auto& point : points) {
                if (!point.IsSequence() || point.size() != 2)
                    Fail(point, owner + ": a curve point is [value, factor]");
                const float x = Number(point[0], owner + ": a curve's value", -1e6f, 1e6f);
                const float y = Number(point[1], owner + ": a curve's factor", 0.0f, 4.0f);
                // Values must rise strictly: after 10, another 10 is refused as well as a 9. The
                // gap between two neighbouring points is therefore never zero. The first point has
                // nothing before it to be compared with.
                if (!curve.points.empty() && x <= curve.points.back().first)
                    Fail(point, owner + ": a curve's values must rise");
                curve.points.emplace_back(x, y);
            }
            curve.starts = Flag(item, "starts", owner, false);
            // FindSound cannot return null here: the name was found above and the bank does not
            // change in between. `starts: true` needs `loop: true` on the sound itself.
            if (curve.starts && !bank.FindSound(curve.sound)->loop)
                Fail(item, owner + ": only a loop starts with its parameter");
            curves.push_back(std::move(curve));
        }
        return curves;
    }

    // Held by reference, so the string must outlive the reader. Parse meets this by using its
    // reader within a single statement.
    const std::string& file_;
};

}  // namespace

SoundBank SoundBankLoader::Load(const std::string& path) {
    return Parse(ReadContentFile(path), path);
}

SoundBank SoundBankLoader::Parse(const std::string& text, const std::string& fileName) {
    SoundBank bank;
    BuildWithLines(text, fileName, [&](const YAML::Node& root, bool /*marked*/) {
        try {
            bank = BankReader(fileName).Read(root);
        } catch (const YAML::Exception& error) {
            // A node of a kind no check of the reader foresaw.
            throw ContentError(fileName, LineOf(error.mark), error.msg);
        }
    });
    return bank;
}

}  // namespace Halbrook
