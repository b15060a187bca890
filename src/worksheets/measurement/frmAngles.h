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

class frmAngles : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 12;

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
    int Activity() const;
    void WriteAnswers();
    void DrawAngles();

    ElementArray<Shape> Shape1, Shape2;
    ElementArray<Line> linCenter, ALine;
    ElementArray<Label> lblNumber, lblAnswer;
    // The squares and cells, placed with the questions.
    FigureBlock m_block;
};

}  // namespace tv
