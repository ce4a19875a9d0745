// Every heap allocation the benchmark binary makes passes through its replaced global operator
// new, which counts it here.
#pragma once

namespace Halbrook::Bench {

// Allocations since the program started.
long AllocationCount();

}  // namespace Halbrook::Bench
