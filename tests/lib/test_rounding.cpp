/*
 * Checks rounding, negation and clock arithmetic against tables of worked results. The rounding
 * rules differ mainly in where a half goes: to the even neighbour, or upward. Routines that fail
 * report through a replaceable error handler, which RoutineBoxes swaps for a recorder, so the
 * tests can examine both the returned value and the reported box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lib/ClockTime.h"
#include "lib/Rounding.h"
#include "lib/runtime/Conversions.h"
#include "test_runtime_support.h"

using namespace tv;

namespace {
// Records the error boxes of library routines.
class RoutineBoxes {
public:
    // The log is static and outlives a test, so it is emptied here; otherwise entries from an
    // earlier test would upset the counts.
    RoutineBoxes() { m_previous = setRoutineErrorHandler(&record); log().clear(); }
    // Puts the earlier handler back, so later tests do not report into this recorder.
    ~RoutineBoxes() { setRoutineErrorHandler(m_previous); }
    static std::vector<std::pair<QString, QString>>& log()
    {
        static std::vector<std::pair<QString, QString>> l;
        return l;
    }

private:
    static void record(const QString& title, const QString& text) { log().emplace_back(title, text); }
    RoutineErrorHandler m_previous = nullptr;
};
}  // namespace

TEST(Rounding, ToMultipleGoesHalfToEven)
{
    // Half to even applies to the quotient: 25/10 = 2.5 goes to 2, giving 20, and 35/10 = 3.5 goes
    // to 4, giving 40. A multiple of 0 gives 0, as does 1e308/1e-308, whose quotient overflows a
    // double.
    struct Case { double a, b, r; };
    for (const Case& c : {Case{25, 10, 20}, Case{35, 10, 40}, Case{15, 10, 20}, Case{27, 5, 25}, Case{7, 0, 0},
                          Case{-25, 10, -20}, Case{1e308, 1e-308, 0}}) {
        EXPECT_EQ(RoundToMultiple(c.a, c.b), c.r) << c.a << " " << c.b;
    }
    EXPECT_NEAR(RoundToMultiple(0.00283495, 0.0001), 0.0028, 1e-15);
    // Fraction-to-decimal answers: a half at the third decimal goes to the even digit.
    EXPECT_EQ(NumberText(RoundToMultiple(1.0 / 16, 0.001), NumberLocale::english()), QStringLiteral("0.062"));
    // 0.1875 is 187.5 thousandths and goes to the even 188, whereas 0.0625 is 62.5 thousandths and
    // goes down to 62.
    EXPECT_EQ(NumberText(RoundToMultiple(3.0 / 16, 0.001), NumberLocale::english()), QStringLiteral("0.188"));
    EXPECT_EQ(NumberText(RoundToMultiple(1.0 / 8, 0.001), NumberLocale::english()), QStringLiteral("0.125"));
    EXPECT_EQ(RoundToMultiple(1.0 / 32000, 0.0001), 0);
}

TEST(Rounding, HalfUpAtAChosenDigit)
{
    RoutineBoxes boxes;
    // ext is the result of RoundExt and mod that of RoundExtMod; they part at digit 0, where
    // RoundExtMod returns its input unchanged. Halves go towards positive infinity, so -2.5
    // becomes -2. Negative digits round left of the point: 1250 at -2 is 1300. The double nearest
    // 1.005 lies just below the half, yet 1.01 is expected, so the decimal value decides.
    struct Case { double v; int n; double ext, mod; };
    const Case cases[] = {
        {2.5, 0, 3, 2.5},        {-2.5, 0, -2, -2.5},   {2.675, 2, 2.68, 2.68}, {1234, -2, 1200, 1200},
        {1250, -2, 1300, 1300},  {2.4999, 0, 2, 2.4999}, {-2.675, 2, -2.67, -2.67}, {0.285, 2, 0.29, 0.29},
        {1.005, 2, 1.01, 1.01},  {12345.5, 0, 12346, 12345.5}, {99.95, 1, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundExt(c.v, c.n), c.ext) << c.v << " at " << c.n;
        EXPECT_EQ(RoundExtMod(c.v, c.n), c.mod) << c.v << " at " << c.n;
    }
    EXPECT_EQ(RoundExt(QStringLiteral("2.5"), 0), 3);
    EXPECT_TRUE(RoutineBoxes::log().empty());
}

TEST(Rounding, FailuresShowTheRoutinesBoxAndGiveZero)
{
    RoutineBoxes boxes;
    EXPECT_EQ(RoundExt(QStringLiteral("abc"), 0), 0);
    EXPECT_EQ(RoundExtMod(QStringLiteral("abc"), 0), 0);
    EXPECT_EQ(RoundBankers(1e300, 2), 0);
    // Stops the test before the indexed reads below if a box is absent; entries follow the order
    // of the three calls.
    ASSERT_EQ(RoutineBoxes::log().size(), 3u);
    EXPECT_EQ(RoutineBoxes::log()[0].first, QStringLiteral("RoundExt"));
    EXPECT_EQ(RoutineBoxes::log()[0].second, QStringLiteral("Error: 13. Type mismatch"));
    EXPECT_EQ(RoutineBoxes::log()[1].first, QStringLiteral("RoundExtMod"));
    EXPECT_EQ(RoutineBoxes::log()[2].first, QStringLiteral("RoundBankers"));
    EXPECT_EQ(RoutineBoxes::log()[2].second, QStringLiteral("Error: 6. Overflow"));
}

TEST(Rounding, BankersComparesTheExactRemainder)
{
    // Only an exact half goes to the even digit: 12.25 gives 12.2, but 12.251 gives 12.3. The half
    // is judged on the decimal value, so 2.675 counts as a tie and becomes 2.68 although its
    // double is slightly smaller.
    struct Case { double v; int n; double r; };
    const Case cases[] = {
        {2.5, 0, 2},       {3.5, 0, 4},        {-2.5, 0, -2},     {2.51, 0, 3},    {12.3456, 1, 12.3},
        {12.35, 1, 12.4},  {12.25, 1, 12.2},   {12.251, 1, 12.3}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {1250, -2, 1200},  {1350, -2, 1400},   {1251, -2, 1300},  {-3.5, 0, -4},   {7, 0, 7},
        {12344.5, 0, 12344}, {12345.5, 0, 12346}, {2.675, 2, 2.68},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundBankers(c.v, c.n), c.r) << c.v << " at " << c.n;
}

TEST(Rounding, LeadingPlaceAndNegation)
{
    struct Case { QVariant x; double r; };
    // Rounds to the place of the first digit, with a half going up for these positive inputs: 45
    // is 4.5 tens and gives 50. A carry may add a digit, as 950 gives 1000.
    const Case cases[] = {{3456, 3000}, {3500, 4000}, {7, 7},       {-3456, -3000}, {950, 1000},
                          {50, 50},     {45, 50},     {99999, 100000}, {QVariant(QStringLiteral("149")), 100}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundToLeadingPlace(c.x).toDouble(), c.r) << c.x.toString().toStdString();
    EXPECT_FALSE(RoundToLeadingPlace(QStringLiteral("abc")).isValid());

    EXPECT_EQ(NegateNumber(5).toDouble(), -5);
    EXPECT_EQ(NegateNumber2(-2.5).toDouble(), 2.5);
    EXPECT_EQ(NegateNumber(QStringLiteral("12.5")).toDouble(), -12.5);
    // Negative zero compares equal to 0, so the sign bit has to be tested directly.
    EXPECT_FALSE(std::signbit(NegateNumber(0).toDouble()));
    EXPECT_FALSE(NegateNumber(QStringLiteral("abc")).isValid());
    EXPECT_EQ(NegateNumber(QVariant::fromValue(Currency(3))).value<Currency>(), Currency(-3));
}

TEST(Rounding, ClockTimes)
{
    struct Case { int h, m, eh, em, addH, addM, subH, subM; };
    // Results are on a 12-hour dial where hour 0 shows as 12. 11:50 + 2:20 is 14:10, shown as
    // 2:10; 3:10 - 3:20 is ten minutes before 12, shown as 11:50. Spans may exceed a day's half:
    // 10:00 - 26:00 is -16 hours, shown as 8:00.
    const Case cases[] = {
        {11, 50, 2, 20, 2, 10, 9, 30},  {12, 0, 0, 0, 12, 0, 12, 0},   {3, 10, 3, 20, 6, 30, 11, 50},
        {2, 10, 3, 20, 5, 30, 10, 50},  {5, 30, 5, 30, 11, 0, 12, 0},  {12, 45, 6, 15, 7, 0, 6, 30},
        {1, 0, 12, 0, 1, 0, 1, 0},      {10, 0, 26, 0, 12, 0, 8, 0},
    };
    for (const Case& c : cases) {
        int h = 0, m = 0;
        // Both hours come before both minutes in the call, unlike the column order of the table.
        AddClockTimes(c.h, c.eh, c.m, c.em, h, m);
        EXPECT_EQ(h, c.addH) << c.h << ":" << c.m << " + " << c.eh << ":" << c.em;
        EXPECT_EQ(m, c.addM) << c.h << ":" << c.m << " + " << c.eh << ":" << c.em;
        SubtractClockTimes(c.h, c.eh, c.m, c.em, h, m);
        EXPECT_EQ(h, c.subH) << c.h << ":" << c.m << " - " << c.eh << ":" << c.em;
        EXPECT_EQ(m, c.subM) << c.h << ":" << c.m << " - " << c.eh << ":" << c.em;
    }
}
