#pragma once

#include "Report.h"

#include <vector>

namespace benchmark::internal {

// The mean, median, standard deviation and coefficient of variation of a benchmark's
// repetitions, named after it (name_mean and so on).
std::vector<Report> Aggregates(const std::vector<Report>& repetitions);

// The curve of the family's runs: fitted to the complexity asked for, or, for oAuto, the
// one of o1, lgN, N, NlgN, N^2, N^3 whose fit to the CPU times has the least error. Each
// run counts with its own N (SetComplexityN); no lines when fewer than two Ns differ.
std::vector<Report> Complexity(const std::string& family, BigO complexity, const std::vector<Report>& runs,
                               const std::vector<std::int64_t>& ns);

}  // namespace benchmark::internal
