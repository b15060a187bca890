/*
 * Checks the exact number layer: digit forms of doubles, Decimal, Currency and the conversions
 * between them. Expected values come from worked tables or from an independent calculation, such
 * as printf or 128-bit integers, run over many seeded draws. Decimal results are mostly compared
 * as text, which also pins down how they are written. Failures are compared by error number: 6 for
 * overflow, 11 for division by zero and 13 for a type mismatch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "lib/runtime/Conversions.h"
#include "lib/runtime/DigitForm.h"
#include "lib/runtime/Random.h"
#include "test_runtime_support.h"

using namespace tv;
using tv::testing::errorOf;

namespace {
// Dereferences the optional unchecked, so the text must be well formed. A number beyond the range
// raises error 6 instead of giving an empty optional.
Decimal dec(const char* text) { return *Decimal::fromString(QString::fromLatin1(text)); }
QString str(const Decimal& d) { return d.toString(); }
}  // namespace

// The digits of a double are those printf rounds it to, at every precision the runtime
// asks for: random bit patterns of every magnitude, short decimals, and exact halves.
TEST(RuntimeDigits, DoublesRoundAsPrintfRoundsThem)
{
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 bits(20261215);
    std::vector<double> values{0.5, 2.5, 0.125, 1e21, 1e-7, 123456789012345678.0, 0.1 + 0.2, 2.675, 1.0 / 3,
                               std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t b = bits();
        double x;
        // Copying the bytes reinterprets the random bits as a double without breaking the aliasing
        // rules.
        std::memcpy(&x, &b, sizeof x);
        // Infinities and NaN have no digits to compare.
        if (std::isfinite(x))
            values.push_back(x);
        // Adds a whole number from -1000000 to 1000000 divided by a power of ten up to 10^8,
        // giving short decimals that raw bit patterns hardly ever produce.
        values.push_back(static_cast<double>(static_cast<std::int64_t>(b % 2000001) - 1000000) / std::pow(10.0, k % 9));
    }
    for (double x : values) {
        for (int significant : {1, 7, 15, 17}) {
            char buf[64];
            // %e writes one digit before the point, so the precision is one less than the number
            // of significant digits.
            std::snprintf(buf, sizeof buf, "%.*e", significant - 1, x);
            // The printf text goes through fromText so that both sides have the same form; this
            // check therefore also relies on the text reader.
            const DigitForm expected = DigitForm::fromText(QString::fromLatin1(buf));
            const DigitForm got = DigitForm::fromDouble(x, significant);
            ASSERT_EQ(got.negative, expected.negative) << buf;
            ASSERT_EQ(got.digits, expected.digits) << buf;
            ASSERT_EQ(got.point, expected.point) << buf;
        }
    }
}

// Number text takes a short way for whole numbers: it writes what the digit form writes.
TEST(RuntimeDigits, WholeNumbersWriteTheirDigits)
{
    std::mt19937_64 bits(1215);
    // The edges lie around fifteen digits: 999999999999999 fits, while 4503599627370496 has
    // sixteen and must be rounded. Negative zero and fractions are included as well.
    std::vector<double> values{0.0, -0.0, 1, -1, 999999999999999.0, -999999999999999.0, 1e15, -1e15, 1e16,
                               123456789012345.5, 0.5, -2.5, 1e-300, 4503599627370496.0};
    for (int k = 0; k < 20000; ++k) {
        const double whole = static_cast<double>(static_cast<std::int64_t>(bits() % 2000000000000001ULL) - 1000000000000000LL);
        // One draw in four is divided by 1 and stays whole; the others are divided by 10, 100 or
        // 1000 and may have a fraction.
        values.push_back(whole / std::pow(10.0, k % 4));
    }
    for (const NumberLocale& loc : {NumberLocale::english(), NumberLocale::german()}) {
        for (double x : values)
            ASSERT_EQ(NumberText(x, loc), DigitForm::fromDouble(x, 15).plainText(15, loc.decimalSeparator)) << x;
    }
}

TEST(RuntimeDigits, ReadsPlainNumberText)
{
    // The value is 0.digits times ten to the power of point: -12.5 is 0.125 * 10^2, and 0.00120 is
    // 0.12 * 10^-2. Outer zeros are dropped, so zero has no digits and point 0. Trailing
    // characters and an exponent without digits are ignored.
    struct Case { const char* text; bool negative; const char* digits; int point; };
    const Case cases[] = {{"-12.5", true, "125", 2},   {"1.5E-20", false, "15", -19}, {"1e+05", false, "1", 6},
                          {"2.5e3x", false, "25", 4},  {"0.00120", false, "12", -2},  {"7E", false, "7", 1},
                          {"+3e-0", false, "3", 1},    {"0", false, "", 0}};
    for (const Case& c : cases) {
        const DigitForm f = DigitForm::fromText(QString::fromLatin1(c.text));
        EXPECT_EQ(f.negative, c.negative) << c.text;
        EXPECT_EQ(f.digits, c.digits) << c.text;
        EXPECT_EQ(f.point, c.point) << c.text;
    }
}

TEST(RuntimeDecimal, DoublesKeepFifteenSignificantDigits)
{
    struct Case { double x; const char* text; };
    // Rounding to fifteen digits removes binary noise: 0.1 * 3 is 0.30000000000000004 as a double
    // and becomes 0.3. 1e-30 is below the 28 decimals available and becomes 0.
    const Case cases[] = {
        {2.675, "2.675"},   {0.1 * 3, "0.3"},     {2.675 * 100 + 0.5, "268"}, {-1e-5, "-0.00001"},
        {1.0 / 3, "0.333333333333333"}, {123456789012345678.0, "123456789012346000"}, {1e-30, "0"},
        {0, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(Decimal::fromDouble(c.x)), QString::fromLatin1(c.text)) << c.text;
    // The largest Decimal is about 7.9e28, so 1e29 does not fit.
    EXPECT_EQ(errorOf([] { Decimal::fromDouble(1e29); }), 6);
    EXPECT_EQ(errorOf([] { Decimal::fromDouble(std::numeric_limits<double>::infinity()); }), 6);
    EXPECT_EQ(dec("0.1").toDouble(), 0.1);
    // Conversion to an integer drops the fraction, so the result moves towards zero and not down
    // to -12346.
    EXPECT_EQ(dec("-12345.5").toInt64(), -12345);
}

TEST(RuntimeDecimal, ReadsPlainTextOnly)
{
    struct Case { const char* text; const char* value; };
    // The longest whole number is 2^96 - 1, the largest value. The last case is 1.5 units of the
    // 28th decimal, a tie that goes to the even 2. Negative zero loses its sign.
    const Case ok[] = {{"1.50", "1.5"}, {"-0.000", "0"}, {"+7", "7"}, {".5", "0.5"}, {"1e-3", "0.001"},
                       {"12.5E2", "1250"}, {"79228162514264337593543950335", "79228162514264337593543950335"},
                       {"0.00000000000000000000000000015", "0.0000000000000000000000000002"}};
    for (const Case& c : ok)
        EXPECT_EQ(str(dec(c.text)), QString::fromLatin1(c.value)) << c.text;
    for (const char* bad : {"", "-", ".", "1.2.3", "1e", "abc", "1,5", " 1"})
        EXPECT_FALSE(Decimal::fromString(QString::fromLatin1(bad)).has_value()) << bad;
    // One above the largest value raises an error, whereas malformed text gives an empty optional.
    EXPECT_EQ(errorOf([] { dec("79228162514264337593543950336"); }), 6);
}

TEST(RuntimeDecimal, ArithmeticIsExactOrRoundsHalfEvenAtTwentyEightDecimals)
{
    EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
    EXPECT_EQ(str(dec("1") / dec("3")), QStringLiteral("0.3333333333333333333333333333"));
    EXPECT_EQ(str(dec("2") / dec("3")), QStringLiteral("0.6666666666666666666666666667"));
    // The quotient was already rounded, so multiplying back does not restore 1.
    EXPECT_EQ(str(dec("1") / dec("3") * dec("3")), QStringLiteral("0.9999999999999999999999999999"));
    EXPECT_EQ(str(dec("7") / dec("0.25")), QStringLiteral("28"));
    // 5e28 still fits below the maximum of about 7.9e28; the 1e29 quotient further down does not.
    EXPECT_EQ(str(dec("5E27") / dec("0.1")), QStringLiteral("50000000000000000000000000000"));
    EXPECT_EQ(str(dec("12345678901234.5678") * dec("1000000")), QStringLiteral("12345678901234567800"));
    // The exact square is 1 + 2e-28 + 1e-56, and the last term falls beyond the 28th decimal.
    EXPECT_EQ(str(dec("1.0000000000000000000000000001") * dec("1.0000000000000000000000000001")),
              QStringLiteral("1.0000000000000000000000000002"));
    EXPECT_EQ(str(dec("-2.5") - dec("0.75")), QStringLiteral("-3.25"));
    EXPECT_EQ(str(dec("0.3") - dec("0.3")), QStringLiteral("0"));
    EXPECT_EQ(errorOf([] { Decimal::maxValue() + Decimal(1); }), 6);
    EXPECT_EQ(errorOf([] { Decimal::maxValue() * dec("1.5"); }), 6);
    EXPECT_EQ(errorOf([] { dec("1E28") / dec("0.1"); }), 6);
    EXPECT_EQ(errorOf([] { dec("1") / Decimal(); }), 11);
    EXPECT_LT(dec("-0.5"), dec("0.25"));
    // Equality goes by value, so a trailing zero makes no difference.
    EXPECT_EQ(dec("1.10"), dec("1.1"));
    EXPECT_GT(dec("100"), dec("99.9999999999999999999999"));
}

TEST(RuntimeDecimal, WholePartsAndRounding)
{
    // n applies to the last two columns alone; floor and trunc always go to a whole number. For
    // -2.5 floor gives -3 and trunc -2. For 9.995 at two places, both roundings carry through to
    // 10.
    struct Case { const char* x; int n; const char* floor; const char* trunc; const char* even; const char* away; };
    const Case cases[] = {
        {"-2.5", 0, "-3", "-2", "-2", "-3"},       {"2.5", 0, "2", "2", "2", "3"},
        {"3.5", 0, "3", "3", "4", "4"},            {"12.25", 1, "12", "12", "12.2", "12.3"},
        {"12.251", 1, "12", "12", "12.3", "12.3"}, {"1250", -2, "1250", "1250", "1200", "1300"},
        {"-7", 0, "-7", "-7", "-7", "-7"},         {"9.995", 2, "9", "9", "10", "10"},
    };
    for (const Case& c : cases) {
        const Decimal d = dec(c.x);
        EXPECT_EQ(str(d.floor()), QString::fromLatin1(c.floor)) << c.x;
        EXPECT_EQ(str(d.truncate()), QString::fromLatin1(c.trunc)) << c.x;
        EXPECT_EQ(str(d.roundHalfEven(c.n)), QString::fromLatin1(c.even)) << c.x;
        EXPECT_EQ(str(d.roundHalfAwayFromZero(c.n)), QString::fromLatin1(c.away)) << c.x;
    }
}

TEST(RuntimeCurrency, FourDecimalFixedPoint)
{
    // raw() counts ten-thousandths. 2.67505 is 26750.5 of them and goes to the even 26750; 2.67515
    // is 26751.5 and goes to 26752.
    EXPECT_EQ(Currency::fromDouble(2.67505).raw(), 26750);
    EXPECT_EQ(Currency::fromDouble(2.67515).raw(), 26752);
    EXPECT_EQ(Currency::fromDouble(0.1) + Currency::fromDouble(0.2), Currency::fromDouble(0.3));
    EXPECT_EQ((Currency::fromDouble(1.2345) * Currency(2)).toString(), QStringLiteral("2.469"));
    EXPECT_EQ((Currency(1) / Currency(3)).toString(), QStringLiteral("0.3333"));
    EXPECT_EQ((Currency(2) / Currency(3)).toString(), QStringLiteral("0.6667"));
    EXPECT_EQ((Currency(-2) / Currency(3)).toString(), QStringLiteral("-0.6667"));
    EXPECT_EQ(Currency::fromDouble(-2.5).floor(), Currency(-3));
    EXPECT_EQ(Currency::fromDouble(-2.5).truncate(), Currency(-2));
    EXPECT_EQ(Currency::fromRaw(INT64_MAX).toString(), QStringLiteral("922337203685477.5807"));
    // 1e15 would need a raw value of 1e19, past the 64-bit limit of about 9.22e18.
    EXPECT_EQ(errorOf([] { Currency::fromDouble(1e15); }), 6);
    EXPECT_EQ(errorOf([] { Currency::fromRaw(INT64_MAX) + Currency::fromRaw(1); }), 6);
    // The lowest 64-bit integer has no positive counterpart, so negating it overflows.
    EXPECT_EQ(errorOf([] { -Currency::fromRaw(INT64_MIN); }), 6);
    EXPECT_EQ(errorOf([] { Currency(1) / Currency(); }), 11);
    EXPECT_EQ(Currency::fromDouble(12.5).toDouble(), 12.5);
}

TEST(RuntimeCurrency, ExactReadingOfValues)
{
    const NumberLocale us = NumberLocale::english();
    // Unlike Decimal::fromString, CDec takes a locale and accepts its currency sign and digit
    // grouping.
    EXPECT_EQ(str(CDec(QStringLiteral("$1,234.565"), us)), QStringLiteral("1234.565"));
    // A float must be read at its own precision; widened to double first, 0.1f would show as
    // 0.100000001490116.
    EXPECT_EQ(str(CDec(QVariant(0.1f), us)), QStringLiteral("0.1"));
    EXPECT_EQ(str(CDec(QVariant(2.675), us)), QStringLiteral("2.675"));
    // True converts to -1, not 1.
    EXPECT_EQ(str(CDec(QVariant(true), us)), QStringLiteral("-1"));
    EXPECT_EQ(errorOf([&] { CDec(QStringLiteral("x"), us); }), 13);
    EXPECT_EQ(CCur(QStringLiteral("1,5"), NumberLocale::german()).raw(), 15000);
    EXPECT_EQ(CStr(QVariant::fromValue(dec("-1.25")), NumberLocale::german()), QStringLiteral("-1,25"));
}

TEST(RuntimeDecimal, AgreesWithScaledWholeNumberArithmeticOverManyDraws)
{
    RandomSource r(2024);
    // Draws a value of whole / 10^scale with at most twelve digits and six decimals. These limits
    // keep sums, differences and products within Decimal's range and 28 decimals, so the
    // comparisons below can demand exact equality.
    auto draw = [&](long long& whole, int& scale) {
        whole = r.between(-999999999999LL, 999999999999LL);
        scale = int(r.between(0, 6));
    };
    auto tenTo = [](int n) {
        __int128 p = 1;
        while (n-- > 0)
            p *= 10;
        return p;
    };
    // fromParts takes sign and magnitude separately, so a negative value is negated before the
    // unsigned cast.
    auto make = [](__int128 v, int scale) {
        const bool neg = v < 0;
        return Decimal::fromParts(neg, Decimal::u128(neg ? -v : v), scale);
    };
    for (int i = 0; i < 20000; ++i) {
        long long x, y;
        int sx, sy;
        draw(x, sx);
        draw(y, sy);
        const Decimal a = make(x, sx), b = make(y, sy);
        const int s = std::max(sx, sy);
        // Both numbers are brought to the larger scale before adding: 1.5 + 0.25 becomes 150 + 25
        // = 175 at scale 2, which is 1.75.
        const __int128 sum = __int128(x) * tenTo(s - sx) + __int128(y) * tenTo(s - sy);
        ASSERT_EQ(a + b, make(sum, s)) << a.toString().toStdString() << " + " << b.toString().toStdString();
        ASSERT_EQ(a - b, make(__int128(x) * tenTo(s - sx) - __int128(y) * tenTo(s - sy), s));
        ASSERT_EQ(a * b, make(__int128(x) * y, sx + sy));
        ASSERT_EQ((a + b) - b, a);
        // A zero divisor would raise error 11, so such draws skip the quotient and the ordering
        // check.
        if (y != 0) {
            // The quotient is within half a unit of its last place of the true one.
            const Decimal q = a / b;
            const Decimal unit = Decimal::fromParts(false, 1, q.scale());
            // The error is compared after multiplying by b, which avoids a second division. For 1
            // / 3 the left side is 1e-28 and the right side 3e-28.
            EXPECT_LE((q * b - a).abs(), (b * unit).abs()) << a.toString().toStdString() << " / "
                                                          << b.toString().toStdString();
            // The ordering must match that of the whole numbers at the common scale; tenTo returns
            // 128 bits, so these products cannot overflow.
            ASSERT_EQ(a <=> b, x * tenTo(s - sx) < y * tenTo(s - sy)    ? std::strong_ordering::less
                               : x * tenTo(s - sx) == y * tenTo(s - sy) ? std::strong_ordering::equal
                                                                        : std::strong_ordering::greater);
        }
    }
}
