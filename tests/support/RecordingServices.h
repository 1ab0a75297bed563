#pragma once

#include "platform/system/Application.h"

#include <QString>
#include <optional>

// Application services for tests: they record beeps, ends and error reports instead of
// making a sound, ending the test process or showing a message box.
struct RecordingServices {
    int beeps = 0;
    int ends = 0;
    std::optional<sys::RuntimeError> reported;
    bool previousInstance = false;
    QString command;

    RecordingServices() { Install(); }

    void Install()
    {
        sys::Services& s = sys::App();
        s.PrevInstance = [this] { return previousInstance; };
        s.Command = [this] { return command; };
        s.Beep = [this] { ++beeps; };
        s.DoEvents = [] {};
        s.End = [this] { ++ends; };
        s.ReportError = [this](const sys::RuntimeError& e) { reported = e; };
    }
};
