#pragma once

// Instruction counts for the benchmarks, which repeat from run to run where times
// do not: bench_windows --instructions [regex] runs each benchmark whose name
// matches once more under callgrind, counting only what runs inside counted(),
// and prints the instructions per operation. Prints nothing where valgrind is not
// installed.

#include <functional>

namespace bench {

// The number of iterations a benchmark runs: normal, or 3 under the count (one
// to warm up, two counted).
int iterations(int normal);

// Runs the operation; under the count its instructions are counted, except on the
// first call, which warms the caches a repeated press finds warm.
void counted(const std::function<void()> &operation);

// In a counted run, says on the standard output how many operations were counted.
void reportCounted();

// The --instructions driver: every benchmark of this program whose name matches
// filter, counted under callgrind; returns the exit code.
int printInstructions(const char *program, const char *filter);

} // namespace bench
