#pragma once
// The frame of the numeration windows whose questions stand in a ruled answer table
// (Factors, Multiples, Prime Factors and Numbers): a header row, then one row per question
// with the number (or two numbers, one above the other, in an activity of pairs) in the
// first column "#", the answer list in the wide second column and a single answer (the
// common factor or multiple, or whether the number is prime) in the narrow third. The
// circled question numbers stand in the strip left of the table. The rows share the question
// area's height evenly while every list stands at a readable size at least; a page with lists
// too long for that gives each row the height its texts need and lets the others share the
// rest.
//
// The table is drawn again (DrawTable) on the new, open, reload and generate paths and by
// every layout, so that it always has the page's question area and the current count and
// activity. A text too big for its cell is set smaller (from the worksheet's size down
// through the print sizes, then smaller in proportion) and a list is wrapped inside its
// cell, so that no printed text leaves its row.
//
// A type states its table values and its answers: ComputeRow(i) writes
// row i's answers from the numbers it shows. A number edited in place recomputes its own
// row only.

#include <array>
#include <optional>
#include <vector>

#include "worksheets/NumerationForm.h"

namespace tv {

class OptionButton;
class Shape;

class AnswerTableForm : public NumerationForm {
public:
    struct TableValues {
        // The most questions (the count box's designed text is "10").
        int maxQuestions = 30;
        // The "Range" boxes' designed texts and how many characters they take.
        QString rangeLow, rangeHigh;
        int rangeLength = 4;
        // Characters the in-place editor takes: a row takes the numbers of as many digits
        // (a number beyond them, or no whole number, gives the row no answers).
        int editorLength = 4;
        // A changed header or footer brings new numbers.
        bool adjustGenerates = false;
        // The type has the activity of pairs (optActivity(1)): two numbers a row, their two
        // lists and the third column with what they have in common. Without it the third
        // column always shows lblAnswer2.
        bool pairs = true;
        // Captions of the activities "Activities" frame (pairs only) and their tips.
        QStringList activities, activityTips;
        // Column heads "#", the list's and the third column's.
        QStringList headers;
        // Width of the third column (the first is always 24 wide; the list takes the rest).
        double thirdColumn = 24;
    };

    AnswerTableForm(const WorksheetTypeInfo& type, TableValues table, QWidget* parent = nullptr);

    void Answers() override;
    void FinalLayout() override;

    // Whether the page shows the activity of pairs now.
    bool PairActivity() const;
    // The number a row's label shows as a whole number from 0 to the largest the type takes
    // (the locale's digit grouping read); empty otherwise.
    std::optional<qint64> RowNumber(const Label& label) const;
    // A whole number with the locale's digit grouping (1234 shows as 1,234).
    static QString Grouped(qint64 x);

    // The cell of row r (1 the header row) and column c (1..3) of the table as drawn last.
    const Shape& Cell(int r, int c) const;
    // The table's columns now: 2 or 3.
    int Columns() const;

protected:
    const TableValues& table() const { return m_table; }

    // The rows' numbers drawn between the range bounds, no number twice while the range
    // allows (the second number of a pair from the same range and list).
    void NewQuestions() override;
    // Every row's answers from its numbers.
    void ComputeAnswers() override;
    // Row i's answers from the numbers it shows (the type's own arithmetic).
    void ComputeRow(int i) override = 0;
    // Row i of a pair type: both numbers (reformatted with grouping when `regroup`), the
    // list of each and what they have in common; a number that is no whole number in range
    // gets an empty list and no common value.
    void ComputePairRow(int i, bool regroup, const std::function<QString(qint64)>& list,
                        const std::function<QString(qint64, qint64)>& common);

    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override { DrawTable(); }
    void ClearAnswersExtra() override;
    std::vector<ElementArray<>> answerArrays() const override;

    // The ruled table of the current count and activity over the question area: rules
    // shown (the others hidden) and cells placed; the rows even, or of the given heights
    // (one a row, the header row first).
    void DrawTable(const std::vector<double>& heights = {});

    ElementArray<OptionButton> optActivity;
    ElementArray<Label> lblFirstNum, lblSecondNum, lblAnswer, lblAnswer2, lblAnswer3, lblHeader;
    ElementArray<Line> linVertical, linHorizontal;
    ElementArray<Shape> Shape1;

private:
    // The labels of row i's cells, column by column, each cell's stacked top to bottom.
    std::array<std::vector<Label*>, 3> RowCells(int i) const;
    std::vector<ElementArray<>> rowArrays() const;
    // The table's rows: the questions and the header row.
    int rowCount();
    // Elements of each row array: two more than the most questions, the rules of a table
    // of the most rows (three cells to a row).
    int elements() const { return m_table.maxQuestions + 2; }
    // The largest number a row takes.
    qint64 largest() const;

    // How a cell's labels stand in it.
    enum class CellAlign { Centred, Left };
    // The labels of one cell stacked at one size, and what each size gave each cell while
    // one layout fits the table.
    class CellStack;
    struct StackMemo;
    // The sizes a table's texts stand in: each column head's, and the smallest of each
    // column (the lists' smallest in the second).
    struct TableSizes {
        std::array<double, 3> headers{}, columns{};
    };
    // Places the column heads and every row's texts in the cells as drawn.
    TableSizes PlaceTexts(double gap, StackMemo& memo);
    // Row heights (the header row first) that give the smallest list the largest size the
    // question area holds: each row the height its texts need at that size (its numbers at
    // the least print size at least), the rows that need less all one height; empty when no
    // size beats the even rows' `even`.
    std::vector<double> RowHeightsByTexts(const TableSizes& even, double gap, StackMemo& memo);
    // The width a cell leaves its text.
    static double RoomAcross(const Element& cell, CellAlign align);
    // The height the labels of a cell need at `size` (their ink stacked, the gap above and
    // below), infinite when a line does not fit across.
    static double CellNeed(const std::vector<Label*>& labels, const Element& cell, CellAlign align, bool wrap,
                           double size, double gap, StackMemo& memo);
    // A height the cell surely needs at `size` at least, from what the layout has measured
    // so far, without setting its labels.
    static double CellNeedFloor(const std::vector<Label*>& labels, const Element& cell, CellAlign align, bool wrap,
                                double size, double gap, StackMemo& memo);
    // Sets the labels of one cell, stacked top to bottom, in one font size that lets the
    // printed text of all of them (its ink, not the labels' boxes) fit inside the cell less
    // `gap` above and below: the largest of `start` and the smaller print sizes, then
    // smaller in proportion. Stacked labels overlap their boxes by a little of a line, the
    // room above the figures of one and below the commas of the other. A list (`wrap`)
    // wider than its cell at a size is wrapped inside the cell at word breaks; other texts
    // keep one line. The ink is centred down the cell; each label centred across it or set
    // in from its left. Returns the size set (only found, the labels left as they are,
    // without `place`).
    static double PlaceInCell(const std::vector<Label*>& labels, const Element& cell, CellAlign align, bool wrap,
                              double start, double gap, StackMemo& memo, bool place = true);

    TableValues m_table;
};

}  // namespace tv
