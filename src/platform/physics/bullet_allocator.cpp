#include "platform/physics/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace Halbrook::PhysicsDetail {
namespace {

// Each block starts with a header of this size, so that what Bullet gets is 16-byte aligned:
// the size class (0 for a block from malloc that is not recycled) and the start of the block.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kClassBytes = 16;
constexpr std::size_t kClasses = kRecycledBlockBytes / kClassBytes;

struct Header {
    void* block;
    std::uint32_t sizeClass;
};
static_assert(sizeof(Header) <= kHeader);

// A waiting block's link to the next of its class, kept where Bullet's data was: the header
// stays as it is, so that the block keeps its class and start while it waits.
struct FreeBlock {
    FreeBlock* next;
};

struct Recycler {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses + 1> free{};
};

Recycler& TheRecycler() {
    // Never destroyed: Bullet objects that live until the process ends free into it.
    static Recycler* recycler = new Recycler;
    return *recycler;
}

std::atomic<std::size_t> fromMalloc{0};

Header* HeaderOf(void* memory) {
    return reinterpret_cast<Header*>(static_cast<char*>(memory) - kHeader);
}

void* Allocate(std::size_t size, int alignment) {
    const auto align = static_cast<std::size_t>(alignment > 0 ? alignment : 16);
    if (align > kHeader) {
        // Bullet asks for 16; anything stricter is a plain aligned block with a header of its
        // own size in front.
        void* block = nullptr;
        if (posix_memalign(&block, align, align + size) != 0) throw std::bad_alloc();
        fromMalloc.fetch_add(1, std::memory_order_relaxed);
        void* memory = static_cast<char*>(block) + align;
        *HeaderOf(memory) = {block, 0};
        return memory;
    }
    const std::size_t sizeClass = (size + kClassBytes - 1) / kClassBytes;
    const bool recycled = kBulletBlocksRecycled && sizeClass >= 1 && sizeClass <= kClasses;
    if (recycled) {
        Recycler& recycler = TheRecycler();
        const std::lock_guard<std::mutex> lock(recycler.mutex);
        if (FreeBlock* waiting = recycler.free[sizeClass]) {
            recycler.free[sizeClass] = waiting->next;
            return waiting;
        }
    }
    const std::size_t bytes = kHeader + (recycled ? sizeClass * kClassBytes : size);
    void* block = std::malloc(bytes);
    if (block == nullptr) throw std::bad_alloc();
    fromMalloc.fetch_add(1, std::memory_order_relaxed);
    void* memory = static_cast<char*>(block) + kHeader;
    *HeaderOf(memory) = {block, recycled ? static_cast<std::uint32_t>(sizeClass) : 0};
    return memory;
}

void Free(void* memory) {
    if (memory == nullptr) return;
    const Header header = *HeaderOf(memory);
    if (header.sizeClass == 0) {
        std::free(header.block);
        return;
    }
    auto* waiting = static_cast<FreeBlock*>(memory);
    Recycler& recycler = TheRecycler();
    const std::lock_guard<std::mutex> lock(recycler.mutex);
    waiting->next = recycler.free[header.sizeClass];
    recycler.free[header.sizeClass] = waiting;
}

}  // namespace

std::size_t BulletBlocksFromMalloc() {
    return fromMalloc.load(std::memory_order_relaxed);
}

// Before main, and before any Bullet object of the game exists.
const bool kBulletAllocatorInstalled = [] {
    btAlignedAllocSetCustomAligned(Allocate, Free);
    return true;
}();

}  // namespace Halbrook::PhysicsDetail
