#pragma once
// The numbers of the tables and drills worksheets as plain values: the cells of the
// addition and multiplication tables and of the hundred table, the draws of the table
// drills and the answers of every drill, so that the windows only put them on the page.
//
// Draws come from the program's random source (tv::rng()).

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace tv {

// ---- Tables and the hundred table ---------------------------------------------------------

// The cell of a table from the captions of its row and column headers: the product, or the
// sum of the whole-number parts, as a plain whole number.
QString TableCellText(const QString& rowCaption, const QString& columnCaption, bool multiplication);

// Cell `cell` (1..100) of a hundred table counting from `start` by `step`, with digit
// grouping ("###,##0": one thousand is 1,000 in the user's grouping symbol).
QString HundredTableText(long long start, long long step, int cell);

// The whole number a start or step box holds: its value rounded to a whole number, or
// `fallback` when the text is no number.
long long WholeNumberOfBox(const QString& text, long long fallback);

// ---- Drills ---------------------------------------------------------------------------------

enum class DrillOperation { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };

// The five numbers along the top and down the side of one 6 x 6 drill.
struct DrillNumbers {
    std::array<long long, 5> columns{};
    std::array<long long, 5> rows{};
};

// One Table Drills drill for its operation and its Low and High boxes. The random source
// is reseeded from the clock first. Column numbers and then row numbers are drawn from Low
// to High (Int(span x Rnd + Low), so Low above High gives High + 1 to Low), each avoiding
// the numbers already drawn in its own batch for up to 20 draws. Subtraction draws the
// columns again from e + 1 to 2e (e the largest row number, 0 when none is above 0), so
// that every difference is positive; division makes every row number a divisor of at
// least 1 (negatives negated, 0 becomes 2), draws the columns from e + 1 to 2e and
// multiplies each by 1, 2 or 3. `used` ends holding the last batch's numbers (as text).
DrillNumbers DrawTableDrill(DrillOperation op, long long low, long long high, QStringList& used);

// One drill of Table Drills: Addition and Multiplication: columns and then rows from their
// own ranges through GetRandomNumber with repeats avoided in each batch.
DrillNumbers DrawAddMultDrill(long long rowLow, long long rowHigh, long long columnLow, long long columnHigh);

// The result for row number `row` and column number `column`: row + column,
// column - row, row x column, or for division the whole quotient of column / row, " r" and
// the remainder ("17 / 5" gives "3 r2"). A division by 0 has no result (empty text).
QString DrillAnswerText(DrillOperation op, long long row, long long column);

// The whole number read back from a drill's number caption (its leading number).
long long DrillNumberOf(const QString& caption);

// ---- Circle drills ----------------------------------------------------------------------

// The answer of one circle cell for the circle's operation tag ("Addition", "Subtraction",
// "Multiplication", "Division"), its centre value and the inner number, as plain decimal
// text: centre + inner, centre - inner, centre x inner, inner / centre. Nothing for any
// other tag (the ring stays as it is), and an empty text for a division by 0.
std::optional<QString> CircleAnswerText(const QString& operation, double centre, double inner);

// The operation tag of a circle drill's operation.
QString CircleOperationTag(DrillOperation op);

}  // namespace tv
