#pragma once
// The number work of the Secret Trails worksheet, apart from its window: the paths a trail
// may hide in a 3 x 3 or 4 x 4 grid, the cell numbers with their decimal places, and the
// sum that stands in a trail's end box.
//
// Cells are numbered row by row from the top-left corner, 1 to size x size; a path lists
// cells in order from the trail's start cell to the bottom-right cell.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace tv::trails {

constexpr int kTrails = 4;
constexpr int kCases = 8;
// Segments a trail has on the page; the longest path uses ten of them.
constexpr int kSegments = 16;
constexpr int kPathSegments = 10;

// The cell a trail's path begins in (the first cell of the row its start marker points at).
// Size 3 or 4, trail 1 to 4.
int StartCell(int size, int trail);
// The row (1 from the top) of that cell.
int StartRow(int size, int trail);
// Path `caseNumber` (1 to 8) of a trail: its cells in order, start cell first, the
// bottom-right cell last.
const std::vector<int>& Path(int size, int trail, int caseNumber);
// The case a draw r in [0, 1) picks: Int(8 r) + 1.
int CaseOf(float r);

// The decimal places a trail allows: allowed[k] for k = 0, 1, 2 places.
using AllowedPlaces = std::array<bool, 3>;
// One random factor among the allowed places, each equally likely: 1, 0.1 or 0.01. When no
// place is allowed (a damaged file), 1: the trail keeps to whole numbers.
double DecimalFactor(const AllowedPlaces& allowed);
// A cell's text: the drawn whole number times its factor, "##0" for whole numbers and
// "##0.0##" otherwise, with the user's decimal separator (10 times 0.1 shows "1.0").
QString CellText(double value, double factor);

// The sum of the numbers a path passes, each cell as often as the path lists it; cell c's
// text is texts[c - 1], read with the user's decimal separator.
double PathSum(const QStringList& texts, const std::vector<int>& path);
// A sum as the end box (or a subtraction trail's start cell) shows it: the plain number
// form, with no trailing zeros and no rounding residue (0.1 + 0.2 shows "0.3").
QString SumText(double sum);

}  // namespace tv::trails
