/*
 * Gives the calling thread's CPU time in seconds, read from the POSIX per-thread CPU clock.
 */
#include "../CpuClock.h"

#include <ctime>

namespace benchmark::internal {

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // For example, tv_sec 2 and tv_nsec 500000000 give 2.5 seconds.
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace benchmark::internal
