// Watches one run of the gameplay scene from the front end's side of the frame loop: how long
// it lasts from the first movement, how far the skater gets, how low its stamina runs and why
// it is caught (the death screen's cause). Wraps the front end that plays it and closes the
// session once the crusher has caught the skater (or the skater has fallen through the course),
// so that the loop ends with the run; a run whose sound is rendered goes on for a few frames
// more, for the death's sound.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/front_end.h"

namespace Halbrook {
class Engine;
}

namespace Halbrook::App {

class RunWatcher final : public FrontEnd {
  public:
    struct Result {
        bool caught = false;    // or fallen through the course
        double seconds = 0.0;   // from the first movement to the catch (or the last frame)
        double distance = 0.0;  // the furthest the skater got along the course
        int score = 0;
        double coinScore = 0.0;        // the part of the score the coins gave
        double lowStaminaShare = 0.0;  // the share of the run spent below a quarter of the bar
        // When caught, what the death screen names ("blocked", "sand"...); kFell through it.
        std::string cause;
    };

    static constexpr const char* kFell = "fell";

    RunWatcher(Engine& engine, FrontEnd& inner, int64_t framesAfterCatch = 0)
        : engine_(engine), inner_(inner), framesAfterCatch_(framesAfterCatch) {}

    const Result& Outcome() const { return result_; }

    State Poll() override;
    float FrameSeconds() override { return inner_.FrameSeconds(); }
    ScreenSize Screen() override { return inner_.Screen(); }
    void FillInput(int64_t frame, const Scene& scene, InputState& input) override {
        inner_.FillInput(frame, scene, input);
    }
    void SceneLoaded(Scene& scene) override { inner_.SceneLoaded(scene); }
    void Draw(Scene& scene) override { inner_.Draw(scene); }
    bool Present(int64_t framesPlayed) override { return inner_.Present(framesPlayed); }
    void Pace(std::optional<double> frameSeconds) override { inner_.Pace(frameSeconds); }

  private:
    void Watch();

    Engine& engine_;
    FrontEnd& inner_;
    Result result_;
    int64_t runningFrames_ = 0;
    int64_t lowFrames_ = 0;
    int64_t framesAfterCatch_;
};

}  // namespace Halbrook::App
