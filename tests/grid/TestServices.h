#pragma once

#include "platform/system/Text.h"
#include "tests/support/Doctest.h"
#include "tests/support/RecordingServices.h"

// The application services of one test, recorded rather than real: no run-time error may
// reach the top while the test runs.
struct TestServices : RecordingServices {
    TestServices() = default;
    ~TestServices()
    {
        CHECK_MESSAGE(!reported, "a run-time error reached the top: ",
                      reported ? sys::Utf8(reported->Description()) : std::string());
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;
};
