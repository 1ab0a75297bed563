#pragma once

#include "platform/system/Application.h"

#include <QList>

// Stands in for the application services while a test runs: a beep, an End or an error
// report is recorded instead of reaching a person or ending the test process. The
// services in force before are put back when it goes.
class RecordingServices {
public:
    RecordingServices();
    ~RecordingServices();
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    int Beeps = 0;
    int Ends = 0;
    QList<int> ReportedErrors;  // numbers of the run-time errors that reached the top

private:
    sys::Services saved_;
};
