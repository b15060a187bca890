// The expression evaluator: worked examples, numbered errors, failures, locale rules,
// functions, variables and its dirty/parsed state.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/Equation.h"
#include "lib/runtime/NumberLocale.h"
#include "test_runtime_support.h"

using namespace tv;

namespace {

// An error of 0 means nothing was thrown; value stays 0 when something was.
struct Outcome {
    double value = 0;
    int error = 0;
    QString description;
};

// Builds a new evaluator for each call, so no variable or angle mode carries over between rows.
// NaN stands for "no x given", which leaves x undefined in the expression. Solution() is read
// inside the try because it can evaluate, and so throw, as well as Solve().
Outcome evaluate(const QString& text, bool degrees = false, double x = std::nan(""))
{
    clsEquation eq;
    eq.setEquation(text);
    eq.setDegrees(degrees);
    if (!std::isnan(x))
        eq.setVar(QStringLiteral("x"), x);
    Outcome o;
    try {
        eq.Solve();
        o.value = eq.Solution();
    } catch (const VbError& e) {
        o.error = e.number;
        o.description = e.description;
    }
    return o;
}

struct Case {
    const char* text;
    double expected;
    bool degrees = false;
    double x = std::nan("");
};

}  // namespace

TEST(LibEquation, WorkedExamples)
{
    ScopedNumberLocale english(NumberLocale::english());
    // Text that cannot be parsed, such as "5+", yields this value without throwing, so those rows
    // still expect error 0.
    const double F = clsEquation::kFailure;
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and bind tighter than a leading minus, so
    // -2^2 is -4. The backslash rounds its operands to whole numbers first, halves going to the
    // even neighbour: 7.5\2 is 8\2 = 4, while 6.5\2 is 6\2 = 3. Blanks vanish, even between
    // digits, so "1 2" is 12. The remainder takes the sign of the left operand.
    const Case cases[] = {
        {"2+3*4", 14},      {"4-2-1", 1},         {"8/4/2", 1},        {"2^3^2", 64},      {"-2^2", -4},
        {"-(2+3)", -5},     {"2*-3", -6},         {"2--2", 4},         {"5 - -3", 8},      {"2^-1", F},
        {"--2", F},         {"2(3+4)", 14},       {"2x", 10, false, 5}, {"(1)(2)", 1},     {"7 mod 3", 1},
        {"7%3", 1},         {"-7 mod 3", -1},     {"7.5\\2", 4},       {"6.5\\2", 3},      {"1 2", 12},
        {"()", 0},          {"", F},              {"1)+(2", 1},        {"sin(90)", 1, true}, {"min(4,2)", 2},
        {"min(1,2,3)", 1},  {"min(1,2,3)+4", 1},  {"PI", 3.14159265358979}, {"5+", F},     {"*3", F},
        {"1,5*2", 1},       {"e", 2.718281828},   {"X+1", 6, false, 5}, {"max(3,9)", 9},   {"sqr(16)+abs(-2)", 6},
        {"int(-2.5)", -3},  {"fix(-2.5)", -2},    {"sgn(-4)", -1},     {"log10(1000)", 3}, {"logn(8,2)", 3},
        {"deg(pi)", 180},   {"cos(0)", 1},        {"mod(-7,3)", -1},   {"2 x", 10, false, 5},
    };
    for (const Case& c : cases) {
        const Outcome o = evaluate(QString::fromLatin1(c.text), c.degrees, c.x);
        EXPECT_EQ(o.error, 0) << c.text;
        // The tolerance also covers constants written short: e is given to nine decimals, about
        // 4.6e-10 below its real value.
        EXPECT_NEAR(o.value, c.expected, 1e-9) << c.text;
    }
}

TEST(LibEquation, NumberedErrorsAndDescriptions)
{
    ScopedNumberLocale english(NumberLocale::english());
    // A null description means that only the number is compared. An empty argument list is
    // reported before the name is looked up, so foo() gives 1104 but foo(1) gives 1101. In 5\0.4
    // the divisor rounds to 0, hence the same number as 1/0.
    struct ErrorCase {
        const char* text;
        int error;
        const char* description;
    } cases[] = {
        {"(1+2", 1100, "Unbalanced parenthesis"},
        {"x+1", 1102, "Undefined Variable: x"},
        {"x 2", 1102, "Undefined Variable: x2"},
        {"foo(1)", 1101, "Undefined Function: foo()"},
        {"sin()", 1104, "Invalid arguments to function: sin()"},
        {"foo()", 1104, "Invalid arguments to function: foo()"},
        {"arcsin(1)", 11, nullptr},
        {"1/0", 11, nullptr},
        {"0/0", 6, nullptr},
        {"sqr(-1)", 5, nullptr},
        {"log(0)", 5, nullptr},
        {"(-8)^0.5", 5, nullptr},
        {"5\\0.4", 11, nullptr},
        {"5000000000 mod 3", 6, nullptr},
        {"10^400", 6, nullptr},
        {"exp(1000)", 6, nullptr},
    };
    for (const auto& c : cases) {
        const Outcome o = evaluate(QString::fromLatin1(c.text));
        EXPECT_EQ(o.error, c.error) << c.text;
        if (c.description) {
            EXPECT_EQ(o.description, QString::fromLatin1(c.description)) << c.text;
        }
    }
}

TEST(LibEquation, DecimalSeparatorOfTheUser)
{
    ScopedNumberLocale comma(NumberLocale::german());
    // The same text gives 1 under the English locale, where the comma is not the decimal
    // separator.
    EXPECT_DOUBLE_EQ(evaluate(QStringLiteral("1,5*2")).value, 3);
    EXPECT_DOUBLE_EQ(evaluate(QStringLiteral("1.5*2")).value, 30);  // the point is skipped
    // 2.5 rounds to the even 2 before the division; rounding halves up would give 3.
    EXPECT_DOUBLE_EQ(evaluate(QStringLiteral("2,5\\1")).value, 2);
}

TEST(LibEquation, StateOfTheObject)
{
    ScopedNumberLocale english(NumberLocale::english());
    clsEquation fresh;
    // Reading an object that never had an equation gives the failure value and does not throw.
    EXPECT_EQ(fresh.Solution(), clsEquation::kFailure);

    clsEquation eq;
    eq.setEquation(QStringLiteral("5 mod 3"));
    eq.Solve();
    // The getter returns the normalised text, with blanks removed and "mod" turned into %, not the
    // text that was set.
    EXPECT_EQ(eq.Equation(), QStringLiteral("5%3"));
    EXPECT_EQ(eq.Solution(), 2);

    // Variables make the object dirty without a new parse; names ignore case and outer blanks.
    eq.setEquation(QStringLiteral("Y*2"));
    eq.setVar(QStringLiteral(" y "), 4);
    // No Solve() is needed after a change: the read itself evaluates a dirty object.
    EXPECT_EQ(eq.Solution(), 8);
    eq.setVar(QStringLiteral("Y"), 5);
    EXPECT_EQ(eq.Var(QStringLiteral("y")), 5);
    EXPECT_EQ(eq.Solution(), 10);
    eq.VarRemove(QStringLiteral("y"));
    // Removing a variable makes the object dirty too, otherwise the old result 10 would still be
    // returned. Evaluating with the name gone throws, while asking for the variable itself just
    // gives 0.
    EXPECT_EQ(tv::testing::errorOf([&] { eq.Solution(); }), 1102);
    EXPECT_EQ(eq.Var(QStringLiteral("y")), 0);

    // A failure is stored and evaluated again on the next read.
    eq.setEquation(QStringLiteral("5+"));
    eq.Solve();
    EXPECT_EQ(eq.Solution(), clsEquation::kFailure);
    eq.setEquation(QStringLiteral("sin(90)"));
    eq.setDegrees(true);
    EXPECT_NEAR(eq.Solution(), 1, 1e-12);
    // Changing the angle mode alone must force a new evaluation; a kept result would still be 1
    // instead of about 0.894.
    eq.setDegrees(false);
    EXPECT_NEAR(eq.Solution(), std::sin(90.0), 1e-12);
}

TEST(LibEquation, RandomFunctionsStayInTheirRanges)
{
    ScopedNumberLocale english(NumberLocale::english());
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded: random(5,7) may return 5 but not 7.
        const double r = evaluate(QStringLiteral("random(5,7)")).value;
        EXPECT_GE(r, 5);
        EXPECT_LT(r, 7);
        const double d = evaluate(QStringLiteral("rand(6)")).value;
        // A value equal to its own floor is whole, so rand(6) gives 0 to 5.
        EXPECT_EQ(d, std::floor(d));
        EXPECT_GE(d, 0);
        EXPECT_LT(d, 6);
        EXPECT_LT(evaluate(QStringLiteral("rnd")).value, 1);
    }
    // A negative argument fixes the result, so two separate evaluators agree.
    EXPECT_EQ(evaluate(QStringLiteral("rnd(-3)")).value, evaluate(QStringLiteral("rnd(-3)")).value);
}
