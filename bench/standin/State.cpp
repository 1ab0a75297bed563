/*
 * Accumulates a benchmark loop's real time from the steady clock and the thread's CPU time over
 * each resumed stretch. The first error pauses timing and keeps it from resuming.
 */
#include "benchmark/benchmark.h"

#include "CpuClock.h"

#include <chrono>

namespace benchmark {

namespace {
double RealNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

State::State(std::vector<std::int64_t> ranges, IterationCount iterations)
    : max_iterations(iterations), ranges_(std::move(ranges))
{
}

// The timing starts as the loop does: what the function does before it is set-up.
State::Iterator State::begin()
{
    ResumeTiming();
    return Iterator(this);
}

void State::PauseTiming()
{
    if (!running_)
        return;
    // Each pause adds the stretch since the last resume, so set-up between a pause and a resume is
    // left out of both totals.
    realSeconds_ += RealNow() - realStart_;
    cpuSeconds_ += internal::ThreadCpuSeconds() - cpuStart_;
    running_ = false;
}

void State::ResumeTiming()
{
    if (running_ || error_occurred())
        return;
    running_ = true;
    cpuStart_ = internal::ThreadCpuSeconds();
    realStart_ = RealNow();
}

void State::SkipWithError(const char* message)
{
    PauseTiming();
    if (error_.empty())
        error_ = *message ? message : "error";
}

void State::Finish(IterationCount left)
{
    PauseTiming();
    done_ = max_iterations - left;
}

}  // namespace benchmark
