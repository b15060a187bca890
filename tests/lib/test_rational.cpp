// Exact fractions on 64-bit integers: lowest terms, mixed parts, locale texts, and no value
// where a result would not be exact.

#include <gtest/gtest.h>

#include "lib/Rational.h"
#include "lib/runtime/NumberLocale.h"

#include <limits>

using namespace tv;

namespace {
// Dereferences the optional unchecked, so pass a nonzero denominator and values that of() accepts;
// an empty result here would be undefined behaviour.
Rational r(qint64 n, qint64 d) { return *Rational::of(n, d); }
}  // namespace

TEST(Rational, KeepsLowestTermsAndSplitsIntoMixedParts)
{
    // The sign of a reduced fraction sits on the numerator, while the mixed parts carry it in the
    // flag alone: -7/2 gives negative, whole 3 and fraction 1/2. A whole number has the fraction
    // 0/0, so its fraction denominator must not be used as a divisor.
    const struct {
        qint64 n, d;
        qint64 num, den;
        bool negative;
        qint64 whole, fnum, fden;
    } cases[] = {
        {6, 4, 3, 2, false, 1, 1, 2},   {-4, 6, -2, 3, true, 0, 2, 3}, {4, -6, -2, 3, true, 0, 2, 3},
        {0, 5, 0, 1, false, 0, 0, 0},   {10, 5, 2, 1, false, 2, 0, 0}, {-7, 2, -7, 2, true, 3, 1, 2},
        {1, 3, 1, 3, false, 0, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const Rational v = r(c.n, c.d);
        EXPECT_EQ(v.numerator(), c.num);
        EXPECT_EQ(v.denominator(), c.den);
        const Rational::Mixed m = v.toMixed();
        EXPECT_EQ(m.negative, c.negative);
        EXPECT_EQ(m.whole, c.whole);
        EXPECT_EQ(m.numerator, c.fnum);
        EXPECT_EQ(m.denominator, c.fden);
    }
    EXPECT_FALSE(Rational::of(1, 0));
    EXPECT_EQ(*Rational::mixed(2, 2, 3), r(8, 3));
    // The sign of the whole part covers the fraction too: -(2 + 1/2) is -5/2, not -2 + 1/2 = -3/2.
    EXPECT_EQ(*Rational::mixed(-2, 1, 2), r(-5, 2));
}

TEST(Rational, ArithmeticIsExactOrGivesNoValue)
{
    EXPECT_EQ(*(r(1, 2) + r(1, 4)), r(3, 4));
    EXPECT_EQ(*(*Rational::mixed(2, 2, 3) - *Rational::mixed(1, 2, 3)), Rational(1));
    EXPECT_EQ(*(*Rational::mixed(1, 2, 5) * *Rational::mixed(2, 1, 7)), Rational(3));
    EXPECT_EQ(*(r(3, 4) / r(1, 8)), Rational(6));
    EXPECT_EQ(*(r(1, 3) - r(1, 2)), r(-1, 6));
    EXPECT_TRUE(r(1, 3) < r(1, 2));
    EXPECT_FALSE(r(1, 2) / Rational(0));
    // Products that pass 64 bits give no value rather than a wrong one; large values whose
    // results fit are exact (a double would round them).
    const qint64 big = std::numeric_limits<qint64>::max() / 2;
    // big is 2^62 - 1, so three times it is about 1.38e19, past the 64-bit limit of about 9.22e18.
    EXPECT_FALSE(Rational(big) * Rational(3));
    EXPECT_FALSE(Rational(std::numeric_limits<qint64>::max()) + Rational(1));
    // The numerator is 2^53 + 1, which a double cannot hold.
    EXPECT_EQ(*(r(9007199254740993, 2) * Rational(2)), Rational(9007199254740993));
    // The operands are 9999/100 and 9899/99, whose product reduces to 999799/100.
    EXPECT_EQ(*(r(99 * 100 + 99, 100) * r(99 * 99 + 98, 99)), r(9999 * 9899, 9900));
    // An absent operand gives an absent result.
    EXPECT_FALSE(std::optional<Rational>() + std::optional<Rational>(r(1, 2)));
}

TEST(Rational, ReadsNumberTextsOfTheLocaleExactly)
{
    const struct {
        bool comma;
        const char* text;
        std::optional<std::pair<qint64, qint64>> value;
    } cases[] = {
        {false, "1,234", std::pair<qint64, qint64>{1234, 1}}, {false, "2.5", std::pair<qint64, qint64>{5, 2}},
        {false, "-0.75", std::pair<qint64, qint64>{-3, 4}},  {false, " 7 ", std::pair<qint64, qint64>{7, 1}},
        {true, "1.234,5", std::pair<qint64, qint64>{2469, 2}}, {false, "abc", std::nullopt},
        {false, "", std::nullopt},                             {false, "1e30", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // fromText takes no locale argument, so the case's locale is put in place first and stays
        // in scope during the read.
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        const std::optional<Rational> v = Rational::fromText(QString::fromLatin1(c.text));
        // A mismatch ends the test here, so the block below can dereference c.value whenever v
        // holds a number.
        ASSERT_EQ(v.has_value(), c.value.has_value());
        if (v) {
            EXPECT_EQ(*v, r(c.value->first, c.value->second));
        }
    }
}

