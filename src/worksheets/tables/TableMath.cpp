/*
 * Draws the numbers of the drills and turns numbers and captions into answer text, without
 * touching page elements. DrawTableDrill draws batches through drawFive and then reshapes them to
 * suit the operation, while DrawAddMultDrill relies on GetRandomNumber and a reserved list shared
 * by the process. Numbers shown on the page come back through leadingWhole, and the answer
 * functions work on the values handed to them.
 */
#include "worksheets/tables/TableMath.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "lib/NumberFormat.h"
#include "lib/ProcessScratch.h"
#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/Random.h"

namespace tv {

namespace {

// A whole number read from a caption or box: its leading number (Val), rounded.
long long leadingWhole(const QString& text)
{
    // Text after the number is ignored, so "12abc" gives 12, and halves go to the even neighbour,
    // so "2.5" gives 2. The bound of 9e15 lies below 2^53, where a double still holds every whole
    // number exactly; anything beyond it counts as 0.
    try {
        const double v = RoundHalfEven(Val(text));
        return std::isfinite(v) && std::abs(v) < 9e15 ? static_cast<long long>(v) : 0;
    } catch (const VbError&) {
        return 0;
    }
}

// Int(span x Rnd + low): one draw of the drills' formula.
long long drawSpan(double span, double low)
{
    // With low 1 and high 10 the span is 10, and a random 0.37 gives floor(4.7) = 4. Floor rather
    // than truncation keeps ranges below zero even, as truncating would pull values from both
    // sides onto 0.
    return static_cast<long long>(std::floor(span * static_cast<double>(rng().next()) + low));
}

// Five numbers from `draw`, each drawn again (up to 20 draws in all) while it is already in
// `used`; a fresh number joins `used`, the 20th repeat is taken without joining it.
std::array<long long, 5> drawFive(QStringList& used, const std::function<long long()>& draw)
{
    std::array<long long, 5> out{};
    used.clear();
    for (long long& value : out) {
        // The cap ends the loop when the range has too few values: from 1 to 3, at least two of
        // the five numbers are repeats, each accepted after 20 draws.
        for (int tries = 1; tries <= 20; ++tries) {
            value = draw();
            const QString text = QString::number(value);
            if (!used.contains(text)) {
                used << text;
                break;
            }
        }
    }
    return out;
}

}  // namespace

QString TableCellText(const QString& rowCaption, const QString& columnCaption, bool multiplication)
{
    // Both captions are rounded before they are combined: 2.6 and 4 multiply as 3 x 4 = 12.
    const long long r = leadingWhole(rowCaption);
    const long long c = leadingWhole(columnCaption);
    return QString::number(multiplication ? r * c : r + c);
}

QString HundredTableText(long long start, long long step, int cell)
{
    // Cell 1 shows the start itself: start 5 and step 10 give 25 in cell 3.
    return FormatDecimalNumber(QVariant(static_cast<double>(start + static_cast<long long>(cell - 1) * step)));
}

long long WholeNumberOfBox(const QString& text, long long fallback)
{
    // The whole text has to be numeric here, unlike in leadingWhole: "12abc" gives the fallback,
    // not 12.
    if (!IsNumeric(text))
        return fallback;
    try {
        return static_cast<long long>(RoundHalfEven(CDbl(text)));
    } catch (const VbError&) {
        return fallback;
    }
}

DrillNumbers DrawTableDrill(DrillOperation op, long long low, long long high, QStringList& used)
{
    rng().reseedFromClock();
    const double span = static_cast<double>(high - low + 1);
    auto inRange = [&] { return drawSpan(span, static_cast<double>(low)); };
    DrillNumbers d;
    d.columns = drawFive(used, inRange);
    d.rows = drawFive(used, inRange);
    // Reads the rows as they stand when it is called, so division calls it only after its rows are
    // made positive.
    auto largestRow = [&] { return std::max<long long>(0, *std::max_element(d.rows.begin(), d.rows.end())); };
    switch (op) {
    case DrillOperation::Addition:
    case DrillOperation::Multiplication:
        break;
    case DrillOperation::Subtraction: {
        // Every column number above every row number: from e + 1 to 2e.
        const long long e = largestRow();
        // With 8 as the largest row, columns run from 9 to 16. With no row above 0, the span is 0
        // and every column is 1.
        d.columns = drawFive(used, [&] { return drawSpan(static_cast<double>(e), static_cast<double>(e + 1)); });
        break;
    }
    case DrillOperation::Division: {
        for (long long& r : d.rows) {
            if (r < 0)
                r = -r;
            if (r == 0)
                r = 2;
        }
        const long long e = largestRow();
        d.columns = drawFive(used, [&] { return drawSpan(static_cast<double>(e), static_cast<double>(e + 1)); });
        // The factor comes after the batch, so `used` keeps the numbers from before it. With 5 as
        // the largest row, a column drawn as 7 and multiplied by 3 becomes 21, and 21 / 5 reads "4
        // r1".
        for (long long& c : d.columns)
            c *= drawSpan(3, 1);
        break;
    }
    }
    return d;
}

DrillNumbers DrawAddMultDrill(long long rowLow, long long rowHigh, long long columnLow, long long columnHigh)
{
    DrillNumbers d;
    processScratch().lstReserved.clear();
    for (long long& c : d.columns)
        c = static_cast<long long>(GetRandomNumber(static_cast<double>(columnLow), static_cast<double>(columnHigh), true));
    // Emptied again so that the column numbers do not count as taken when the rows are drawn.
    processScratch().lstReserved.clear();
    for (long long& r : d.rows)
        r = static_cast<long long>(GetRandomNumber(static_cast<double>(rowLow), static_cast<double>(rowHigh), true));
    return d;
}

QString DrillAnswerText(DrillOperation op, long long row, long long column)
{
    switch (op) {
    case DrillOperation::Addition: return QString::number(row + column);
    case DrillOperation::Subtraction: return QString::number(column - row);
    case DrillOperation::Multiplication: return QString::number(row * column);
    case DrillOperation::Division:
        // Integer division by zero is undefined in C++, so it must be caught before the quotient
        // is formed.
        if (row == 0)
            return QString();
        return QString::number(column / row) + QStringLiteral(" r") + QString::number(column % row);
    }
    return QString();
}

long long DrillNumberOf(const QString& caption) { return leadingWhole(caption); }

std::optional<QString> CircleAnswerText(const QString& operation, double centre, double inner)
{
    double value = 0;
    if (operation == QLatin1String("Addition"))
        value = centre + inner;
    else if (operation == QLatin1String("Subtraction"))
        value = centre - inner;
    else if (operation == QLatin1String("Multiplication"))
        value = centre * inner;
    else if (operation == QLatin1String("Division")) {
        if (centre == 0)
            return QString();
        // The centre is the divisor: centre 4 and inner 10 give 2.5.
        value = inner / centre;
    } else {
        return std::nullopt;
    }
    // Catches products or sums too large for a double, which come out infinite.
    if (!std::isfinite(value))
        return QString();
    return NumberText(value);
}

QString CircleOperationTag(DrillOperation op)
{
    // These words must match the ones CircleAnswerText compares with, or it returns nothing for
    // the circle.
    switch (op) {
    case DrillOperation::Addition: return QStringLiteral("Addition");
    case DrillOperation::Subtraction: return QStringLiteral("Subtraction");
    case DrillOperation::Multiplication: return QStringLiteral("Multiplication");
    case DrillOperation::Division: return QStringLiteral("Division");
    }
    return QString();
}

}  // namespace tv
