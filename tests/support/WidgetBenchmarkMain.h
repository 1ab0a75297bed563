#pragma once

#include <QApplication>
#include <QByteArray>
#include <benchmark/benchmark.h>

// The whole of a widget benchmark's main: the application its widgets need, on the
// offscreen platform so that no screen is needed, then the benchmarks the command line
// selects.
inline int RunWidgetBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
