#pragma once
// The Multiple Addends worksheet window (worksheet key "MultipleAddends", at most 25
// questions): addition questions of 2 to 6 addends, whole numbers, decimals or money,
// stacked in columns or written across, with answer lines and an optional answer bank.
//
// The addend captions are the record of the questions: every question always fills all
// six addend slots, lblNumber(i) carries the number of addends shown (tag ADDENDS), and the
// answers are computed from the captions, so an addend changed in the in-place editor
// changes its answer.

#include "app/Numbering.h"
#include "app/WorksheetForm.h"

namespace tv {

class frmAddition : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 25;

    explicit frmAddition(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The question arrays, in the order LoadControls creates them.
    static QStringList questionArrays();
    // The six addend slots, in the order a question shows them.
    static const QStringList& addendSlots();

    // The number of addends of question i (2 to 6) and its shown addend labels in order.
    int AddendCount(int i) const;
    std::vector<Label*> ShownAddends(int i) const;

    // A range box whose text is not a number gets "100" (low) or "1000" (high).
    void ReadRangeLimits();
    // A number of addends, 2 to 6, among the checked "Number of Addends" boxes.
    int PickAddendCount();
    // Answer captions from the addend captions, summed exactly.
    void ComputeAnswers() override;
    void FinalLayout() override;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    int DefaultQuestionsPerRow() override;
    void PageLabelClicked(Label* label) override;
    std::vector<ElementArray<>> answerLineArrays() const override;
    // The most addends the page may have, each the widest number of the range with the
    // most decimals checked, and their sum.
    bool PutWidestQuestions() override;

private:
    // Question i's answer from its addends (left as it was when one is no number).
    void computeAnswer(int i);
    bool horizontal() const;
    void layoutHorizontal(int i, double u, double xs);
    QString addendCharacters() const;
    void layoutVertical(int i, double numberWidth, double step);

    // The window's elements.
    std::vector<ElementArray<>> questionElements;  // questionArrays() order
    std::vector<ElementArray<Label>> addends;       // addendSlots() order
    std::vector<ElementArray<Label>> signs;         // lblOperand, lblOperand2 .. lblOperand5
    ElementArray<Label> lblNumber, lblAnswer, lblEqualSign;
    ElementArray<Line> linLine, ALine;
    AnswerBankArrays answerBank;
    Label* lblSpacer = nullptr;
    ElementArray<CheckBox> chkDecimals, chkAddends;
    CheckBox* chkCurrency = nullptr;
    CheckBox* chkAnswerBank = nullptr;
    ElementArray<OptionButton> optLayout;
};

}  // namespace tv
