#pragma once

#include "platform/system/Application.h"

#include <optional>
#include <string>
#include <vector>

// Application services for tests: they record beeps, ends, error reports and messages
// instead of making a sound, ending the test process or showing a message box. One
// recorder is in force at a time: a new one takes over from the last, and when the one
// in force goes, the services from before any recorder are put back.
class RecordingServices {
public:
    int beeps = 0;
    int ends = 0;
    std::optional<sys::RuntimeError> reported;  // the last run-time error that reached the top
    std::vector<int> reportedNumbers;           // the numbers of all of them, in order
    std::vector<std::u16string> messages;       // the texts of the message boxes, each closed at once
    bool previousInstance = false;
    std::u16string command;

    RecordingServices() : saved_(InForce() ? InForce()->saved_ : sys::App())
    {
        InForce() = this;
        sys::Services& s = sys::App();
        s.PrevInstance = [this] { return previousInstance; };
        s.Command = [this] { return command; };
        s.Beep = [this] { ++beeps; };
        s.DoEvents = [] {};
        s.End = [this] { ++ends; };
        s.ReportError = [this](const sys::RuntimeError& e) {
            reported = e;
            reportedNumbers.push_back(e.Number());
        };
        s.ShowMessage = [this](const std::u16string&, const std::u16string& text) { messages.push_back(text); };
    }
    ~RecordingServices()
    {
        if (InForce() != this)
            return;
        sys::App() = saved_;
        InForce() = nullptr;
    }
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

private:
    static RecordingServices*& InForce()
    {
        static RecordingServices* recorder = nullptr;
        return recorder;
    }

    sys::Services saved_;
};
