// An advertisement's events as the game subscribes to them. A service calls handlers on the
// game's main thread only, between frames' work, never from a thread of its own. Whoever
// subscribes removes its handlers before it goes away.
#pragma once

#include <functional>

#include "platform/ads/ad_event.h"

namespace Halbrook {

class IAdEventSource {
  public:
    using Handler = std::function<void(const AdEventArgs&)>;
    using Handle = int;

    virtual ~IAdEventSource() = default;
    // Handlers of one event are called in the order they were subscribed.
    virtual Handle Subscribe(AdEvent event, Handler handler) = 0;
    // False when no handler has the handle.
    virtual bool Unsubscribe(Handle handle) = 0;
};

}  // namespace Halbrook
