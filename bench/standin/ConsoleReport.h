#pragma once

#include "Report.h"

#include <cstddef>

namespace benchmark::internal {

// The table on standard output, in the columns Google Benchmark's console shows: name,
// real time, CPU time, iterations, counters.
void PrintHeader(std::size_t nameWidth);
void PrintLine(const Report& line, std::size_t nameWidth);

}  // namespace benchmark::internal
