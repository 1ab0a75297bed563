#pragma once

#include "benchmark/benchmark.h"

#include <map>
#include <string>

namespace benchmark::internal {

// One line of the table: a run, an aggregate of a benchmark's repetitions, or the curve
// its family's times follow.
struct Report {
    enum class Kind {
        Time,        // times per iteration, in seconds
        Percentage,  // times as fractions of their mean (the coefficient of variation)
        BigO,        // the curve's coefficients, in seconds, and its name
        Rms,         // the curve's root-mean-square error, as a fraction of the mean time
    };

    std::string name;
    Kind kind = Kind::Time;
    std::string error;
    TimeUnit unit = kNanosecond;
    double realTime = 0;
    double cpuTime = 0;
    // Of a run, its iterations; of an aggregate, the repetitions it sums up.
    IterationCount iterations = 0;
    std::string curve;
    // Final values: rates already divided by the CPU time, and so on.
    std::map<std::string, Counter> counters;
};

}  // namespace benchmark::internal
