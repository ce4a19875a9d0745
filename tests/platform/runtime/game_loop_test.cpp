// The frame loop on a scripted front end: what it asks of the front end and in which order,
// what ends a run, how long frames last with and without a replay, and what it records.
#include "platform/runtime/game_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/replay_recorder.h"
#include "platform/input/replay_source.h"

namespace Halbrook {
namespace {

// Writes each call into a journal; answers from a script.
class ScriptedFrontEnd final : public FrontEnd {
  public:
    // The fixture's scene 0 writes its updates here too, so one list shows how front end calls and
    // engine work interleave.
    std::vector<std::string> journal;
    // Each Poll takes one state from the front.
    std::deque<State> polls;  // then Running for ever
    float seconds = 0.05f;
    // A phone's screen with a notch at the top and a home indicator at the bottom.
    ScreenSize screen{720, 1280, {0.0f, 44.0f, 0.0f, 34.0f}};
    // Left empty, the front end adds nothing to a frame's input.
    std::function<void(int64_t frame, InputState&)> device;
    int64_t doneAfter = GameLoop::kNoFrameLimit;  // Present says it is done at this frame
    // One entry for each Pace call; nullopt means the loop prescribed no frame length.
    std::vector<std::optional<double>> paces;

    State Poll() override {
        journal.push_back("poll");
        if (polls.empty()) return State::Running;
        const State state = polls.front();
        polls.pop_front();
        return state;
    }
    float FrameSeconds() override {
        journal.push_back("seconds");
        return seconds;
    }
    ScreenSize Screen() override {
        journal.push_back("screen");
        return screen;
    }
    void FillInput(int64_t frame, const Scene& scene, InputState& input) override {
        journal.push_back("input " + std::to_string(frame) + " on " +
                          std::to_string(scene.Index()));
        if (device) device(frame, input);
    }
    void SceneLoaded(Scene& scene) override {
        journal.push_back("loaded " + std::to_string(scene.Index()));
    }
    void Draw(Scene& scene) override { journal.push_back("draw " + std::to_string(scene.Index())); }
    bool Present(int64_t framesPlayed) override {
        journal.push_back("present " + std::to_string(framesPlayed));
        // False ends the run. With doneAfter at 2, the call after the first frame returns true and
        // the call after the second returns false.
        return framesPlayed < doneAfter;
    }
    void Pace(std::optional<double> frameSeconds) override {
        journal.push_back("pace");
        paces.push_back(frameSeconds);
    }
};

// Calls back on every Update.
class Ticker : public ComponentOf<Ticker> {
  public:
    static constexpr const char* kTypeName = "Ticker";
    // The callback is handed the ticker itself, through which it reaches the engine and the input.
    explicit Ticker(std::function<void(Ticker&)> onUpdate) : onUpdate_(std::move(onUpdate)) {}
    void Update() override { onUpdate_(*this); }

  private:
    std::function<void(Ticker&)> onUpdate_;
};

// The script comes from a string, so the tests need no replay file on disk.
ReplaySource ReplayOf(const std::string& text) {
    std::istringstream in(text);
    return ReplaySource(ReplayScript::Parse(in, "test.replay"));
}

class GameLoopTest : public ::testing::Test {
  protected:
    // Registering only stores the builders. They run when a test loads the scene, so a test can
    // still change the front end before that.
    GameLoopTest() {
        // Scene 0 notes each update and, in its second frame, asks for scene 1.
        engine.RegisterScene(0, [this](Scene& scene) {
            // Taken while the scene is being built, because the frames that follow set the size
            // again and would hide its absence here.
            screenAtBuild = engine.GetInput().screenWidth;
            scene.CreateObject("Ticker").AddComponent<Ticker>([this](Ticker& ticker) {
                const int64_t frame = engine.GetTime().frameCount;
                frontEnd.journal.push_back("update " + std::to_string(frame));
                // Frames count from 0, so this is the second one.
                if (frame == 1) ticker.GetEngine().LoadScene(1);
            });
        });
        engine.RegisterScene(1, [](Scene&) {});
    }

    Engine engine{EngineServices{}};
    ScriptedFrontEnd frontEnd;
    int screenAtBuild = 0;
};

TEST_F(GameLoopTest, AFrameIsPollInputEngineFrameWithItsDrawingPresentAndPace) {
    GameLoop loop(engine, frontEnd);
    loop.LoadFirstScene(0);
    EXPECT_EQ(screenAtBuild, 720) << "the first scene is built at the front end's screen size";
    loop.Run(3);
    // Scene 1 is asked for in the update of frame 1, yet that frame still draws scene 0. The load
    // comes after the drawing and before Present, and frame 2 is the first to give its input to
    // scene 1 and to draw it.
    EXPECT_EQ(
        frontEnd.journal,
        (std::vector<std::string>{
            "screen",    "loaded 0",                                                   // start-up
            "poll",      "seconds",   "screen", "input 0 on 0", "update 0", "draw 0",  // frame 0
            "present 1", "pace",                                                       //
            "poll",      "seconds",   "screen", "input 1 on 0", "update 1", "draw 0",  // frame 1:
            "loaded 1",  "present 2", "pace",  // drawn before the load it asked for
            "poll",      "seconds",   "screen", "input 2 on 1", "draw 1",   "present 3", "pace"}));
    EXPECT_EQ(engine.GetInput().screenWidth, 720);
    EXPECT_EQ(engine.GetInput().screenHeight, 1280);
    EXPECT_EQ(engine.GetInput().safeArea, (SafeAreaInsets{0.0f, 44.0f, 0.0f, 34.0f}));
}

// One way for a run to end. The first fields script the front end and the limit; framesPlayed and
// paces are what must come out. The two differ only when Present ends the run, since that last
// frame is not paced.
struct StopCase {
    const char* what;
    // States for the first polls; once they are used up, each poll answers Running.
    std::deque<FrontEnd::State> polls;
    int64_t doneAfter;
    int64_t backPressedAt;  // with the back button leaving the game; -1: never
    int64_t frameLimit;
    int64_t framesPlayed;
    int paces;
};

// GoogleTest finds this function by its name and argument type and uses it to print a case;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const StopCase& c, std::ostream* out) {
    *out << c.what;
}

class GameLoopStopTest : public GameLoopTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GameLoopStopTest, PlaysUntilTheFirstReasonToStop) {
    const StopCase& c = GetParam();
    frontEnd.polls = c.polls;
    frontEnd.doneAfter = c.doneAfter;
    // Switched on for every case, but it matters only where a press is scripted: a backPressedAt
    // of -1 never equals a frame number.
    engine.GetInput().backButtonLeavesApp = true;
    frontEnd.device = [&](int64_t frame, InputState& input) {
        input.backPressed = frame == c.backPressedAt;
    };
    GameLoop loop(engine, frontEnd);
    // Scene 1 is empty, so no scene change of its own mixes with the reason to stop.
    loop.LoadFirstScene(1);
    loop.Run(c.frameLimit);
    EXPECT_EQ(engine.GetTime().frameCount, c.framesPlayed) << c.what;
    EXPECT_EQ(static_cast<int>(frontEnd.paces.size()), c.paces) << c.what;
    EXPECT_NEAR(engine.GetTime().unscaledTime, 0.05 * static_cast<double>(c.framesPlayed), 1e-6)
        << c.what << ": paused polls add no game time";
}

using State = FrontEnd::State;
constexpr int64_t kNone = GameLoop::kNoFrameLimit;

// In the paused case the polls are Paused, Running, Paused, Paused and then Running for good.
// Reaching the limit of 3 takes six polls, and the three paused ones are neither counted nor
// paced. A back press in frame 1 lets that frame finish, pacing included, so two frames are played
// and two paced.
INSTANTIATE_TEST_SUITE_P(
    Stops, GameLoopStopTest,
    ::testing::Values(StopCase{"the frame limit", {}, kNone, -1, 4, 4, 4},
                      StopCase{"no frames at all", {}, kNone, -1, 0, 0, 0},
                      StopCase{"closed at the third poll",
                               {State::Running, State::Running, State::Closed},
                               kNone,
                               -1,
                               10,
                               2,
                               2},
                      StopCase{"paused polls run no frame",
                               {State::Paused, State::Running, State::Paused, State::Paused},
                               kNone,
                               -1,
                               3,
                               3,
                               3},
                      StopCase{"done after presenting frame 2", {}, 2, -1, 10, 2, 1},
                      StopCase{"the back button leaves the game", {}, kNone, 1, 10, 2, 2}));

TEST_F(GameLoopTest, TheLimitCountsAllFramesSoARunGoesOnWhereTheLastStopped) {
    GameLoop loop(engine, frontEnd);
    loop.LoadFirstScene(1);
    loop.Run(3);
    loop.Run(5);
    // Five frames have been played already, so this run returns without another.
    loop.Run(5);
    EXPECT_EQ(engine.GetTime().frameCount, 5);
}

TEST_F(GameLoopTest, WithoutAReplayFramesLastWhatTheFrontEndsClockSays) {
    GameLoop loop(engine, frontEnd);
    loop.LoadFirstScene(1);
    frontEnd.seconds = 0.05f;
    loop.Run(2);
    frontEnd.seconds = 2.0f;  // a stall: the engine caps it
    // The limit includes the two earlier frames, so this plays a single one, the stalled frame. It
    // adds a third of a second and not 2 s, for a total of 0.1 + 1/3.
    loop.Run(3);
    EXPECT_FLOAT_EQ(engine.GetTime().unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_NEAR(engine.GetTime().unscaledTime, 0.1 + 1.0 / 3.0, 1e-6);
    EXPECT_EQ(frontEnd.paces, (std::vector<std::optional<double>>(3, std::nullopt)))
        << "the front end paces by its own shortest frame";
}

TEST_F(GameLoopTest, AReplayPlaysInThePlaceOfTheDeviceInFramesOfItsFixedLength) {
    // Each line starts with the frame it belongs to. Frame 0 has no line and must see no input.
    ReplaySource replay = ReplayOf("1 touch began 10 20\n2 click Play\n");
    std::vector<std::string> seen;
    engine.RegisterScene(2, [&](Scene& scene) {
        scene.CreateObject("Watcher").AddComponent<Ticker>([&](Ticker& ticker) {
            const InputState& input = ticker.GetInput();
            seen.push_back(std::to_string(input.touches.size()) + " touches, " +
                           std::to_string(input.clicks.size()) + " clicks, " +
                           std::to_string(input.screenWidth) + " wide");
        });
    });
    // FAIL returns from the function it stands in, so it needs a lambda that returns nothing.
    frontEnd.device = [](int64_t, InputState&) {
        FAIL() << "the device was asked during a replay";
    };
    frontEnd.seconds = 0.5f;  // the front end's clock does not count
    GameLoop loop(engine, frontEnd, LoopInput{&replay, 1.0f / 30.0f});
    loop.LoadFirstScene(2);
    loop.Run(3);
    // The touch and the click each last for one frame. The width still comes from the front end,
    // which a replay does not replace.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 touches, 0 clicks, 720 wide",
                                              "1 touches, 0 clicks, 720 wide",
                                              "0 touches, 1 clicks, 720 wide"}));
    EXPECT_NEAR(engine.GetTime().unscaledTime, 3.0 / 30.0, 1e-6);
    // The size is asserted first because the next line indexes the vector. An entry without a
    // length becomes 0 there and fails the comparison.
    ASSERT_EQ(frontEnd.paces.size(), 3u);
    EXPECT_FLOAT_EQ(static_cast<float>(frontEnd.paces[0].value_or(0.0)), 1.0f / 30.0f)
        << "a replay plays at its own rate";
}

TEST_F(GameLoopTest, ARecordingOfTheDeviceReplaysToTheSameRecordingFrameForFrame) {
    // A live session's frames last unevenly; the replay plays each for as long, at another --dt.
    const std::vector<float> frameSeconds = {0.05f, 0.0125f, 0.0125f, 0.1f};
    frontEnd.device = [&](int64_t frame, InputState& input) {
        if (frame == 0) input.touches.push_back({TouchPhase::Began, {540.25f, 900.0f}});
        if (frame == 2) input.clicks.push_back("PlayButton");
        if (frame >= 1) input.acceleration = {0.5f, 0.0f, 0.0f};
        // The loop asks for a frame's time before its input: set the next frame's.
        const auto next = static_cast<std::size_t>(frame + 1);
        if (next < frameSeconds.size()) frontEnd.seconds = frameSeconds[next];
    };
    frontEnd.seconds = frameSeconds[0];
    std::ostringstream recorded;
    ReplayRecorder recorder(recorded);
    GameLoop loop(engine, frontEnd, LoopInput{nullptr, 1.0f / 60.0f, &recorder});
    loop.LoadFirstScene(1);
    std::vector<float> liveTimes;
    for (int64_t frame = 1; frame <= 4; ++frame) {
        loop.Run(frame);
        liveTimes.push_back(engine.GetTime().unscaledTime);
    }
    EXPECT_EQ(recorded.str(),
              "0 time 0.05\n0 screen 720 1280 0 44 0 34\n0 touch began 540.25 900\n"
              "1 time 0.0125\n1 tilt 0.5\n"
              "2 click PlayButton\n3 time 0.1\n");

    Engine replayed{EngineServices{}};
    replayed.RegisterScene(1, [](Scene&) {});
    ScriptedFrontEnd quiet;
    ReplaySource replay = ReplayOf(recorded.str());
    std::ostringstream again;
    ReplayRecorder rerecorder(again);
    GameLoop replaying(replayed, quiet, LoopInput{&replay, 1.0f / 30.0f, &rerecorder});
    replaying.LoadFirstScene(1);
    std::vector<float> replayedTimes;
    for (int64_t frame = 1; frame <= 4; ++frame) {
        replaying.Run(frame);
        replayedTimes.push_back(replayed.GetTime().unscaledTime);
    }
    EXPECT_EQ(again.str(), recorded.str());
    EXPECT_EQ(replayedTimes, liveTimes);
    ASSERT_EQ(quiet.paces.size(), 4u);
    EXPECT_EQ(quiet.paces[3], std::optional<double>(0.1f)) << "paced as recorded";
}

}  // namespace
}  // namespace Halbrook
