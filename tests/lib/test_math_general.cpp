/*
 * Checks drawing, number theory, Roman numerals, rounding, wind chill, random integers and exact
 * roots against worked answers, and where possible against the standard library or an inverse
 * routine. Drawing goes through a callback that collects lines instead of painting them. GetLCM
 * and ScalePercent report trouble by returning 0 and calling an error handler, which the fixture
 * replaces with one that writes to a shared list; ExactRoot throws a VbError instead. That list
 * starts empty for each test, so a test can compare it whole.
 */
#include "lib/MathGeneral.h"
#include "lib/runtime/Random.h"
#include "lib/runtime/VbError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace tv;

namespace {

// One call of the drawing callback, its fields in the order of the callback's arguments.
struct Line {
    double x1, y1, x2, y2;
    qint32 colour;
};

// A global, because the handler is a plain function and has no object to write to.
QStringList g_boxes;
// Title and text are joined with a bar, as in "GetLCM|Error: 6. Overflow", so one comparison
// checks both.
void recordBox(const QString& title, const QString& text) { g_boxes << title + QLatin1Char('|') + text; }

// Records the error boxes the routines show instead of showing them.
class MathGeneralTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_boxes.clear();
        // Setting a handler returns the one it replaces, which is kept for TearDown to put back.
        m_previous = setRoutineErrorHandler(&recordBox);
    }
    // Runs even after a failed ASSERT, so the recording handler does not stay on for later tests.
    void TearDown() override { setRoutineErrorHandler(m_previous); }
    RoutineErrorHandler m_previous = nullptr;
};

}  // namespace

TEST_F(MathGeneralTest, DrawLineAtAnglePointsDownAtZeroAndRightAtNinety)
{
    std::vector<Line> lines;
    // The callback holds a reference to the list, which must therefore outlive it.
    const LineSurface surface = [&lines](double x1, double y1, double x2, double y2, qint32 c) {
        lines.push_back({x1, y1, x2, y2, c});
    };
    struct Case {
        double angle, x2, y2;
    };
    // The end point is x + length * sin(angle), y + length * cos(angle), with y growing downwards.
    // At 90 degrees, 5 + 10 * 1 gives x 15 and 5 + 10 * 0 gives y 5.
    const Case cases[] = {{0, 5, 15}, {90, 15, 5}, {180, 5, -5}, {270, -5, 5}, {45, 5 + 10 * std::sqrt(0.5), 5 + 10 * std::sqrt(0.5)}};
    for (const Case& c : cases) {
        lines.clear();
        DrawLineAtAngle(surface, 5, 5, c.angle, 10);
        // An ASSERT, since the lines below would read past the end of an empty list.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x1, 5);
        EXPECT_EQ(lines[0].y1, 5);
        EXPECT_NEAR(lines[0].x2, c.x2, 1e-9) << c.angle;
        EXPECT_NEAR(lines[0].y2, c.y2, 1e-9) << c.angle;
        // No colour was passed, so this is the default.
        EXPECT_EQ(lines[0].colour, 0);
    }
}

TEST_F(MathGeneralTest, DrawTriangleIsEquilateralAroundItsCentre)
{
    std::vector<Line> lines;
    DrawTriangle([&lines](double x1, double y1, double x2, double y2, qint32 c) { lines.push_back({x1, y1, x2, y2, c}); },
                 100, 100, 0, 60);
    ASSERT_EQ(lines.size(), 3u);
    for (const Line& l : lines) {
        // Corners are rounded to whole units, so each end may be off by 0.5 in x and in y.
        // Together that can change a side by about 1.41, just inside the tolerance.
        EXPECT_NEAR(std::hypot(l.x2 - l.x1, l.y2 - l.y1), 60, 1.5);
        EXPECT_EQ(l.x1, std::round(l.x1));
        // The position of l comes from its address, so l must be a reference into the list. The
        // modulo takes the last line back to the first: (2 + 1) % 3 is 0.
        EXPECT_EQ(l.x2, lines[(&l - lines.data() + 1) % 3].x1);  // a closed path
    }
    // 60 / sqrt(3) is 34.64, which rounds to 35.
    EXPECT_EQ(lines[0].x1, 100 - 35);  // vertex 0 at 180 degrees, radius 60 / sqrt(3)
}

TEST_F(MathGeneralTest, NumberTheory)
{
    EXPECT_EQ(GetGCF(12, 18), 6);
    EXPECT_EQ(GetGCF(-12, 18), 6);
    // A zero on either side gives the other number, with no message.
    EXPECT_EQ(GetGCF(0, 7), 7);
    EXPECT_EQ(GetGCF(12, 0), 12);
    EXPECT_EQ(GetGCF(-12, 0), 12);
    EXPECT_EQ(GetGCF(0, 0), 0);
    for (int a = 0; a < 200; a += 3)
        for (int b = 0; b < 200; b += 7)
            ASSERT_EQ(GetGCF(a, b), std::gcd(a, b));
    // The lowest common multiple is exact past any count of multiples: 46 and 58 give 1334.
    EXPECT_EQ(GetLCM(4, 6), 12);
    EXPECT_EQ(GetLCM(46, 58), 1334);
    EXPECT_EQ(GetLCM(-4, 6), 12);
    EXPECT_EQ(GetLCM(0, 7), 0);
    EXPECT_EQ(GetLCM(7, 0), 0);
    // Neighbouring numbers share no divisor above 1, so their lowest common multiple is their
    // product.
    EXPECT_EQ(GetLCM(9999, 9998), 9999LL * 9998);
    for (qint64 a = 1; a < 300; a += 7)
        for (qint64 b = 1; b < 300; b += 11)
            ASSERT_EQ(GetLCM(a, b), std::lcm(a, b));
    // Nothing so far may have shown a box, zero operands included, so the entry found below can
    // come only from the next call.
    EXPECT_TRUE(g_boxes.isEmpty());
    // The result would be 12 * 10^18, beyond the 64-bit limit of about 9.22 * 10^18. The 0
    // returned is also the proper answer for a zero operand, so only the box tells the two apart.
    EXPECT_EQ(GetLCM(4000000000000000000LL, 3), 0);
    EXPECT_EQ(g_boxes, QStringList{"GetLCM|Error: 6. Overflow"});

    struct PrimeCase {
        qint32 n;
        bool prime;
        std::vector<qint32> factors;
    };
    // A composite's list opens with 0, followed by its primes in rising order: 12 gives 0, 2, 2,
    // 3. Other numbers give just themselves. The last two cases press on the 32-bit limit: 46337
    // squared is 2,147,117,569, and 46341 squared no longer fits, which matters to any search that
    // squares its divisor.
    const PrimeCase cases[] = {
        {0, false, {0}},      {1, false, {1}},         {2, true, {2}},       {3, true, {3}},
        {9, false, {0, 3, 3}}, {12, false, {0, 2, 2, 3}}, {14, false, {0, 2, 7}}, {7, true, {7}},
        {-7, true, {-7}},     {97, true, {97}},        {360, false, {0, 2, 2, 2, 3, 3, 5}},
        {999983, true, {999983}},     {999999, false, {0, 3, 3, 3, 7, 11, 13, 37}},
        {2147483647, true, {2147483647}}, {2147117569, false, {0, 46337, 46337}},
    };
    for (const PrimeCase& c : cases) {
        EXPECT_EQ(IsNumberPrime(c.n), c.prime) << c.n;
        // Filled beforehand to show that PrimeFactors replaces old contents and does not append to
        // them.
        std::vector<qint32> f = {123, 456};
        PrimeFactors(c.n, f);
        EXPECT_EQ(f, c.factors) << c.n;
    }
    // The factor list agrees with the prime test on every number up to 2000.
    for (qint32 n = 2; n <= 2000; ++n) {
        std::vector<qint32> f;
        PrimeFactors(n, f);
        ASSERT_EQ(IsNumberPrime(n), f.size() == 1) << n;
        // The leading 0 of a composite is skipped, or the product would be 0. A prime's list has
        // no such entry and is multiplied from its start.
        const qint64 product = std::accumulate(f.begin() + (f.size() > 1 ? 1 : 0), f.end(), qint64(1),
                                               std::multiplies<qint64>());
        ASSERT_EQ(product, n);
    }
}

TEST_F(MathGeneralTest, RomanNumerals)
{
    struct Case {
        qint32 n;
        const char* roman;
    };
    // Read in both directions: 0 and the empty text stand for each other, and 4000 is written with
    // four Ms.
    const Case cases[] = {{1994, "MCMXCIV"}, {3888, "MMMDCCCLXXXVIII"}, {4000, "MMMM"}, {0, ""},
                          {4, "IV"}, {9, "IX"}, {40, "XL"}, {90, "XC"}, {400, "CD"}, {900, "CM"}, {14, "XIV"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IntegerToRoman(c.n), QString::fromLatin1(c.roman));
        EXPECT_EQ(RomanToInteger(QString::fromLatin1(c.roman)), c.n) << c.roman;
    }
    // Lower case must read the same as upper case.
    for (qint32 n = 1; n < 4000; ++n)
        ASSERT_EQ(RomanToInteger(IntegerToRoman(n).toLower()), n) << n;

    // -1 marks a refused text. Each of these adds up to a number that is written otherwise: IXI
    // comes to 10, which is X, and IC to 99, which is XCIX.
    const std::pair<const char*, qint32> reads[] = {{"mcmxciv", 1994}, {"IIII", -1}, {"IC", -1}, {"XIX", 19},
                                                    {"VV", -1},       {"VX", -1},   {"XCX", -1}, {"IXI", -1}};
    for (const auto& [text, value] : reads)
        EXPECT_EQ(RomanToInteger(QString::fromLatin1(text)), value) << text;
    // The argument is a position among the seven numerals, not a letter; 0 is before the first and
    // gives 0.
    EXPECT_EQ(RomanDigitValue(7), 1000);
    EXPECT_EQ(RomanDigitValue(0), 0);
}

TEST_F(MathGeneralTest, RoundingAndDecimals)
{
    // Only an exact half goes down, and down means towards the lower number: 2.5 gives 2, 2.51
    // gives 3 and -2.5 gives -3.
    EXPECT_EQ(RoundDown(2.5, 0), 2);
    EXPECT_EQ(RoundDown(2.51, 0), 3);
    EXPECT_EQ(RoundDown(-2.5, 0), -3);
    EXPECT_DOUBLE_EQ(RoundDown(1.235, 2), 1.23);
    // Plain doubles give 0.19999999999999998 here, so exact equality shows that Subtract removes
    // the error.
    EXPECT_EQ(Subtract(0.3, 0.1), 0.2);
    EXPECT_EQ(ScalePercent(1, 3), 33);
    // A zero divisor gives 0 and one box. The whole list is compared next, so the calls above must
    // have added none.
    EXPECT_EQ(ScalePercent(1, 0), 0);
    EXPECT_EQ(g_boxes, QStringList{"ScalePercent|Error: 11. Division by zero"});

    EXPECT_EQ(GetDecimalPart(1.25), 0.25);
    EXPECT_EQ(GetDecimalPart(-1.25), 0.25);
    EXPECT_EQ(GetDecimalPart(7), 0);
    // With 0 places the value comes back unrounded, not as a whole number.
    EXPECT_EQ(RoundToDecimalPlaces(2.675, 0), 2.675);
    // 0.125 is exact in binary and so a true half, yet it does not go up to 0.13.
    EXPECT_EQ(RoundToDecimalPlaces(0.125, 2), 0.12);
    // The second argument is not the count of decimals kept: 2 leaves four and 0 leaves ten.
    // Digits are cut, not rounded, or this would end in 3.1416.
    EXPECT_EQ(TruncateDecimalText(3.14159265, 2), "3.1415");
    EXPECT_EQ(TruncateDecimalText(3.14159265358979, 0), "3.1415926535");
    EXPECT_EQ(TruncateDecimalText(12, 2), "12");
    // The degree comes first. 12 is 2 squared times 3, so 2 moves out of the root; when nothing
    // can move out, the factor 1 is still written.
    EXPECT_EQ(SimplifyRootText(2, 12), "2 * 3^(1/2)");
    EXPECT_EQ(SimplifyRootText(3, 54), "3 * 2^(1/3)");
    EXPECT_EQ(SimplifyRootText(2, 7), "1 * 7^(1/2)");
    EXPECT_NEAR(DegToRad(180), 3.14159265358979, 1e-15);
    EXPECT_NEAR(RadToDeg(kPi15 / 2), 90, 1e-12);
    EXPECT_EQ(ColonPrefixToWords("1:30"), 0);
}

TEST_F(MathGeneralTest, MinimumMaximumAndWindChill)
{
    // An invalid QVariant counts as missing: the other argument wins, and only when none is left
    // is the result invalid too.
    EXPECT_EQ(MaxOfTwo(QVariant(), 5), QVariant(5));
    EXPECT_EQ(MinOfTwo(3, QVariant()), QVariant(3));
    EXPECT_FALSE(MaxOfTwo(QVariant(), QVariant()).isValid());
    EXPECT_EQ(MaxOfTwo(2, 9.5), QVariant(9.5));
    EXPECT_EQ(MinOfTwo(2, 9.5), QVariant(2));
    // Of equal values the later argument comes back.
    EXPECT_EQ(MaxOfTwo(2, 2.0).typeId(), QMetaType::Double);
    EXPECT_EQ(MaxOfThree(4, QVariant(), 1), QVariant(4));
    EXPECT_EQ(MinOfThree(4, 8, -1), QVariant(-1));
    EXPECT_FALSE(MinOfThree(QVariant(), QVariant(), QVariant()).isValid());

    // At a wind speed of 3 the temperature comes back unchanged, in both units.
    EXPECT_EQ(ComputeWindChillMetric(0, 3), 0);
    // -43 is the temperature less 33, that is -10 - 33.
    EXPECT_NEAR(ComputeWindChillMetric(-10, 20), 33 + (-43) * 0.045 * (10.45 + 5.27 * std::sqrt(20.0) - 0.28 * 20), 1e-9);
    EXPECT_EQ(ComputeWindChillEnglish(20, 3), 20);
    // 91.4 is 33 degrees Celsius in Fahrenheit, and 2.5 is a quarter of the wind speed of 10.
    EXPECT_NEAR(ComputeWindChillEnglish(20, 10), 91.4 + (20 - 91.4) * 0.0817 * (3.71 * std::sqrt(10.0) + 5.81 - 2.5), 1e-9);
}

TEST_F(MathGeneralTest, GetRandomIntCoversItsRange)
{
    // A fixed seed with clock reseeding off makes each run draw the same numbers, so the check on
    // both ends cannot fail by chance.
    rng().seed(99);
    rng().setClockReseedEnabled(false);
    // Starting values outside the range on the wrong side, so the first draw replaces both.
    int lo = 100, hi = -100;
    for (int i = 0; i < 10000; ++i) {
        const qint32 v = GetRandomInt(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 4);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The generator is shared, so reseeding is turned on again for whatever draws next.
    rng().setClockReseedEnabled(true);
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 4);
}

// Roots to a chosen number of decimals, half up, every digit exact; the expected digits
// were worked out apart to eighty places.
TEST_F(MathGeneralTest, ExactRootsToTheirLastDigit)
{
    // Trailing zeros are dropped, so a root that rounds to a whole number shows no decimals. One
    // below 87481 cubed rounds up to 87481 at ten decimals, and only the eleventh shows the
    // difference.
    const struct {
        qint64 x;
        int degree, decimals;
        const char* root;
    } cases[] = {
        {2, 2, 10, "1.4142135624"},
        {2, 2, 15, "1.414213562373095"},
        {10, 3, 6, "2.154435"},
        {0, 3, 4, "0"},
        {1, 6, 0, "1"},
        {669485563505641, 3, 10, "87481"},           // 87481 cubed
        {669485563505640, 3, 10, "87481"},           // 87480.99999999995644...
        {669485563505640, 3, 11, "87480.99999999996"},
        {669485563505642, 3, 10, "87481"},           // 87481.00000000004355...
        {999999999999999, 2, 7, "31622776.6016838"},
        {999999999999999, 5, 15, "999.9999999999998"},
        {999999999999999, 6, 10, "316.2277660168"},
        {123456789012345, 5, 3, "658.117"},
        {9007199254740992, 2, 15, "94906265.624251552889106"},
        {9007199254740992, 6, 15, "456.140143687853724"},
    };
    // Compared as text, since a double could not hold digits such as 94906265.624251552889106.
    for (const auto& c : cases)
        EXPECT_EQ(ExactRoot(c.x, c.degree, c.decimals).toString(), QString::fromLatin1(c.root))
            << c.x << " root " << c.degree << " to " << c.decimals;
    // Each case breaks one limit: x from 0 to 2^53, degree from 2 to 6, decimals from 0 to 15.
    // 2^53 + 1 is the first whole number a double cannot hold.
    for (const auto& [x, degree, decimals] : {std::tuple{-1LL, 2, 0}, {4LL, 7, 0}, {4LL, 1, 0}, {4LL, 2, 16},
                                              {(1LL << 53) + 1, 2, 0}}) {
        try {
            ExactRoot(x, degree, decimals);
            ADD_FAILURE() << x << " root " << degree << " to " << decimals << " gave no error";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number, vbErrInvalidCall);
        }
    }
}

// Whole roots are exact at the powers themselves and one below them, where a root in doubles
// falls short (the cube root of 1,000 as 9.999...) or overshoots (the fifth root of
// 999,999,999,999,999 as 1,000).
TEST_F(MathGeneralTest, WholeRootsAtThePowersAndBelowThem)
{
    // WholeRoot cuts and never rounds up: 669485563505640 gives 87480 here, though ExactRoot gives
    // 87481 for it at ten decimals.
    const struct {
        qint64 x;
        int degree;
        qint64 root;
    } cases[] = {
        {0, 2, 0},     {1, 6, 1},     {63, 3, 3},    {64, 3, 4},         {999, 3, 9},
        {1000, 3, 10}, {99, 2, 9},    {100, 2, 10},  {999999, 3, 99},    {1000000, 3, 100},
        {1000000, 6, 10}, {999999999999999, 5, 999}, {999999999999999, 3, 99999},
        {669485563505641, 3, 87481}, {669485563505640, 3, 87480}, {kLargestExactRoot, 2, 94906265},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeRoot(c.x, c.degree), c.root) << c.x << " root " << c.degree;
}
