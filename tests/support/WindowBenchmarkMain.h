#pragma once

#include "platform/ui/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

// The whole of a main for benchmarks that show windows: the platform the windows need
// (on Linux drawn off the screen, so no screen is needed), then the benchmarks the
// command line selects.
inline int RunWindowBenchmarks(int argc, char** argv)
{
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    const ui::Platform platform(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
