// Worksheet files: saving and opening a full page (25 questions of 16 label and line
// arrays, header and footer, option panel), in memory and through a file.
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

struct FullPage {
    ElementHost host;
    clsWorkSheetSettings ws;
    PictureBox* page = nullptr;

    FullPage()
    {
        page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
        auto* panel = host.add<ControlPanelBox>(QStringLiteral("picControlPanel"), nullptr);
        host.addAt<TextBox>(QStringLiteral("txtQuestions"), 0, panel)->setText(QStringLiteral("25"));
        for (int i = 0; i < 3; ++i)
            host.addAt<OptionButton>(QStringLiteral("optNumbering"), i, panel);
        for (int i = 0; i < 4; ++i)
            host.addAt<CheckBox>(QStringLiteral("chkOperation"), i, panel)->setValue(vbChecked);
        for (int k = 0; k < 10; ++k) {
            auto* l = host.addAt<Label>(QStringLiteral("lblHdrFtr"), k, page);
            l->setAutoSize(true);
            l->setCaption(QStringLiteral("Name: ____________"));
        }
        const char* arrays[] = {"lblNumber",   "lblFirstNum", "lblSecondNum", "lblThirdNum",  "lblFourthNum",
                                "lblFifthNum", "lblLastNum",  "lblAnswer",    "lblOperand",   "lblOperand2",
                                "lblOperand3", "lblOperand4", "lblOperand5",  "lblEqualSign", "lblAnswerBank"};
        for (const char* name : arrays) {
            for (int i = 1; i <= 25; ++i) {
                auto* l = host.addAt<Label>(QString::fromLatin1(name), i, page);
                l->setAutoSize(true);
                // Captions run from 1037 for index 1 to 1925 for index 25, so each has four
                // digits, and the same 25 texts recur in every array.
                l->setCaption(QString::number(1000 + i * 37));
                // The position depends on the index alone, so the labels of one index in all
                // fifteen arrays share a spot: index 1 at 28.5, 72.25 and index 25 at 280.5,
                // 366.25. The benchmarks here never paint the page, so the overlap does not show.
                l->move(18 + i * 10.5, 60 + i * 12.25);
                l->setTag(QStringLiteral("Print=True"));
            }
        }
        for (int i = 1; i <= 25; ++i)
            host.addAt<Line>(QStringLiteral("linLine"), i, page)->setPoints(10, i * 12, 60, i * 12);
        ws.General().strWSName = QStringLiteral("MultipleAddends");
        ws.Font().strName = QStringLiteral("Arial");
        ws.Font().sngSize = 8.25f;
        // Agrees with the 25 elements in each array and with the text of txtQuestions above; a
        // change of the question count has to reach all three.
        ws.Page().intQuestions = 25;
    }
};

void BM_SaveFullPageToFile(benchmark::State& state)
{
    FullPage w;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.tvw"));
    for (auto _ : state) {
        // The record is made anew inside the loop, so the time covers turning elements and
        // settings into bytes as well as writing them.
        const QByteArray bytes = WorksheetRecordBytes(w.host, w.ws);
        QSaveFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        // QSaveFile writes to a temporary file and puts it in place of the target only on commit,
        // so without this call no page.tvw would appear. Each round after the first replaces the
        // file of the round before.
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(BM_SaveFullPageToFile)->Unit(benchmark::kMillisecond);

void BM_OpenFullPageFromFile(benchmark::State& state)
{
    FullPage saved;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.tvw"));
    {
        // The inner block destroys the QFile, which flushes and closes it, before the timed loop
        // opens the same path for reading.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(writeWorksheetFileRecord(BuildWorksheetRecord(saved.host, saved.ws)));
    }
    // Built once, outside the timing, with the same elements as the saved page. Every round
    // therefore restores onto a host that is already filled, not onto an empty one.
    FullPage opened;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const auto read = readWorksheetFileRecord(f.readAll());
        ApplyRecordSettings(read.record, opened.ws, {QStringLiteral("Arial")}, QStringLiteral("Arial"), 25);
        RestoreOptionElements(read.record, opened.host, opened.page);
        RestorePageElements(read.record, opened.host, opened.page);
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_OpenFullPageFromFile)->Unit(benchmark::kMillisecond);

void BM_ReadRecordOnly(benchmark::State& state)
{
    FullPage saved;
    // Made once before the loop, so that only parsing is timed, with no file access and nothing
    // applied to a page.
    const QByteArray bytes = writeWorksheetFileRecord(BuildWorksheetRecord(saved.host, saved.ws));
    for (auto _ : state)
        benchmark::DoNotOptimize(readWorksheetFileRecord(bytes).ok());
    // The throughput is rounds times record size: 1,000 rounds of a 50,000-byte record would count
    // as 50,000,000 bytes. The cast comes first so that the product is taken in 64 bits.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadRecordOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
