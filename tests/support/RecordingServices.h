#pragma once

#include "platform/system/Application.h"

#include <QString>
#include <QStringList>
#include <optional>

// Application services for tests: they record beeps, ends, error reports and messages
// instead of making a sound, ending the test process or showing a message box.
struct RecordingServices {
    int beeps = 0;
    int ends = 0;
    std::optional<sys::RuntimeError> reported;
    QStringList messages;  // the texts of the message boxes, each closed at once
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
        s.ShowMessage = [this](const QString&, const QString& text) { messages << text; };
    }
};
