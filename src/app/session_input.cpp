#include "app/session_input.h"

#include <iostream>

#include "platform/core/escaped_text.h"
#include "platform/input/replay_error.h"

namespace Halbrook::App {

std::unique_ptr<SessionInput> SessionInput::Open(const Options& options) {
    auto session = std::make_unique<SessionInput>();
    if (!options.replayPath.empty()) {
        try {
            session->replay_ =
                std::make_unique<ReplaySource>(ReplayScript::Load(options.replayPath));
        } catch (const ReplayError& error) {
            std::cerr << "halbrook: " << EscapeControls(error.what()) << '\n';
            return nullptr;
        }
    }
    if (!options.recordPath.empty()) {
        session->recordFile_.open(options.recordPath);
        if (!session->recordFile_) {
            std::cerr << "halbrook: cannot write the replay file " << options.recordPath << '\n';
            return nullptr;
        }
        session->recorder_ = std::make_unique<ReplayRecorder>(session->recordFile_);
    }
    return session;
}

bool SessionInput::FinishRecording(const Options& options) {
    // A stream never opened means no recording was asked for, which counts as success.
    if (!recordFile_.is_open()) return true;
    // Closing flushes what is still buffered, so the check must come after it; a write that failed
    // earlier also still shows in fail().
    recordFile_.close();
    if (recordFile_.fail()) {
        std::cerr << "halbrook: cannot write the replay file " << options.recordPath
                  << " (the disk may be full)\n";
        return false;
    }
    return true;
}

}  // namespace Halbrook::App
