// Every heap allocation a benchmark binary makes passes through its replaced malloc (and
// calloc, realloc and the aligned forms), which counts it for the thread that asked.
#pragma once

namespace Halbrook::Bench {

// Allocations the calling thread made since it started.
long AllocationCount();

}  // namespace Halbrook::Bench
