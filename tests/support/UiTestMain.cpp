// The main of a test program that shows windows: the platform's user interface is up
// before the first test, and the real application services are replaced by each test's
// own (tests/support/RecordingServices.h).
#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

#include "platform/ui/Platform.h"

int main(int argc, char** argv)
{
    const ui::Platform platform(argc, argv);
    doctest::Context context(argc, argv);
    return context.run();
}
