#include <benchmark/benchmark.h>

#include "../tests/print/print_test_page.h"

#include "platform/page/PageElements.h"
#include "print/PrintRoutines.h"

#include <QDir>

using namespace tv;

namespace {

// The test page with a full sheet of questions: 40 numbered, circled questions with their
// answer rules, as a worksheet of addition problems prints.
struct FullQuestionPage : test::PrintTestPage {
    FullQuestionPage()
    {
        for (int i = 1; i <= 40; ++i) {
            const double left = 20 + (i - 1) % 4 * 70, top = 60 + (i - 1) / 4 * 28;
            Label* n = label(QStringLiteral("lblQ%1").arg(i), QStringLiteral("%1.").arg(i), left, top, 6);
            n->setTag(QStringLiteral("|DRAW=Circle|RADIUS=5"));
            label(QStringLiteral("lblA%1").arg(i), QStringLiteral("%1 + %2 =").arg(i * 7).arg(i * 3), left + 12, top, 8.25);
            line(QStringLiteral("ALine%1").arg(i), left + 12, top + 12, left + 60, top + 12, QStringLiteral("|PRINTWIDTH=4"));
        }
    }
};

// One page to a PDF file (the file is rewritten at every run, in the temporary folder).
void BM_PrintPageToPdf(benchmark::State& state)
{
    FullQuestionPage page;
    const QString path = QDir::temp().filePath(QStringLiteral("tallyvale-bench-print.pdf"));
    for (auto _ : state) {
        QtPrintDevice device(QStringList{path});
        const PrintResult r = PrintData(page, device, QStringLiteral("1"), QStringLiteral("0"), false);
        if (!r.ok)
            state.SkipWithError(r.error.toUtf8().constData());
    }
}
BENCHMARK(BM_PrintPageToPdf)->Unit(benchmark::kMillisecond);

// The renderer's walk alone, on the recording surface.
void BM_PrintPageRecorded(benchmark::State& state)
{
    FullQuestionPage page;
    const PrintPage p = page.printPage();
    for (auto _ : state) {
        RecordingSurface surface(612 * 20, QSizeF(576, 756));
        PrintRoutines(p, surface);
        benchmark::DoNotOptimize(surface.ops.data());
    }
}
BENCHMARK(BM_PrintPageRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
