/*
 * Reads a YAML text into a map from event name to SoundSpec, checking each value on the way. Load
 * reads the file and hands its text to Parse, which runs one EntryReader over each entry under
 * `sounds`. Problems in an entry surface as a ContentError with file and line, whether a check
 * here or yaml-cpp itself finds them. The first error ends the load, so no half-filled bank
 * reaches the caller.
 */
#include "platform/desktop/sound_bank.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/content/content_error.h"

namespace Halbrook::Desktop {
namespace {

// In Hz; limits both ends of the sweep, and the starting pitch multiplied by each note's step.
constexpr float kHighestPitch = 20000.0f;

// Checks one entry of the map and turns it into a SoundSpec. It holds references only, so the file
// name, sound name and node must outlive it; Parse uses it as a temporary within one statement.
class EntryReader {
  public:
    EntryReader(const std::string& file, const std::string& name, const YAML::Node& node)
        : file_(file), name_(name), node_(node) {}

    [[noreturn]] void Fail(const YAML::Node& at, const std::string& problem) const {
        // yaml-cpp counts lines from 0, people from 1.
        throw ContentError(file_, at.Mark().line + 1, "sound '" + name_ + "': " + problem);
    }

    float Number(const char* key, float fallback, float low, float high) const {
        const YAML::Node value = node_[key];
        // A missing key returns the fallback without a range check, so the defaults have to be
        // valid by themselves.
        if (!value) return fallback;
        float number = 0.0f;
        try {
            number = value.as<float>();
        } catch (const YAML::Exception&) {
            Fail(value, std::string(key) + " is not a number");
        }
        // YAML can spell infinity and NaN as numbers, and NaN would pass both comparisons, hence
        // the separate test for finite values.
        if (!std::isfinite(number) || number < low || number > high) {
            std::ostringstream range;
            range << key << " must be from " << low << " to " << high << ", is " << number;
            Fail(value, range.str());
        }
        return number;
    }

    SoundSpec Read() const {
        static const std::set<std::string> kKeys = {"wave",      "from",   "to",    "duration",
                                                    "attack",    "volume", "notes", "loop",
                                                    "parameter", "fullAt"};
        if (!node_.IsMap()) Fail(node_, "expected a map of sound parameters");
        // Without this check a misspelt key such as `volum` would be ignored and the default used
        // in silence.
        for (const auto& entry : node_) {
            const std::string key = entry.first.as<std::string>();
            if (kKeys.count(key) == 0) Fail(entry.first, "unknown parameter '" + key + "'");
        }
        SoundSpec sound;
        if (const YAML::Node wave = node_["wave"]) {
            const std::string text = wave.as<std::string>();
            const auto* found = std::find(kWaveformNames.begin(), kWaveformNames.end(), text);
            if (found == kWaveformNames.end())
                Fail(wave, "wave '" + text + "' is none of sine, square, triangle, saw, noise");
            // The position in kWaveformNames is the enum's value, so both must keep the same
            // order: "saw" is at index 3, which is Waveform::Saw.
            sound.wave = static_cast<Waveform>(found - kWaveformNames.begin());
        }
        sound.from = Number("from", sound.from, 20.0f, kHighestPitch);
        // Falls back to the `from` just read, not to the default in SoundSpec: an entry with only
        // `from: 900` holds 900 Hz throughout. `from` must therefore be read first.
        sound.to = Number("to", sound.from, 20.0f, kHighestPitch);
        sound.duration = Number("duration", sound.duration, 0.01f, 10.0f);
        // The attack may not outlast the sound, so the duration is read before it. The default of
        // 0.01 s still fits the shortest duration allowed.
        sound.attack = Number("attack", sound.attack, 0.0f, sound.duration);
        sound.volume = Number("volume", sound.volume, 0.0f, 1.0f);
        if (const YAML::Node notes = node_["notes"]) {
            if (!notes.IsSequence() || notes.size() == 0)
                Fail(notes, "notes must be a list of pitch steps");
            for (const auto& note : notes) {
                float step = 0.0f;
                try {
                    step = note.as<float>();
                } catch (const YAML::Exception&) {
                    Fail(note, "a note is not a number");
                }
                // Written as a negated comparison so that NaN is refused too. With `from` at 2400,
                // a step of 8 gives 19200 Hz and passes, while 9 gives 21600 Hz and fails.
                if (!(step > 0.0f) || sound.from * step > kHighestPitch)
                    Fail(note, "a note's pitch step must be above 0 and stay audible");
                sound.notes.push_back(step);
            }
        }
        if (const YAML::Node loop = node_["loop"]) sound.loop = loop.as<bool>();
        if (const YAML::Node parameter = node_["parameter"])
            sound.parameter = parameter.as<std::string>();
        // The lower bound keeps `fullAt` above zero, since the loudness is a value divided by it.
        sound.fullAt = Number("fullAt", sound.fullAt, 1e-6f, 1e6f);
        if (sound.loop && sound.parameter.empty())
            Fail(node_, "a loop needs the parameter that makes it loud");
        if (!sound.loop && !sound.parameter.empty()) Fail(node_, "only a loop follows a parameter");
        return sound;
    }

  private:
    const std::string& file_;
    const std::string& name_;
    const YAML::Node& node_;
};

}  // namespace

SoundBank SoundBank::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ContentError(path, 0, "the sound bank does not open");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

SoundBank SoundBank::Parse(const std::string& text, const std::string& fileName) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::ParserException& error) {
        throw ContentError(fileName, error.mark.line + 1, error.msg);
    }
    const YAML::Node sounds = root["sounds"];
    // A bare `sounds:` with nothing under it is null rather than a map and is refused; `sounds:
    // {}` gives an empty bank.
    if (!sounds || !sounds.IsMap()) throw ContentError(fileName, 1, "expected a map 'sounds:'");
    SoundBank bank;
    for (const auto& entry : sounds) {
        const std::string name = entry.first.as<std::string>();
        try {
            bank.sounds_[name] = EntryReader(fileName, name, entry.second).Read();
        } catch (const YAML::Exception& error) {
            // A value of the wrong kind (a list for a flag, say).
            throw ContentError(fileName, error.mark.line + 1, "sound '" + name + "': " + error.msg);
        }
    }
    return bank;
}

const SoundSpec* SoundBank::Find(const std::string& eventName) const {
    const auto found = sounds_.find(eventName);
    // The pointer leads into this bank's map and is valid only while the bank lives; an unknown
    // event gives null.
    return found == sounds_.end() ? nullptr : &found->second;
}

}  // namespace Halbrook::Desktop
