#include "allocation_counter.h"

#include <cstddef>

// The benchmark binaries replace the C library's allocation entry points, which glibc allows a
// program to do, and pass each call on to glibc's own allocator. Every allocation is counted
// there: the game's operator new (libstdc++'s calls malloc), Bullet's aligned allocator, the C
// libraries underneath (yaml-cpp, SQLite, Mesa). Each thread counts its own, so a frame's count
// is the main thread's work and not the GL driver's or the sound device's threads.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

// Initial-exec thread-local storage of the executable itself: reading it allocates nothing.
thread_local long allocations = 0;

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    ++allocations;
    return __libc_realloc(memory, size);
}

void free(void* memory) {
    __libc_free(memory);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
    ++allocations;
    void* aligned = __libc_memalign(alignment, size);
    if (aligned == nullptr && size != 0) return 12;  // ENOMEM
    *memory = aligned;
    return 0;
}

}  // extern "C"

namespace Halbrook::Bench {

long AllocationCount() {
    return allocations;
}

}  // namespace Halbrook::Bench
