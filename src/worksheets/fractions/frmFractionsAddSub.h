#pragma once
// The "Adding and Subtracting Fractions" worksheet window: sums and differences of two
// fractions or mixed numbers, set out vertically (the terms one under the other with a rule
// beneath) or on one line with "=". Differences are never below 0; "Common Denominators"
// gives both terms of a question the same denominator. Term 3 is the answer.

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsAddSub : public FractionForm {
public:
    explicit frmFractionsAddSub(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    bool Vertical() const;

protected:
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest sum or difference the options give.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
    int DefaultQuestionsPerRow() override;

private:
    CheckBox* chkOptions = nullptr;
    ElementArray<OptionButton> optOrientation;
};

}  // namespace tv
