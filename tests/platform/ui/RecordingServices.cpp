/*
 * Swaps the global services for recording lambdas after copying them into saved_, and the
 * destructor copies saved_ back.
 */
#include "RecordingServices.h"

RecordingServices::RecordingServices() : saved_(sys::App())
{
    sys::Services& s = sys::App();
    s.PrevInstance = [] { return false; };
    s.Command = [] { return QString(); };
    s.Beep = [this] { ++Beeps; };
    s.DoEvents = [] {};
    s.End = [this] { ++Ends; };
    s.ReportError = [this](const sys::RuntimeError& e) { ReportedErrors << e.Number(); };
}

RecordingServices::~RecordingServices() { sys::App() = saved_; }
