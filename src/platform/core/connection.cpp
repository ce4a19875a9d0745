/*
 * Ties one listener's entry to the lifetime of a movable handle that refers to its list weakly.
 */
#include "platform/core/connection.h"

#include <utility>

namespace Halbrook {

Connection::Connection(std::weak_ptr<Source> source, std::uint64_t entry)
    : source_(std::move(source)), entry_(entry) {}

Connection::Connection(Connection&& other) noexcept
    : source_(std::move(other.source_)), entry_(std::exchange(other.entry_, 0)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
    // Without this test, a self-move would drop the very entry it should keep.
    if (this != &other) {
        Disconnect();
        source_ = std::move(other.source_);
        entry_ = std::exchange(other.entry_, 0);
    }
    return *this;
}

Connection::~Connection() {
    Disconnect();
}

void Connection::Disconnect() {
    // The locked pointer keeps the list alive until Drop returns.
    if (const std::shared_ptr<Source> source = source_.lock()) source->Drop(entry_);
    source_.reset();
    entry_ = 0;
}

}  // namespace Halbrook
