// Remote settings fetched at start-up without ever holding up a frame. The document (see
// remote_settings_document.h) is fetched once, on a worker thread, over the given transport,
// within a time limit of 1.5 s, 64 KB and 5 redirects, revalidated with If-None-Match against
// the copy kept in the preference store. Until the fetch ends, and whenever it fails, the kept
// copy answers (the settings the game ships with when there is none); a good fetched document
// answers from the moment it has arrived, so an owner that asks after that gets it, and the
// others at their next start, and it is kept for the next start. Every fetch that fails or is
// refused leaves one error line in the log, naming the address without its query.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/remote/http_transport.h"
#include "platform/remote/remote_settings.h"
#include "platform/remote/remote_settings_cache.h"
#include "platform/remote/remote_settings_document.h"
#include "platform/remote/remote_value_source.h"

namespace Halbrook {

class IPrefs;

class HttpRemoteSettings final : public IRemoteSettings {
  public:
    static constexpr std::chrono::milliseconds kTimeLimit{1500};
    static constexpr int kRedirectLimit = 5;

    struct Answer {
        std::string key;
        RemoteValueSource source;
    };

    // Starts the fetch of the document at `address`. An address RemoteUrl refuses is logged,
    // and nothing is fetched or kept.
    HttpRemoteSettings(const std::string& address, IPrefs& prefs,
                       std::unique_ptr<IHttpTransport> transport);
    // Waits for a fetch still under way (at most its time limit) and takes it.
    ~HttpRemoteSettings() override;
    HttpRemoteSettings(const HttpRemoteSettings&) = delete;
    HttpRemoteSettings& operator=(const HttpRemoteSettings&) = delete;

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

    // Takes the fetch's outcome once it has arrived: logs it, and a good document answers from
    // then on and is kept. Called every frame; until the fetch ends it is one atomic read.
    void TakeArrived();
    // Waits until the fetch has ended and takes it, for whoever must see the outcome first.
    void WaitForFetch();

    // Every key asked for, in the order first asked, with where its latest answer came from.
    const std::vector<Answer>& Answers() const { return answers_; }

  private:
    struct Outcome {
        std::optional<RemoteSettingsDocument> document;
        bool notModified = false;
        std::string etag;
        std::string problem;
    };

    Outcome Fetch(const HttpRequest& request) const;
    void Take(Outcome outcome);
    void Refuse(const std::string& problem) const;

    std::string address_;
    std::string addressForLog_;
    RemoteSettingsCache cache_;
    std::optional<RemoteSettingsDocument> document_;
    RemoteValueSource documentSource_ = RemoteValueSource::Cache;
    std::vector<Answer> answers_;
    std::unique_ptr<IHttpTransport> transport_;

    std::mutex arrivedMutex_;
    std::optional<Outcome> arrived_;
    std::atomic<bool> hasArrived_{false};
    bool taken_ = false;
    std::thread worker_;
};

}  // namespace Halbrook
