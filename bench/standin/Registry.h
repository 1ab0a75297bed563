#pragma once

#include "benchmark/benchmark.h"

#include <memory>
#include <vector>

namespace benchmark::internal {

// Every family BENCHMARK registered, in the order of registration.
std::vector<std::unique_ptr<Benchmark>>& Families();

}  // namespace benchmark::internal
