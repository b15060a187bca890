#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/Shuffle.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

using namespace tv;

namespace {

// Seeds the program's source and freezes clock reseeding so that every run is the same.
class RandomNumbersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rng().seed(20261213);
        rng().setClockReseedEnabled(false);
        processScratch() = ProcessScratch();
    }
    void TearDown() override
    {
        rng().setClockReseedEnabled(true);
        processScratch() = ProcessScratch();
    }

    // True when the program's source has made exactly `draws` draws since seed(s).
    static bool madeDraws(std::uint64_t s, int draws)
    {
        RandomSource reference(s);
        for (int i = 0; i < draws; ++i)
            reference.next();
        for (int i = 0; i < 3; ++i)
            if (reference.next() != rng().next())
                return false;
        return true;
    }
};

struct RangeCase {
    double minimum;
    double maximum;
    double lowestValue;
    double highestValue;
};

}  // namespace

TEST_F(RandomNumbersTest, GetRandomNumberStaysInRangeAndReachesBothEnds)
{
    // 1234 with a divided bound of 123.4 allows 124, still inside the range. At fifteen
    // figures a double steps by eighths: the top plus most of 1 rounds up to the next whole
    // number. A top of decimals is written five figures longer than 50: its bound divided by
    // up to 10^4 falls below 50, and undivided it reaches past 99.5555 to 100.
    const RangeCase cases[] = {{1, 9, 1, 9},
                               {10, 999, 10, 999},
                               {1, 100, 1, 100},
                               {5, 1000, 5, 1000},
                               {1, 1234, 1, 1234},
                               {-5, 500, -5, 500},
                               {999999999999999, 999999999999999, 999999999999999, 999999999999999},
                               {999999999999990, 999999999999999, 999999999999990, 999999999999999},
                               {50, 99.5555, 50, 99}};
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minimum << " to " << c.maximum);
        double lo = 1e300;
        double hi = -1e300;
        for (int i = 0; i < 30000; ++i) {
            const double v = GetRandomNumber(c.minimum, c.maximum, false);
            ASSERT_EQ(v, std::floor(v));
            ASSERT_GE(v, c.lowestValue);
            ASSERT_LE(v, c.highestValue);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lowestValue);
        EXPECT_EQ(hi, c.highestValue);
    }
}

TEST_F(RandomNumbersTest, GetRandomNumberSpreadsDigitLengths)
{
    // d = 2 (1 to 100): the bound is 10 one time in three, so about 0.4 of the values are
    // at most 10; d = 3 (5 to 1000): bounds 1000, 100 and 10 equally likely; d = 1: no
    // spread. Each expected share is the mixture of the uniform ranges.
    struct SpreadCase {
        double minimum, maximum, cut, expectedShare;
    };
    const SpreadCase cases[] = {
        {1, 100, 10, 1.0 / 3 + 2.0 / 3 * 10 / 100},
        {5, 1000, 10, 1.0 / 3 * 6 / 6 + 1.0 / 3 * 6 / 96 + 1.0 / 3 * 6 / 996},
        {10, 999, 99, 90.0 / 990},
    };
    for (const SpreadCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minimum << " to " << c.maximum);
        int under = 0;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i)
            under += GetRandomNumber(c.minimum, c.maximum, false) <= c.cut ? 1 : 0;
        EXPECT_NEAR(double(under) / draws, c.expectedShare, 0.015);
    }
}

TEST_F(RandomNumbersTest, UniqueDrawsAvoidTheListAndGiveUpAfterTwentyTries)
{
    // Two values and twenty tries: a repeat needs twenty repeating draws in a row.
    int repeats = 0;
    for (int batch = 0; batch < 10000; ++batch) {
        processScratch().lstReserved.clear();
        const double a = GetRandomNumber(1, 2, true);
        const double b = GetRandomNumber(1, 2, true);
        repeats += a == b ? 1 : 0;
    }
    EXPECT_EQ(repeats, 0);

    // A list that already holds every value: the 20th draw comes back, nothing is added,
    // and exactly twenty draws were made (one per try, as d is 0).
    processScratch().lstReserved = QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    rng().seed(7);
    const double v = GetRandomNumber(1, 9, true);
    EXPECT_TRUE(madeDraws(7, 20));
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 9);
    EXPECT_EQ(processScratch().lstReserved.size(), 9);

    // A fresh value is recorded as its plain text; the second list is independent.
    processScratch().lstReserved.clear();
    const double w = GetRandomNumber(100, 999, true);
    EXPECT_EQ(processScratch().lstReserved, QStringList{QString::number(w)});
    const double x = GetRandomNumber2(100, 999, true);
    EXPECT_EQ(processScratch().lstReserved2, QStringList{QString::number(x)});
    EXPECT_EQ(processScratch().lstReserved.size(), 1);
}

TEST_F(RandomNumbersTest, GetNumbersCoversBothEndsWithoutRepeats)
{
    struct ListCase {
        Bound minimum, maximum;
        qint16 n;
        double lowest, highest;
        double maxRepeatShare;  // batches holding a repeat
    };
    const ListCase cases[] = {
        {1, 10, 10, 1, 10, 0.05},       // the tenth value repeats about 1.5 per cent
        {1, 8, 8, 1, 8, 0.05},          // the item numbers in random order
        {"-5", "5", 5, -5, 5, 0.0},     // negative minimum: no spread
        {"10", "1000", 20, 10, 1000, 0.0},
        {1, 1000, 100, 1, 1000, 0.0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.minimum.text().toStdString() << " to "
                                        << c.maximum.text().toStdString());
        std::vector<qint32> values(c.n + 1);
        double lo = 1e300, hi = -1e300;
        int batchesWithRepeat = 0;
        const int batches = 10000 / c.n + 500;
        for (int b = 0; b < batches; ++b) {
            GetNumbers(c.minimum, c.maximum, values, c.n);
            std::set<qint32> seen;
            for (int q = 1; q <= c.n; ++q) {
                ASSERT_GE(values[q], c.lowest);
                ASSERT_LE(values[q], c.highest);
                lo = std::min<double>(lo, values[q]);
                hi = std::max<double>(hi, values[q]);
                seen.insert(values[q]);
            }
            batchesWithRepeat += int(seen.size()) < c.n ? 1 : 0;
            // The list holds the distinct values handed out, as texts.
            EXPECT_EQ(processScratch().lstReserved.size(), qsizetype(seen.size()));
        }
        EXPECT_EQ(lo, c.lowest);
        EXPECT_EQ(hi, c.highest);
        EXPECT_LE(double(batchesWithRepeat) / batches, c.maxRepeatShare);
    }
}

TEST_F(RandomNumbersTest, GetNumbersSpreadAndTryCount)
{
    // Texts 10 and 1000: j is 0 or 1 with equal chances, so about 0.55 of the values are
    // at most 100.
    std::vector<double> values(2);
    int under = 0;
    for (int i = 0; i < 10000; ++i) {
        GetNumbers("10", "1000", values, 1);
        under += values[1] <= 100 ? 1 : 0;
    }
    EXPECT_NEAR(under / 10000.0, 0.5 + 0.5 * 91 / 991, 0.015);

    // One possible value: the second index spends all forty tries (two draws each).
    std::vector<double> two(3);
    rng().seed(11);
    GetNumbers(5, 5, two, 2);
    EXPECT_TRUE(madeDraws(11, 2 + 40 * 2));
    EXPECT_EQ(two[1], 5);
    EXPECT_EQ(two[2], 5);
    EXPECT_EQ(processScratch().lstReserved, QStringList{"5"});
}

TEST_F(RandomNumbersTest, UniqueDrawsSeeEveryChangeMadeToTheListBetweenThem)
{
    // Between draws the list is changed in every way a caller can: an entry edited in place,
    // cleared and refilled to the same length, replaced, texts that are no numbers. Each
    // draw avoids exactly what the list holds at that moment.
    QStringList& list = processScratch().lstReserved;
    list = QStringList{"1"};
    EXPECT_EQ(GetRandomNumber(1, 2, true), 2);
    EXPECT_EQ(list, QStringList({"1", "2"}));
    list[1] = "x";
    EXPECT_EQ(GetRandomNumber(1, 2, true), 2);
    EXPECT_EQ(list, QStringList({"1", "x", "2"}));
    list.clear();
    list << "2" << "x" << "3";
    EXPECT_EQ(GetRandomNumber(1, 3, true), 1);
    list = QStringList{"2.0", "1.00"};
    EXPECT_EQ(GetRandomNumber(1, 3, true), 3);
    list.removeFirst();
    EXPECT_EQ(GetRandomNumber(1, 2, true), 2);
    EXPECT_EQ(list, QStringList({"1.00", "3", "2"}));
}

TEST_F(RandomNumbersTest, GetNumbersErrors)
{
    processScratch().lstReserved = QStringList{"old"};
    std::vector<qint16> small(4);
    GetNumbers(1, 9, small, 0);  // nothing drawn, but a fresh batch
    EXPECT_TRUE(processScratch().lstReserved.isEmpty());

    auto errorOf = [](auto&& call) {
        try {
            call();
        } catch (const VbError& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(errorOf([&] { GetNumbers(40000, 50000, small, 3); }), 6);  // beyond 16 bits
    EXPECT_EQ(errorOf([&] { GetNumbers(1, 9, small, 4); }), 9);          // index 4 missing
    EXPECT_EQ(errorOf([&] { GetNumbers("abc", "9", small, 3); }), 13);
}

// A range given high end first, its low box holding the longer number (32767 to 4): the
// digit-length spread narrows only a range whose maximum is the longer, so every draw stands
// between the two ends and a 16-bit operand holds it.
TEST_F(RandomNumbersTest, ARangeGivenHighEndFirstDrawsBetweenItsEnds)
{
    for (int i = 0; i < 2000; ++i) {
        const double v = GetRandomNumber(32767, 4, false);
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 32767);
    }
    const qint16 n = 20;
    std::vector<qint16> a(n + 1), b(n + 1);
    for (int batch = 0; batch < 100; ++batch) {
        ASSERT_NO_THROW(GetTwoNumbers(Bound("32767"), Bound("4"), Bound("32767"), Bound("9"), a, b, n, false, 0, false,
                                      false, 0, false));
        for (int q = 1; q <= n; ++q) {
            ASSERT_GE(a[q], 4);
            ASSERT_GE(b[q], 9);
        }
    }
}

TEST_F(RandomNumbersTest, GetTwoNumbersKeepsEveryLimit)
{
    struct PairCase {
        const char* name;
        Bound min1, max1, min2, max2;
        bool limitSum;
        qint16 sumLimit;
        bool below, limitDiff;
        qint16 diffLimit;
        bool basic;
    };
    const PairCase cases[] = {
        {"sum 10", 1, 9, 1, 9, true, 10, false, false, 0, false},
        {"sum 1", 1, 9, 1, 9, true, 1, false, false, 0, false},
        {"sum 0", 1, 9, 0, 9, true, 0, false, false, 0, false},
        {"second below first", 0, 12, 0, 12, false, 0, true, false, 0, false},
        {"difference 5", 1, 20, 0, 20, false, 0, true, true, 5, false},
        {"basic facts", 10, 18, 0, 18, false, 0, true, false, 0, true},
        {"plain", 2, 12, 2, 12, false, 0, false, false, 0, false},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const qint16 n = 20;
        std::vector<qint16> a(n + 1), b(n + 1);
        std::set<std::pair<int, int>> reachedFirst;
        for (int batch = 0; batch < 500; ++batch) {
            GetTwoNumbers(c.min1, c.max1, c.min2, c.max2, a, b, n, c.limitSum, c.sumLimit,
                          c.below, c.limitDiff, c.diffLimit, c.basic);
            std::set<std::pair<int, int>> pairs;
            for (int q = 1; q <= n; ++q) {
                ASSERT_GE(b[q], 0);
                if (c.limitSum) {
                    ASSERT_LE(a[q] + b[q], std::max<int>(c.sumLimit, 0));
                    if (c.sumLimit == 10 && a[q] == 9) {
                        ASSERT_LE(b[q], 1);
                    }
                } else {
                    ASSERT_GE(a[q], c.min1.value());
                    ASSERT_LE(a[q], c.max1.value());
                }
                if (c.below) {
                    ASSERT_TRUE(b[q] < a[q] || a[q] == c.min1.value());
                }
                if (c.limitDiff) {
                    ASSERT_LE(a[q] - b[q], c.diffLimit);
                }
                if (c.basic) {
                    ASSERT_LE(a[q] - b[q], 9);
                }
                pairs.insert({a[q], b[q]});
                reachedFirst.insert({a[q], 0});
                // Each pair is recorded in row q - 1.
                ASSERT_EQ(processScratch().fgGetTwoNums.value(q - 1, 0), a[q]);
                ASSERT_EQ(processScratch().fgGetTwoNums.value(q - 1, 1), b[q]);
            }
            if (std::string(c.name) == "plain") {
                ASSERT_EQ(int(pairs.size()), n);  // 121 pairs, 30 tries: no repeat
            }
        }
        if (std::string(c.name) == "plain") {
            EXPECT_TRUE(reachedFirst.count({2, 0}));
            EXPECT_TRUE(reachedFirst.count({12, 0}));
        }
    }
}

TEST_F(RandomNumbersTest, GetTwoNumbersBasicFactsRedrawsFromTheDifference)
{
    // A first operand of 15 with a difference above 9 gets a second operand from 6 to 9.
    std::map<int, int> seconds;
    std::vector<double> a(2), b(2);
    for (int i = 0; i < 4000; ++i) {
        GetTwoNumbers(15, 15, 0, 5, a, b, 1, false, 0, true, false, 0, true);
        ASSERT_EQ(a[1], 15);
        seconds[int(b[1])]++;
    }
    EXPECT_EQ(seconds.begin()->first, 6);
    EXPECT_EQ(seconds.rbegin()->first, 9);
    EXPECT_EQ(seconds.size(), 4u);
}

TEST_F(RandomNumbersTest, GetTwoNumbersBatchesAndTries)
{
    std::vector<qint32> a(3), b(3);
    processScratch().fgGetTwoNums.setText(0, 0, "7");
    GetTwoNumbers(1, 9, 1, 9, a, b, 0, false, 0, false, false, 0, false);
    EXPECT_EQ(processScratch().fgGetTwoNums.text(0, 0), "7");  // n = 0 changes nothing

    // One possible pair: the second question spends thirty tries of four draws, and the
    // repeated pair is still recorded.
    rng().seed(5);
    GetTwoNumbers(3, 3, 4, 4, a, b, 2, false, 0, false, false, 0, false);
    EXPECT_TRUE(madeDraws(5, 4 + 30 * 4));
    EXPECT_EQ(processScratch().fgGetTwoNums.rows(), 2);
    EXPECT_EQ(processScratch().fgGetTwoNums.value(1, 0), 3);
    EXPECT_EQ(processScratch().fgGetTwoNums.value(1, 1), 4);
}

TEST_F(RandomNumbersTest, GetUniqueFractionsAreProperAndDistinct)
{
    const std::vector<qint16> list = {2, 3, 4, 5, 6, 8, 10, 12};
    std::vector<qint16> num(16), den(16);
    std::set<int> dens;
    for (int batch = 0; batch < 700; ++batch) {
        GetUniqueFractions(list, num, den, qint16(list.size()), 15);
        std::set<std::pair<int, int>> seen;
        for (int q = 1; q <= 15; ++q) {
            ASSERT_NE(std::find(list.begin(), list.end(), den[q]), list.end());
            ASSERT_GE(num[q], 1);
            ASSERT_LE(num[q], den[q] - 1);
            seen.insert({num[q], den[q]});
            dens.insert(den[q]);
        }
        ASSERT_EQ(seen.size(), 15u);
    }
    EXPECT_EQ(dens.size(), list.size());

    // A single denominator 2: every question is 1/2; only the first is recorded, after
    // forty tries of two draws each for the others.
    const std::vector<qint32> two = {2};
    std::vector<qint32> n3(4), d3(4);
    rng().seed(3);
    GetUniqueFractions(two, n3, d3, 1, 3);
    EXPECT_TRUE(madeDraws(3, 2 + 40 * 2 * 2));
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(n3[q], 1);
        EXPECT_EQ(d3[q], 2);
    }
    const PairTable& grid = processScratch().fgGetTwoNums;
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(0, 0), "2");
    EXPECT_EQ(grid.text(0, 1), "1");
    EXPECT_EQ(grid.text(1, 0), "");
    EXPECT_EQ(grid.value(2, 1), 0);  // an empty cell reads as 0
}

TEST_F(RandomNumbersTest, GetRandomPlaceValueOnlyChecked)
{
    std::vector<qint16> onlyTwo = {0, 0, 1, 0, 0, 0, 0};
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(GetRandomPlaceValue(onlyTwo), 0.01);

    // True (-1) does not count as checked; two checked boxes both come up.
    std::vector<qint16> mixed = {0, 1, -1, 1, 0, 0, 0};
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i)
        seen.insert(GetRandomPlaceValue(mixed));
    EXPECT_EQ(seen, (std::set<double>{0.1, 0.001}));

    // Nothing checked: the factor 1 comes back instead of waiting forever.
    EXPECT_EQ(GetRandomPlaceValue(std::vector<qint16>(7, 0)), 1.0);
    EXPECT_EQ(GetRandomPlaceValue(std::vector<qint16>(7, -1)), 1.0);
    try {
        GetRandomPlaceValue(std::vector<qint16>(6, 1));
        ADD_FAILURE() << "six entries must not do";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number, 9);
    }
}

TEST_F(RandomNumbersTest, DrawCheckedIndexIsBounded)
{
    int calls = 0;
    // A box that never reads as checked while drawing still ends at the first checked one.
    auto flaky = [&calls](int i) { return i == 4 && ++calls == 1; };
    EXPECT_EQ(DrawCheckedIndex(1, 6, flaky, 1, 50), 4);
    EXPECT_EQ(DrawCheckedIndex(1, 6, [](int) { return false; }, 1), 1);
}

TEST_F(RandomNumbersTest, ShufflesArePermutations)
{
    // The answer bank: elements 0 and 6 stay, 1 to 5 come back in some order.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> bank = {99, 1, 2, 3, 4, 5, -7};
        processScratch().lstReserved = QStringList{"x"};
        ShuffleNumbers(bank);
        EXPECT_EQ(bank.front(), 99);
        EXPECT_EQ(bank.back(), -7);
        std::vector<int> middle(bank.begin() + 1, bank.end() - 1);
        orders.insert(middle);
        std::sort(middle.begin(), middle.end());
        ASSERT_EQ(middle, (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(processScratch().lstReserved.isEmpty());
    }
    EXPECT_EQ(orders.size(), 120u);  // every order of five comes up

    std::vector<qint16> ids = {10, 20, 30, 40};
    std::set<std::vector<qint16>> idOrders;
    for (int i = 0; i < 2000; ++i) {
        std::vector<qint16> v = ids;
        ShuffleArray(v);
        idOrders.insert(v);
        std::sort(v.begin(), v.end());
        ASSERT_EQ(v, ids);
    }
    EXPECT_EQ(idOrders.size(), 24u);

    std::vector<qint16> copy;
    CopyArray(ids, copy);
    EXPECT_EQ(copy, ids);
}
