#pragma once

#include <cstdint>

namespace benchmark {
class State;
}

namespace TF50::Bench {

/// How many blocks of memory the calling thread has asked for so far.
uint64_t CountAllocations();

/// Reports, as the counter "allocations", how many blocks the benchmark's thread asked for per iteration
/// since `before`, a reading of `CountAllocations` taken just ahead of the timed loop.
void ReportAllocations(benchmark::State& state, uint64_t before);

} // namespace TF50::Bench
