#include <QApplication>
#include <benchmark/benchmark.h>

void RegisterEveryTypeBenchmarks();
benchmark::BenchmarkReporter* EveryTypeReporter();

// Benchmarks that paint or measure need a QApplication (offscreen is enough).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterEveryTypeBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(EveryTypeReporter());
    benchmark::Shutdown();
    return 0;
}
