// The handlers subscribed to one advertisement, by event, in subscription order. Delivery takes
// a snapshot and asks Has() before each call, so that a handler may unsubscribe others, or
// destroy the advertisement itself, while its event is being delivered.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ads/ad_event_source.h"

namespace Halbrook {

class AdEventHandlers {
  public:
    using Handler = IAdEventSource::Handler;
    using Handle = IAdEventSource::Handle;

    Handle Add(AdEvent event, Handler handler);
    bool Remove(Handle handle);
    bool Has(Handle handle) const;
    std::size_t Size() const { return entries_.size(); }
    std::vector<std::pair<Handle, Handler>> For(AdEvent event) const;

  private:
    struct Entry {
        Handle handle;
        AdEvent event;
        Handler handler;
    };

    std::vector<Entry> entries_;
    Handle next_ = 1;
};

}  // namespace Halbrook
