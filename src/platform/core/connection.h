// A listener's hold on one entry of an observer list (observers.h). The entry goes when the
// connection goes or is disconnected, so a listener that owns its connection is never called
// after it is destroyed. The list may go first: the connection then holds nothing and ends
// without touching it. A connection moves with its owner and is never copied.
#pragma once

#include <cstdint>
#include <memory>

namespace Halbrook {

class Connection {
  public:
    // The list side: drops the entry a connection stands for, if it is still listed.
    class Source {
      public:
        virtual void Drop(std::uint64_t entry) = 0;

      protected:
        ~Source() = default;
    };

    // Holds nothing.
    Connection() = default;
    Connection(std::weak_ptr<Source> source, std::uint64_t entry);
    Connection(Connection&& other) noexcept;
    // Lets go of the entry held so far, then holds `other`'s.
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    void Disconnect();

  private:
    std::weak_ptr<Source> source_;
    std::uint64_t entry_ = 0;
};

}  // namespace Halbrook
