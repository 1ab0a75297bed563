#pragma once

#include "platform/system/RuntimeError.h"

#include <functional>
#include <string>

namespace sys {

// The application object and the few process-wide services the program calls. Each one
// is a replaceable function, so a test can observe a beep, an End or an error report
// without a person hearing it or the test process ending.
struct Services {
    std::function<bool()> PrevInstance;
    std::function<std::u16string()> Command;  // the command line's argument text
    std::function<void()> Beep;
    std::function<void()> DoEvents;
    std::function<void()> End;  // ends the program at once
    // A run-time error that reached the top: reported in a message box and on standard
    // error; then the program ends with a non-zero status.
    std::function<void(const RuntimeError&)> ReportError;
    // Tells the user something in a message box, and returns when the user has closed it.
    std::function<void(const std::u16string& title, const std::u16string& text)> ShowMessage;
};

// The services in force; main() installs the real ones, a test its own.
Services& App();

// The application title, as the platform knows the program.
const std::u16string& Title();
void SetTitle(std::u16string title);

// Ends the process at once with that status, standard output and error flushed.
[[noreturn]] void EndProcess(int status);

// Runs one step of an "ignore and continue" stretch: a run-time error in the step is
// caught, recorded as the last error and skipped. Returns whether the step succeeded.
bool TryStep(const std::function<void()>& step);

// The runtime's last-error number (0 for none), as TryStep leaves it.
int LastErrorNumber();
void ClearLastError();

// Runs an event handler of the program; a run-time error that escapes it is reported the
// way the platform reports an unhandled error.
void RaiseEvent(const std::function<void()>& handler);

// Reports the exception being handled (to be called in a catch block only) as a run-time
// error that reached the top is reported: a run-time error as itself, memory or a length
// that ran out (std::bad_alloc, std::length_error) as "Out of memory", anything else as an
// internal error with its message. What each backend's event dispatch calls, so that no
// exception goes on into the window system's code.
void ReportCurrentException();

}  // namespace sys
