/*
 * Holds greatest common divisors and fraction conversions to tables of known answers and to
 * std::gcd over ranges of inputs. Errors arrive in two ways: GetGCD returns an error text in its
 * result, while DecimalToFraction throws a VbError with a number. The reducing and converting
 * routines write through reference arguments, so the tests give these known starting values and
 * can see what was written.
 */
#include "lib/Fractions.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/VbError.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tv;

TEST(Fractions, GetGcdTable)
{
    struct Case {
        QVariant a, b;
        const char* expected;  // the number's text, or the error text
    };
    // The sign is dropped, and a zero gives the other number. The two 29-digit texts differ by one
    // and so share only the divisor 1; a double could not tell them apart, so the arithmetic has
    // to be exact. A fraction such as 2.5 is refused and not rounded, and so is 1e40, which is too
    // large.
    const Case cases[] = {
        {12, 18, "6"},
        {-12, 18, "6"},
        {18, -12, "6"},
        {0, 5, "5"},
        {5, 0, "5"},
        {0, 0, "0"},
        {QString("84"), QString("36"), "12"},
        {QString("79228162514264337593543950335"), QString("5"), "5"},
        {QString("79228162514264337593543950335"), QString("79228162514264337593543950334"), "1"},
        {2.5, 5, "ERROR: Invalid numeric argument(s)"},
        {QString("abc"), 5, "ERROR: Invalid numeric argument(s)"},
        {QString("1e40"), 5, "ERROR: Invalid numeric argument(s)"},
    };
    for (const Case& c : cases) {
        const GcdResult r = GetGCD(c.a, c.b);
        // The error is tested first because the value is read only from a result without one.
        const QString text = r.isError() ? r.errorText : r.value->toString();
        EXPECT_EQ(text, QString::fromLatin1(c.expected)) << c.a.toString().toStdString() << ", "
                                                         << c.b.toString().toStdString();
    }
}

TEST(Fractions, GetGcdUsesTheLocalesDecimalSeparator)
{
    // In this locale "2,5" is two and a half, hence an error, and "1.200" is 1200, which 8
    // divides. Read as 1.2 it would be an error too.
    ScopedNumberLocale comma(NumberLocale::german());
    EXPECT_TRUE(GetGCD(QString("2,5"), 5).isError());
    EXPECT_EQ(GetGCD(QString("1.200"), 8).value->toString(), "8");  // grouping, not decimals
    EXPECT_TRUE(GetGCD(2.5, 5).isError());
}

TEST(Fractions, GetGcdAgreesWithEuclidOverManyPairs)
{
    // std::gcd also gives a result without sign, so negative a can be compared directly. b starts
    // at 0 to take in the zero case.
    for (int a = -60; a <= 60; a += 7)
        for (int b = 0; b <= 300; b += 13)
            ASSERT_EQ(GetGCD(a, b).value->toInt64(), std::gcd(a, b)) << a << ", " << b;
}

TEST(Fractions, ReduceFractionTable)
{
    struct Case {
        qint16 num, den;
        qint16 outNum, outDen;
        double value;
        bool reducible;
    };
    // The sign stays with the numerator: -4/6 has divisor 2 and becomes -2/3. The flag tells of a
    // common divisor above 1, not of a change, so it is true even for the pair that stays as it
    // was.
    const Case cases[] = {
        {6, 8, 3, 4, 0.75, true},
        {3, 4, 3, 4, 0.75, false},
        {-4, 6, -2, 3, -2.0 / 3, true},
        {0, 5, 0, 1, 0, true},
        {25, 100, 1, 4, 0.25, true},
        {150, 100, 3, 2, 1.5, true},
        {100, 100, 1, 1, 1, true},
        {-32768, 0, -32768, 0, 42, true},  // divisor 32768 does not fit: both stay
        {5, 0, 1, 0, 42, true},            // divisor 5; the value stays as it was
    };
    for (const Case& c : cases) {
        // ReduceFraction overwrites its arguments, so it works on copies and the table stays
        // whole.
        qint16 n = c.num, d = c.den;
        // No case works out to 42, so finding it afterwards proves that a zero denominator left
        // the value unwritten.
        double value = 42;
        bool reducible = false;
        ReduceFraction(n, d, value, reducible);
        EXPECT_EQ(n, c.outNum) << c.num << "/" << c.den;
        EXPECT_EQ(d, c.outDen) << c.num << "/" << c.den;
        EXPECT_DOUBLE_EQ(value, c.value) << c.num << "/" << c.den;
        EXPECT_EQ(reducible, c.reducible) << c.num << "/" << c.den;
    }
}

TEST(Fractions, DecimalToFractionTable)
{
    struct Case {
        double x;
        qint32 num, den;
    };
    // Most of these doubles are not the exact fraction: 1.0 / 3 is only near 1/3, and the search
    // must still settle on 1 and 3. Values above 1 give an improper fraction, as 2.5 gives 5/2.
    const Case cases[] = {{0.75, 3, 4},  {0.125, 1, 8}, {0.5, 1, 2},     {2.5, 5, 2},
                          {0.2, 1, 5},   {0.6, 3, 5},   {1.0 / 3, 1, 3}, {0.875, 7, 8},
                          {0.0625, 1, 16}, {0.35, 7, 20}};
    for (const Case& c : cases) {
        qint32 n = 0, d = 0;
        DecimalToFraction(c.x, n, d);
        EXPECT_EQ(n, c.num) << c.x;
        EXPECT_EQ(d, c.den) << c.x;
    }
    // Every k/m with m up to 64 comes back in lowest terms.
    for (int m = 2; m <= 64; ++m)
        for (int k = 1; k < m; ++k) {
            qint32 n = 0, d = 0;
            DecimalToFraction(double(k) / m, n, d);
            // The expected pair is reduced here: 6/8 has divisor 2 and must come back as 3/4.
            const int g = std::gcd(k, m);
            ASSERT_EQ(n, k / g) << k << "/" << m;
            ASSERT_EQ(d, m / g) << k << "/" << m;
        }

    qint32 n = 0, d = 0;
    try {
        DecimalToFraction(0, n, d);
        ADD_FAILURE() << "0 has no fraction";
    } catch (const VbError& e) {
        // Error 11 is division by zero.
        EXPECT_EQ(e.number, 11);
    }
    try {
        DecimalToFraction(1e-12, n, d);  // a denominator beyond 32 bits
        ADD_FAILURE() << "the denominator cannot fit";
    } catch (const VbError& e) {
        // Error 6 is overflow: 1e-12 needs a denominator of 1,000,000,000,000, and 32 bits end at
        // 2,147,483,647.
        EXPECT_EQ(e.number, 6);
    }
}

TEST(Fractions, DecimalToMixedNumberAndFractionalPart)
{
    struct Case {
        double x;
        qint32 whole, num, den;
    };
    // A denominator of 0 means there is no fraction part, as with 3, so a caller must test it
    // before dividing.
    const Case cases[] = {{2.75, 2, 3, 4}, {0.25, 0, 1, 4}, {3, 3, 0, 0}, {1, 0, 0, 0}, {10.5, 10, 1, 2}};
    for (const Case& c : cases) {
        qint32 w = 0, n = 0, d = 0;
        DecimalToMixedNumber(c.x, w, n, d);
        EXPECT_EQ(w, c.whole) << c.x;
        EXPECT_EQ(n, c.num) << c.x;
        EXPECT_EQ(d, c.den) << c.x;
    }
    // These values are exact in binary, so plain equality will do. The sign is dropped: -2.75 also
    // gives 0.75.
    EXPECT_EQ(FractionalPart(2.75), 0.75);
    EXPECT_EQ(FractionalPart(-2.75), 0.75);
    EXPECT_EQ(FractionalPart(4), 0);
}
