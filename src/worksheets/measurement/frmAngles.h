#pragma once
// The "Angles" worksheet window (worksheet key "Angles"): one angle a question, two rays
// from a vertex with an arc between them, to classify, to measure, or both.
//
// The rays and the arc are drawn on the page canvas, not kept in elements; the angle
// lives in the tags of a zero-length line at the vertex (linCenter: LENGTH, BASE, SWEEP),
// from which the canvas and the printer draw the same figure, and in the number label's
// tags (ANGLE, TYPEANGLE), from which the answers are written.

#include <QString>

#include "app/QuestionBlock.h"
#include "app/WorksheetForm.h"

namespace tv {

class Label;
class Line;
class Shape;
struct PageFont;

class frmAngles : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 12;
    // The shortest ray a page draws (page units): a quarter of an inch, with its arc of 0.4
    // of that, an angle still to classify and to measure. A number per row whose cells
    // cannot give every figure rays this long gives way.
    static constexpr double kLeastRay = 9;

    // "Acute" (1 to 89), "Right" (90), "Obtuse" (91 to 179), "Straight" (180), "Reflex"
    // (above 180).
    static QString AngleClass(int degrees);
    // The answer of an angle for the activity (0 classify, 1 measure, 2 both): "Acute",
    // "135º", "135º Obtuse" (the masculine ordinal as the degree mark).
    static QString AnswerText(int activity, int degrees, const QString& angleClass);

    explicit frmAngles(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void AdjustLayout() override;
    void ReloadWorksheet() override;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void PreLayoutHook() override;
    void Questions() override;
    void AnswersExtra() override;
    int DefaultQuestionsPerRow() override;

private:
    // Where the parts of a question stand in its cell, for a number and an answer of the
    // sizes given: the number and the answer side by side on the answer line at the foot of
    // the figure's square (beside the square where the cell is wide enough, else under it),
    // the line running on to 6 short of the cell's right, the figure above them.
    struct Placing {
        double numberLeft = 0, textTop = 0;
        double lineStart = 0, lineEnd = 0, lineY = 0;
        double vertexX = 0, vertexY = 0, ray = 0;
        bool answerOnLine = false;  // the answer ends within its line
    };
    Placing PlaceIn(int i, double numberWidth, double answerWidth, double answerHeight);
    // The cells and squares of n questions, perRow to a row, over the question area.
    void LayCells(int n, int perRow);
    // Whether cells perRow to a row hold every question: the widest answer the options
    // give, at the smallest print size, on its line, and a figure with rays of kLeastRay.
    struct CellsHold {
        bool answers = false, figures = false;
    };
    CellsHold HoldAt(int n, int perRow);
    // The widest answer the activity and "Inside Angles Only" can give, in `font`.
    double WidestAnswer(const PageFont& font) const;

    int Activity() const;
    void WriteAnswers();
    void DrawAngles();

    ElementArray<OptionButton> optActivities;
    CheckBox* chkInsideAngles = nullptr;
    ElementArray<Shape> Shape1, Shape2;
    ElementArray<Line> linCenter, ALine;
    ElementArray<Label> lblNumber, lblAnswer;
    // The squares and cells, placed with the questions.
    FigureBlock m_block;
};

}  // namespace tv
