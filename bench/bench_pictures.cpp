#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/HeaderFooter.h"
#include "platform/page/Metafile.h"
#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"
#include "support/every_type.h"
#include "support/wmf_writer.h"

using namespace tv;

namespace {

// The most memory the process held since the mark was last reset, and what it holds now,
// in kilobytes.
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = field;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}
long PeakKilobytes() { return StatusKilobytes("VmHWM:"); }
long HeldKilobytes() { return StatusKilobytes("VmRSS:"); }
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A page with nothing on it but a header picture and the answer key's mark over it, as the
// header places them: the picture fitted into its box of 95.25 x 64.5 page units.
struct HeaderPicturePage : PrintSource {
    ElementHost host;
    PictureBox* page;
    PictureBox* box;
    Image* picture;
    Image* mark;
    explicit HeaderPicturePage(const QString& path)
    {
        page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        page->move(0, 0, 306, 396);
        box = host.addAt<PictureBox>(QStringLiteral("picImageContainer"), 0, page);
        box->move(192.75, 18, 95.25, 64.5);
        picture = host.addAt<Image>(QStringLiteral("imgPicture"), 0, box);
        picture->loadPicture(path);
        const QSizeF natural = picture->naturalSize();
        const double scale = natural.isEmpty() ? 1 : std::min(95.25 / natural.width(), 64.5 / natural.height());
        picture->setStretch(true);
        const QSizeF fitted = natural * scale;
        picture->move((95.25 - fitted.width()) / 2, (64.5 - fitted.height()) / 2, fitted.width(), fitted.height());
        mark = host.add<Image>(QStringLiteral("imgAnswerKey2"), box);
        mark->setStretch(true);
        mark->setPicture(AnswerKeyPicture());
        mark->move(68.25, 0, 27, 27);
        mark->setVisible(false);
    }
    PrintPage printPage() override
    {
        PrintPage p;
        p.host = &host;
        p.page = page;
        p.imageContainer = box;
        p.picture = picture;
        p.answerKeyMark = mark;
        return p;
    }
    int paperSize() override { return 1; }
    void Answers() override { mark->setVisible(true); }
    void ClearAnswers() override { mark->setVisible(false); }
};

// The picture drawn on a surface of the screen's kind (a pixmap, as the page canvas draws
// into) at the header box's size on the canvas (a page unit is a point there), at a display
// scale.
void ShowOnScreen(const PictureRef& drawing, QSizeF shown, double scale)
{
    QPixmap screen((shown * scale).toSize());
    screen.setDevicePixelRatio(scale);
    screen.fill(Qt::white);
    QPainter p(&screen);
    if (drawing)
        drawing->paint(p, QRectF(QPointF(0, 0), shown));
}

// A header picture from opening to print: the file read and shown at the header's size on
// the screen (at display scales 1 and 2), then drawn 200 pixels wide as a preview draws it,
// then the worksheet and its answer key printed to two PDF files. Each step's time (the
// least of three rounds, each reading the file afresh under a name of its own, so that the
// load of a busy machine counts less), the memory the process took above what it held
// before (at its peak, and what the picture keeps once shown; the most of the rounds) and
// the PDFs' size are reported. A picture the program refuses is counted as read (refused)
// and nothing more. `file` writes the picture for a round: the same bytes each time, but
// for names the system caches (fonts), which each round names afresh.
void HeaderPictureCase(benchmark::State& state, const std::function<QByteArray(int round)>& file)
{
    QTemporaryDir dir;
    QByteArray bytes;
    std::map<std::string, double> least, most;
    auto time = [&](const char* name, const QElapsedTimer& clock) {
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        least[name] = least.count(name) ? std::min(least[name], ms) : ms;
    };
    auto memory = [&](const char* name, long kilobytes) { most[name] = std::max(most[name], double(kilobytes) / 1024); };
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            bytes = file(round);
            const QString path =
                tv::test::WriteBytes(dir.filePath(QStringLiteral("picture-%1.wmf").arg(round)), bytes);
            QElapsedTimer clock;
            ResetPeak();
            const long before = HeldKilobytes();
            clock.start();
            auto page = std::make_unique<HeaderPicturePage>(path);
            const PictureRef drawing = page->picture->vectorPicture();
            if (!drawing) {
                time("open ms", clock);
                memory("open MB", PeakKilobytes() - before);
                least["refused"] = 1;
                continue;
            }
            const QSizeF shown(page->picture->width() / 0.75, page->picture->height() / 0.75);
            ShowOnScreen(drawing, shown, 1);
            time("open ms", clock);
            memory("open MB", PeakKilobytes() - before);
            memory("kept MB", HeldKilobytes() - before);

            clock.restart();
            ShowOnScreen(drawing, shown, 2);
            time("scale 2 ms", clock);
            ResetPeak();
            long mark = HeldKilobytes();
            clock.restart();
            benchmark::DoNotOptimize(drawing->render(200, int(200 * shown.height() / shown.width())));
            time("200px ms", clock);
            memory("200px MB", PeakKilobytes() - mark);

            const QString worksheet = dir.filePath(QStringLiteral("worksheet.pdf"));
            const QString key = dir.filePath(QStringLiteral("key.pdf"));
            ResetPeak();
            mark = HeldKilobytes();
            clock.restart();
            QtPrintDevice device(QStringList{worksheet, key});
            const PrintResult printed = PrintData(*page, device, QStringLiteral("1"), QStringLiteral("1"), false);
            if (!printed.ok)
                state.SkipWithError(printed.error.toUtf8().constData());
            time("print ms", clock);
            memory("print MB", PeakKilobytes() - mark);
            memory("PDFs MB", (QFileInfo(worksheet).size() + QFileInfo(key).size()) / 1024);
        }
    }
    for (const auto& [name, value] : least)
        state.counters[name] = value;
    for (const auto& [name, value] : most)
        state.counters[name] = value;
    state.counters["file KB"] = double(bytes.size()) / 1024;
}

void Register(const char* name, QByteArray (*make)(int round))
{
    benchmark::RegisterBenchmark(name, [make](benchmark::State& state) { HeaderPictureCase(state, make); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// The most things `make` may write in a file the reader takes (found by halving).
int ThingsAtBudget(QByteArray (*make)(int n, int round))
{
    auto reads = [&](int n) { return bool(ReadMetafile(make(n, 0), QStringLiteral("n.wmf")).drawing); };
    int low = 1, high = 2;
    while (reads(high) && high < (1 << 24))
        low = high, high *= 2;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (reads(middle) ? low : high) = middle;
    }
    return low;
}

// The file `make` writes of as many things as the reader takes, as a header picture case.
void RegisterAtBudget(const char* name, QByteArray (*make)(int n, int round))
{
    benchmark::RegisterBenchmark(name, [make](benchmark::State& state) {
        const int low = ThingsAtBudget(make);
        state.counters["things"] = low;
        HeaderPictureCase(state, [&](int round) { return make(low, round); });
    })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

// The header picture cases: a small picture, then the files that cost the most for each
// kind of drawing.
const int registered = [] {
    using namespace tv::test;
    Register("HeaderPicture/Small", [](int) {
        return WmfWriter().pen(0, 8, 0).select(0).rectangle(QRect(10, 10, 80, 40)).end().placeable(QRect(0, 0, 100, 60), 100);
    });
    Register("HeaderPicture/Lines50000", [](int) { return ManyLines(50000); });
    Register("HeaderPicture/Lines100000", [](int) { return ManyLines(100000); });
    Register("HeaderPicture/Lines249000", [](int) { return ManyLines(249000); });
    Register("HeaderPicture/Polylines3MB", [](int) { return ManyPolylines(3000, 250); });
    Register("HeaderPicture/Polylines6MB", [](int) { return ManyPolylines(6000, 250); });
    Register("HeaderPicture/PolyPolygon30x65535", [](int) { return PolyPolygon(30, 65535); });
    Register("HeaderPicture/OnePixelBitmaps200000", [](int) { return OnePixelBitmaps(200000); });
    Register("HeaderPicture/FontNames30000", [](int round) { return ManyFontNames(30000, -1, round); });
    Register("HeaderPicture/FontNamesThenDamaged29000", [](int round) { return ManyFontNames(30000, 29000, round); });
    Register("HeaderPicture/TextOut31KB", [](int) { return LongText(31000); });
    Register("HeaderPicture/ExtTextOut30000", [](int) { return LongText(30000, true); });
    Register("HeaderPicture/RegionPainted48Times", [](int) { return RegionPaintedManyTimes(10000, 48); });
    // Files that spend the drawing budget on one kind of cost, as many of it as the reader
    // takes: each must open and show within half a second and print both PDFs within two.
    RegisterAtBudget("AtBudget/Polylines", [](int n, int) { return ManyPolylines(n, 250); });
    RegisterAtBudget("AtBudget/WidePolylines", [](int n, int) { return ManyPolylines(n, 250, 400); });
    RegisterAtBudget("AtBudget/Lines", [](int n, int) { return ManyLines(n); });
    RegisterAtBudget("AtBudget/PolyPolygon", [](int n, int) { return PolyPolygon(n, 10000); });
    RegisterAtBudget("AtBudget/Ellipses", [](int n, int) { return ManyEllipses(n); });
    RegisterAtBudget("AtBudget/TextOut", [](int n, int) { return LongText(n); });
    RegisterAtBudget("AtBudget/ExtTextOut", [](int n, int) { return LongText(n, true); });
    RegisterAtBudget("AtBudget/LargeLetters", [](int n, int) { return LongText(n, false, 1000); });
    RegisterAtBudget("AtBudget/FontNames", [](int n, int round) { return ManyFontNames(n, -1, round); });
    RegisterAtBudget("AtBudget/OnePixelBitmaps", [](int n, int) { return OnePixelBitmaps(n); });
    RegisterAtBudget("AtBudget/FullBitmaps", [](int n, int) { return OnePixelBitmaps(n, 1000); });
    RegisterAtBudget("AtBudget/Bitmap", [](int n, int) { return OneBitmap(2048, n, true); });
    RegisterAtBudget("AtBudget/RegionPainted", [](int n, int) { return RegionPaintedManyTimes(10000, n); });
    RegisterAtBudget("AtBudget/ShapesEachClipped", [](int n, int) { return ShapesEachClipped(n); });
    // A file of the most bytes the reader takes (one escape record holds them) and one of the
    // most records, which draw nothing: what reading them takes.
    Register("AtLimit/FileBytes", [](int) {
        const WmfWriter empty;
        const qsizetype room = qsizetype(tv::wmflimits::kFileBytes) - empty.placeable(QRect(0, 0, 100, 100), 100).size() - 12;
        return WmfWriter().record(0x0626, {}, QByteArray(room, '\0')).end().placeable(QRect(0, 0, 100, 100), 100);
    });
    Register("AtLimit/Records", [](int) {
        WmfWriter w;
        for (int i = 0; i < tv::wmflimits::kRecords; ++i)
            w.record(0x0035, {});
        return w.end().placeable(QRect(0, 0, 100, 100), 100);
    });
    return 0;
}();

// A worksheet and its answer key printed to two PDF files, as the program prints them, with a
// header picture that spends the whole drawing budget: Addition at its widest options and
// most questions (a page whose in-place editor box lies beside the header picture's), the
// picture read from `make`'s file of as many things as the reader takes. The time is the
// least of three prints; the PDFs' size is reported.
void PrintBothAtBudget(benchmark::State& state, QByteArray (*make)(int n, int round))
{
    const int things = ThingsAtBudget(make);
    QTemporaryDir dir;
    const QString path = tv::test::WriteBytes(dir.filePath(QStringLiteral("picture.wmf")), make(things, 0));
    tv::test::TypeWindow window(QStringLiteral("frmAddition"));
    window.generateAtMaximum(true);
    WorksheetForm& form = *window.form();
    form.WS().HdrFtr().Picture().strPath = path;
    form.WS().HdrFtr().Picture().blnVisible = true;
    SetupHdrFtr(form);
    if (!form.imgPicture()->vectorPicture() || !window.messages.isEmpty()) {
        state.SkipWithError("the header picture did not load");
        return;
    }
    const QString worksheet = dir.filePath(QStringLiteral("worksheet.pdf"));
    const QString key = dir.filePath(QStringLiteral("key.pdf"));
    double least = 0;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            QtPrintDevice device(QStringList{worksheet, key});
            const std::unique_ptr<PrintSource> source = PrintSourceOf(form);
            if (!PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok)
                state.SkipWithError("the PDFs could not be written");
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            least = round == 0 ? ms : std::min(least, ms);
        }
    }
    state.counters["things"] = things;
    state.counters["print ms"] = least;
    state.counters["PDFs MB"] = double(QFileInfo(worksheet).size() + QFileInfo(key).size()) / (1024 * 1024);
}

// Both PDFs of a worksheet with a header picture at the drawing budget: a bitmap of 2 million
// pixels (2048 x 1024, a seeded noise that compresses as a photograph does) and line art of
// 140,000 points (14 outlines of 10,000 points, filled, in one record). Each must print both
// PDFs within one second: 0.63 to 0.75 s (12 MB of PDF) and 0.43 to 0.58 s (1.8 MB) on a
// loaded 8-core machine. The PDFs' size tells how often the picture is stored: a page that
// draws its header picture twice doubles it and takes about twice the time.
const int printedAtBudget = [] {
    using namespace tv::test;
    const struct {
        const char* name;
        QByteArray (*make)(int n, int round);
    } cases[] = {
        {"PrintBothPdfs/AtBudget/Bitmap", [](int n, int) { return OneBitmap(2048, n, true); }},
        {"PrintBothPdfs/AtBudget/PolyPolygon", [](int n, int) { return PolyPolygon(n, 10000); }},
    };
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, [make = c.make](benchmark::State& state) { PrintBothAtBudget(state, make); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    return 0;
}();

// Opening a header picture: the file read, then drawn once at the header's size on the
// screen (96 x 64 pixels). Reports the memory taken above what the process held before.
void OpenPicture(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = tv::test::WriteBytes(dir.filePath(QStringLiteral("picture.wmf")), bytes);
    long peak = 0;
    for (auto _ : state) {
        ResetPeak();
        const long before = HeldKilobytes();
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
