#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "platform/page/PageElements.h"
#include "support/wmf_writer.h"

using namespace tv;

namespace {

// The most memory the process held since the mark was last reset, in kilobytes.
long PeakKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Opening a header picture: the file read, then drawn once at the header's size on the
// screen (96 x 64 pixels). Reports the memory taken above what the process held before.
void OpenPicture(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = tv::test::WriteBytes(dir.filePath(QStringLiteral("picture.wmf")), bytes);
    long peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const long before = PeakKilobytes();
        const PictureFileRead read = ReadPictureFile(path);
        benchmark::DoNotOptimize(read.render({96, 64}));
        peak = std::max(peak, PeakKilobytes() - before);
    }
    state.counters["MB"] = double(peak) / 1024;
    state.counters["KB file"] = double(bytes.size()) / 1024;
}

}  // namespace

// One region of 10,000 rectangles painted 1,000 times (refused as too much to draw).
static void BM_OpenRegionPaintedManyTimes(benchmark::State& state)
{
    OpenPicture(state, tv::test::RegionPaintedManyTimes(10000, 1000));
}
BENCHMARK(BM_OpenRegionPaintedManyTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Shapes each drawn under a clip of its own: 1,000, and as many as the drawing steps allow.
static void BM_OpenShapesEachClipped(benchmark::State& state)
{
    OpenPicture(state, tv::test::ShapesEachClipped(int(state.range(0))));
}
BENCHMARK(BM_OpenShapesEachClipped)->Arg(1000)->Arg(7500)->Unit(benchmark::kMillisecond)->Iterations(1);

// 3,000 polylines of 250 points (a 3 MB file).
static void BM_OpenManyPolylines(benchmark::State& state) { OpenPicture(state, tv::test::ManyPolylines(3000, 250)); }
BENCHMARK(BM_OpenManyPolylines)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same drawn at about the printer's resolution (a header picture 2 x 1.4 inches at 600 dpi).
static void BM_PrintManyPolylines(benchmark::State& state)
{
    QTemporaryDir dir;
    const PictureFileRead read =
        ReadPictureFile(tv::test::WriteBytes(dir.filePath(QStringLiteral("p.wmf")), tv::test::ManyPolylines(3000, 250)));
    for (auto _ : state)
        benchmark::DoNotOptimize(read.render({1200, 840}));
}
BENCHMARK(BM_PrintManyPolylines)->Unit(benchmark::kMillisecond)->Iterations(1);
