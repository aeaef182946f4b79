#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

// The main of a benchmark that paints or lays out widgets: labels need fonts, and fonts a GUI
// application; no display is needed.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
