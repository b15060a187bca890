// Drawing one batch of 100 unique questions with each random routine.
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/Shuffle.h"
#include "lib/runtime/Random.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace tv;

namespace {
// Each benchmark iteration that draws numbers covers a whole batch, so a reported time is for 100
// questions, not one.
constexpr qint16 kBatch = 100;
}

// The routine and its repeat list: 0 GetRandomNumber (lstReserved), 1 GetRandomNumber2.
static void BM_GetRandomNumberBatch(benchmark::State& state)
{
    const bool second = state.range(0) == 1;
    // A reference, so the clear below empties the process-wide list itself and not a copy.
    QStringList& list = second ? processScratch().lstReserved2 : processScratch().lstReserved;
    for (auto _ : state) {
        // The list outlives an iteration. Carried over, ten batches of 100 unique numbers would
        // use up the 1000 values from 1 to 1000.
        list.clear();
        for (int q = 0; q < kBatch; ++q)
            benchmark::DoNotOptimize(second ? GetRandomNumber2(1, 1000, true)
                                            : GetRandomNumber(1, 1000, true));
    }
}
BENCHMARK(BM_GetRandomNumberBatch)->Arg(0)->Arg(1);

static void BM_GetNumbersBatch(benchmark::State& state)
{
    // Allocated once outside the timed loop. Valid indexes are 0 to 100, so filling from 1 to
    // kBatch stays in bounds.
    std::vector<qint32> values(kBatch + 1);
    for (auto _ : state) {
        GetNumbers("1", "1000", values, kBatch);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_GetNumbersBatch);

static void BM_GetTwoNumbersBatch(benchmark::State& state)
{
    std::vector<qint16> a(kBatch + 1), b(kBatch + 1);
    for (auto _ : state) {
        // Two ranges of 1 to 99 give 99 * 99 = 9801 ordered pairs, of which a batch needs about
        // 1%.
        GetTwoNumbers("1", "99", "1", "99", a, b, kBatch, true, 100, false, false, 0, false);
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(BM_GetTwoNumbersBatch);

static void BM_GetUniqueFractionsBatch(benchmark::State& state)
{
    const std::vector<qint16> list = {2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25, 100};
    std::vector<qint16> num(kBatch + 1), den(kBatch + 1);
    for (auto _ : state) {
        // The length, 12 here, is taken from the vector so that it follows edits to the list.
        GetUniqueFractions(list, num, den, qint16(list.size()), kBatch);
        benchmark::DoNotOptimize(num.data());
    }
}
BENCHMARK(BM_GetUniqueFractionsBatch);

static void BM_GetRandomPlaceValueBatch(benchmark::State& state)
{
    // Seven flags, with only indexes 1 and 2 set.
    const std::vector<qint16> checked = {0, 1, 1, 0, 0, 0, 0};
    for (auto _ : state)
        for (int q = 0; q < kBatch; ++q)
            benchmark::DoNotOptimize(GetRandomPlaceValue(checked));
}
BENCHMARK(BM_GetRandomPlaceValueBatch);

static void BM_ShuffleNumbersBank(benchmark::State& state)
{
    std::vector<qint32> bank(kBatch + 2);
    for (int i = 0; i < kBatch + 2; ++i)
        bank[i] = i;
    for (auto _ : state) {
        // The bank is not refilled, so each shuffle starts from the order the last one left.
        ShuffleNumbers(bank);
        benchmark::DoNotOptimize(bank.data());
    }
}
BENCHMARK(BM_ShuffleNumbersBank);

static void BM_ShuffleArray(benchmark::State& state)
{
    std::vector<qint16> ids(kBatch);
    for (int i = 0; i < kBatch; ++i)
        ids[i] = qint16(i);
    for (auto _ : state) {
        ShuffleArray(ids);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_ShuffleArray);
