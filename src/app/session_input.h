// The input files of a session named on the command line: the replay it plays and the file it
// records into. Every front end opens them the same way; the frame loop plays and records.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>

#include "app/command_line.h"
#include "platform/input/replay_recorder.h"
#include "platform/input/replay_source.h"
#include "platform/runtime/game_loop.h"

namespace Halbrook::App {

class SessionInput {
  public:
    // Opens what the options name; on a bad file, says why in one line on stderr and returns
    // nothing (the caller exits with code 2).
    static std::unique_ptr<SessionInput> Open(const Options& options);

    // The frame of the replay's last event; -1 without a replay.
    int64_t LastReplayFrame() const { return replay_ ? replay_->LastFrame() : -1; }
    // After the session: whether the recording (if any) reached its file in full; when not,
    // says so in one line on stderr (the caller exits with code 2).
    bool FinishRecording(const Options& options);
    // The replay and the recorder for the frame loop; a replay's frames last `frameSeconds`.
    LoopInput ForLoop(float frameSeconds) const {
        return {replay_.get(), frameSeconds, recorder_.get()};
    }

  private:
    std::unique_ptr<ReplaySource> replay_;
    std::ofstream recordFile_;
    std::unique_ptr<ReplayRecorder> recorder_;
};

}  // namespace Halbrook::App
