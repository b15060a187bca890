#pragma once
// The "Equivalent Fractions" worksheet window: rows of two, three or four equal fractions
// joined by "=", made from one base fraction and different multipliers, with numerators,
// denominators or a mix of both left blank. A blank keeps its number in its label, hidden,
// in the answer colour and tagged AnswerColor=True; Answers shows every number, Clear
// Answers hides the tagged ones again. A change of Hidden Values moves the blanks on the
// same numbers.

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
    void ValidateRanges() override {}
    int DefaultQuestionsPerRow() override { return 2; }
};

}  // namespace tv
