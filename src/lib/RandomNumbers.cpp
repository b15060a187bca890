#include "lib/RandomNumbers.h"

#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>

namespace tv {

namespace {

constexpr int kNumberTries = 20;     // GetRandomNumber, GetRandomNumber2
constexpr int kListTries = 40;       // GetNumbers
constexpr int kPairTries = 30;       // GetTwoNumbers
constexpr int kFractionTries = 40;   // GetUniqueFractions

double intOf(double x) { return std::floor(x); }
int intIndex(double x) { return static_cast<int>(std::floor(x)); }

// 10^j for a whole j, as the power operator gives it.
double tenPower(int j)
{
    static const double table[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                   1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (j >= 0 && j <= 15)
        return table[j];
    return std::pow(10.0, j);
}

// Upper bound after the digit-length spread: the maximum divided by 10^Int(d r). Only a
// maximum written longer than the minimum is spread: a range given high end first (d below
// 0) keeps its bound, where multiplying it would draw past both ends.
double spreadBound(double maximum, int d)
{
    const int j = intIndex(d * Rnd());
    return j <= 0 ? maximum : maximum / tenPower(j);
}

// Int(minimum + Rnd * (bound - minimum + 1)), the bound the range's `maximum` or a tenth,
// hundredth... of it, held to the range: near fifteen figures a double steps by eighths and the
// sum can round up past the range's top, and a bound divided below the minimum would draw
// under it. Within the range the draw is the sum's whole part, as it stands.
double drawUpTo(double minimum, double bound, double maximum)
{
    const double value = intOf(minimum + Rnd() * (bound - minimum + 1));
    return std::clamp(value, intOf(std::min(minimum, maximum)), intOf(std::max(minimum, maximum)));
}

// A list entry read as a number; worksheets may put their own texts in the lists, and an
// entry that is no number matches nothing.
std::optional<double> entryNumber(const QString& entry)
{
    const std::optional<QByteArray> number = NormalizeNumberText(entry);
    if (!number)
        return std::nullopt;
    return number->toDouble();
}

// The numbers a scratch list holds, read once. The list is kept beside them as a shallow
// copy: while the two still share their data nobody has changed the list (every change
// detaches it), so the numbers stand; otherwise they are read again from the list. A list
// that is never cleared between pages (a type may let it grow) is then not re-read on every
// draw.
struct HeldNumbers {
    QStringList seen;
    std::unordered_set<double> values;

    void follow(const QStringList& list)
    {
        if (list.isSharedWith(seen))
            return;
        values.clear();
        for (const QString& entry : list)
            if (const std::optional<double> v = entryNumber(entry))
                values.insert(*v);
        seen = list;
    }
    bool holds(const QStringList& list, double value)
    {
        follow(list);
        return values.count(value) != 0;
    }
    // Appends the text of a fresh value, without copying the list to do so.
    void append(QStringList& list, const QString& text)
    {
        follow(list);
        seen = QStringList();  // the list's data is the list's own again: no copy on append
        list.append(text);
        if (const std::optional<double> v = entryNumber(text))
            values.insert(*v);
        seen = list;
    }
};

HeldNumbers& heldNumbersOf(const QStringList& list)
{
    static std::map<const QStringList*, HeldNumbers> held;
    return held[&list];
}

double getRandomNumberOn(QStringList& list, double minimum, double maximum, bool unique)
{
    RandomSource& source = rng();
    source.reseedFromClock();
    HeldNumbers& held = heldNumbersOf(list);
    const int d = static_cast<int>(NumberText(maximum).size() - NumberText(minimum).size());
    double value = 0;
    for (int t = 0; t < kNumberTries; ++t) {
        int j = 0;
        if (d == 2)
            j = (intIndex(3 * Rnd()) + 1 == 3) ? 1 : 0;  // the maximum two times in three
        else if (d >= 3 && d <= 10)
            j = intIndex(d * Rnd());
        else if (d > 10)
            j = intIndex(10 * Rnd());
        const double bound = j == 0 ? maximum : maximum / tenPower(j);
        value = drawUpTo(minimum, bound, maximum);
        if (!unique)
            return value;
        if (!held.holds(list, value)) {
            held.append(list, NumberText(value));
            return value;
        }
    }
    return value;  // all tries repeated: the last draw, not recorded
}

}  // namespace

QString Bound::text() const { return m_isText ? m_text : NumberText(m_number); }

double Bound::value() const { return m_isText ? CDbl(m_text) : m_number; }

namespace detail {

void throwSubscript() { RaiseVbError(vbErrSubscript); }

double storeInto(qint16& e, double v) { e = CInt(v); return e; }
double storeInto(qint32& e, double v) { e = CLng(v); return e; }
double storeInto(qint64& e, double v)
{
    const double r = RoundHalfEven(v);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        RaiseVbError(vbErrOverflow);
    e = static_cast<qint64>(r);
    return static_cast<double>(e);
}
double storeInto(float& e, double v)
{
    e = static_cast<float>(v);
    if (std::isinf(e) && !std::isinf(v))
        RaiseVbError(vbErrOverflow);
    return e;
}
double storeInto(double& e, double v) { e = v; return e; }

void getNumbers(const Bound& minimum, const Bound& maximum, const StoreValue& store, qint16 n)
{
    QStringList& list = processScratch().lstReserved;
    list.clear();
    const bool negative = minimum.isNegative();
    rng().reseedFromClock();
    if (n < 1)
        return;
    const double mn = minimum.value();
    const double mx = maximum.value();
    const int d = static_cast<int>(maximum.text().size() - minimum.text().size());
    for (int q = 1; q <= n; ++q) {
        for (int t = 0; t < kListTries; ++t) {
            const double bound = negative ? mx : spreadBound(mx, d);
            const double stored = store(q, mn + intOf(Rnd() * (bound - mn + 1)));
            const QString text = NumberText(stored);
            if (!list.contains(text)) {
                list.append(text);
                break;
            }
        }
    }
}

namespace {
struct OperandRange {
    double minimum = 0;
    double maximum = 0;
    bool negative = false;
    int d = 0;

    OperandRange(const Bound& mn, const Bound& mx)
        : minimum(mn.value()), maximum(mx.value()), negative(mn.isNegative()),
          d(static_cast<int>(mx.text().size() - mn.text().size()))
    {
    }

    double draw() const
    {
        if (negative)
            return minimum + intOf(Rnd() * (maximum - minimum + 1));
        const double bound = spreadBound(maximum, d);
        return drawUpTo(minimum, bound, maximum);
    }
};
}  // namespace

void getTwoNumbers(const Bound& min1, const Bound& max1, const Bound& min2, const Bound& max2,
                   const StoreValue& first, const StoreValue& second, qint16 n, bool limitSum,
                   qint16 sumLimit, bool secondBelowFirst, bool limitDifference,
                   qint16 differenceLimit, bool basicFacts)
{
    if (n == 0)
        return;
    PairTable& grid = processScratch().fgGetTwoNums;
    grid.clear();
    rng().reseedFromClock();
    if (n < 1)
        return;
    const OperandRange range1(min1, max1);
    const OperandRange range2(min2, max2);
    const double L = sumLimit;
    const double D = differenceLimit;
    for (int q = 1; q <= n; ++q) {
        double a = 0;
        double b = 0;
        for (int t = 0; t < kPairTries; ++t) {
            a = first(q, range1.draw());
            b = second(q, range2.draw());
            if (limitSum && a + b > L) {
                // A limit below 1 leaves no room for a first operand from 1: both become 0
                // rather than a negative second operand.
                if (a > L)
                    a = first(q, L >= 1 ? intOf(L * Rnd()) + 1 : 0);
                if (a + b > L)
                    b = second(q, intOf(Rnd() * std::max(0.0, L - a)));
            }
            if (secondBelowFirst && b >= a)
                b = second(q, range1.minimum + intOf(Rnd() * (a - range1.minimum)));
            if (limitDifference && a - b > D)
                b = second(q, a - (intOf(D * Rnd()) + 1));
            if (basicFacts && a - b > 9)
                b = second(q, intOf((19 - a) * Rnd()) + a - 9);
            if (!grid.holdsPair(a, b, q - 1))
                break;
        }
        grid.setText(q - 1, 0, NumberText(a));
        grid.setText(q - 1, 1, NumberText(b));
    }
}

void getUniqueFractions(const std::function<double(int k)>& denominatorList,
                        const StoreValue& numerators, const StoreValue& denominators,
                        qint16 count, qint16 n)
{
    PairTable& grid = processScratch().fgGetTwoNums;
    grid.clear();
    grid.setRows(std::max<int>(0, n));
    rng().reseedFromClock();
    for (int q = 1; q <= n; ++q) {
        for (int t = 0; t < kFractionTries; ++t) {
            const int k = intIndex(count * Rnd());
            const double den = denominators(q, denominatorList(k));
            const double num = numerators(q, 1 + intOf(Rnd() * (den - 1)));
            if (!grid.holdsPair(den, num, grid.rows())) {
                grid.setText(q - 1, 0, NumberText(den));
                grid.setText(q - 1, 1, NumberText(num));
                break;
            }
        }
    }
}

double getRandomPlaceValue(const std::function<double(int k)>& checked)
{
    static const double factors[] = {1, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
    rng().reseedFromClock();
    bool isChecked[7];
    for (int k = 0; k < 7; ++k)
        isChecked[k] = checked(k) == 1;
    const int k = DrawCheckedIndex(0, 6, [&isChecked](int i) { return isChecked[i]; }, 0);
    return factors[k];
}

}  // namespace detail

double Rnd() { return static_cast<double>(rng().next()); }

qint64 RndTimes(qint64 x) { return static_cast<qint64>(intOf(static_cast<double>(x) * Rnd())); }

int DrawBelow(int n) { return std::min(n - 1, intIndex(n * Rnd())); }

int PickBelow(int n) { return static_cast<int>(rng().between(0, n - 1)); }

double GetRandomNumber(double minimum, double maximum, bool unique)
{
    return getRandomNumberOn(processScratch().lstReserved, minimum, maximum, unique);
}

double GetRandomNumber2(double minimum, double maximum, bool unique)
{
    return getRandomNumberOn(processScratch().lstReserved2, minimum, maximum, unique);
}

int DrawCheckedIndex(int lo, int hi, const std::function<bool(int)>& isChecked, int fallback,
                     int maxDraws)
{
    int firstChecked = -1;
    for (int i = lo; i <= hi && firstChecked < 0; ++i)
        if (isChecked(i))
            firstChecked = i;
    if (firstChecked < 0)
        return fallback;
    for (int t = 0; t < maxDraws; ++t) {
        const int k = lo + intIndex((hi - lo + 1) * Rnd());
        if (k <= hi && isChecked(k))
            return k;
    }
    return firstChecked;
}

}  // namespace tv
