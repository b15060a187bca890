#pragma once
// The "Fractions and Decimals" worksheet window: a fraction, "=" and a blank for its
// decimal (Format 0 on lblNumber(i)), or a decimal, "=" and a blank for the fraction in
// lowest terms (Format 1). The decimal stands in lblWhlNum1(i). A fraction's decimal is
// answered rounded to three places, a half to the even digit (1/16 gives 0.062); a decimal
// given as a question is the fraction's exact decimal when it ends (1/16 shows 0.0625) and
// its first three decimals followed by "…" when it repeats (1/3 shows 0.333…), so that the
// fraction it stands for is the only right answer.

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsDecimals : public FractionForm {
public:
    explicit frmFractionsDecimals(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // n / d (d > 0, n >= 0) rounded to three decimal places, a half to the even digit, as
    // the shortest decimal text with the locale's separator: 1/4 gives "0.25".
    static QString RoundedDecimal(qint64 n, qint64 d);
    // n / d exactly when its decimal ends ("0.0625"), else its first three decimals and
    // "…" ("0.333…").
    static QString ExactDecimal(qint64 n, qint64 d);

    void Answers() override;

protected:
    void NewQuestions() override;
    void ComputeAnswers() override {}
    void ClearControls() override;
    void ClearAnswersExtra() override;
    void PlaceQuestion(int i) override;
    // The widest question of each activity the page has.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
    void ValidateRanges() override {}
    // Either answer part may show: the page keeps room for both.
    std::vector<ElementArray<>> fitAnswerArrays() const override;

private:
    // Question i for the fraction num/den, in the form its Format asks for.
    void writeQuestion(int i, qint64 num, qint64 den);
    // The answer part of question i by its Format.
    std::vector<Element*> answerPart(int i) const;
    // The parts that Answers may show: term 1, the decimal and the answer line.
    std::vector<ElementArray<>> m_fitAnswers;
};

}  // namespace tv
