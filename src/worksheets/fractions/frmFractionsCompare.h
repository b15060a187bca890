#pragma once
// The "Comparing Fractions" worksheet window: two values side by side with an empty square
// between them, into which the pupil writes ">", "<" or "=". A value is a proper fraction,
// an equivalent form of one, an improper fraction or a mixed number, as the options allow.
// The tags MixedNumber1 and MixedNumber2 on lblNumber(i) mark a mixed value on the left or
// right; the sign is the exact comparison of the two values as their captions show them.

#include <optional>

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class Shape;

class frmFractionsCompare : public FractionForm {
public:
    explicit frmFractionsCompare(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The left (side 1) or right (side 2) value of question i as its captions show it.
    std::optional<Rational> SideValue(int i, int side) const;
    // ">", "<" or "=" for question i; empty when a value cannot be read.
    QString Sign(int i) const;

    // The signs shown (the family's rule: the answer labels, not an answer term).
    void Answers() override { NumerationForm::Answers(); }

protected:
    void LoadControls() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // Both sides of the widest kind the options allow.
    bool PutWidestQuestions() override;
    void ValidateRanges() override {}

private:
    Term side(int i, int k) const;
    bool Mixed(int i, int side) const;
    // A side's captions: its whole part (shown for a mixed number), numerator and denominator.
    static void writeSide(const Term& t, bool mixed, qint64 whole, qint64 a, qint64 b);

    ElementArray<CheckBox> chkFractionOptions;
    ElementArray<Label> lblWholeNum1, lblWholeNum2;
    ElementArray<Shape> shpBox;
};

}  // namespace tv
