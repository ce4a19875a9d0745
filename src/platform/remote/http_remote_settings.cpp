/*
 * Answers lookups from one document while a worker thread fetches a newer one. The constructor
 * loads the kept copy, then starts the worker, which runs Fetch and leaves an Outcome in arrived_.
 * TakeArrived moves that outcome out once and gives it to Take, which either replaces and stores
 * the document or reports through Refuse. Only arrived_ and hasArrived_ pass between the threads;
 * document_, answers_ and taken_ have no lock, so the public methods must all be called from one
 * thread.
 */
#include "platform/remote/http_remote_settings.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/log.h"

namespace Halbrook {

HttpRemoteSettings::HttpRemoteSettings(const std::string& address, IPrefs& prefs,
                                       std::unique_ptr<IHttpTransport> transport)
    : address_(address), cache_(prefs), transport_(std::move(transport)) {
    std::string problem;
    const std::optional<RemoteUrl> url = RemoteUrl::Parse(address, problem);
    if (!url) {
        // No worker will run, so the outcome counts as taken and each later TakeArrived returns at
        // once.
        taken_ = true;
        Log::Error("Remote settings: the address is refused (" + problem +
                   "); the game goes on with the settings it ships with");
        return;
    }
    addressForLog_ = url->ForLog();
    HttpRequest request{*url, {}, kTimeLimit, RemoteSettingsDocument::kSizeLimit, kRedirectLimit};
    if (std::optional<RemoteSettingsCache::Entry> kept = cache_.Load(address_)) {
        document_ = std::move(kept->document);
        request.ifNoneMatch = kept->etag;
    }
    // The worker owns its request but uses this object and its transport_, which is why the
    // destructor has to join it before the members go.
    worker_ = std::thread([this, request = std::move(request)] {
        Outcome outcome = Fetch(request);
        const std::lock_guard lock(arrivedMutex_);
        arrived_ = std::move(outcome);
        // Raised after arrived_ is filled, so a thread that sees true finds an outcome there.
        hasArrived_ = true;
    });
}

HttpRemoteSettings::~HttpRemoteSettings() {
    // A document that arrived after the last owner asked is still kept for the next start.
    WaitForFetch();
}

HttpRemoteSettings::Outcome HttpRemoteSettings::Fetch(const HttpRequest& request) const {
    Outcome outcome;
    try {
        HttpResponse response = transport_->Get(request);
        if (!response.failure.empty()) {
            // A 304 makes sense only if an ETag was sent. Without one there is no copy to confirm,
            // and the 304 falls through to the error below.
            outcome.problem = std::move(response.failure);
        } else if (response.status == 304 && !request.ifNoneMatch.empty()) {
            outcome.notModified = true;
        } else if (response.status != 200) {
            outcome.problem = "the server answered " + std::to_string(response.status);
        } else {
            // On refusal Parse leaves the document empty and the reason in outcome.problem, the
            // pair Take looks for.
            outcome.document = RemoteSettingsDocument::Parse(response.body, outcome.problem);
            outcome.etag = std::move(response.etag);
        }
    } catch (const std::exception& error) {
        // An exception leaving the thread's function would end the program, so it becomes a
        // problem text instead.
        outcome.problem = std::string("the fetch failed (") + error.what() + ")";
    }
    return outcome;
}

void HttpRemoteSettings::TakeArrived() {
    if (taken_ || !hasArrived_) return;
    std::optional<Outcome> outcome;
    {
        const std::lock_guard lock(arrivedMutex_);
        // Only the swap needs the lock; storing and logging happen after it is released.
        outcome.swap(arrived_);
    }
    taken_ = true;
    Take(std::move(*outcome));
}

void HttpRemoteSettings::WaitForFetch() {
    // False after a refused address or an earlier join, so calling this again is allowed.
    if (worker_.joinable()) worker_.join();
    TakeArrived();
}

void HttpRemoteSettings::Take(Outcome outcome) {
    if (outcome.notModified) {
        Log::Info("Remote settings from " + addressForLog_ + ": not modified, the kept copy stays");
        return;
    }
    if (!outcome.document) {
        Refuse(outcome.problem);
        return;
    }
    // Must precede the move on the next line, which leaves outcome.document without its contents.
    cache_.Store(address_, *outcome.document, outcome.etag);
    document_ = std::move(outcome.document);
    documentSource_ = RemoteValueSource::Network;
    Log::Info("Remote settings from " + addressForLog_ +
              ": fetched, keys: " + std::to_string(document_->Size()));
}

void HttpRemoteSettings::Refuse(const std::string& problem) const {
    Log::Error("Remote settings from " + addressForLog_ + ": " + problem + "; the game goes on " +
               (document_ ? "with the copy kept from an earlier start"
                          : "with the settings it ships with"));
}

std::string HttpRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) {
    // Comes before Find because it may replace document_, which would leave `text` dangling.
    TakeArrived();
    const std::string* text = document_ ? document_->Find(key) : nullptr;
    const RemoteValueSource source = text != nullptr ? documentSource_ : RemoteValueSource::Default;
    const auto asked = std::find_if(answers_.begin(), answers_.end(),
                                    [&](const Answer& answer) { return answer.key == key; });
    if (asked == answers_.end()) {
        answers_.push_back({key, source});
    } else {
        // A key first answered from the cache changes to Network here if it is asked again after
        // the fetched document has come in and holds it.
        asked->source = source;
    }
    return text != nullptr ? *text : defaultValue;
}

}  // namespace Halbrook
