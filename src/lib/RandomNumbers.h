#pragma once
// Question numbers for every worksheet generator. All draws come from the program's one
// random source (tv::rng()); every range includes both of its ends. When the maximum is
// written with more characters than the minimum, the upper bound is first divided by a
// random power of ten so that short numbers appear as often as long ones. Repeats within a
// batch are avoided a bounded number of times (20, 40, 30 and 40 tries); after the last
// try a repeat is used, so no routine ever fails for lack of fresh values.
//
// Output arrays are the caller's, indexed like the worksheet arrays: values are written at
// indexes 1 to n, so index n must exist. The element type is the caller's too; a value
// that does not fit it raises the overflow error (VbError 6), an index outside the array
// raises error 9, and a bound text that is not a number raises error 13.

#include "lib/ProcessScratch.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

namespace tv {

// A range bound: a number, or the text of an option box taken as it stands.
class Bound {
public:
    Bound(double v) : m_isText(false), m_number(v) {}
    Bound(int v) : m_isText(false), m_number(v) {}
    Bound(long v) : m_isText(false), m_number(static_cast<double>(v)) {}
    Bound(long long v) : m_isText(false), m_number(static_cast<double>(v)) {}
    Bound(const QString& t) : m_isText(true), m_text(t) {}
    Bound(const char* t) : m_isText(true), m_text(QString::fromUtf8(t)) {}

    // The bound's text: a text as it stands, a number in its plain text.
    QString text() const;
    // The bound's value; a text that is not a number raises error 13.
    double value() const;
    // True when the text begins with "-".
    bool isNegative() const { return text().startsWith(QLatin1Char('-')); }

private:
    bool m_isText;
    double m_number = 0;
    QString m_text;
};

namespace detail {
[[noreturn]] void throwSubscript();
// Stores a drawn value into the caller's element q and returns what the element then holds.
using StoreValue = std::function<double(int q, double value)>;
double storeInto(qint16& e, double v);
double storeInto(qint32& e, double v);
double storeInto(qint64& e, double v);
double storeInto(float& e, double v);
double storeInto(double& e, double v);
template <class Array>
StoreValue storeFor(Array& values)
{
    return [&values](int q, double v) -> double {
        if (q < 0 || static_cast<std::size_t>(q) >= static_cast<std::size_t>(values.size()))
            throwSubscript();
        return storeInto(values[q], v);
    };
}
void getNumbers(const Bound& minimum, const Bound& maximum, const StoreValue& store, qint16 n);
void getTwoNumbers(const Bound& min1, const Bound& max1, const Bound& min2, const Bound& max2,
                   const StoreValue& first, const StoreValue& second, qint16 n, bool limitSum,
                   qint16 sumLimit, bool secondBelowFirst, bool limitDifference,
                   qint16 differenceLimit, bool basicFacts);
void getUniqueFractions(const std::function<double(int k)>& denominatorList,
                        const StoreValue& numerators, const StoreValue& denominators,
                        qint16 count, qint16 n);
double getRandomPlaceValue(const std::function<double(int k)>& checked);
}  // namespace detail

// One whole number from minimum to maximum. With unique set, a value already in
// processScratch().lstReserved is drawn again (20 tries); a fresh value is appended there.
double GetRandomNumber(double minimum, double maximum, bool unique);
// The same on processScratch().lstReserved2, for a second independent batch.
double GetRandomNumber2(double minimum, double maximum, bool unique);

// One draw of the random source as a double in [0, 1): the classic Rnd.
double Rnd();
// Int(x * Rnd): a whole number from 0 to x - 1, and 0 when x is 0.
qint64 RndTimes(qint64 x);
// Int(n * Rnd) held below n: a whole number from 0 to n - 1 (n - 1 when n < 1).
int DrawBelow(int n);
// A whole number from 0 to n - 1 through RandomSource::between, which takes no draw when
// there is one choice only (n <= 1) and then gives 0.
int PickBelow(int n);

// Fills values(1..n) with whole numbers from minimum to maximum, avoiding repeats within
// the call (40 tries each). Starts a fresh batch: lstReserved is cleared first.
template <class Array>
void GetNumbers(const Bound& minimum, const Bound& maximum, Array& values, qint16 n)
{
    detail::getNumbers(minimum, maximum, detail::storeFor(values), n);
}

// Operand pairs for the two-operand drills, first(q) and second(q) for q = 1..n, with the
// drills' limits applied in order on every try: sum at most sumLimit, second below first,
// difference at most differenceLimit, basic-facts differences. Repeated pairs are avoided
// within the call (30 tries) through processScratch().fgGetTwoNums. n = 0 changes nothing.
template <class ArrayA, class ArrayB>
void GetTwoNumbers(const Bound& firstMin, const Bound& firstMax, const Bound& secondMin,
                   const Bound& secondMax, ArrayA& first, ArrayB& second, qint16 n,
                   bool limitSum, qint16 sumLimit, bool secondBelowFirst, bool limitDifference,
                   qint16 differenceLimit, bool basicFacts)
{
    detail::getTwoNumbers(firstMin, firstMax, secondMin, secondMax, detail::storeFor(first),
                          detail::storeFor(second), n, limitSum, sumLimit, secondBelowFirst,
                          limitDifference, differenceLimit, basicFacts);
}

// Proper fractions for q = 1..n: a denominator from denominatorList(0..count-1) and a
// numerator from 1 to denominator - 1 (1/1 for a denominator of 1); repeated fractions are
// avoided within the call (40 tries) through processScratch().fgGetTwoNums.
template <class ListArray, class ArrayN, class ArrayD>
void GetUniqueFractions(const ListArray& denominatorList, ArrayN& numerators,
                        ArrayD& denominators, qint16 count, qint16 n)
{
    detail::getUniqueFractions(
        [&denominatorList](int k) -> double {
            if (k < 0 || static_cast<std::size_t>(k) >= static_cast<std::size_t>(denominatorList.size()))
                detail::throwSubscript();
            return static_cast<double>(denominatorList[k]);
        },
        detail::storeFor(numerators), detail::storeFor(denominators), count, n);
}

// A decimal scale factor 10^-k for a random k whose entry checked(k) equals 1 (a checked
// box; True and other values do not count). The array covers indexes 0 to 6 (error 9
// otherwise). When no entry is checked the factor is 1; the draws are bounded, falling back
// to the first checked entry, so the routine always ends.
template <class Array>
double GetRandomPlaceValue(const Array& checked)
{
    return detail::getRandomPlaceValue([&checked](int k) -> double {
        if (k < 0 || static_cast<std::size_t>(k) >= static_cast<std::size_t>(checked.size()))
            detail::throwSubscript();
        return static_cast<double>(checked[k]);
    });
}

// Draws an index from lo to hi (uniform) until isChecked(index) holds, at most maxDraws
// times; then falls back to the first checked index from lo, and to fallback when none is.
// The shared, bounded form of "draw until a checked box comes up".
int DrawCheckedIndex(int lo, int hi, const std::function<bool(int)>& isChecked, int fallback,
                     int maxDraws = 1000);

}  // namespace tv
