// The report of a headless run: what happened, in order (run states, audio events posted,
// scene loads, advertisements, error-log lines), and how the run stood when it ended. Written
// as one JSON object; the same seed and replay give the same text, byte for byte. A session
// that fetches its remote settings adds where each setting's value came from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/course_recorder.h"

namespace Halbrook {
class Engine;
class HttpRemoteSettings;
class RecordingAudio;
class Scene;
}  // namespace Halbrook

namespace Halbrook::App {

class RunReport {
  public:
    struct Event {
        int64_t frame;
        std::string kind;  // state, death (its cause), audio, scene, ad, log
        std::string name;
    };

    // Listens to the engine's scene loads, the audio backend and the error log from now on.
    RunReport(Engine& engine, RecordingAudio& audio);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    void Add(std::string kind, std::string name);
    // Reports, as `remoteSettings`, each key the run asked the fetched settings for and where
    // its answer came from.
    void ShowRemoteSources(const HttpRemoteSettings& remoteSettings) {
        remoteSettings_ = &remoteSettings;
    }
    const std::vector<Event>& Events() const { return events_; }
    const CourseRecorder& Course() const { return course_; }
    // The JSON text of the report as the run stands now.
    std::string ToJson() const;
    // A few lines for a person: the events in order, then how the run stands.
    std::string Summary() const;

  private:
    void OnSceneLoaded(Scene& scene);

    Engine& engine_;
    RecordingAudio& audio_;
    int logObserver_ = 0;
    std::vector<Event> events_;
    CourseRecorder course_;
    const HttpRemoteSettings* remoteSettings_ = nullptr;
};

}  // namespace Halbrook::App
