#pragma once
// The "Equivalent Fractions" worksheet window: rows of two, three or four equal fractions
// joined by "=", made from one base fraction and different multipliers, with numerators,
// denominators or a mix of both left blank. A blank keeps its number in its label, hidden,
// in the answer colour and tagged AnswerColor=True; Answers shows every number, Clear
// Answers hides the tagged ones again. A change of Hidden Values moves the blanks on the
// same numbers.

#include <array>

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsEquivalent : public FractionForm {
public:
    explicit frmFractionsEquivalent(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    // The blanks of the current questions by the Hidden Values choice.
    void ApplyHiddenValues();
    // Fractions in a row: 2, 3 or 4.
    int FractionsPerRow() const;

protected:
    void NewQuestions() override;
    void ClearControls() override;
    void ClearAnswersExtra() override;
    void PlaceQuestion(int i) override;
    // The widest fractions the checked denominators give, at the largest multiplier.
    bool PutWidestQuestions() override;
    void ValidateRanges() override {}
    int DefaultQuestionsPerRow() override { return 2; }

private:
    // The numerator (or denominator) of fraction k of question i.
    Label* number(bool numerator, int k, int i) const;

    ElementArray<OptionButton> optHide, optEquivalentFractions;
    // lblEqls[k] is lblEql<k>, the sign after fraction k (1..3).
    std::array<ElementArray<Label>, 4> lblEqls;
};

}  // namespace tv
