#pragma once

namespace benchmark::internal {

// The CPU time the calling thread has used, in seconds: what a benchmark's CPU column
// counts, so that other programs on the machine weigh less on it than on real time.
double ThreadCpuSeconds();

}  // namespace benchmark::internal
