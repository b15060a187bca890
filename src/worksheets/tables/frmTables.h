#pragma once
// The "Tables" worksheet window (worksheet key "Tables", also opened by
// "MultiplicationTables"): a 10 x 10 or 12 x 12 multiplication table or a 10 x 10
// addition table over the whole question area, with a header row of column factors
// (lblFactorH(1..n), the corner sign in lblFactorH(0)), a header column of row factors
// (lblFactorV(1..n)) and the body cells lblMultiple((r - 1) x n + c). Every label is
// centred in its invisible cell rectangle (Shape1 body, Shape2 header row, Shape3 header
// column). The factors can be scrambled; a cell's number is worked out from the factors
// its row and column show. Cells are hidden and shown as CellTableForm says; a click on a
// row or column factor hides the whole row or column.

#include "worksheets/tables/CellTableForm.h"

namespace tv {

class Line;
class ListBox;
class OptionButton;
class Shape;

class frmTables : public CellTableForm {
public:
    static constexpr int kLines = 14;    // grid lines each way
    static constexpr int kHeaders = 13;  // header labels and cells 0..13
    static constexpr int kCells = 169;   // body labels and cells 1..169

    explicit frmTables(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // The table the options choose: 10 or 12 factors a side, multiplication or addition.
    int TableSize() const;
    bool Multiplication() const;

    // The row (or column) factors put in a random order: every order equally likely.
    void ScrambleRows();
    void ScrambleColumns();
    // Every cell's number from the factors shown, and every cell shown.
    void FillTable();

protected:
    void LoadControls() override;
    void ClearControls() override;
    // The grid over the question area (DrawTable).
    void PreLayoutHook() override;
    // Factors in order (NumberHeaders), then FillTable.
    void Questions() override;
    void PageLabelClicked(Label* label) override;
    int RandomCellRange() override;

private:
    void scramble(const ElementArray<Label>& headers);
    void computeCells();
    // Labels centred in their cells (the first step of the layout).
    void centreLabels();
    // Every label in the worksheet size, or smaller where a number is wider than its cell.
    void fitLabels();

    ElementArray<OptionButton> optTable;
    ListBox* lstRandomNumbers = nullptr;
    ElementArray<Line> LineVertical, LineHorizontal;
    ElementArray<Shape> Shape1, Shape2, Shape3;
    ElementArray<Label> lblFactorH, lblFactorV;
};

}  // namespace tv
