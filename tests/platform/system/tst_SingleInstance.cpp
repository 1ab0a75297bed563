// The previous-instance test: a second copy is refused while the first runs, and admitted
// once the first has been killed, which a lock the system keeps for the process allows.
#include "platform/system/SingleInstance.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"

#include <cstdlib>

TEST_CASE("A second copy is refused while the first runs and admitted once it is killed")
{
#ifndef _WIN32
    // The lock lives in the user's runtime folder: the tests' own, never the user's.
    TempFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
#endif
    const auto helper = ChildProcess::Beside("system_helper");

    ChildProcess first(helper, {"instance"});
    REQUIRE(first.Started());
    REQUIRE(first.ReadLine() == "claimed");
    {
        ChildProcess second(helper, {"instance"});
        CHECK(second.ReadLine() == "refused");
        CHECK(second.Wait() == 0);
    }
    CHECK_FALSE(sys::SingleInstance::Claim());

    // Killed, as a crash would end it: the next copy runs.
    first.Kill();
    first.Wait();
    CHECK(sys::SingleInstance::Claim());
    CHECK(sys::SingleInstance::Claim());  // the holder asking again keeps its claim
    ChildProcess third(helper, {"instance"});
    CHECK(third.ReadLine() == "refused");
}
