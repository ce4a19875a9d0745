// The link from an advertisement object that the test ad network handed out to the network's
// record of it. The network may go first (its object destroyed); the advertisement then does
// nothing and reports nothing loaded.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/ad_event_source.h"
#include "platform/ads/ad_request.h"

namespace Halbrook {

class TestAdNetwork;

class TestAdHandle {
  public:
    TestAdHandle(std::weak_ptr<TestAdNetwork*> network, int adId);
    // Releases the network's record: its pending load, its screen, its handlers.
    ~TestAdHandle();
    TestAdHandle(const TestAdHandle&) = delete;
    TestAdHandle& operator=(const TestAdHandle&) = delete;

    void Load(const AdRequest& request, const std::string& adUnitId);
    bool IsLoaded() const;
    void Show();
    IAdEventSource::Handle Subscribe(AdEvent event, IAdEventSource::Handler handler);
    bool Unsubscribe(IAdEventSource::Handle handle);

  private:
    TestAdNetwork* Network() const;

    std::weak_ptr<TestAdNetwork*> network_;
    int adId_;
};

}  // namespace Halbrook
