// A listener of every movement interface that writes each call into a shared journal, with a
// copy of what it was told, so tests can check order across listeners and values per call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/curve_data.h"
#include "player/events/i_curve_listener.h"
#include "player/events/i_fling_listener.h"
#include "player/events/i_move_listener.h"
#include "player/fling_data.h"

namespace Halbrook::Testing {

class RecordingListener : public Player::Events::IMoveListener,
                          public Player::Events::IFlingListener,
                          public Player::Events::ICurveListener {
  public:
    RecordingListener(std::vector<std::string>& journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    void OnPositionChanged(Vec3 position) override {
        positions.push_back(position);
        Write("OnPositionChanged");
    }
    void OnVelocityChanged(Vec3 velocity) override {
        velocities.push_back(velocity);
        Write("OnVelocityChanged");
    }
    void OnFlingStarted(const FlingData& data) override { Fling("OnFlingStarted", data); }
    void OnFlingRunning(const FlingData& data) override { Fling("OnFlingRunning", data); }
    void OnFlingEnded(const FlingData& data) override { Fling("OnFlingEnded", data); }
    void OnStaminaChanged(const FlingData& data) override { Fling("OnStaminaChanged", data); }
    void OnCurveChanged(const CurveData& data) override {
        curves.push_back(data);
        Write("OnCurveChanged");
    }

    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    std::vector<FlingData> flings;
    std::vector<CurveData> curves;
    // Runs after each call is written down, with the operation's name.
    std::function<void(const std::string&)> onCall;

  private:
    void Fling(const char* operation, const FlingData& data) {
        flings.push_back(data);
        Write(operation);
    }
    void Write(const std::string& operation) {
        journal.push_back(label + "." + operation);
        if (onCall) onCall(operation);
    }

    std::vector<std::string>& journal;
    std::string label;
};

}  // namespace Halbrook::Testing
