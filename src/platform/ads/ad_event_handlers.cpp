/*
 * Keeps the handlers in one flat list, where appending preserves subscription order and lookups
 * scan by handle or by event.
 */
#include "platform/ads/ad_event_handlers.h"

#include <algorithm>

namespace Halbrook {

AdEventHandlers::Handle AdEventHandlers::Add(AdEvent event, Handler handler) {
    entries_.push_back({next_, event, std::move(handler)});
    // Handles count up from 1 and are not reused after a removal, so an old handle held in a
    // delivery snapshot cannot match a newer handler.
    return next_++;
}

bool AdEventHandlers::Remove(Handle handle) {
    return std::erase_if(entries_,
                         [handle](const Entry& entry) { return entry.handle == handle; }) > 0;
}

bool AdEventHandlers::Has(Handle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handle](const Entry& entry) { return entry.handle == handle; });
}

std::vector<std::pair<AdEventHandlers::Handle, AdEventHandlers::Handler>> AdEventHandlers::For(
    AdEvent event) const {
    std::vector<std::pair<Handle, Handler>> found;
    for (const Entry& entry : entries_) {
        if (entry.event == event) found.emplace_back(entry.handle, entry.handler);
    }
    return found;
}

}  // namespace Halbrook
