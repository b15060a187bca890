#pragma once
// The "Percent of Numbers" worksheet window: questions "P% of N = A" on one line, with one
// term hidden (the answer, the percent, the number, or one of them at random per question)
// and marked by a line, a box or nothing, through the shared hidden-values routine. P comes
// from a range, from preset percents, or from "easy" pairs whose answers are whole; N has
// the chosen decimal places or is an amount of money. A is P × N / 100 worked out exactly.
// P and N are edited in place; every answer follows.

#include "app/HiddenValues.h"

class QLabel;
#include "worksheets/NumerationForm.h"

namespace tv {

class CheckBox;
class Frame;
class OptionButton;
class Shape;
class TextBox;

class frmPercentNumbers : public NumerationForm {
public:
    explicit frmPercentNumbers(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The scale of one number N: 1, 0.1, 0.01, 0.001 or 0.0001, drawn among the checked
    // decimal places.
    double Decimals() const;
    // The answer text of "percent% of number" (captions as shown: a "%" and the locale's
    // digit groups or currency sign may stand in them); empty when either is no number.
    static QString AnswerText(const QString& percent, const QString& number, bool currency);

    void Answers() override;
    void FinalLayout() override;

protected:
    void LoadControls() override;
    void LoadWorksheetSettings() override;
    void ValidateRanges() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest percents and numbers the options give.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
    bool BreakQuestions(bool twoLines) override;
    std::size_t LayoutKey() const override { return m_twoLines ? 1 : 0; }
    void ClearAnswersExtra() override;
    std::vector<ElementArray<>> fitAnswerArrays() const override;
    void PageLabelClicked(Label* label) override;

private:
    // Enables the controls that the selected percent mode uses.
    void ApplyPercentMode();
    // Question i's percent and number.
    void writeQuestion(int i, const Decimal& percent, const Decimal& number, bool currency);
    // The widest answer of a question near "percent% of number" (of percents and numbers up
    // to these, with as many decimals as the options give them): its whole part, and every
    // decimal an answer may take.
    QString WidestAnswerNear(const Decimal& percent, const Decimal& number, bool currency, int mode) const;
    int SelectedPercent() const;
    // 0 range, 1 preset percents, 2 easy pairs.
    int PercentMode() const;
    bool m_drawHidden = true;
    // The equals sign and the answer on a line of their own under the percent and the number.
    bool m_twoLines = false;

    Frame* fraNumbers = nullptr;
    Frame* fraDecimals = nullptr;
    ElementArray<CheckBox> chkDecimals, chkPercent;
    CheckBox* chkCurrency = nullptr;
    ElementArray<OptionButton> optPercent;
    ElementArray<Label> lblLowHigh;
    // What the teacher reads of lblLowHigh(1) and lblLowHigh(0): their captions on the
    // panel, enabled with them.
    QLabel* lowHighCaptions[2] = {nullptr, nullptr};
    ElementArray<TextBox> txtPercentRange;
    HiddenValueControls hiddenValues;
    ElementArray<Label> lblFirstNum, lblOperand, lblSecondNum, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine;
    ElementArray<Shape> shpHide;
};

}  // namespace tv
