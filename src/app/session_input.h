// The input files of a session named on the command line: the replay it plays and the file it
// records into. Both the headless and the windowed game open them the same way.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "platform/input/input_state.h"
#include "platform/input/replay_recorder.h"
#include "platform/input/replay_source.h"

namespace Halbrook::App {

class SessionInput {
  public:
    // Opens what the options name; on a bad file, says why in one line on stderr and returns
    // nothing (the caller exits with code 2).
    static std::unique_ptr<SessionInput> Open(const Options& options);

    bool HasReplay() const { return replay_ != nullptr; }
    // The frame of the replay's last event; -1 without a replay.
    int64_t LastReplayFrame() const { return replay_ ? replay_->LastFrame() : -1; }
    // With a replay, its events of `frame` replace the input.
    void Play(int64_t frame, InputState& input);
    // When recording, writes the input of `frame` as it stands.
    void Record(int64_t frame, const InputState& input);

  private:
    std::unique_ptr<ReplaySource> replay_;
    std::ofstream recordFile_;
    std::unique_ptr<ReplayRecorder> recorder_;
};

// A seed for a session that was given none.
int32_t SeedFromClock();

}  // namespace Halbrook::App
