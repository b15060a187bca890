/*
 * Fills one seven-by-seven arithmetic grid so that all its rows and columns hold at once. Signs
 * and equals marks go straight into the caller's cells, while the numbers are first worked out in
 * a local integer array, because each result is derived from entries set earlier. The order of the
 * put calls therefore matters, and so does the order of the random draws. RangeValue turns typed
 * text into limits that fit the 16-bit parameters.
 */
#include "worksheets/puzzles/AcrossDownsBuilder.h"

#include <algorithm>
#include <cmath>

#include "lib/RandomNumbers.h"
#include "lib/runtime/Conversions.h"

namespace tv::acrossdowns {

namespace {

// The greatest whole number not above x.
int whole(double x) { return static_cast<int>(std::floor(x)); }

}  // namespace

qint16 RangeValue(const QString& text)
{
    double v = 0;
    try {
        v = IsNumeric(text) ? CDbl(text) : Val(text);
    } catch (const std::exception&) {
        v = 0;
    }
    // Written as a negated test so that NaN also ends as 0, along with zero and negative input.
    if (!(v > 0))
        return 0;
    // The cap comes before the cast, so a huge number cannot overflow 16 bits: "12.7" gives 12 and
    // "1500" gives 999.
    return static_cast<qint16>(std::min(999.0, std::floor(v)));
}

// Cell 0 and the blank cells are not written, so they keep whatever the caller's array holds.
void BuildPuzzle(Mode mode, qint16 low, qint16 high, Cells& cells)
{
    const QString sign = mode == Mode::Subtraction ? QStringLiteral("-") : QStringLiteral("+");
    for (int c : kSignCells)
        cells[c] = sign;
    for (int c : kEqualsCells)
        cells[c] = QStringLiteral("=");
    // Counts both ends: 5 to 14 gives 10, and a draw of 0.99 then yields 9 + 5 = 14.
    const auto w = static_cast<qint16>(high - low + 1);

    // The values are whole numbers well inside 16 bits for ranges of three digits.
    std::array<int, kCells + 1> v{};
    auto put = [&](int cell, int value) { v[static_cast<std::size_t>(cell)] = value; };
    auto at = [&](int cell) { return v[static_cast<std::size_t>(cell)]; };
    auto add = [&](int a, int b, int k) {
        v[static_cast<std::size_t>(a)] += k;
        v[static_cast<std::size_t>(b)] += k;
    };

    switch (mode) {
    case Mode::Addition:
        for (int c : kNumberCells)
            put(c, whole(w * Rnd()) + low);
        put(7, at(1) + at(3) + at(5));
        put(21, at(15) + at(17) + at(19));
        put(35, at(29) + at(31) + at(33));
        put(43, at(1) + at(15) + at(29));
        put(45, at(3) + at(17) + at(31));
        put(47, at(5) + at(19) + at(33));
        // The results column adds the same nine numbers, so it reaches this total too.
        put(49, at(43) + at(45) + at(47));
        break;
    case Mode::Subtraction: {
        // Built backwards from the total; each k raises the first entry of a line and one
        // subtracted entry alike, so the line still holds.
        auto d = [&] { return whole((w / 4.0) * Rnd()) + 1; };
        // With w = 10, d() gives 1 to 3. If every draw is 1, cells 49 and 47 are 1, 45 is 2 and 43
        // is 4; the add makes them 3 and 5, and 5 - 3 - 1 = 1 holds.
        put(49, d());
        put(47, d());
        put(45, at(47) + at(49));
        put(43, at(45) + at(47) + at(49));
        add(45, 43, d());
        put(35, d());
        put(21, at(35) + at(49));
        put(7, at(21) + at(35) + at(49));
        add(21, 7, d());
        put(33, d());
        put(31, at(33) + at(35));
        put(29, at(31) + at(33) + at(35));
        add(31, 29, d());
        put(19, at(33) + at(47));
        put(5, at(19) + at(33) + at(47));
        add(19, 5, d());
        put(17, d());
        put(15, at(17) + at(19) + at(21));
        put(3, at(17) + at(31) + at(45));
        // The first column needs no step of its own: cells 3 + 5 + 7 and 15 + 29 + 43 expand to
        // the same nine entries.
        put(1, at(3) + at(5) + at(7));
        break;
    }
    case Mode::Mixed:
        for (int c : kMixedMinusCells)
            cells[c] = QStringLiteral("-");
        put(1, whole((w / 2.0) * Rnd() + w / 2.0));
        // Drawn from cell 1's value so that a positive cell 1 is never less than what is taken
        // from it.
        put(3, whole(at(1) * Rnd()) + 1);
        // The copy that makes the results column and the results row agree.
        put(15, at(3));
        put(5, whole((w / 2.0) * Rnd() + w / 2.0));
        put(17, whole(w * Rnd()) + low);
        put(19, whole((w / 3.0) * Rnd()) + 1);
        put(29, whole(w * Rnd()) + low);
        put(31, whole((w / 3.0) * Rnd()) + 1);
        put(33, whole(w * Rnd()) + low);
        put(7, at(1) - at(3) + at(5));
        put(21, at(15) + at(17) - at(19));
        put(35, at(29) - at(31) + at(33));
        put(43, at(1) - at(15) + at(29));
        put(45, at(3) + at(17) - at(31));
        put(47, at(5) - at(19) + at(33));
        // The results column contains cell 15 - cell 3 where this row contains cell 3 - cell 15,
        // so the two totals match only while those cells are equal.
        put(49, at(43) + at(45) + at(47));
        break;
    }
    for (int c : kNumberCells)
        cells[c] = QString::number(at(c));
    for (int c : kAnswerCells)
        cells[c] = QString::number(at(c));
}

}  // namespace tv::acrossdowns
