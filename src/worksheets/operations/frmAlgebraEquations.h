#pragma once
// The "Equations: Single Variable, One Side" worksheet window (key "AlgebraEquations", at
// most 30 questions): one-variable equations such as 5x + 7 = 22 built from the checked
// equation templates. The letter's value is drawn first, the template is evaluated with
// it, and the result stands on the other side (lblSolution); the answer gives the letter's
// value. Template list, token labels and layout are those of Multiple Operations.

#include "worksheets/operations/frmMultipleOperations.h"

namespace tv {

class frmAlgebraEquations : public frmMultipleOperations {
public:
    explicit frmAlgebraEquations(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The answer is the letter's value, given as the question is drawn.
    void ComputeAnswers() override {}
    // The solution text of a value: grouped, and cut to five decimals (half up, no
    // grouping) when it has six or more.
    static QString SolutionText(double value);

protected:
    void DrawQuestion(int k, const QStringList& templates, int& next) override;
    void ComputeAnswer(int) override {}
    std::vector<Label*> WidestTexts(int l) const override;
    QString countKey() const override { return QStringLiteral("NUMBEROFITEMS"); }
    void PageLabelClicked(Label*) override {}
    double LayoutLine(int l, double scale) override;
    double answerLineStart(int l) const override;

private:
    ElementArray<CheckBox> chkVariable;
    ElementArray<OptionButton> optVariableSide;
    ElementArray<Label> lblSolution;
};

}  // namespace tv
