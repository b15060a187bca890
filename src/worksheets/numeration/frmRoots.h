#pragma once
// The "Roots" worksheet window: each question shows a whole number under a radical sign
// drawn from four lines, with the root's index (3 to 6) small at the upper left of the
// sign (none for a square root), "=" and an answer space. The answer is the root,
// unrounded (up to ten decimals) or rounded to the chosen decimals; with "No Decimals" the
// numbers are perfect powers.
//
// The number's caption and Root on lblNumber(i) (the degree, 2 to 6) are the question's
// record; Answers computes every root from them before showing it.

#include <array>
#include <utility>

#include "worksheets/NumerationForm.h"

namespace tv {

class ComboBox;

class frmRoots : public NumerationForm {
public:
    explicit frmRoots(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;

    // The answer to the root of the given degree of a shown number, rounded half up to
    // `decimals` (0: unrounded: up to ten decimals within fifteen figures), without trailing
    // zeros. The root of a whole number is exact to its last digit shown: a perfect power
    // shows its base.
    static QString RootText(const QString& shown, int degree, int decimals);

    // The largest number: fifteen digits, all a number shows exactly.
    static constexpr double kLargestNumber = 999999999999999.0;
    // The largest whole number whose root is computed exactly.
    static constexpr double kLargestWhole = 9007199254740992.0;

protected:
    void LoadWorksheetSettings() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void ClearControls() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range (or powers, with no decimals) under each checked root.
    bool PutWidestQuestions() override;

private:
    Line* linSqrRoot(int part, int i) const;
    // The bases from `low` to `high` whose powers of `degree` lie in that range.
    static std::pair<double, double> powerBases(double low, double high, int degree);

    CheckBox* chkNoDecimals = nullptr;
    ElementArray<CheckBox> chkRoots;
    ComboBox* cboRoundDecimals = nullptr;
    ElementArray<Label> lblFirstNum, lblRoot, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine;
    // linSqrRoot1 to linSqrRoot4: the strokes of the radical sign.
    std::array<ElementArray<Line>, 4> m_radical;
};

}  // namespace tv
