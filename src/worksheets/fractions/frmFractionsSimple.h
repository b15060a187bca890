#pragma once
// The "Simplifying Fractions" worksheet window: a fraction and "=", the pupil writes it in
// lowest terms. Three kinds of question: a proper fraction expanded from a proper one
// (answer a proper fraction), an improper fraction expanded from a mixed number (answer
// the mixed number), an improper fraction worth a whole number (answer the whole number).
// The tags LineVisible (the answer has a fraction part) and MixedNumber (it has a whole
// part) on lblNumber(i) record the kind; the answer is written by the generator.

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class frmFractionsSimple : public FractionForm {
public:
    explicit frmFractionsSimple(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;

protected:
    void NewQuestions() override;
    void PlaceQuestion(int i) override;
    // The widest question of each kind the page has.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
    void ValidateRanges() override {}

private:
    // Question i of the kind (1 to simplify, 2 improper to mixed, 3 whole) for the fraction
    // a/b, times m, with w wholes.
    void writeQuestion(int i, int kind, qint64 a, qint64 b, qint64 m, qint64 w);
    bool Tagged(int i, const QString& key) const;
    // Question i's answer: lblWholeNum1 with term 2.
    Term answer(int i) const;

    ElementArray<OptionButton> optImproperFractions;
    ElementArray<Label> lblWholeNum1;
};

}  // namespace tv
