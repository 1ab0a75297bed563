#pragma once

#include "platform/system/RuntimeError.h"

#include <QString>
#include <functional>

namespace sys {

// The application object and the few process-wide services the program calls. Each one
// is a replaceable function, so a test can observe a beep, an End or an error report
// without a person hearing it or the test process ending.
struct Services {
    std::function<bool()> PrevInstance;
    std::function<QString()> Command;  // the command line's argument text
    std::function<void()> Beep;
    std::function<void()> DoEvents;
    std::function<void()> End;  // ends the program at once
    std::function<void(const RuntimeError&)> ReportError;  // a run-time error that reached the top
    // Tells the user something in a message box, and returns when the user has closed it.
    std::function<void(const QString& title, const QString& text)> ShowMessage;
};

// The services in force; main() installs the real ones, a test its own.
Services& App();

// The application title, as the platform knows the program.
QString Title();
void SetTitle(const QString& title);

// Real implementations, for main() to install.
Services RealServices(int argc, char** argv);

// Runs one step of an "ignore and continue" stretch: a run-time error in the step is
// caught, recorded as the last error and skipped. Returns whether the step succeeded.
bool TryStep(const std::function<void()>& step);

// The runtime's last-error number (0 for none), as TryStep leaves it.
int LastErrorNumber();
void ClearLastError();

// Runs an event handler of the program; a run-time error that escapes it is reported the
// way the platform reports an unhandled error.
void RaiseEvent(const std::function<void()>& handler);

}  // namespace sys
