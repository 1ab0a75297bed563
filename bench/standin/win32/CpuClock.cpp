#include "../CpuClock.h"

#include <windows.h>

namespace benchmark::internal {

namespace {
double Seconds(const FILETIME& t)
{
    return double((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 1e-7;
}
}  // namespace

// Kernel and user time together, as the work a step asks of the system (painting,
// messages) is the thread's too.
double ThreadCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0;
    return Seconds(kernel) + Seconds(user);
}

}  // namespace benchmark::internal
