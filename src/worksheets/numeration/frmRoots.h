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
#include <optional>
#include <utility>
#include <vector>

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

protected:
    void LoadWorksheetSettings() override;
    // With "No Decimals", every root ticked must have a power of a whole number in the
    // range; where one has none the teacher is told and the page stays as it is.
    bool ReadyToGenerate() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void ClearControls() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range (or powers, with no decimals) under each checked root.
    bool PutWidestQuestions() override;

private:
    Line* linSqrRoot(int part, int i) const;
    // The range as the generator reads it: whole ends of at most fifteen digits, low first.
    std::pair<double, double> rangeEnds();
    // The least and the most base whose power of `degree` lies from `low` to `high`, both
    // ends included; none where no power lies there.
    static std::optional<std::pair<double, double>> powerBases(double low, double high, int degree);
    // What Generate says where "No Decimals" is ticked and the range holds no power of a
    // whole number for the given degrees (2 to 6) among those ticked.
    static QString NoPowersMessage(double low, double high, const std::vector<int>& degrees);

    CheckBox* chkNoDecimals = nullptr;
    ElementArray<CheckBox> chkRoots;
    ComboBox* cboRoundDecimals = nullptr;
    ElementArray<Label> lblFirstNum, lblRoot, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine;
    // linSqrRoot1 to linSqrRoot4: the strokes of the radical sign.
    std::array<ElementArray<Line>, 4> m_radical;
};

}  // namespace tv
