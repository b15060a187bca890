// The settings store at start-up and at the first save, over a store of a user's real values
// and over the same store with megabytes of junk appended (random bytes, or lines that look like
// values). Each round starts as a new run does: the store file is read afresh.
#include "app/AppState.h"
#include "app/Settings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetSettings.h"
#include "platform/page/Element.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tv;

enum Junk { None = 0, RandomBytes = 1, ValueLines = 2 };

// A store as a user's program leaves it (every program-wide value, the defaults of a few
// types), followed by `megabytes` of junk.
QByteArray storeBytes(const QTemporaryDir& dir, Junk junk, int megabytes)
{
    const QString clean = dir.filePath(QStringLiteral("clean.ini"));
    setSettingsFile(clean);
    App() = AppState{};
    App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
    WriteOptionSettings();
    WritePanelSettings();
    WritePageSetupSettings();
    WriteBWPrinting();
    WriteCopyrightText();
    clsWorkSheetSettings ws;
    for (const char* key : {"MultipleAddends", "BasicOperations", "QuickFacts", "AdvancedOperations"})
        SaveWorksheetRegistry(ElementArray<Label>(), ws, QString::fromLatin1(key));  // no header labels
    QFile f(clean);
    f.open(QIODevice::ReadOnly);
    QByteArray bytes = f.readAll();
    const qsizetype target = bytes.size() + qsizetype(megabytes) * 1024 * 1024;
    QRandomGenerator random(22);
    if (junk == RandomBytes) {
        while (bytes.size() < target)
            bytes.append(char(random.bounded(256)));
    } else if (junk == ValueLines) {
        for (int i = 0; bytes.size() < target; ++i)
            bytes += "k" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\n";
    }
    return bytes;
}

// What start-up reads: the program-wide settings and the recent files, then what a new
// window reads: its type's defaults.
void BM_StartupReadsTheStore(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray bytes = storeBytes(dir, Junk(state.range(0)), int(state.range(1)));
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("run%1.ini").arg(run++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        setSettingsFile(path);
        App() = AppState{};
        App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
        state.ResumeTiming();

        QueryRegistrySettings();
        benchmark::DoNotOptimize(RecentFiles());
        clsWorkSheetSettings ws;
        QueryRegistryWorksheet(ws, QStringLiteral("MultipleAddends"));

        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
    }
    setSettingsFile(QString());
    state.counters["store MB"] = double(bytes.size()) / (1024 * 1024);
}
BENCHMARK(BM_StartupReadsTheStore)
    ->ArgsProduct({{None}, {0}})
    ->ArgsProduct({{RandomBytes, ValueLines}, {20}})
    ->ArgNames({"junk", "MB"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The first save of a run (the copyright notice), which drops the junk, and the file it leaves.
void BM_FirstSaveDropsTheJunk(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray bytes = storeBytes(dir, Junk(state.range(0)), int(state.range(1)));
    int run = 0;
    qint64 after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("run%1.ini").arg(run++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        setSettingsFile(path);
        App() = AppState{};
        App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
        QueryRegistrySettings();
        state.ResumeTiming();

        WriteCopyrightText();

        state.PauseTiming();
        after = QFile(path).size();
        QFile::remove(path);
        state.ResumeTiming();
    }
    setSettingsFile(QString());
    state.counters["store KB after"] = double(after) / 1024;
}
BENCHMARK(BM_FirstSaveDropsTheJunk)
    ->ArgsProduct({{None}, {0}})
    ->ArgsProduct({{RandomBytes, ValueLines}, {20}})
    ->ArgNames({"junk", "MB"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
