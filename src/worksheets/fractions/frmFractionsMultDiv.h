#pragma once
// The "Multiplying and Dividing Fractions" worksheet window: products and quotients of two
// fractions or mixed numbers on one line, term, × or ÷, term, "="; term 3 is the answer.
// The drawn operands are used as they come (a second operand always has a numerator of at
// least 1, so no quotient divides by 0).

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsMultDiv : public FractionForm {
public:
    explicit frmFractionsMultDiv(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    Operation OperationOf(int format) const override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest product or quotient the options give.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
};

}  // namespace tv
