#pragma once
// The page and the option panel that Table Drills and Table Drills: Addition and
// Multiplication share: four 6 x 6 drills, one in each quarter of the question area. Drill
// d (1..4) has its grid lines linVQuad<d> and linHQuad<d> (1..7), its invisible cells
// Shape1<X> (body 1..25), Shape2<X> (header row 0..5) and Shape3<X> (header column 0..5),
// X being A..D, the corner sign lblHQuad<d>(0), the column numbers lblHQuad<d>(1..5), the
// row numbers lblVQuad<d>(1..5) and the answers lblSecondNum, lblThirdNum, lblFourthNum
// and lblFifthNum (1..25, row by row); lblNumber(d) is the drill's number. The option
// panel is that of DrillPanelForm.

#include "worksheets/tables/DrillPanelForm.h"

namespace tv {

class Label;
class Line;
class Shape;

class DrillTableForm : public DrillPanelForm {
public:
    static constexpr int kCells = 25;

    explicit DrillTableForm(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;

    // Element array names of drill d (1..4).
    static QString answerArray(int drill);
    static QString columnArray(int drill);  // the corner sign at 0, the column numbers 1..5
    static QString rowArray(int drill);     // the row numbers 1..5
    static QString cellArray(int kind, int drill);  // Shape1<X>, Shape2<X>, Shape3<X>

protected:
    void LoadControls() override;
    void ClearControls() override;
    // The four grids over the quarters of the question area (DrawDrillGrids).
    void PreLayoutHook() override;
    void LoadSavedWorksheet() override;
    std::vector<ElementArray<>> answerArrays() const override;

    // Numbers of drill d onto its labels, the corner showing `sign`.
    void ShowDrillNumbers(int drill, const DrillNumbers& numbers, const QString& sign);
    // The answers of drill d from the numbers it shows and its operation.
    void ComputeDrillAnswers(int drill);

private:
    void placeDrillNumbers();

    // The page elements of one drill.
    struct DrillElements {
        ElementArray<Line> vertical, horizontal;  // linVQuad<d>, linHQuad<d>
        ElementArray<Shape> bodyCells, headerRowCells, headerColumnCells;  // Shape1<X>, Shape2<X>, Shape3<X>
        ElementArray<Label> columns, rows, answers;  // lblHQuad<d>, lblVQuad<d>, answerArray(d)
    };
    const DrillElements& drillElements(int drill) const { return m_drills[static_cast<std::size_t>(drill - 1)]; }

    std::array<DrillElements, kDrills> m_drills;
    ElementArray<Label> lblNumber;
};

}  // namespace tv
