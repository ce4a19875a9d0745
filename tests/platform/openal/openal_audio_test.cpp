// The game's sound bank played through the OpenAL mixer on a loopback device, and what comes
// out measured: each event is heard when posted, the buses mute and pause, parameters bend
// their sounds, and a sound is placed around the listener.
#include "platform/openal/openal_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "wave_analysis.h"

namespace Halbrook {
namespace {

using Testing::WaveAnalysis;

constexpr float kFrame = 1.0f / 60.0f;
// Below this RMS a stretch is silence; above kHeard it is a sound anyone hears.
constexpr float kSilent = 0.0005f;
constexpr float kHeard = 0.003f;
// A stop or a pause fades out over this; it is silent a frame after.
constexpr double kFaded = OpenAlAudio::kFadeSeconds + kFrame;

// A scene whose main camera, the listener, stands at the origin looking ahead (+z), and the
// game's sound bank mixed offline.
class MixerRig : public ::testing::Test {
  protected:
    // The log is shared by the whole process, so it is cleared to keep an earlier test's errors
    // out of the checks on Log::Errors. The scene has to be loaded before TheScene is used, since
    // that dereferences the active scene. The camera is never moved, which is why the positions in
    // the tests can be read as offsets from the listener.
    MixerRig()
        : engine(EngineServices{}),
          mixer(SoundBankLoader::Load(ContentPath("sound_bank.yaml").string()),
                OpenAlDevice::Output::Loopback) {
        Log::Clear();
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
        GameObject& camera = TheScene().CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
    }

    Halbrook::Scene& TheScene() { return *engine.ActiveScene(); }

    // Each call makes another object, so two emitters in one test don't share a position.
    GameObject& ObjectAt(Vec3 position) {
        GameObject& object = TheScene().CreateObject("Emitter");
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Mixes `seconds` in frames; returns the time the mix had reached before.
    double Play(double seconds) {
        // The start is read before mixing, so each result of Play marks where its stretch begins,
        // and the next call's result marks where it ends. The tests build their measuring windows
        // from these pairs.
        const double start = Now();
        // Rounding matters because kFrame as a float is slightly above 1/60: 0.2 s comes to
        // 11.9999 frames, which truncation would cut to 11 instead of 12. A length between frames
        // goes to the nearest, so 0.08 s (4.8 frames) plays 5.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame)
            mixer.Follow(TheScene(), kFrame);
        return start;
    }

    // The clock is the mix itself: samples are interleaved in pairs, so half their number over the
    // rate gives seconds. Wall time plays no part, and the windows stay aligned with the samples.
    double Now() const {
        return static_cast<double>(mixer.Rendered().size() / 2) / OpenAlAudio::kSampleRate;
    }

    WaveAnalysis Heard() const { return WaveAnalysis(mixer.Rendered(), OpenAlAudio::kSampleRate); }

    Engine engine;
    OpenAlAudio mixer;
};

struct EventCase {
    std::string event;
    // Kept close to the length of a short sound, because silence after it dilutes the RMS: a click
    // of 0.05 s measured over 1 s would read about 4.5 times (the root of 20) quieter.
    float seconds;  // how long it is listened to
};

// GoogleTest finds this by argument lookup and prints the event's name in its messages; without it
// the parameter would appear as raw bytes.
void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.event;
}

// Every event of the game's bank that plays a sound, listened to over its first sound's
// length (a loop for a second, music for two).
std::vector<EventCase> EventsThatPlay() {
    const SoundBank bank = SoundBankLoader::Load(ContentPath("sound_bank.yaml").string());
    std::vector<EventCase> cases;
    for (const auto& [event, actions] : bank.events) {
        for (const EventAction& action : actions) {
            if (action.kind != EventActionKind::Play) continue;
            const SoundRecipe& sound = *bank.FindSound(action.target);
            const float seconds = sound.music  ? 2.0f
                                  : sound.loop ? 1.0f
                                               : std::min(sound.duration, 1.0f);
            cases.push_back({event, seconds});
            break;
        }
    }
    return cases;
}

// MixerRig already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class EventSoundTest : public MixerRig, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventSoundTest, IsSilentBeforeAndHeardInItsWindow) {
    ASSERT_TRUE(mixer.HasDevice());
    GameObject& source = ObjectAt({0.0f, 0.0f, 3.0f});
    // A lead-in with nothing posted, which shows that the scene and the bank make no sound by
    // themselves.
    Play(0.2);
    mixer.PostEvent(GetParam().event, &source);
    const double posted = Play(GetParam().seconds);
    const WaveAnalysis heard = Heard();
    EXPECT_LT(heard.Rms(0.0, posted), kSilent);
    EXPECT_GT(heard.Rms(posted, posted + GetParam().seconds), kHeard);
    EXPECT_LT(heard.Peak(0.0, Now()), 0.99f) << "clips";
    // Catches an event the bank lacks, which the mixer logs as an error. The streamed front() is
    // evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

INSTANTIATE_TEST_SUITE_P(GameEvents, EventSoundTest, ::testing::ValuesIn(EventsThatPlay()),
                         [](const auto& info) { return info.param.event; });

TEST_F(MixerRig, StopMenuMusicStopsTheMenuMusicWhereverItWasPosted) {
    GameObject& menuCamera = ObjectAt({0.0f, 0.0f, 0.0f});
    mixer.PostEvent("Play_MenuMusic", &menuCamera);
    const double playing = Play(1.0);
    mixer.PostEvent("Stop_MenuMusic", nullptr);
    const double stopped = Play(0.5);
    EXPECT_GT(Heard().Rms(playing, stopped), kHeard);
    EXPECT_LT(Heard().Rms(stopped + kFaded, Now()), kSilent);
}

TEST_F(MixerRig, AWarningPostedEveryFrameSoundsOnceAtATime) {
    // A single beep, given half a second to itself, sets the peak that the repeated posts are
    // compared with.
    mixer.PostEvent("Play_Stamina_Low", nullptr);
    Play(0.5);
    const double once = Now();
    // Thirty posts, one per frame, fill half a second.
    for (int frame = 0; frame < 30; ++frame) {
        mixer.PostEvent("Play_Stamina_Low", nullptr);
        Play(kFrame);
    }
    const WaveAnalysis heard = Heard();
    const float alone = heard.Peak(0.0, once);
    EXPECT_GT(alone, 0.01f);
    // Overlapping copies would add up, two of them to as much as twice the peak, so a margin of
    // 10% is enough to tell them from one beep.
    EXPECT_LT(heard.Peak(once, Now()), 1.1f * alone) << "beeps piled up";
    // The second half of the posting must still be audible, or a mixer that ignored each post
    // after the first would pass.
    EXPECT_GT(heard.Rms(once + 0.25, Now()), kHeard) << "it beeps on";
}

TEST_F(MixerRig, ParametersStartTheirLoopsAndFollowTheirCurves) {
    struct ParameterCase {
        const char* parameter;
        float quiet;
        float loud;
    };
    for (const ParameterCase& c :
         {ParameterCase{"Skate_Speed", 0.0f, 12.0f}, ParameterCase{"Sound_Pitch", 0.0f, 50.0f}}) {
        mixer.SetParameter(c.parameter, c.quiet);
        const double quiet = Play(0.5);
        mixer.SetParameter(c.parameter, c.loud);
        const double loud = Play(0.5);
        EXPECT_LT(Heard().Rms(quiet + 0.05, loud), kSilent) << c.parameter;
        EXPECT_GT(Heard().Rms(loud + 0.05, Now()), kHeard) << c.parameter;
        mixer.StopAll();
        const double stopped = Play(0.3);
        EXPECT_LT(Heard().Rms(stopped + kFaded, Now()), kSilent) << c.parameter;
    }
}

TEST_F(MixerRig, TheSkateLoopRisesInPitchWithTheSpeed) {
    mixer.SetParameter("Skate_Speed", 3.0f);
    const double slow = Play(1.0);
    mixer.SetParameter("Skate_Speed", 20.0f);
    const double fast = Play(1.0);
    // The two stretches are compared by ratio, since zero crossings give a noisy loop a brightness
    // and not an exact note. The first 0.1 s of each is skipped while the pitch moves.
    const float slowPitch = Heard().Pitch(slow + 0.1, fast);
    const float fastPitch = Heard().Pitch(fast + 0.1, Now());
    EXPECT_GT(fastPitch, 1.6f * slowPitch) << slowPitch << " Hz then " << fastPitch << " Hz";
}

TEST_F(MixerRig, MuteAllSilencesWithinAFrameAndUnmuteAllBringsItBack) {
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    mixer.SetParameter("Skate_Speed", 10.0f);
    const double playing = Play(1.0);
    mixer.PostEvent("Mute_All", nullptr);
    const double muted = Play(1.0);
    mixer.PostEvent("Play_Coin", nullptr);  // a sound posted while muted stays muted
    Play(0.3);
    mixer.PostEvent("Unmute_All", nullptr);
    // This frame starts the unmuted stretch, and the last check measures it alone: sound must be
    // back within it, while muting is allowed one frame to take hold.
    const double unmuted = Play(kFrame);
    Play(1.0);
    const WaveAnalysis heard = Heard();
    EXPECT_GT(heard.Rms(playing, muted), kHeard);
    EXPECT_LT(heard.Rms(muted + kFrame, unmuted), kSilent);
    EXPECT_GT(heard.Rms(unmuted, unmuted + kFrame), kHeard);
}

// A pause and a resume fade, never cut: 50 to 100 ms from full loudness to silence and back.
TEST_F(MixerRig, PauseAllHoldsMusicAndEffectsButNotTheInterfaceAndResumeAllGoesOn) {
    GameObject& train = ObjectAt({0.0f, 0.0f, 4.0f});
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    mixer.PostEvent("Play_Train", &train);
    const double playing = Play(0.5);
    mixer.PostEvent("Pause_All", nullptr);
    const double paused = Play(0.5);
    mixer.PostEvent("Play_UI_Click", nullptr);
    const double click = Play(0.1);
    const double quietAgain = Play(0.3);
    mixer.PostEvent("Resume_All", nullptr);
    const double resumed = Play(0.5);
    const WaveAnalysis heard = Heard();
    const float full = heard.Rms(playing + 0.1, paused);
    EXPECT_GT(full, kHeard);
    EXPECT_GT(heard.Rms(paused, paused + 0.02), 0.5f * full) << "cut, not faded";
    EXPECT_LT(heard.Rms(paused + 0.05, paused + 0.1), 0.5f * full) << "fades too slowly";
    EXPECT_LT(heard.Rms(paused + kFaded, click), kSilent);
    EXPECT_GT(heard.Rms(click, click + 0.05), kHeard);
    EXPECT_LT(heard.Rms(quietAgain, resumed), kSilent);
    EXPECT_LT(heard.Rms(resumed, resumed + 0.02), 0.5f * full) << "cut in, not faded";
    EXPECT_GT(heard.Rms(resumed + 0.02, resumed + 0.05), kHeard);
    EXPECT_GT(heard.Rms(resumed + kFaded, Now()), 0.5f * full);
}

TEST_F(MixerRig, ASoundHeldByAPauseAndByTheBackgroundPlaysOnlyOnceBothEnd) {
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    Play(0.2);
    mixer.PostEvent("Pause_All", nullptr);
    mixer.SetPaused(true);
    mixer.PostEvent("Resume_All", nullptr);
    const double background = Play(0.5);
    mixer.SetPaused(false);
    const double back = Play(0.5);
    mixer.SetPaused(true);
    mixer.PostEvent("Pause_All", nullptr);
    mixer.SetPaused(false);
    const double pausedAgain = Play(0.5);
    mixer.PostEvent("Resume_All", nullptr);
    const double resumed = Play(0.5);
    const WaveAnalysis heard = Heard();
    EXPECT_LT(heard.Rms(background + kFaded, back), kSilent);
    EXPECT_GT(heard.Rms(back, pausedAgain), kHeard);
    EXPECT_LT(heard.Rms(pausedAgain + kFaded, resumed), kSilent);
    EXPECT_GT(heard.Rms(resumed, Now()), kHeard);
}

TEST_F(MixerRig, StoppingEverythingLetsTheClickOfTheSameFrameRingOut) {
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    const double playing = Play(1.0);
    mixer.StopAll();
    const double stoppedAlone = Play(0.5);
    mixer.PostEvent("Play_UI_Click", nullptr);
    mixer.StopAll();
    const double stoppedWithClick = Play(0.5);
    const WaveAnalysis heard = Heard();
    EXPECT_GT(heard.Rms(playing, stoppedAlone), kHeard);
    EXPECT_LT(heard.Rms(stoppedAlone + kFaded, stoppedWithClick), kSilent);
    // The click, 1.2 to 0.8 kHz, rings to its end; then silence.
    EXPECT_GT(heard.Rms(stoppedWithClick, stoppedWithClick + 0.04), 10.0f * kHeard);
    EXPECT_GT(heard.Pitch(stoppedWithClick, stoppedWithClick + 0.04), 700.0f);
    EXPECT_LT(heard.Rms(stoppedWithClick + 0.06, Now()), kSilent);
}

// An interstitial that opens at the death holds the game's sound, but not the death's sting.
TEST_F(MixerRig, TheDeathStingPlaysThroughAnAdvertisementOpenedWithIt) {
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    Play(0.5);
    mixer.PostEvent("Play_Death", nullptr);
    mixer.PostEvent("Pause_For_Ad", nullptr);
    const double died = Play(1.5);
    const WaveAnalysis heard = Heard();
    EXPECT_GT(heard.Rms(died + kFaded, died + 1.0), kHeard);
    EXPECT_GT(heard.Pitch(died + kFaded, died + 0.3), 400.0f);
}

// The get-ready countdown: a beep at each of its three seconds, and a higher "go" at its end.
TEST_F(MixerRig, TheCountdownIsThreeBeepsAndAGo) {
    mixer.PostEvent("Play_Countdown", nullptr);
    const double start = Play(4.0);
    const WaveAnalysis heard = Heard();
    for (int second = 0; second < 4; ++second) {
        const double at = start + second;
        EXPECT_GT(heard.Rms(at, at + 0.08), 10.0f * kHeard) << "second " << second;
        EXPECT_LT(heard.Rms(at + 0.5, at + 0.95), kSilent) << "second " << second;
    }
    const float beep = heard.Pitch(start + 2.0, start + 2.08);
    EXPECT_NEAR(heard.Pitch(start + 3.0, start + 3.08) / beep, 2.0f, 0.15f) << beep << " Hz";
}

// Blasts piled on the music, the loudest the game gets, stay under -1 dBFS.
TEST_F(MixerRig, TheLimiterKeepsPiledBlastsUnderOneDecibelBelowFullScale) {
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    mixer.SetParameter("Skate_Speed", 25.0f);
    Play(0.5);
    for (int blast = 0; blast < 4; ++blast) {
        GameObject& bullet = ObjectAt({blast % 2 == 0 ? -1.0f : 1.0f, 0.0f, 1.0f});
        mixer.PostEvent("Play_CanonExplosion", &bullet);
        mixer.PostEvent("Play_CanonLaunch", &bullet);
        Play(0.03);
    }
    Play(1.5);
    const float peak = Heard().Peak(0.0, Now());
    EXPECT_LE(peak, 0.891f);
    EXPECT_GT(peak, 0.3f) << "the limiter holds the mix far too low";
}

// A scrape along a wall reports a hit in several frames running: the player hears one.
TEST_F(MixerRig, HitsPostedCloseTogetherOnOneObjectSoundOnce) {
    GameObject& skater = ObjectAt({0.0f, 0.0f, 2.0f});
    mixer.PostEvent("Play_WallKick", &skater);
    Play(1.0);
    const double once = Now();
    for (int frame = 0; frame < 9; ++frame) {
        if (frame % 2 == 0) mixer.PostEvent("Play_WallKick", &skater);
        Play(kFrame);
    }
    Play(1.0 - 9 * kFrame);
    const WaveAnalysis heard = Heard();
    const float alone = heard.Rms(0.0, once);
    EXPECT_GT(alone, kHeard);
    EXPECT_LT(heard.Rms(once, Now()), 1.2f * alone) << "hits piled up";
    EXPECT_GT(heard.Rms(once, Now()), 0.8f * alone);
}

// A bank of a test's own, mixed offline with the listener at the origin looking ahead (+z).
class OwnBankRig {
  public:
    explicit OwnBankRig(const char* bank)
        : engine(EngineServices{}),
          mixer(SoundBankLoader::Parse(bank, "own_bank.yaml"), OpenAlDevice::Output::Loopback) {
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }

    GameObject& ObjectAt(Vec3 position) {
        GameObject& object = engine.ActiveScene()->CreateObject("Emitter");
        object.GetTransform().SetPosition(position);
        return object;
    }

    // Mixes `seconds` in frames; returns the time the mix had reached before.
    double Play(double seconds) {
        const double start = static_cast<double>(mixer.Rendered().size() / 2) / 44100.0;
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / kFrame)); ++frame)
            mixer.Follow(*engine.ActiveScene(), kFrame);
        return start;
    }

    WaveAnalysis Heard() const { return WaveAnalysis(mixer.Rendered(), OpenAlAudio::kSampleRate); }

    Engine engine;
    OpenAlAudio mixer;
};

// Under a hit that ducks, the sounds marked ducked step back, and come back after it: a bed
// and a faint hit, so that what is heard is the bed's level.
TEST(MixerDuck, AHitDucksTheBedBrieflyAndLetsItBack) {
    OwnBankRig rig(R"(
buses: [effects]
sounds:
  bed: {wave: sine, from: 220, duration: 1, loop: true, volume: 0.3, ducked: true,
        positional: false}
  hit: {wave: sine, from: 2000, duration: 0.2, volume: 0.001, duck: 0.25, positional: false}
events:
  Play_Bed: [{play: bed}]
  Play_Hit: [{play: hit}]
)");
    rig.mixer.PostEvent("Play_Bed", nullptr);
    const double before = rig.Play(1.0);
    rig.mixer.PostEvent("Play_Hit", nullptr);
    const double hit = rig.Play(2.0);
    const WaveAnalysis heard = rig.Heard();
    const float bed = heard.Rms(before + 0.5, hit);
    EXPECT_NEAR(heard.Rms(hit + 0.03, hit + OpenAlAudio::kDuckHold), 0.25f * bed, 0.05f * bed);
    EXPECT_NEAR(heard.Rms(hit + 1.0, hit + 2.0), bed, 0.02f * bed) << "the bed came back";
}

// A sound with a long reach is heard at full loudness out to it, where a sound of the usual
// reach (6 m) has fallen with the distance; and the limiter counts it at that loudness, so a
// loud far-reaching sound stays under -1 dBFS.
TEST(MixerReach, ASoundIsHeardAtFullLoudnessWithinItsReachAndLimitedThere) {
    constexpr const char* kSounds = R"(
buses: [effects]
sounds:
  near: {wave: sine, from: 500, duration: 0.5, volume: 0.2}
  far: {wave: sine, from: 500, duration: 0.5, volume: 0.2, reach: 20}
events:
  Play_Near: [{play: near}]
  Play_Far: [{play: far}]
)";
    const auto level = [](OwnBankRig& rig, const char* event, float metres) {
        GameObject& emitter = rig.ObjectAt({0.0f, 0.0f, metres});
        rig.mixer.PostEvent(event, &emitter);
        const double start = rig.Play(1.0);
        return rig.Heard().Rms(start + 0.05, start + 0.3);
    };
    OwnBankRig unlimited((std::string("limited: false\n") + kSounds).c_str());
    const float nearClose = level(unlimited, "Play_Near", 2.0f);
    const float nearAway = level(unlimited, "Play_Near", 15.0f);
    const float farClose = level(unlimited, "Play_Far", 2.0f);
    const float farAway = level(unlimited, "Play_Far", 15.0f);
    EXPECT_NEAR(nearAway, nearClose * 6.0f / 15.0f, 0.05f * nearClose);
    EXPECT_NEAR(farAway, farClose, 0.05f * farClose);

    OwnBankRig loud((std::string("master: 8\n") + kSounds).c_str());
    EXPECT_GT(level(loud, "Play_Far", 15.0f), kHeard);
    EXPECT_LE(loud.Heard().Peak(0.0, loud.Play(0.0)), 0.891f);
}

TEST_F(MixerRig, ASoundIsHeardFromItsPlaceAroundTheListener) {
    struct PlaceCase {
        const char* name;
        Vec3 place;
        bool louderLeft;
    };
    // Mirrored places, so that swapped channels or a constant lean to one side would fail one of
    // the two cases.
    for (const PlaceCase& c : {PlaceCase{"left", {-6.0f, 0.0f, 2.0f}, true},
                               PlaceCase{"right", {6.0f, 0.0f, 2.0f}, false}}) {
        GameObject& train = ObjectAt(c.place);
        mixer.PostEvent("Play_Train", &train);
        const double start = Play(1.0);
        // Stop_Train has a sound of its own, so a second is played before the next case. The
        // measured window ends where this event is posted.
        mixer.PostEvent("Stop_Train", &train);
        Play(1.0);
        const float left = Heard().Rms(start + 0.1, start + 1.0, WaveAnalysis::Channel::Left);
        const float right = Heard().Rms(start + 0.1, start + 1.0, WaveAnalysis::Channel::Right);
        EXPECT_GT(c.louderLeft ? left : right, 2.0f * (c.louderLeft ? right : left))
            << c.name << ": left " << left << ", right " << right;
    }
}

TEST_F(MixerRig, ALoopFollowsItsObjectAndFadesWithDistance) {
    GameObject& train = ObjectAt({0.0f, 0.0f, 3.0f});
    mixer.PostEvent("Play_Train", &train);
    // The train is 3 m ahead here, then 60 m, then 8 m to the left. Each stretch is measured from
    // 0.1 s in, after the move has settled.
    const double near = Play(1.0);
    train.GetTransform().SetPosition({0.0f, 0.0f, 60.0f});
    const double far = Play(1.0);
    train.GetTransform().SetPosition({-8.0f, 0.0f, 0.0f});
    const double left = Play(1.0);
    // Destroyed, the object leaves its loop where it last stood.
    TheScene().Destroy(train);
    // Lets the engine process the destruction before the mixer next looks at the scene. It adds
    // nothing to the recording, which grows through Play.
    engine.Frame(kFrame);
    const double gone = Play(1.0);
    const WaveAnalysis heard = Heard();
    EXPECT_GT(heard.Rms(near + 0.1, far), 4.0f * heard.Rms(far + 0.1, left));
    EXPECT_GT(heard.Rms(left + 0.1, gone, WaveAnalysis::Channel::Left),
              2.0f * heard.Rms(left + 0.1, gone, WaveAnalysis::Channel::Right));
    // Measured from the first frame, with no settling time, because the loop should carry on from
    // the left without a jump.
    EXPECT_GT(heard.Rms(gone, Now(), WaveAnalysis::Channel::Left),
              2.0f * heard.Rms(gone, Now(), WaveAnalysis::Channel::Right));
}

TEST_F(MixerRig, AnEventOrParameterTheBankDoesNotKnowIsAnErrorNamingIt) {
    // Posted twice but expected once in the log: an unknown name is reported a single time, so a
    // repeated post can't flood it. The comparison is exact, so a further error of another kind
    // fails too.
    mixer.PostEvent("Play_Kazoo", nullptr);
    mixer.PostEvent("Play_Kazoo", nullptr);
    mixer.SetParameter("Kazoo_Volume", 1.0f);
    EXPECT_EQ(Log::Errors(),
              (std::vector<std::string>{"the sound bank has no audio event 'Play_Kazoo'",
                                        "the sound bank has no audio parameter 'Kazoo_Volume'"}));
}

}  // namespace
}  // namespace Halbrook
