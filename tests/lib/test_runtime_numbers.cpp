/*
 * Checks the numeric conversions, number text, number reading and arithmetic of the runtime,
 * including the error numbers they raise. Most tests run a table of inputs against expected
 * values; errorOf turns a raised VbError into its number, with 0 for none. The numbers seen here
 * are 5 for an invalid argument, 6 for overflow, 9 for a subscript out of range, 11 for division
 * by zero and 13 for text that is no number. Reading and writing take a locale, while Val and Str
 * do without one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "lib/runtime/Conversions.h"
#include "test_runtime_support.h"

using namespace tv;
using tv::testing::kDe;
using tv::testing::kUs;
using tv::testing::errorOf;

TEST(RuntimeNumbers, FloorVersusTruncation)
{
    // i is what Int gives, f what Fix gives. They differ only for negative fractions: -2.5 goes
    // down to -3 with Int and towards zero to -2 with Fix.
    struct Case { double x, i, f; };
    for (const Case& c : {Case{-2.5, -3, -2}, Case{2.5, 2, 2}, Case{-0.1, -1, -0.0}, Case{7, 7, 7}, Case{-7.999, -8, -7}}) {
        EXPECT_EQ(Int(c.x), c.i) << c.x;
        EXPECT_EQ(Fix(c.x), c.f) << c.x;
    }
}

TEST(RuntimeNumbers, WholeNumbersGoHalfToEvenAndOverflowIsError6)
{
    struct Case { double x; int r; };
    // The values stay within 16 bits so that CInt and CLng can share them. 0.49999999999999994 is
    // the last double below a half; adding 0.5 and cutting off would wrongly give 1.
    for (const Case& c : {Case{2.5, 2}, Case{3.5, 4}, Case{-2.5, -2}, Case{-3.5, -4}, Case{12345.5, 12346},
                          Case{12344.5, 12344}, Case{0.49999999999999994, 0}, Case{-0.5, 0}, Case{32767.4, 32767}}) {
        EXPECT_EQ(CLng(c.x), c.r) << c.x;
        EXPECT_EQ(CInt(c.x), c.r) << c.x;
    }
    // The range is checked after rounding: -32768.5 goes to the even -32768 and fits, while
    // 32767.5 goes to 32768 and does not.
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(errorOf([] { CInt(32767.5); }), 6);
    EXPECT_EQ(errorOf([] { CInt(-32769.0); }), 6);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), 6);
    // NaN compares false with both limits, so a plain test for too small or too large would let it
    // through.
    EXPECT_EQ(errorOf([] { CLng(std::nan("")); }), 6);
    EXPECT_EQ(errorOf([] { CInt(QVariant(QStringLiteral("abc"))); }), 13);
    EXPECT_EQ(CInt(QVariant(QStringLiteral("2.5"))), 2);
    EXPECT_EQ(CLng(QVariant::fromValue(*Decimal::fromString(u"12345.5"))), 12346);
    EXPECT_EQ(CSng(0.1), 0.1f);
    // The largest float is about 3.4e38.
    EXPECT_EQ(errorOf([] { CSng(1e39); }), 6);
    EXPECT_EQ(errorOf([] { CheckSubscript(7, 1, 6); }), 9);
    // Both bounds belong to the range, so the lower bound itself raises nothing.
    EXPECT_EQ(errorOf([] { CheckSubscript(1, 1, 6); }), 0);
}

TEST(RuntimeNumbers, PlainNumberTextHasFifteenSignificantDigits)
{
    struct Case { double x; const char* us; const char* de; };
    // Fifteen digits hide binary noise: 0.1 * 3 is 0.30000000000000004 but prints as 0.3. Whole
    // numbers stay plain up to fifteen digits and turn to exponent form at 1e15. Minus zero prints
    // without a sign.
    const Case cases[] = {
        {0.1 * 3, "0.3", "0,3"},
        {30 * 0.1, "3", "3"},
        {12.34, "12.34", "12,34"},
        {1000, "1000", "1000"},
        {0.001, "0.001", "0,001"},
        {-5, "-5", "-5"},
        {0, "0", "0"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {999999999999999, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {-999999999999999, "-999999999999999", "-999999999999999"},
        {-1e15, "-1E+15", "-1E+15"},
        {-0.0, "0", "0"},
        {123456789.5, "123456789.5", "123456789,5"},
        {1.5e20, "1.5E+20", "1,5E+20"},
        {1e-10, "0.0000000001", "0,0000000001"},
        {2.5e-20, "2.5E-20", "2,5E-20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.x, kUs), QString::fromLatin1(c.us)) << c.us;
        EXPECT_EQ(NumberText(c.x, kDe), QString::fromLatin1(c.de)) << c.de;
    }
    EXPECT_EQ(NumberText(0.1f, kUs), QStringLiteral("0.1"));
    // The float overload keeps seven digits, so 12345678 rounds to 1.234568E+07, and the change to
    // exponent form comes at 1e7.
    EXPECT_EQ(NumberText(12345678.0f, kUs), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(NumberText(-9999999.0f, kUs), QStringLiteral("-9999999"));
    EXPECT_EQ(NumberText(10000000.0f, kUs), QStringLiteral("1E+07"));
    EXPECT_EQ(NumberText(-2.5f, kDe), QStringLiteral("-2,5"));
    // Str keeps a leading blank where a negative number has its minus.
    EXPECT_EQ(Str(1.5), QStringLiteral(" 1.5"));
    EXPECT_EQ(Str(-1.5), QStringLiteral("-1.5"));
    EXPECT_EQ(CStr(QVariant(true), kUs), QStringLiteral("True"));
    EXPECT_EQ(CStr(QVariant(2.5), kDe), QStringLiteral("2,5"));
    EXPECT_EQ(CStr(QVariant(), kUs), QString());
}

TEST(RuntimeNumbers, LocaleAwareReading)
{
    // value counts only where numeric is true; the zeros in the other rows are fillers.
    struct Case { const char* text; bool numeric; double value; };
    // Group separators are skipped without checking groups of three, so "1,5" reads as 15, but one
    // may not come first. Parentheses and a trailing minus both negate, and D works as an exponent
    // letter like E.
    const Case us[] = {
        {"12.5", true, 12.5},      {" -3 ", true, -3},        {"1,234.5", true, 1234.5}, {"$1,234.50", true, 1234.5},
        {"(5)", true, -5},         {"5-", true, -5},          {"+.5", true, 0.5},        {"1e3", true, 1000},
        {"2D2", true, 200},        {"", false, 0},            {"-", false, 0},           {".", false, 0},
        {"12abc", false, 0},       {"1e", false, 0},          {"1.2.3", false, 0},       {",5", false, 0},
        {"(5", false, 0},          {"--5", false, 0},         {"1,5", true, 15},
    };
    for (const Case& c : us) {
        // The two functions must agree: text that IsNumeric refuses makes CDbl raise 13.
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text), kUs), c.numeric) << c.text;
        if (c.numeric)
            EXPECT_EQ(CDbl(QString::fromUtf8(c.text), kUs), c.value) << c.text;
        else
            EXPECT_EQ(errorOf([&] { CDbl(QString::fromUtf8(c.text), kUs); }), 13) << c.text;
    }
    // Here the point is the group separator, so "1.25" reads as 125.
    const Case de[] = {
        {"1,5", true, 1.5}, {"1.234,5", true, 1234.5}, {"12,50 €", true, 12.5}, {"-0,25", true, -0.25},
        {"1.25", true, 125}, {"1,2,3", false, 0},
    };
    for (const Case& c : de) {
        EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text), kDe), c.numeric) << c.text;
        if (c.numeric) {
            EXPECT_EQ(CDbl(QString::fromUtf8(c.text), kDe), c.value) << c.text;
        }
    }
    // Beyond the double range a text is no number, though CDbl, asked all the same, says overflow.
    for (const QString& beyond : {QStringLiteral("1e400"), QStringLiteral("-1e400"), QString(400, u'9'),
                                  QStringLiteral("-") + QString(309, u'9')}) {
        EXPECT_FALSE(IsNumeric(beyond, kUs)) << beyond.left(12).toStdString();
        EXPECT_FALSE(IsNumeric(QVariant(beyond), kUs)) << beyond.left(12).toStdString();
        EXPECT_EQ(errorOf([&] { CDbl(beyond, kUs); }), 6) << beyond.left(12).toStdString();
    }
    EXPECT_TRUE(IsNumeric(QStringLiteral("1e308"), kUs));
    // 308 nines are just under 1e308 and fit a double; one more nine, as above, does not.
    EXPECT_TRUE(IsNumeric(QString(308, u'9'), kUs));
    // Too small is not an error: the text is numeric and reads as zero.
    EXPECT_TRUE(IsNumeric(QStringLiteral("1e-400"), kUs));
    EXPECT_EQ(CDbl(QStringLiteral("1e-400"), kUs), 0.0);
    // An empty variant counts as numeric, unlike the empty text in the table above.
    EXPECT_TRUE(IsNumeric(QVariant(), kUs));
    EXPECT_TRUE(IsNumeric(QVariant(3), kUs));
    EXPECT_FALSE(IsNumeric(QVariant(QStringLiteral("x")), kUs));
}

TEST(RuntimeNumbers, ValReadsTheLeadingNumberWithAPoint)
{
    struct Case { const char* text; double value; };
    // Blanks, tabs and line ends are skipped even inside the number, so " -3 4.5x" gives -34.5.
    // Reading stops at the first character that cannot continue it, and an exponent without digits
    // is dropped. Text with no leading number gives 0.
    const Case cases[] = {
        {"12abc", 12},  {"1,5", 1},       {" -3 4.5x", -34.5}, {"", 0},      {"abc", 0},    {"1.5e2", 150},
        {"1.5e", 1.5},  {"-.5", -0.5},    {"\t7\n", 7},        {"2.5.1", 2.5}, {"+8", 8},     {"1D3", 1000},
    };
    {
        ScopedNumberLocale comma(kDe);  // the locale plays no part
        for (const Case& c : cases)
            EXPECT_EQ(Val(QString::fromLatin1(c.text)), c.value) << c.text;
    }
    // Unreadable text raises nothing, but a number beyond the double range still does.
    EXPECT_EQ(errorOf([] { Val(QStringLiteral("1e999")); }), 6);
}

TEST(RuntimeNumbers, CheckedArithmeticRaisesNumberedErrors)
{
    EXPECT_EQ(errorOf([] { Divide(1, 0); }), 11);
    // Zero by zero reports overflow, not division by zero.
    EXPECT_EQ(errorOf([] { Divide(0, 0); }), 6);
    EXPECT_EQ(errorOf([] { Divide(1e308, 1e-10); }), 6);
    EXPECT_EQ(Divide(7, 2), 3.5);
    EXPECT_EQ(errorOf([] { Sqr(-1); }), 5);
    EXPECT_EQ(errorOf([] { Log(0); }), 5);
    // A negative base needs a whole exponent, as in the next line.
    EXPECT_EQ(errorOf([] { Power(-8, 1.0 / 3); }), 5);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(errorOf([] { Exp(1000); }), 6);
    // Both operands are rounded half to even before dividing: 7.5 becomes 8 and gives 4, while 6.5
    // becomes 6 and gives 3.
    EXPECT_EQ(IntDivide(7.5, 2), 4);
    EXPECT_EQ(IntDivide(6.5, 2), 3);
    EXPECT_EQ(Mod(7, 3), 1);
    // The remainder takes the sign of the dividend.
    EXPECT_EQ(Mod(-7, 3), -1);
    // The divisor 0.4 rounds to 0, hence the division error.
    EXPECT_EQ(errorOf([] { Mod(5, 0.4); }), 11);
    // The operand must fit 32 bits itself, although the quotient 1.5e9 would.
    EXPECT_EQ(errorOf([] { IntDivide(3e9, 2); }), 6);
    // The quotient 2147483648 is one more than a 32-bit integer holds.
    EXPECT_EQ(errorOf([] { IntDivide(-2147483648.0, -1); }), 6);
}
