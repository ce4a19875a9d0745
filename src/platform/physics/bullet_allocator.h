// Bullet's heap, recycled: every block Bullet asks for (through btAlignedAlloc: broadphase tree
// nodes, proxies, pair and manifold arrays, shapes and objects) comes from free lists of blocks
// it gave back, by size, before the C library's malloc is asked. A course whose pooled pieces
// leave and re-enter the world, and whose broadphase moves leaves between its trees every
// step, then allocates nothing once it has seen its busiest stretch. Blocks are never returned
// to the C library; what Bullet holds at its peak stays ready. Installed before main, before
// Bullet allocates anything; an AddressSanitizer build keeps the plain allocator, so that a
// use of freed Bullet memory is still caught.
#pragma once

#include <cstddef>

namespace Halbrook::PhysicsDetail {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALBROOK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(HALBROOK_ADDRESS_SANITIZER)
inline constexpr bool kBulletBlocksRecycled = false;
#else
inline constexpr bool kBulletBlocksRecycled = true;
#endif

// Blocks of this many bytes and less are recycled; larger ones come and go through malloc.
inline constexpr std::size_t kRecycledBlockBytes = 512;

// Set as the program starts. The physics space names it, so that every program with a
// physics world links the allocator in.
extern const bool kBulletAllocatorInstalled;

// How many blocks Bullet's allocator has taken from malloc so far (recycled ones not counted).
std::size_t BulletBlocksFromMalloc();

}  // namespace Halbrook::PhysicsDetail
