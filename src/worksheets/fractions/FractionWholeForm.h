#pragma once
// What the two fraction-and-whole-number windows share (Multiplying Fractions and Whole
// Numbers, Dividing Fractions and Whole Numbers): a proper fraction a/b (term 1 without
// whole part) and a whole number W in lblWhlNum1 joined by lblOp, "=", and the answer in
// term 2. The whole number of a question can be changed in place: any number the user
// types (negative, with decimals) is computed exactly, and every answer follows.

#include "worksheets/fractions/FractionForm.h"

namespace tv {

class FractionWholeForm : public FractionForm {
protected:
    struct Options {
        QStringList activities, activityTips;
        QString low, high;
        int rangeMaxLength = 5;
        QString noRemaindersTip;
        // The answer's whole part with digit groups ("1,250") or plain ("1250").
        bool groupAnswerWhole = true;
    };
    FractionWholeForm(const WorksheetTypeInfo& type, const Options& options, QWidget* parent = nullptr);

    // "No Remainders": the whole number W of a question with fraction a/b and Format f.
    virtual qint64 NoRemainder(qint64 w, qint64 a, qint64 b, int format) const = 0;
    // The exact answer of a question from the fraction a/b and the whole number W as the
    // page shows them (no value when there is none, as for a division by 0).
    virtual std::optional<Rational> Result(const Rational& fraction, const Rational& whole, int format) const = 0;
    // Sets out question i on one line: its items in the type's order for its Format.
    virtual void PlaceChain(int i, Chain& chain, const Term& fraction, Label* whole, Label* op, Label* eql,
                            const Term& answer) = 0;
    // The glyph or word between the fraction and the whole number.
    virtual QString OperatorFor(int format) const = 0;

    bool m_groupAnswerWhole = true;
    CheckBox* chkNoRemainders = nullptr;

    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest question of each activity the page has: the widest fractions with the whole
    // numbers of the range's ends.
    bool PutWidestQuestions() override;
    void QuestionsPlaced() override;
    void ValidateRanges() override;
    // A number typed into the editor goes into the whole number as typed; every answer is
    // computed again, the answers hidden and the page laid out again. Any other text
    // changes nothing. The editor is hidden in both cases.
    void CommitChange() override;

private:
    // Question i's answer from its fraction and whole number.
    void computeAnswer(int i);
};

}  // namespace tv
