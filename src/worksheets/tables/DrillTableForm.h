#pragma once
// The page and the option panel that Table Drills and Table Drills: Addition and
// Multiplication share: four 6 x 6 drills, one in each quarter of the question area. Drill
// d (1..4) has its grid lines linVQuad<d> and linHQuad<d> (1..7), its invisible cells
// Shape1<X> (body 1..25), Shape2<X> (header row 0..5) and Shape3<X> (header column 0..5),
// X being A..D, the corner sign lblHQuad<d>(0), the column numbers lblHQuad<d>(1..5), the
// row numbers lblVQuad<d>(1..5) and the answers lblSecondNum, lblThirdNum, lblFourthNum
// and lblFifthNum (1..25, row by row); lblNumber(d) is the drill's number. The option
// panel has a tab per drill (SSTab1, frames fraTb(0..3)) with the drill's operation
// buttons optOperationDrill<d> and range boxes txtRangeDrill<d>.

#include "app/WorksheetForm.h"
#include "worksheets/tables/TableMath.h"

namespace tv {

class Frame;
class OptionButton;
class TextBox;

class DrillTableForm : public WorksheetForm {
public:
    static constexpr int kDrills = 4;
    static constexpr int kCells = 25;

    explicit DrillTableForm(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;

    // Element array names of drill d (1..4).
    static QString answerArray(int drill);
    static QString columnArray(int drill);  // the corner sign at 0, the column numbers 1..5
    static QString rowArray(int drill);     // the row numbers 1..5
    static QString cellArray(int kind, int drill);  // Shape1<X>, Shape2<X>, Shape3<X>
    static QString operationArray(int drill);
    static QString rangeArray(int drill);

    // The operation drill d's buttons choose (the first selected in their order).
    virtual DrillOperation Operation(int drill) const = 0;
    // The corner sign of an operation, from the sign preferences.
    static QString SignOf(DrillOperation op);

protected:
    void LoadControls() override;
    void ClearControls() override;
    // The four grids over the quarters of the question area (DrawDrillGrids).
    void PreLayoutHook() override;
    void LoadSavedWorksheet() override;
    QStringList answerArrays() const override;

    // The option panel: the drill tabs and the Options tab's note.
    void AddDrillTabs();
    Frame* drillFrame(int drill) const;
    // The drill's "Range" frame (element drill - 1 of the array `name`).
    Frame* AddRangeFrame(int drill, const QString& name, int top, int height);
    // An operation button captioned "." with its sign's picture beside it.
    void AddOperationButton(int drill, int index, DrillOperation op, int left, int top);
    // A range box (three characters, digits and a leading minus) with the plus-minus mark
    // beside it.
    TextBox* AddRangeBox(int drill, int index, Frame* frame, const QString& designed, const QString& tip, int left,
                         int top);
    // Boxes 0..count - 1 of every drill: blank or "-" becomes "1", a text that is still no
    // number the box's designed text.
    void ValidateDrillRanges(int count, const QStringList& designed);
    // The whole number in range box `index` of drill d.
    long long RangeValue(int drill, int index) const;

    // Numbers of drill d onto its labels, the corner showing `sign`.
    void ShowDrillNumbers(int drill, const DrillNumbers& numbers, const QString& sign);
    // The answers of drill d from the numbers it shows and its operation.
    void ComputeDrillAnswers(int drill);

private:
    void placeDrillNumbers();
};

}  // namespace tv
