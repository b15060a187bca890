#pragma once
// The number work of the Magic Squares worksheet, apart from its window: the eight
// orientations of the 3 x 3 magic square, the ten 4 x 4 arrangements of 1 to 16, the
// numbers a base and an increment make of them, and the texts the page shows.
//
// Cells are numbered row by row from the top-left corner.

#include <QString>
#include <array>
#include <optional>

namespace tv::magic {

constexpr int kSquares = 4;
constexpr int kArrangements3 = 8;
constexpr int kArrangements4 = 10;

// Offsets k (-4 to 4) of cells 1 to 9 in arrangement a (0 to 7): cell i holds (b + k) c.
const std::array<int, 9>& Offsets3x3(int arrangement);
// Entries k (1 to 16) of cells 1 to 16 in arrangement a (0 to 9): cell i holds k + b c.
const std::array<int, 16>& Entries4x4(int arrangement);

// The number of a 3 x 3 cell with offset k, held in single precision: (b + k) c.
float Value3x3(float base, float increment, int offset);
// The number of a 4 x 4 cell with entry k, held in single precision: k + b c.
float Value4x4(float base, float increment, int entry);

// A cell's text: the shortest single-precision form (up to seven significant digits), the
// user's decimal separator, a leading hyphen-minus when negative.
QString CellText(float value);

// The magic number of a 3 x 3 square from its centre cell's text: three times its number,
// in the shortest double-precision form; nothing when the text is no number.
std::optional<QString> MagicNumber3x3(const QString& centre);
// The magic number of a 4 x 4 square from the texts of its top row: their sum in single
// precision; nothing when a text is no number.
std::optional<QString> MagicNumber4x4(const std::array<QString, 4>& topRow);

// The base or increment a box's text gives, in single precision; nothing when the text is
// no number.
std::optional<float> BoxNumber(const QString& text);

}  // namespace tv::magic
