#pragma once
// The "Addition and Subtraction: Regrouping and Borrowing" worksheet window (worksheet key
// "AddSubRegroup", at most 100 questions). The second operand of every question is built
// digit by digit against the first: at the places the teacher picks, the two digits force
// a carry (addition) or a borrow (subtraction); at the other places the two digits alone
// do not. Minuends can be given zeros in chosen places.

#include <array>

#include "worksheets/operations/ArithmeticForm.h"

namespace tv {

class frmAddSubRegroup : public ArithmeticForm {
public:
    static constexpr int kMaxQuestions = 100;

    explicit frmAddSubRegroup(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // One addition: the second operand for top number t, with carries forced out of the
    // places whose regroup[p - 1] is set; maxDigits[p] (p = 1..4) is the greatest digit
    // the high bound allows at place p.
    static int AdditionPartner(int top, const std::array<bool, 4>& regroup, const std::array<int, 5>& maxDigits);
    // One subtraction: the minuend (changed by zeros and borrows) and the subtrahend for the
    // drawn minuend m; borrow[p - 1] forces a borrow at place p, zeros[p] a zero there.
    static std::pair<int, int> SubtractionPair(int minuend, const std::array<bool, 3>& borrow,
                                               const std::array<bool, 4>& zeros);

protected:
    QStringList questionArrays() const override;
    bool keepsQuestionsApart() const override { return true; }
    int operationCount() const override { return 2; }
    void ValidateRanges() override;
    void Questions() override;
    // An addition of a top number of its range with the widest partner of as many figures; a
    // subtraction of a minuend of its range.
    std::vector<std::pair<double, double>> WidestOperands(int kind) const override;

private:
    ElementArray<TextBox> txtRangeA, txtRangeS;
    ElementArray<CheckBox> chkRegroupA, chkRegroupS, chkZeros;
};

}  // namespace tv
