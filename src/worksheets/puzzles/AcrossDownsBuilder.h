#pragma once
// The number work of the Across-Downs worksheet, apart from its window: the fixed roles of
// the 49 cells of a puzzle grid and the builder that fills one puzzle for addition,
// subtraction or both.
//
// Cell i (1 to 49) lies in row (i - 1) / 7 + 1 and column (i - 1) % 7 + 1. Three number
// rows (1 3 5 -> 7, 15 17 19 -> 21, 29 31 33 -> 35), three number columns (1 15 29 -> 43,
// 3 17 31 -> 45, 5 19 33 -> 47), and the results column (7 21 35) and results row
// (43 45 47) both lead to the total in cell 49.

#include <QString>
#include <QtGlobal>
#include <array>

namespace tv::acrossdowns {

constexpr int kPuzzles = 4;
constexpr int kCells = 49;

enum class Mode { Addition, Subtraction, Mixed };

inline constexpr std::array<int, 9> kNumberCells{1, 3, 5, 15, 17, 19, 29, 31, 33};
inline constexpr std::array<int, 16> kSignCells{2, 4, 8, 10, 12, 14, 16, 18, 22, 24, 26, 28, 30, 32, 44, 46};
inline constexpr std::array<int, 8> kEqualsCells{6, 20, 34, 48, 36, 38, 40, 42};
inline constexpr std::array<int, 7> kAnswerCells{7, 21, 35, 43, 45, 47, 49};
inline constexpr std::array<int, 9> kBlankCells{9, 11, 13, 23, 25, 27, 37, 39, 41};
// The sign cells that show "-" in the mixed mode.
inline constexpr std::array<int, 6> kMixedMinusCells{2, 8, 12, 18, 24, 30};

// The whole number a range box's text gives, within 0 to 999 (what three digits can hold):
// a number is cut to its whole part, other text reads its leading digits.
qint16 RangeValue(const QString& text);

// The texts of one puzzle's cells, index = cell (1 to 49; 0 and the blank cells stay
// empty).
using Cells = std::array<QString, kCells + 1>;

// Fills a puzzle: signs, "=" marks, the nine numbers, the six results and the total, drawn
// from the program's running random sequence (no reseeding) for the mode and the range
// low to high as typed (low above high is not corrected).
void BuildPuzzle(Mode mode, qint16 low, qint16 high, Cells& cells);

}  // namespace tv::acrossdowns
