#pragma once
// The "Measuring Rectangles" worksheet window (worksheet key "MeasuringRectangles"):
// rectangles drawn at their true printed size, to be measured with a ruler to the chosen
// increment; the answers are the measured width and height and, on request, the
// perimeter and the area.

#include <QString>

#include "app/QuestionBlock.h"
#include "app/WorksheetForm.h"

namespace tv {

class CheckBox;
class ComboBox;
class Label;
class Shape;

class frmMeasuringShapes : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 12;
    static constexpr int kElements = 15;

    // The fewest steps of a rectangle's height and width for each increment.
    static int MinHeight(int item);
    static int MinWidth(int item);
    // Texts of a side of k steps, of a perimeter of k steps and of the area of v by u
    // steps, written as the increment writes them.
    static QString SideText(int item, int k);
    static QString PerimeterText(int item, int k);
    static QString AreaText(int item, int v, int u);
    // The answer of a rectangle of v by u steps: "P=" and the perimeter when asked, then
    // " A=" and the area when asked.
    static QString AnswerFor(int item, int v, int u, bool perimeter, bool area);

    explicit frmMeasuringShapes(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;
    void ReloadWorksheet() override;

    int NearestItem() const;
    Shape* shpRectangle(int i) const;
    Label* lblNumber(int i) const;
    Label* lblWidth(int i) const;
    Label* lblHeight(int i) const;
    Label* lblAnswer(int i) const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void PreLayoutHook() override;  // the question cells
    void Questions() override;
    std::vector<ElementArray<>> answerArrays() const override;
    int DefaultQuestionsPerRow() override;

private:
    // What a question's room leaves its rectangle on a page of n questions: the circled
    // number stands at its left and the width under it; the height at its right may reach
    // through the margins to the next column's room. The leftmost whole unit the rectangle
    // may start at, the width from there to the height's room, the room of the width under
    // it, and the most steps up and across (never more than the room holds).
    struct RectangleRoom {
        double left = 0, across = 0, underRoom = 0;
        int maxH = 0, maxW = 0;
    };
    RectangleRoom RoomFor(const Shape& room, int n) const;
    // The cells and rooms of n questions at `perRow` a row.
    void PlaceCells(int n, int perRow);
    void LayoutQuestionCells();
    void GenerateRectangles();
    // The answer inside its rectangle: on one line, or with the area under the perimeter
    // when one line is wider than the rectangle.
    void PlaceAnswer(int i);

    ElementArray<CheckBox> chkActivity;
    ComboBox* cboNearest = nullptr;
    ElementArray<Shape> m_cells, m_rooms, m_rectangles;  // Shape1, Shape2, shpRectangle
    ElementArray<Label> m_numbers, m_widths, m_heights, m_answers;  // lblNumber, lblWidth, lblHeight, lblAnswer
    // The cells and the rectangles made in them.
    FigureBlock m_block;
};

}  // namespace tv
