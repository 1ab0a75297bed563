#include "platform/system/SingleInstance.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys::SingleInstance {

namespace {
// The user's runtime folder, which the session manager makes for each user and session;
// without one, a folder of the user's own in the temporary folder.
std::string LockPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string dir = runtime && *runtime == '/' ? runtime : "";
    if (dir.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        dir = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/QRVN-" + std::to_string(::getuid());
        ::mkdir(dir.c_str(), 0700);
    }
    return dir + "/QRVN.lock";
}
}  // namespace

bool Claim()
{
    // The descriptor stays open for the life of the process: closing it would free the lock.
    static int fd = -1;
    if (fd >= 0)
        return true;
    const int candidate = ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (candidate < 0)
        return true;  // no place for a lock: never refuse to run
    if (::flock(candidate, LOCK_EX | LOCK_NB) != 0) {
        ::close(candidate);
        return false;
    }
    fd = candidate;
    return true;
}

}  // namespace sys::SingleInstance
