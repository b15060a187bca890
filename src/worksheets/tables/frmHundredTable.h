#pragma once
// The "Hundred Table" worksheet window (worksheet key "HundredTable"): a 10 x 10 grid over
// the whole question area whose cells lblNumber(1..100), row by row, count on from the
// "Start at:" box by the "Increment by:" box, with digit grouping. Cells are hidden and
// shown as CellTableForm says.

#include "worksheets/tables/CellTableForm.h"

namespace tv {

class Line;
class Shape;
class TextBox;

class frmHundredTable : public CellTableForm {
public:
    static constexpr int kCells = 100;

    explicit frmHundredTable(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    // Every cell's number from the two boxes, and every cell shown.
    void FillTable();

protected:
    void LoadControls() override;
    void ClearControls() override;
    // A blank or lone "-" box becomes "1"; so does a text that is still no number.
    void ValidateRanges() override;
    // The grid over the question area (DrawTable).
    void PreLayoutHook() override;
    void Questions() override { FillTable(); }

private:
    ElementArray<TextBox> txtStartAt, txtIncrementBy;
    ElementArray<Line> LineVertical, LineHorizontal;
    ElementArray<Shape> Shape1;
};

}  // namespace tv
