/*
 * Builds word problems about unknown numbers, each returned as a question text with its answer
 * text. A template function draws the answer and the other numbers first and works out the totals
 * the question states from them, so question and answer agree and no equation has to be solved.
 * The range and the random source reach the templates through one small struct of draw helpers.
 * The numbers are taken in a fixed sequence, so with a repeatable source, adding, dropping or
 * reordering a draw changes the problem that comes out. A table ties ids and captions to the
 * templates, and the entry points look an id up there and run its function.
 */
#include "worksheets/operations/NumberProblemTemplates.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "lib/NumberWords.h"
#include "lib/Strings.h"
#include "lib/runtime/Random.h"

namespace tv {

namespace {

using I = qint64;

// ---- Number texts --------------------------------------------------------------------------

QString N(I x) { return QString::number(x); }
// The number in words: seven, twenty-one, negative three, zero.
QString W(I x) { return NumberToWords(static_cast<double>(x), QString()).trimmed(); }
// Words for -9 to 9, digits beyond.
QString W9(I x) { return x >= -9 && x <= 9 ? W(x) : N(x); }
QString CapW(I x) { return CapitalizeFirstLetter(W(x)); }
// Used for sentence openings, like CapW, but through CaseConvert, so the two may differ in words
// of several parts.
QString ProperW(I x) { return CaseConvert(W(x), 3); }
// Two reads "twice" and any other number "three times" and so on. This form stands inside a
// sentence, TimesCap at its start.
QString Times(I x) { return x == 2 ? QStringLiteral("twice") : W(x) + QStringLiteral(" times"); }
QString TimesCap(I x) { return x == 2 ? QStringLiteral("Twice") : ProperW(x) + QStringLiteral(" times"); }
// The part after the numerator word, such as "-half" or "-thirds". Only denominators 2 to 5 have a
// name, and another one would leave a bare hyphen. The plain "s" for the plural is enough because
// fraction() keeps num below den: a half has num 1, so "halfs" cannot arise.
QString FracWord(I num, I den)
{
    static const char* const names[] = {"half", "third", "fourth", "fifth"};
    const QString name = den >= 2 && den <= 5 ? QString::fromLatin1(names[den - 2]) : QString();
    // The s is added from 2 up: 1 and 3 give "-third", 2 and 3 give "-thirds".
    return QStringLiteral("-") + name + (num > 1 ? QStringLiteral("s") : QString());
}
// Frac opens a sentence and frac stands inside one. The two names differ only in case, so a slip
// between them still compiles.
QString Frac(I num, I den) { return ProperW(num) + FracWord(num, den); }
QString frac(I num, I den) { return W(num) + FracWord(num, den); }
// The answer text of questions with several numbers. The numbers stay in the order given, which
// each template picks for itself: some put the smaller first, others the larger.
QString Join(std::initializer_list<I> values)
{
    QStringList parts;
    for (I v : values)
        parts << N(v);
    return parts.join(QStringLiteral(", "));
}
// Whole-number division dropping the remainder (toward zero).
I Div(I x, I y) { return y == 0 ? 0 : x / y; }

// ---- Draws ---------------------------------------------------------------------------------

struct Draws {
    // Both members are references, so a Draws must not outlive the range and the source it was
    // made from. run() keeps it just for the one template call.
    const ProblemRange& g;
    const ProblemDraw& r;

    // floor(k x r) + base.
    I below(int k, I base) const { return static_cast<I>(std::floor(k * r())) + base; }
    // 1 to n.
    I upTo(I n) const { return static_cast<I>(std::floor(static_cast<double>(n) * r())) + 1; }
    // A range number: Low to High, both included (in either order of the boxes).
    I R() const
    {
        // The boxes may be filled in either order: Low 5 and High 1 give lo 1 and hi 5.
        const I lo = std::min(g.low, g.high), hi = std::max(g.low, g.high);
        // The + 1 makes High reachable. For 1 to 5 there are five values, and a draw of 0.99 gives
        // 1 + floor(4.95) = 5. The source must stay below 1, or the result would pass High.
        return lo + static_cast<I>(std::floor(static_cast<double>(hi - lo + 1) * r()));
    }
    // An even or odd range number: R, or the number one up where R is of the other kind;
    // one down where one up would pass High, so that High drawn stays in the range (a
    // range of a single number of the other kind still goes one up).
    I Even() const { return ofParity(0); }
    I Odd() const { return ofParity(1); }
    I ofParity(int parity) const
    {
        const I x = R();
        // The remainder of a negative number is negative in C++, so -3 % 2 is -1. Adding 2 and
        // taking the remainder again turns that into 1, and -3 counts as odd.
        if ((x % 2 + 2) % 2 == parity)
            return x;
        const I lo = std::min(g.low, g.high), hi = std::max(g.low, g.high);
        // With 1 to 9 and an even number wanted, a drawn 9 gives 8 because 10 passes High, while a
        // drawn 3 gives 4. With 5 to 5 both neighbours fall outside and the result is 6.
        return x + 1 <= hi || x - 1 < lo ? x + 1 : x - 1;
    }
    I m() const { return below(9, 2); }   // 2 to 10
    I p() const { return below(11, 2); }  // 2 to 12
    // The sign follows the range's lowNegative flag and is not drawn: with the flag set, a
    // positive multiplier passed here always comes out negative. It takes no number from the
    // source.
    I Neg(I x) const { return g.lowNegative ? -x : x; }
    // Takes one number from the source, so where a template calls it belongs to the sequence of
    // draws.
    QString verb() const { return below(2, 0) == 0 ? QStringLiteral("decreased") : QStringLiteral("diminished"); }
    // den 2 to 5, then num 1 to den - 1.
    void fraction(I& num, I& den) const
    {
        // The denominator has to come first because it bounds the numerator. Draws of 0.5 and 0.9
        // give den 2 + 2 = 4 and num floor(2.7) + 1 = 3. Fractions are not reduced, so two fourths
        // can come up.
        den = below(4, 2);
        num = static_cast<I>(std::floor(static_cast<double>(den - 1) * r())) + 1;
    }
};

using Q = ProblemText;
// QStringLiteral takes only string literals, so S cannot wrap a variable. The macro is undefined
// again at the end of this namespace.
#define S(text) QStringLiteral(text)

// The fraction searches of 1012 and 1013: a multiple of den other than 0, its share and
// the number added or taken away.
struct FractionSum {
    I num = 1, den = 2, a = 0, g = 0, c = 1;
};
// Draws until the number a is not 0 or the attempts run out. With den 4 and a range number 9, e is
// 18, a is cut to 16 and the share g is 4, so any num of fourths of a is whole. If no attempt
// succeeds, the last one stands with a and g 0 and c 1.
FractionSum fractionSum(const Draws& d)
{
    FractionSum f;
    for (int k = 0; k < kProblemSearchDraws; ++k) {
        d.fraction(f.num, f.den);
        // Doubling lets small range numbers pass the cut to a multiple of den: 3 with den 5 gives
        // 6 and then 5, where 3 alone would give 0.
        const I e = 2 * d.R();
        f.a = Div(e, f.den) * f.den;
        f.g = Div(f.a, f.den);
        // For a positive a, c runs from 1 to half of a. A multiple of den other than 0 is at least
        // 2 in size, so that half is never 0.
        f.c = d.upTo(Div(f.a, 2));
        if (f.a != 0)
            break;
    }
    return f;
}

// The sum of t consecutive numbers from b, step apart, and the numbers themselves.
Q consecutive(const Draws& d, I b, I step, const QString& kind, const QString& ask)
{
    // Two to four numbers, drawn after the caller's first number. From b = 5 with step 2 and t = 3
    // come 5, 7, 9 and the sum 21. A step of 2 keeps the parity of b, so callers asking for odd or
    // even numbers must pass a b of that kind.
    const I t = d.below(3, 2);
    QStringList numbers;
    I s = 0;
    for (I k = 0; k < t; ++k) {
        numbers << N(b + k * step);
        s += b + k * step;
    }
    return {S("The sum of ") + W(t) + S(" consecutive ") + kind + S(" is ") + N(s) + ask,
            numbers.join(S(", "))};
}

// The answer b is drawn and the stated result is b + x. With b = 7 and x = 5 the question says
// that a number increased by five is 12, and the answer is 7.
Q t1000(const Draws& d)
{
    const I b = d.R(), x = d.R();
    return {S("A number increased by ") + W9(x) + S(" is ") + N(b + x) + S(". Find the number."), N(b)};
}
// Here b is the amount taken away and x the result, so the answer is b + x and nothing has to be
// kept from going below the range.
Q t1001(const Draws& d)
{
    const I b = d.R(), x = d.R();
    const QString v = d.verb();
    return {S("A number ") + v + S(" by ") + N(b) + S(" is ") + N(x) + S(". Find the number."), N(b + x)};
}
Q t1002(const Draws& d)
{
    const I b = d.R(), x = d.R();
    return {CapW(x) + S(" more than a number is ") + N(b + x) + S(". What is the number?"), N(b)};
}
Q t1003(const Draws& d)
{
    const I b = d.R(), x = d.R();
    return {CapW(x) + S(" less than a number is ") + N(b) + S(". Find the number."), N(b + x)};
}
// The number a is cut to a multiple of den so that its fraction is whole. For three fourths and a
// range number 23, a is 20 and the stated result 20 / 4 x 3 = 15. A range number smaller in size
// than den gives 0 and is drawn again, within the limit of attempts.
Q t1004(const Draws& d)
{
    I num = 1, den = 2, a = 0;
    for (int k = 0; k < kProblemSearchDraws; ++k) {
        d.fraction(num, den);
        a = Div(d.R(), den) * den;
        if (a != 0)
            break;
    }
    const I b = Div(a, den) * num;
    return {Frac(num, den) + S(" of a number is ") + N(b) + S(". Find the number."), N(a)};
}
Q t1005(const Draws& d)
{
    const I b = d.R(), x = d.R();
    return {S("The sum of a number and ") + W9(x) + S(" is ") + N(b + x) + S(". Find the number."), N(b)};
}
// The multiplier c is 2 to 10 in size, never 0, so the product settles the number even when c is
// negative.
Q t1006(const Draws& d)
{
    const I b = d.R(), c = d.Neg(d.m());
    return {S("The product of ") + W(c) + S(" and a number is ") + N(b * c) + S(". What is the number?"), N(b)};
}
// The quotient b is drawn and the number is b x c, so the division always comes out even: 6 and 4
// make the answer 24.
Q t1007(const Draws& d)
{
    const I b = d.R(), c = d.Neg(d.m());
    return {S("The quotient of a number and ") + W(c) + S(" is ") + N(b) + S(". Find the number."), N(b * c)};
}
// The range number is cut to a multiple of k: 23 and 5 give q = 4 and the stated product 20.
// Quotients -1, 0 and 1 are drawn again. If the attempts run out, the last pair is used, and it
// still fits because the product is worked out from k and q.
Q t1008(const Draws& d)
{
    I k = 2, q = 0;
    for (int n = 0; n < kProblemSearchDraws; ++n) {
        const I x = d.R();
        k = d.m();
        q = Div(x, k);
        if (q < -1 || q > 1)
            break;
    }
    return {TimesCap(k) + S(" a number is ") + N(k * q) + S(". What is the number?"), N(q)};
}
Q t1031(const Draws& d)
{
    const I b = d.R(), c = d.Neg(d.m());
    return {CapW(b * c) + S(" is equal to the product of ") + W(c) + S(" and some number. Find the number."), N(b)};
}
Q t1032(const Draws& d)
{
    const I b = d.R(), x = d.R();
    return {S("The difference of a number and ") + W(x) + S(" is equal to ") + N(b) + S(". What is the number?"),
            N(b + x)};
}
Q t1033(const Draws& d)
{
    // The divisor is drawn again while it is 0; a range that holds nothing else divides by 1.
    I b = 0;
    // The limit on attempts ends the search for a range of 0 to 0, which could never give another
    // divisor.
    for (int k = 0; k < kProblemSearchDraws && b == 0; ++k)
        b = d.R();
    if (b == 0)
        b = 1;
    const I c = d.Neg(d.m());
    return {CapW(c) + S(" is equal to the quotient of a number and ") + N(b) + S(". Find the number."), N(b * c)};
}
// For three fourths with a = 16, g = 4 and c = 5 the stated result is 4 x 3 + 5 = 17 and the
// answer 16.
Q t1013(const Draws& d)
{
    const FractionSum f = fractionSum(d);
    const I b = f.g * f.num + f.c;
    return {Frac(f.num, f.den) + S(" of a number increased by ") + N(f.c) + S(" is ") + N(b) +
                S(". What is the number?"),
            N(f.a)};
}
// The same search as t1013 with c taken away. The result can be negative, since c reaches half of
// a while the fraction may be as little as a fifth of it.
Q t1012(const Draws& d)
{
    const FractionSum f = fractionSum(d);
    const I b = f.g * f.num - f.c;
    const QString v = d.verb();
    return {Frac(f.num, f.den) + S(" of a number ") + v + S(" by ") + N(f.c) + S(" is ") + N(b) +
                S(". Find the number."),
            N(f.a)};
}
// The range gives only the added number b. The unknown x is always 2 to 12, whatever the range: c
// = 3, x = 7 and b = 5 state 26.
Q t1014(const Draws& d)
{
    const I b = d.R(), c = d.m(), x = d.p();
    return {TimesCap(c) + S(" a number increased by ") + N(b) + S(" is ") + N(b + c * x) + S(". Find the number."),
            N(x)};
}
// No number comes from the range here. c is at most a x b, so the stated result is never below 0:
// a = 4, b = 6 and c = 9 state 15 with the answer 6.
Q t1015(const Draws& d)
{
    const I a = d.m(), b = d.p(), c = d.upTo(a * b);
    const QString v = d.verb();
    return {TimesCap(a) + S(" a number ") + v + S(" by ") + N(c) + S(" is ") + N(a * b - c) + S(". Find the number."),
            N(b)};
}
// The quotient x is drawn, and the answer x x e divides evenly. With e = 4, x = 5 and b = 3 the
// stated result is 8 and the answer 20.
Q t1018(const Draws& d)
{
    const I b = d.R(), x = d.R(), e = d.m();
    return {S("The quotient of a number and ") + W(e) + S(" increased by ") + N(b) + S(" is ") + N(b + x) +
                S(". What is the number?"),
            N(x * e)};
}
Q t1019(const Draws& d)
{
    const I b = d.R(), c = d.m();
    return {S("One number is ") + W(c) + S(" times another. Their sum is ") + N(b + b * c) + S(". Find the numbers."),
            Join({b, b * c})};
}
Q t1016(const Draws& d)
{
    const I b = d.R(), c = d.m(), x = d.p();
    return {ProperW(b) + S(" more than ") + Times(c) + S(" a number is ") + N(b + c * x) + S(". What is the number?"),
            N(x)};
}
// Like t1015, this takes nothing from the range and keeps c within the product, so the result is 0
// or more.
Q t1017(const Draws& d)
{
    const I a = d.m(), b = d.p(), c = d.upTo(a * b);
    return {ProperW(c) + S(" less than ") + Times(a) + S(" a number is ") + N(a * b - c) + S(". Find the number."),
            N(b)};
}
Q t1022(const Draws& d)
{
    const I b = d.R(), c = d.m();
    return {S("One of two numbers is ") + W(c) + S(" more than the other. The sum of the numbers is ") +
                N(2 * b + c) + S(". Find the numbers."),
            Join({b, b + c})};
}
// The larger number a + c stands first in the answer, unlike in t1022. With a = 4 and c = 9 the
// sum is 22 and the answer 13, 9.
Q t1020(const Draws& d)
{
    const I a = d.m(), c = d.R();
    return {S("The sum of two numbers is ") + N(a + 2 * c) + S(". One number is ") + W(a) +
                S(" less than the other. Find the numbers."),
            Join({a + c, c})};
}
Q t1021(const Draws& d)
{
    const I a = d.m(), c = d.R();
    return {S("The product of two numbers is ") + N(c * (a + c)) + S(". One number is ") + W(a) +
                S(" less than the other. What are the numbers?"),
            Join({a + c, c})};
}
// The bracket is the number plus x times itself. With c = 2, b = 5 and x = 3 the stated result is
// 2 x (5 + 15) = 40.
Q t1023(const Draws& d)
{
    const I b = d.R(), c = d.m(), x = d.m();
    return {CapW(c) + S(" times the sum of a number and ") + W(x) + S(" times the number is ") + N(c * (b + b * x)) +
                S(". Find the number."),
            N(b)};
}
Q t1024(const Draws& d)
{
    const I a = d.m(), c = d.R();
    return {S("The sum of two numbers is ") + N(c + a * c) + S(". The larger number is ") + W(a) +
                S(" times the smaller number. What are the numbers?"),
            Join({c, a * c})};
}
// Rests on a x n = (a + b) x n - b x n. With a = 3, b = 2 and x = 7 the question says that three
// times a number equals 14 less than five times it, and 21 = 35 - 14. As b is at least 2, the two
// multipliers always differ.
Q t1030(const Draws& d)
{
    const I a = d.below(5, 2), b = d.below(3, 2), x = d.R();
    return {CapW(a) + S(" times a number equals ") + N(b * x) + S(" less than ") + W(a + b) +
                S(" times the number. What is the number?"),
            N(x)};
}
// The answer is b, 2 to 10. Adding b to the range number makes the difference x - b that range
// number again: 6 with b = 4 gives x = 10, and a = 3 states 18.
Q t1026(const Draws& d)
{
    const I a = d.m(), b = d.m();
    const I x = d.R() + b;
    return {CapW(a) + S(" times the difference of ") + N(x) + S(" minus a number is ") + N((x - b) * a) +
                S(". What is the number?"),
            N(b)};
}
// The two numbers are num and den times the same whole t, so their ratio is exact. For two thirds
// and a range number 10, t is 3, the numbers are 9 and 6 and the sum 15. A t of 0 makes both 0 and
// is drawn again while attempts remain.
Q t1025(const Draws& d)
{
    I num = 1, den = 2, a = 0, b = 0;
    for (int k = 0; k < kProblemSearchDraws; ++k) {
        d.fraction(num, den);
        const I x = d.R();
        // Halves go to the even neighbour (the default rounding mode).
        const I t = static_cast<I>(std::nearbyint(static_cast<double>(x) / static_cast<double>(den)));
        a = t * num;
        b = t * den;
        if (a != 0 && b != 0)
            break;
    }
    return {S("One of two numbers is ") + frac(num, den) + S(" of the other number. The sum of the numbers is ") +
                N(a + b) + S(". Find the numbers."),
            Join({b, a})};
}
// The difference is the first number minus the second, so the answer order matters once c is
// negative: c = -3 and b = 10 give the sum 17 and the answer 7, 10.
Q t1027(const Draws& d)
{
    const I c = d.Neg(d.m()), b = d.R();
    return {S("The sum of two numbers is ") + N(c + 2 * b) + S(". The difference of the same two numbers is ") + W(c) +
                S(". Find the numbers."),
            Join({b + c, b})};
}
Q t1028(const Draws& d)
{
    const I b = d.R(), c = d.m();
    I x = d.m();
    // A negative b takes a negative multiplier, so b x x is not negative and c + b x x stays the
    // larger number. With b = -4, c = 3 and a drawn 2, the numbers are -4 and 11 and the
    // difference 15.
    if (b < 0)
        x = -x;
    return {S("The difference of two numbers is ") + N(c + b * x - b) + S(". The larger number is ") + N(c) +
                S(" more than ") + W(x) + S(" times the smaller number. What are the numbers?"),
            Join({b, c + b * x})};
}
Q t1029(const Draws& d)
{
    const I a = d.m(), b = d.m(), x = d.R();
    return {S("The greater of two numbers is ") + N(a) + S(" less than ") + W(b) +
                S(" times the smaller number. Their sum is ") + N(b * x + x - a) + S(". Find the numbers."),
            Join({b * x - a, x})};
}
// Since c x b = b + b x (c - 1), the number added is b x (c - 1). With b = 6 and c = 4, 24 = 6 +
// 18.
Q t1034(const Draws& d)
{
    const I b = d.R(), c = d.m();
    return {S("The product of ") + W(c) + S(" and some number is equal to the sum of that number and ") +
                N(b * (c - 1)) + S(". What is the number?"),
            N(b)};
}
// The larger number a + c and twice c add up to a + 3 x c: a = 4 and c = 5 state 19 with the
// answer 9, 5.
Q t1035(const Draws& d)
{
    const I a = d.m(), c = d.R();
    return {S("One number is ") + W(a) +
                S(" more than another number. The sum of the larger number and twice the smaller number is ") +
                N(a + 3 * c) + S(". Find the numbers?"),
            Join({a + c, c})};
}
Q t1036(const Draws& d)
{
    const I b = d.R(), c = d.Neg(d.m());
    return {S("When a number is divided by ") + W(c) + S(", the result is ") + N(b) + S(". What is the number?"),
            N(b * c)};
}
Q t1037(const Draws& d)
{
    const I a = d.m(), c = d.R(), x = d.p();
    return {S("If the product of ") + W(a) + S(" and a number is increased by ") + N(c) + S(", the result is ") +
                N(c + a * x) + S(". Find the number?"),
            N(x)};
}
// Both sides must be equal, so the number added on the right is the left side less x. With b = 5,
// c = 3 and x = 4, 17 = 4 + 13.
Q t1038(const Draws& d)
{
    const I b = d.R(), c = d.m(), x = d.p();
    return {CapW(b) + S(" more than ") + Times(c) + S(" a number is equal to the number increased by ") +
                N(b + c * x - x) + S(". What is the number?"),
            N(x)};
}
// c is always positive, so b + c is the larger number even for a negative b. With b = 3, c = 5, x
// = 2 and e = 4 the stated sum is 16 + 12 = 28.
Q t1044(const Draws& d)
{
    const I b = d.R(), c = d.p(), x = d.m(), e = d.m();
    return {S("One number is ") + N(c) + S(" more than another number. The sum of ") + Times(x) +
                S(" the larger number and ") + Times(e) + S(" the smaller is ") + N(x * (b + c) + b * e) +
                S(". What are the numbers?"),
            Join({b, b + c})};
}
Q t1045(const Draws& d)
{
    I b = d.R();
    // With b = 0 the smallest and the largest number would both be 0, below the middle one, so 2
    // takes its place.
    if (b == 0)
        b = 2;
    I x = d.below(6, 5);
    // Keeps the largest number positive when the smallest is negative: -4 with a drawn 6 gives 24.
    if (b < 0)
        x = -x;
    // The middle number is b + c. With b = 4, c = 3 and x = 5 the numbers are 4, 7 and 20 and the
    // stated sum is 31.
    const I c = d.below(6, 2);
    return {S("The sum of three numbers is ") + N(2 * b + c + b * x) + S(". The largest number is ") + Times(x) +
                S(" the smallest, and the smallest is ") + W(c) + S(" less than the middle number. Find the numbers."),
            Join({b, b + c, b * x})};
}
Q t1009(const Draws& d)
{
    const I b = d.R();
    return consecutive(d, b, 1, S("numbers"), S(". What are the numbers?"));
}
Q t1010(const Draws& d)
{
    const I b = d.Odd();
    return consecutive(d, b, 2, S("odd numbers"), S(". Find the numbers."));
}
Q t1011(const Draws& d)
{
    const I b = d.Even();
    return consecutive(d, b, 2, S("even numbers"), S(". What are the numbers?"));
}
Q t1039(const Draws& d)
{
    const I b = d.R();
    return {S("The sum of the first and third of three consecutive numbers is ") + N(2 * b + 2) +
                S(". Find the numbers."),
            Join({b, b + 1, b + 2})};
}
// The largest is b + 2, so the sum is b + 2 + b x c: b = 5 and c = 3 state 7 + 15 = 22.
Q t1040(const Draws& d)
{
    const I b = d.R(), c = d.m();
    return {S("The sum of the largest and ") + Times(c) +
                S(" the smallest of three consecutive numbers is equal to ") + N(b + b * c + 2) +
                S(". Find the numbers."),
            Join({b, b + 1, b + 2})};
}
// Even() gives the first number and adding 2 keeps the second even. With b = 6 and x = 4 the
// stated result is 24 - 8 = 16. As x is at least 2, b does not cancel out and the result settles
// it.
Q t1041(const Draws& d)
{
    const I b = d.Even(), x = d.m();
    return {S("Find two consecutive even integers such that ") + Times(x) + S(" the smaller decreased by the larger is ") +
                N(b * x - b - 2) + S("."),
            Join({b, b + 2})};
}
Q t1042(const Draws& d)
{
    const I b = d.Odd(), x = d.m();
    return {S("Find two consecutive odd integers such that ") + Times(x) + S(" the larger decreased by the smaller is ") +
                N(x * (b + 2) - b) + S("."),
            Join({b, b + 2})};
}
// The opening number is what makes both sides equal: x x b - (b + 4) less the second number b + 2.
// With b = 4 and x = 5 it is 6, and 6 + 6 = 20 - 8. It can be negative, as with x = 2, where it is
// -6 for any b.
Q t1043(const Draws& d)
{
    const I b = d.Even(), x = d.m();
    return {CapW(b * x - 2 * b - 6) +
                S(" more than the second of three consecutive even integers is the same as the difference between "
                  "the third and ") +
                Times(x) + S(" the first. Find the numbers."),
            Join({b, b + 2, b + 4})};
}

// The template function is a template argument, so each use makes a plain function with the
// signature the table stores and nothing has to be captured. The Draws made here lives until F
// returns.
template <Q (*F)(const Draws&)>
ProblemText run(const ProblemRange& range, const ProblemDraw& r)
{
    return F(Draws{range, r});
}

#undef S

}  // namespace

// The table is built on the first call and kept until the program ends, so references and pointers
// to its entries stay valid. The ids are unique but not in numeric order, so look entries up by id
// and not by position. A new entry needs its own id and the matching function.
const std::vector<ProblemTemplate>& NumberProblemTemplates()
{
    static const std::vector<ProblemTemplate> table = {
        {1000, QStringLiteral("A number increased by x is y.  n+x=y"), run<t1000>},
        {1001, QStringLiteral("A number decreased by x is y. n-x=y"), run<t1001>},
        {1002, QStringLiteral("x more than a number is y.  x+n=y"), run<t1002>},
        {1003, QStringLiteral("x less than a number is y.  x-n=y"), run<t1003>},
        {1004, QStringLiteral("A fraction of a number is y.  f*n=y"), run<t1004>},
        {1005, QStringLiteral("The sum of a number and x is y.  n+x=y"), run<t1005>},
        {1006, QStringLiteral("The product of x and a number is y.  x*n=y"), run<t1006>},
        {1007, QStringLiteral("The quotient of a number and x is y.  n/x=y"), run<t1007>},
        {1008, QStringLiteral("x times a number is y.  x*n=y"), run<t1008>},
        {1031, QStringLiteral("x is equal to the product of y and some number. Find the number.  x=y*n"), run<t1031>},
        {1032, QStringLiteral("The difference of a number and x is equal to y. What is the number?  n-x=y"), run<t1032>},
        {1033, QStringLiteral("x is equal to the quotient of a number and y. Find the number?  x=n/y"), run<t1033>},
        {1013, QStringLiteral("A fraction of a number increased by y is y.  f*n+x=y"), run<t1013>},
        {1012, QStringLiteral("A fraction of a number decreased by x is y.  f*n-x=y"), run<t1012>},
        {1014, QStringLiteral("x times a number increased by y is z.  x*n+y=z"), run<t1014>},
        {1015, QStringLiteral("x times a number decreased by y is z.  x*n-y=z"), run<t1015>},
        {1018, QStringLiteral("The quotient of a number and x increased by y is z.  n/x+y=z"), run<t1018>},
        {1019, QStringLiteral("One number is x times another. Their sum is y. n+(x*n)=y"), run<t1019>},
        {1016, QStringLiteral("x more than y times a number is z.  y*n+x=z"), run<t1016>},
        {1017, QStringLiteral("x less than y times a number is z.  y*n-x=z"), run<t1017>},
        {1022, QStringLiteral("One of two numbers is x more than the other. The sum of the numbers is y.  n+(n+x)=y"),
         run<t1022>},
        {1020, QStringLiteral("The sum of two numbers is y. One number is x less than the other.  n+(n-x)=y"),
         run<t1020>},
        {1021, QStringLiteral("The product of two numbers is y. One number is x less than the other.  n*(n-x)=y"),
         run<t1021>},
        {1023, QStringLiteral("x times the sum of a number and y times the number is z.   x(n+y*n)=z"), run<t1023>},
        {1024,
         QStringLiteral("The sum of two numbers is y. The larger number is x times the smaller number.  n+(n*x)=y"),
         run<t1024>},
        {1030, QStringLiteral("x times a number equals y less than z times the number.   x*n=(z*n)-y"), run<t1030>},
        {1026, QStringLiteral("x times the difference of y minus a number is z.  x*(y-n)=z"), run<t1026>},
        {1025,
         QStringLiteral("One of two numbers is a fraction of the other number. The sum of the numbers is y.  n+(f*n)=y"),
         run<t1025>},
        {1027,
         QStringLiteral("The sum of two numbers is x. The difference of the same two numbers is y.  n-(x-n)=y"),
         run<t1027>},
        {1028,
         QStringLiteral("The difference of two numbers is x. The larger number is y more than z times the smaller "
                        "number.  (z*n+y)-n=z"),
         run<t1028>},
        {1029,
         QStringLiteral(
             "The greater of two numbers is x less than y times the smaller. Their sum is z.  (n*y-x)+n=z"),
         run<t1029>},
        {1034,
         QStringLiteral("The product of x and some number is equal to the sum of that number and y.   x*n=n+y"),
         run<t1034>},
        {1035,
         QStringLiteral("One number is x more than another number. The sum of the larger number and twice the smaller "
                        "number is y.  (n+x)+2n=y"),
         run<t1035>},
        {1036, QStringLiteral("When a number is divided by x, the result is y.  n/x=y"), run<t1036>},
        {1037, QStringLiteral("If the product of x and a number is increased by y, the result is z.  x*n+y=z"),
         run<t1037>},
        {1038,
         QStringLiteral("x more than y times a number is equal to the number increased by z.   y*n+x=n+z"),
         run<t1038>},
        {1044,
         QStringLiteral("One number x more than another number. The sum of y times the larger number and z times the "
                        "smaller number is w.  (y*(n+12))+(z*n)=w"),
         run<t1044>},
        {1045,
         QStringLiteral("The sum of three numbers is x. The largest number is y times the smallest, and the smallest "
                        "is z less than the middle number.   n+(n+z)+(n*y)=x"),
         run<t1045>},
        {1009, QStringLiteral("The sum of x consecutive numbers is y.  n+(n+1)+(n+2)=y"), run<t1009>},
        {1010, QStringLiteral("The sum of x consecutive odd numbers is y.  n+(n+2)+(n+4)=y"), run<t1010>},
        {1011, QStringLiteral("The sum of x consecutive even numbers is y.  n+(n+2)+(n+4)=y"), run<t1011>},
        {1039, QStringLiteral("The sum of the first and third of three consecutive numbers is x.  n+(n+2)=x"),
         run<t1039>},
        {1040,
         QStringLiteral("The sum of the largest and y times the smallest of three consecutive integers is x.  "
                        "(n+2)+(n*y)=x"),
         run<t1040>},
        {1041,
         QStringLiteral("Find two consecutive even integers such that y times the smaller decreased by the larger is "
                        "x.  (n*y)-(n+2)=x"),
         run<t1041>},
        {1042,
         QStringLiteral("Find two consecutive odd integers such that y times the larger decreased by the smaller is "
                        "x.  ((n+2)*y)-n=x"),
         run<t1042>},
        {1043,
         QStringLiteral("x more than the second of three consecutive even integers is the same as the difference "
                        "between the third and y times the first.  (n+2)+x=(y*n)-(n+4)"),
         run<t1043>},
    };
    return table;
}

// Searches the table from the start and returns a pointer into it, which the caller must not
// delete. An unknown id gives nullptr.
const ProblemTemplate* FindProblemTemplate(int id)
{
    for (const ProblemTemplate& t : NumberProblemTemplates())
        if (t.id == id)
            return &t;
    return nullptr;
}

// The caller supplies the random source, so a fixed sequence of numbers repeats the same problem.
// An unknown id returns an empty ProblemText without drawing anything.
ProblemText MakeNumberProblem(int id, const ProblemRange& range, const ProblemDraw& r)
{
    const ProblemTemplate* t = FindProblemTemplate(id);
    return t ? t->build(range, r) : ProblemText{};
}

ProblemText MakeNumberProblem(int id, const ProblemRange& range)
{
    // Reseeding comes before the first draw, so the problem does not continue an earlier sequence.
    // Callers that need a repeatable problem must use the overload that takes a source.
    rng().reseedFromClock();
    return MakeNumberProblem(id, range, [] { return static_cast<double>(rng().next()); });
}

}  // namespace tv
