#pragma once
// The "Exponents" worksheet window: each question shows a whole-number base with its
// exponent (1 to 5, -1 to -5) raised after it; the answer is the power as a whole number,
// or for a negative exponent the unit fraction 1 over base^|exponent| drawn stacked (a
// power of 1 stays the whole number 1).
//
// The base and exponent captions are the question's record: the answers are computed from
// them, and Fraction=True on lblNumber(i) says that question i's answer is the fraction.

#include "worksheets/NumerationForm.h"

namespace tv {

class frmExponents : public NumerationForm {
public:
    explicit frmExponents(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The largest base: its fifth power keeps fifteen digits, all a number shows exactly.
    static constexpr long long kLargestBase = 999;

protected:
    void NewQuestions() override;
    void ComputeAnswers() override;
    void ClearControls() override;
    void PlaceQuestion(int i) override;
    // The widest bases of the range with each checked exponent.
    bool PutWidestQuestions() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;
    // The answers with the bar of a unit fraction, which the key shows.
    std::vector<ElementArray<>> fitAnswerArrays() const override;
    // A unit fraction's bar prints past its ends by half its pen: a placing whose bar would
    // then end past the question area's right edge does not fit.
    bool PlacedFits() const override;

private:
    bool isFraction(int i) const;
    // The answer of question i from its base and exponent.
    void computeAnswer(int i);

    ElementArray<CheckBox> chkExponents;
    ElementArray<Label> lblFirstNum, lblExp, lblEql, lblAnswer, lblNum1, lblDen1;
    ElementArray<Line> lin1, ALine;
};

}  // namespace tv
