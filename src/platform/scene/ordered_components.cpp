/*
 * Keeps entries sorted by creation order, so one binary search serves lookup, insertion without
 * duplicates and removal. A cursor remembers the order it stands on as well as its index, which
 * lets a walk go on after its list has changed.
 */
#include "platform/scene/ordered_components.h"

#include <algorithm>

namespace Halbrook {
namespace {

constexpr auto kBefore = [](const auto& entry, OrderedComponents::Order order) {
    return entry.order < order;
};

}  // namespace

std::vector<OrderedComponents::Entry>::const_iterator OrderedComponents::Find(Order order) const {
    return std::lower_bound(entries_.begin(), entries_.end(), order, kBefore);
}

void OrderedComponents::Insert(Order order, Component& component) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) return;
    entries_.insert(at, {order, &component});
}

void OrderedComponents::Remove(Order order) {
    const auto at = Find(order);
    if (at != entries_.end() && at->order == order) entries_.erase(at);
}

OrderedComponents::Cursor::Cursor(const std::vector<Entry>& entries, Order end)
    : entries_(&entries), end_(end) {
    if (!entries.empty()) at_ = entries.front().order;
}

OrderedComponents::Cursor& OrderedComponents::Cursor::operator++() {
    const std::vector<Entry>& entries = *entries_;
    // With orders 3, 5, 8 and the cursor on 5 at index 1, removing 3 leaves 8 at index 1. That is
    // not 5, so the search for the first order above 5 finds 8 there, and nothing is skipped.
    if (index_ < entries.size() && entries[index_].order == at_) {
        ++index_;
    } else {
        // The list changed under the walk: go on after the place it stood on.
        index_ = static_cast<std::size_t>(
            std::upper_bound(entries.begin(), entries.end(), at_,
                             [](Order order, const Entry& entry) { return order < entry.order; }) -
            entries.begin());
    }
    if (index_ < entries.size()) at_ = entries[index_].order;
    return *this;
}

}  // namespace Halbrook
