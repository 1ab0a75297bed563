#pragma once

namespace sys {

// The per-user previous-instance test. The first copy of the program claims a lock that
// the operating system releases when the process ends, however it ends, so a crashed or
// killed copy never blocks the next one.
namespace SingleInstance {
// Claims the lock for this process; false when another running copy holds it.
bool Claim();
}

}  // namespace sys
