#include "platform/system/SingleInstance.h"

#include <windows.h>

namespace sys::SingleInstance {

bool Claim()
{
    // A named mutex in the session's own namespace: another user, or the same user in
    // another session, runs a copy of their own. Windows destroys the mutex when the last
    // handle goes, which a crashed or killed process's handle does too.
    static HANDLE held = nullptr;
    if (held)
        return true;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\QRVN.SingleInstance");
    if (!mutex)
        return true;  // no lock to be had: never refuse to run
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return false;
    }
    held = mutex;  // kept open for the life of the process
    return true;
}

}  // namespace sys::SingleInstance
