/*
 * Loads the COM and accessibility entry points the program calls, on the first call to Ole. That
 * call also puts its thread in a single-threaded apartment, and every later call returns the same
 * table, or nullptr if any step failed.
 */
#include "platform/ui/win32/OleLibraries.h"

namespace ui::win32 {

namespace {

template <class Function>
bool Find(HMODULE library, const char* name, Function& function)
{
    // A library that failed to load is null, which gives a null function and false, so callers
    // need not check LoadLibraryW's result.
    function = library ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
    return function != nullptr;
}

bool Load(OleLibraries& ole)
{
    using Initialize = decltype(&::CoInitializeEx);
    Initialize initialize = nullptr;
    if (!Find(LoadLibraryW(L"ole32.dll"), "CoInitializeEx", initialize))
        return false;
    // An apartment of the user interface's thread: the clients' calls come through its
    // message loop, never on another thread.
    if (FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
        return false;
    const HMODULE automation = LoadLibraryW(L"oleaut32.dll");
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    return Find(automation, "SysAllocStringLen", ole.SysAllocStringLen)
           && Find(oleacc, "LresultFromObject", ole.LresultFromObject)
           && Find(oleacc, "CreateStdAccessibleObject", ole.CreateStdAccessibleObject);
}

}  // namespace

const OleLibraries* Ole()
{
    static OleLibraries ole{};
    // Load runs only once, so a failed load is never retried.
    static const bool loaded = Load(ole);
    return loaded ? &ole : nullptr;
}

}  // namespace ui::win32
