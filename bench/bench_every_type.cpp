// Every built worksheet type at its maximum question count with its widest options (see
// tests/support/every_type.h; a type joins by being marked Built):
//   EveryType/Generate/<type>     a new set of questions (Generate, which ends with FinalLayout);
//   EveryType/BareLabels/<type>   the bare cost beside it: the same page labels, with the exact
//                                 captions Generate gave them, measured again on bare
//                                 auto-sized labels and painted (fonts loaded in both, no
//                                 caption measured before);
//   EveryType/Paint/<type>        the whole generated page painted as the screen shows it;
//   EveryType/Save/<type>         the window's record made and written to a new file, no disk sync;
//   EveryType/SaveSynced/<type>   the program's whole-file write of those bytes, disk sync included;
//   EveryType/Open/<type>         that file opened into a new window;
//   EveryType/Pdf/<type>          the worksheet and its answer key printed to two PDF files.
// At the end the ratio of Generate to BareLabels is printed for every type that ran both, with
// its reference figure, the times the ratio is that figure and the most it may be (see
// referenceRatio), and the save of the largest page (the most bytes) and the slowest save
// beside it, by CPU time (steadier than the wall clock on a shared machine), from the medians
// when the runs are repeated (--benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/every_type.h"
#include "app/MainWindow.h"
#include "app/WorksheetFiles.h"
#include "lib/FileDisk.h"
#include "platform/page/PagePainter.h"
#include "platform/page/TextMetrics.h"
#include "print/PrintRoutines.h"

using namespace tv;
using namespace tv::test;

namespace {

// A window of the type at its maximum count and widest options.
struct Sheet {
    TypeWindow window;
    explicit Sheet(const QString& className) : window(className)
    {
        window.generateAtMaximum(true);
    }
    WorksheetForm& form() const { return *window.form(); }
};

void generate(benchmark::State& state, const QString& className)
{
    Sheet sheet(className);
    for (auto _ : state) {
        sheet.form().Generate();
        benchmark::DoNotOptimize(sheet.form().WS().Page().intRowsPerPage);
    }
}

// The visible labels of a generated page (its header and footer aside), as copies.
struct LabelCopy {
    QString caption;
    PageFont font;
    double left, top;
};

std::vector<LabelCopy> pageLabels(WorksheetForm& form)
{
    std::vector<LabelCopy> copies;
    for (const Element* e : form.host().elements()) {
        const auto* l = dynamic_cast<const Label*>(e);
        if (l && l->visible() && l->container() == form.picWorksheet() && e->name() != QLatin1String("lblHdrFtr"))
            copies.push_back({l->caption(), l->font(), l->left(), l->top()});
    }
    return copies;
}

void bareLabels(benchmark::State& state, const QString& className)
{
    Sheet sheet(className);
    // Pages of the type's own captions, cycled, so that each round measures captions a
    // Generate gave (none made up) and every label's caption changes from round to round.
    std::vector<std::vector<LabelCopy>> pages;
    for (int k = 0; k < 8; ++k) {
        sheet.form().Generate();
        pages.push_back(pageLabels(sheet.form()));
    }
    std::size_t most = 0;
    for (const auto& p : pages)
        most = std::max(most, p.size());
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    const PictureBox* real = sheet.form().picWorksheet();
    page->move(0, 0, real->width(), real->height());
    std::vector<Label*> labels;
    for (std::size_t i = 0; i < most; ++i) {
        auto* l = host.addAt<Label>(QStringLiteral("lblCopy"), int(i) + 1, page);
        l->setAutoSize(true);
        labels.push_back(l);
    }
    const double scale = 96.0 / 72.0;
    QImage img(int(real->width() * scale) + 1, int(real->height() * scale) + 1, QImage::Format_ARGB32_Premultiplied);
    std::size_t round = 0;
    for (auto _ : state) {
        // Each round meets its captions as a fresh Generate does: not measured before.
        state.PauseTiming();
        forgetMeasuredTexts();
        state.ResumeTiming();
        const std::vector<LabelCopy>& copies = pages[round++ % pages.size()];
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const bool used = i < copies.size();
            labels[i]->setVisible(used);
            if (!used)
                continue;
            labels[i]->setFont(copies[i].font);
            labels[i]->setCaption(copies[i].caption);
            labels[i]->move(copies[i].left, copies[i].top);
        }
        img.fill(Qt::white);
        QPainter painter(&img);
        paintPageElements(painter, host, page, scale, true);
    }
    state.counters["labels"] = double(pages.front().size());
}

void paint(benchmark::State& state, const QString& className)
{
    Sheet sheet(className);
    const PictureBox* page = sheet.form().picWorksheet();
    const double scale = 96.0 / 72.0;
    QImage img(int(page->width() * scale) + 1, int(page->height() * scale) + 1, QImage::Format_ARGB32_Premultiplied);
    std::size_t elements = 0;
    for (const Element* e : sheet.form().host().elements())
        elements += e->container() == page && e->visible() ? 1 : 0;
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter painter(&img);
        paintPageElements(painter, sheet.form().host(), page, scale, true);
    }
    state.counters["elements"] = double(elements);
}

// The files benchmarks run with a main window, as the program opens files into one.
struct FilesSheet {
    QTemporaryDir dir;
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
    std::unique_ptr<Sheet> sheet;
    QString path;
    FontListProvider oldFonts;
    explicit FilesSheet(const QString& className)
    {
        sheet = std::make_unique<Sheet>(className);
        RegisterWorksheetTypes(catalogue);
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        oldFonts = setWorksheetFontListProvider(
            [] { return QStringList{QStringLiteral("Arial"), QStringLiteral("Times New Roman")}; });
        App().CurrentWorksheetForm = sheet->window.form();
        path = dir.filePath(QStringLiteral("page.tvw"));
        WriteWorksheetFile(sheet->form(), path);
    }
    ~FilesSheet()
    {
        setWorksheetFontListProvider(oldFonts);
        sheet.reset();
        menu.reset();
    }
};

void save(benchmark::State& state, const QString& className)
{
    FilesSheet s(className);
    qint64 bytes = 0;
    for (auto _ : state) {
        // A new file each round, as the program writes one: rewriting a file cut to nothing
        // would have the file system flush it on close, a cost of the disk, not of the save.
        state.PauseTiming();
        QFile::remove(s.path);
        state.ResumeTiming();
        const QByteArray record = WriteWorksheetRecord();
        QFile f(s.path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(record) != record.size())
            state.SkipWithError("the file could not be written");
        bytes = record.size();
    }
    state.counters["bytes"] = double(bytes);
}

void saveSynced(benchmark::State& state, const QString& className)
{
    FilesSheet s(className);
    const QByteArray record = WriteWorksheetRecord();
    for (auto _ : state)
        if (!WriteWholeFile(s.path, record).ok)
            state.SkipWithError("the file could not be written");
    state.counters["bytes"] = double(record.size());
}

void open(benchmark::State& state, const QString& className)
{
    FilesSheet s(className);
    for (auto _ : state) {
        WorksheetForm* opened = OpenWorksheetFile(s.path);
        if (!opened) {
            state.SkipWithError("the file did not open");
            break;
        }
        state.PauseTiming();
        opened->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFile(s.path).size());
}

void pdf(benchmark::State& state, const QString& className)
{
    Sheet sheet(className);
    QTemporaryDir dir;
    const QStringList paths = {dir.filePath(QStringLiteral("sheet.pdf")), dir.filePath(QStringLiteral("key.pdf"))};
    std::unique_ptr<PrintSource> source = PrintSourceOf(sheet.form());
    for (auto _ : state) {
        QtPrintDevice device(paths);
        const PrintResult r = PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false);
        if (!r.ok)
            state.SkipWithError(r.error.toUtf8().constData());
    }
    state.counters["bytes"] = double(QFile(paths[0]).size() + QFile(paths[1]).size());
}

// The reference figures of Generate against its bare labels: the ratio of each type as the
// build of commit 4fbb56f measures it on its own widest pages (CPU time on one pinned core,
// each type's Generate and BareLabels run together, the median of three repetitions, the
// median of three such runs), and the most times that ratio a Generate may take now: 1.1,
// Roots 2 (its widest page takes fifteen-figure numbers and their exact roots, where the
// reference page takes six-figure ones; its bare labels cost more with them, so its ratio
// grows less than its Generate). A ratio of two costs on one machine in one run carries from
// one machine to another far better than either cost, yet a busy machine moves it by up to a
// fifth either way: read a type past its allowance from repeated runs (the medians of
// --benchmark_repetitions) on a quiet machine.
struct ReferenceRatio {
    double ratio;
    double allowed;
};

const ReferenceRatio* referenceRatio(const std::string& type)
{
    static const std::map<std::string, ReferenceRatio> figures = [] {
        const std::pair<const char*, double> ratios[] = {
            {"frmAlgebraEquations", 0.496}, {"frmNumberProblems", 0.276}, {"frmFractionsCompare", 1.18},
            {"frmFractionsEquivalent", 3.69}, {"frmFractionsSimple", 1.43}, {"frmFractionsDecimals", 1.19},
            {"frmFractionsAddSub", 4.28}, {"frmFractionsMultDiv", 4.52}, {"frmFractionsWholeNum", 4.35},
            {"frmFractionsWholeDiv", 4.64}, {"frmFractionsMixedOps", 4.54}, {"frmAngles", 1.18}, {"frmPolygons", 1.14},
            {"frmGraphPaper", 1.23}, {"frmGraphPaper4", 1.26}, {"frmCircles", 0.84}, {"frmMeasuringLines", 0.351},
            {"frmMeasuringShapes", 0.773}, {"frmPerimeterArea", 11.0}, {"frmMetricMeasure", 0.698},
            {"frmUSMeasure", 0.709}, {"frmBeforeAfter", 1.25}, {"frmCounting", 0.324}, {"frmComparing", 1.47},
            {"frmOrdering", 1.33}, {"frmExpandedNotation", 4.19}, {"frmFactors", 1.6}, {"frmPrimeNumbers", 0.732},
            {"frmMultiples", 1.2}, {"frmNumberLines", 0.277}, {"frmFractionLines", 0.489}, {"frmPlaceValue", 2.15},
            {"frmRounding", 0.78}, {"frmRomanNumerals", 0.807}, {"frmRoots", 1.78}, {"frmExponents", 3.47},
            {"frmScNotation", 0.702}, {"frmQuickFacts", 3.34}, {"frmBasicOps", 4.6}, {"frmBasicOpsMatching", 0.356},
            {"frmAddSubRegroup", 3.9}, {"frmAddition", 0.82}, {"frmAdvancedOps", 0.906},
            {"frmAdvancedOpsCurrency", 0.846}, {"frmMultipleOperations", 0.63}, {"frmTables", 0.118},
            {"frmTableDrills", 0.52}, {"frmTableDrillsAM", 0.417}, {"frmCircleDrills", 1.22},
            {"frmHundredTable", 0.148}, {"frmPercentNumbers", 3.76}, {"frmPercentConversions", 0.398},
            {"frmTime1", 0.386}, {"frmTime2", 0.641}, {"frmMoneyCoinCount", 0.928}, {"frmMoneyWords", 2.08},
            {"frmMoneyShopping", 1.08}, {"frmMagicSquares", 0.122}, {"frmPatterns", 0.374}, {"frmAcrossDowns", 0.715},
            {"frmSecretTrail", 0.338}
        };
        std::map<std::string, ReferenceRatio> m;
        for (const auto& [name, ratio] : ratios)
            m[name] = {ratio, std::string_view(name) == "frmRoots" ? 2.0 : 1.1};
        return m;
    }();
    const auto it = figures.find(type);
    return it == figures.end() ? nullptr : &it->second;
}

// Prints as the console does, then the ratio of each type's Generate to its bare labels and
// the saves of the largest and the slowest page.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the type; a single run stands for itself.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred)
                continue;
            const std::string name = median ? run.run_name.str() : run.benchmark_name();
            for (const char* kind : {"Generate", "BareLabels", "Save"}) {
                const std::string prefix = std::string("EveryType/") + kind + "/";
                if (name.rfind(prefix, 0) != 0)
                    continue;
                Time& t = m_times[name.substr(prefix.size())][kind];
                const auto bytes = run.counters.find("bytes");
                if (median || !t.median)
                    t = {run.GetAdjustedCPUTime(), bytes == run.counters.end() ? 0.0 : double(bytes->second), median};
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatios();
        printSaves();
    }

private:
    struct Time {
        double ms = 0;
        double bytes = 0;
        bool median = false;
    };

    void printRatios() const
    {
        std::vector<double> against;
        std::vector<std::string> over;
        bool any = false;
        for (const auto& [type, times] : m_times) {
            if (times.count("Generate") == 0 || times.count("BareLabels") == 0 || times.at("BareLabels").ms <= 0)
                continue;
            if (!std::exchange(any, true))
                std::printf("\n%-26s %12s %12s %8s %10s %10s %8s\n", "Generate / bare labels", "generate ms", "bare ms",
                            "ratio", "reference", "against", "allowed");
            const double generate = times.at("Generate").ms, bare = times.at("BareLabels").ms;
            const double ratio = generate / bare;
            const ReferenceRatio* reference = referenceRatio(type);
            if (!reference) {
                std::printf("%-26s %12.3f %12.3f %8.2f %10s\n", type.c_str(), generate, bare, ratio, "none");
                continue;
            }
            const double growth = ratio / reference->ratio;
            against.push_back(growth);
            if (growth > reference->allowed)
                over.push_back(type);
            std::printf("%-26s %12.3f %12.3f %8.2f %10.3g %10.2f %8.2f%s\n", type.c_str(), generate, bare, ratio,
                        reference->ratio, growth, reference->allowed, growth > reference->allowed ? "  over" : "");
        }
        if (against.empty())
            return;
        std::nth_element(against.begin(), against.begin() + std::ptrdiff_t(against.size() / 2), against.end());
        std::printf("%-26s %12s %12s %8s %10s %10.2f\n", "median", "", "", "", "", against[against.size() / 2]);
        std::string names;
        for (const std::string& type : over)
            names += " " + type;
        std::printf("Generate past its allowance against the reference:%s\n", over.empty() ? " none" : names.c_str());
    }

    void printSaves() const
    {
        // Pointers into the map, whose entries stay where they are.
        struct Pick {
            const std::string* type = nullptr;
            const Time* save = nullptr;
        };
        Pick largest, slowest;
        for (const auto& [type, times] : m_times) {
            const auto save = times.find("Save");
            if (save == times.end())
                continue;
            if (!largest.save || save->second.bytes > largest.save->bytes)
                largest = {&type, &save->second};
            if (!slowest.save || save->second.ms > slowest.save->ms)
                slowest = {&type, &save->second};
        }
        if (!largest.save)
            return;
        std::printf("\n%-26s %-26s %12s %12s\n", "Save without the sync", "type", "bytes", "CPU ms");
        for (const auto& [what, pick] : {std::pair{"largest page", largest}, std::pair{"slowest save", slowest}})
            std::printf("%-26s %-26s %12.0f %12.3f\n", what, pick.type->c_str(), pick.save->bytes, pick.save->ms);
    }

    std::map<std::string, std::map<std::string, Time>> m_times;
};

}  // namespace

void RegisterEveryTypeBenchmarks()
{
    using Fn = void (*)(benchmark::State&, const QString&);
    const auto add = [](const char* kind, Fn fn, const std::string& type) {
        benchmark::RegisterBenchmark((std::string("EveryType/") + kind + "/" + type).c_str(),
                                     [fn, cls = QString::fromStdString(type)](benchmark::State& s) { fn(s, cls); })
            ->Unit(benchmark::kMillisecond);
    };
    // A type's Generate and its bare labels run one after the other, so that their ratio takes
    // both from the same moments of a busy machine.
    for (const std::string& type : BuiltTypeClasses()) {
        add("Generate", generate, type);
        add("BareLabels", bareLabels, type);
    }
    const std::pair<const char*, Fn> kinds[] = {{"Paint", paint}, {"Save", save}, {"SaveSynced", saveSynced},
                                                {"Open", open}, {"Pdf", pdf}};
    for (const auto& [kind, fn] : kinds)
        for (const std::string& type : BuiltTypeClasses())
            add(kind, fn, type);
}

benchmark::BenchmarkReporter* EveryTypeReporter()
{
    static RatioReporter reporter;
    return &reporter;
}
