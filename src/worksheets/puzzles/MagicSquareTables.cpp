/*
 * Supplies magic squares as fixed arrangements plus a base and an increment, and works out the
 * magic number from the texts of the cells. A 3 x 3 cell scales base plus offset, while a 4 x 4
 * cell adds a common shift to its entry. Conversions that fail come back as an empty optional
 * instead of an exception, but a bad arrangement index throws.
 */
#include "worksheets/puzzles/MagicSquareTables.h"

#include <stdexcept>

#include "lib/runtime/Conversions.h"

namespace tv::magic {

namespace {

// The eight rotations and reflections of 8 3 4 / 1 5 9 / 6 7 2, written as offsets from
// the centre number.
const std::array<std::array<int, 9>, kArrangements3> kOffsets{{
    {3, -2, -1, -4, 0, 4, 1, 2, -3},
    {-3, 2, 1, 4, 0, -4, -1, -2, 3},
    {-1, 4, -3, -2, 0, 2, 3, -4, 1},
    {1, -4, 3, 2, 0, -2, -3, 4, -1},
    {1, 2, -3, -4, 0, 4, 3, -2, -1},
    {-3, 4, -1, 2, 0, -2, 1, -4, 3},
    {-1, -2, 3, 4, 0, -4, -3, 2, 1},
    {3, -4, 1, -2, 0, 2, -1, 4, -3},
}};

// Each row, column and diagonal adds up to 34, and an edit must keep that for the square to stay
// magic.
const std::array<std::array<int, 16>, kArrangements4> kEntries{{
    {1, 8, 10, 15, 12, 13, 3, 6, 7, 2, 16, 9, 14, 11, 5, 4},
    {3, 6, 9, 16, 13, 12, 7, 2, 8, 1, 14, 11, 10, 15, 4, 5},
    {4, 14, 7, 9, 15, 1, 12, 6, 10, 8, 13, 3, 5, 11, 2, 16},
    {6, 3, 16, 9, 15, 10, 5, 4, 1, 8, 11, 14, 12, 13, 2, 7},
    {16, 7, 9, 2, 10, 1, 15, 8, 5, 14, 4, 11, 3, 12, 6, 13},
    {7, 13, 12, 2, 4, 10, 15, 5, 14, 8, 1, 11, 9, 3, 6, 16},
    {9, 2, 16, 7, 15, 8, 10, 1, 4, 11, 5, 14, 6, 13, 3, 12},
    {14, 2, 11, 7, 15, 3, 10, 6, 1, 13, 8, 12, 4, 16, 5, 9},
    {8, 11, 13, 2, 1, 14, 12, 7, 10, 5, 3, 16, 15, 4, 6, 9},
    {10, 11, 5, 8, 15, 2, 16, 1, 6, 7, 9, 12, 3, 14, 4, 13},
}};

}  // namespace

// The reference points into a constant static table, so it stays valid for the whole run.
const std::array<int, 9>& Offsets3x3(int arrangement)
{
    if (arrangement < 0 || arrangement >= kArrangements3)
        throw std::out_of_range("3 x 3 arrangement out of range");
    return kOffsets[static_cast<std::size_t>(arrangement)];
}

const std::array<int, 16>& Entries4x4(int arrangement)
{
    if (arrangement < 0 || arrangement >= kArrangements4)
        throw std::out_of_range("4 x 4 arrangement out of range");
    return kEntries[static_cast<std::size_t>(arrangement)];
}

// The offsets of a line cancel out, so its sum is three times the centre: base 5 and increment 2
// give a top row of 16, 6, 8 in arrangement 0, which is 30 = 3 * 10.
float Value3x3(float base, float increment, int offset)
{
    return (base + static_cast<float>(offset)) * increment;
}

// The increment multiplies the base and not the entry, so every cell shifts alike: base 2 and
// increment 5 turn the top row 1, 8, 10, 15 into 11, 18, 20, 25, with the sum 34 + 4 * 10 = 74.
float Value4x4(float base, float increment, int entry) { return static_cast<float>(entry) + base * increment; }

QString CellText(float value) { return NumberText(value); }

// Numeric text whose conversion throws gives nothing too, just like text that is no number.
std::optional<float> BoxNumber(const QString& text)
{
    if (!IsNumeric(text))
        return std::nullopt;
    try {
        return CSng(CDbl(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> MagicNumber3x3(const QString& centre)
{
    if (!IsNumeric(centre))
        return std::nullopt;
    try {
        return NumberText(Checked(3 * CDbl(centre)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<QString> MagicNumber4x4(const std::array<QString, 4>& topRow)
{
    try {
        float sum = 0;
        for (const QString& text : topRow) {
            if (!IsNumeric(text))
                return std::nullopt;
            // Each text is narrowed before it is added, so the sum is built from single-precision
            // values like those of the cells.
            sum += CSng(CDbl(text));
        }
        return NumberText(CSng(sum));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tv::magic
