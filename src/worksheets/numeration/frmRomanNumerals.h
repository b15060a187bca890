#pragma once
// The "Roman Numerals" worksheet window: each question shows a whole number from 1 to 4000
// to be written as a Roman numeral, or a Roman numeral to be written as a number, followed
// by "=" and an answer space. 4000 is written MMMM. The Type tag of lblFirstNum(i) says
// which way the question goes ("Arabic": a number is shown; "Roman": a numeral is shown);
// the answers are worked out from the shown text whenever they are shown.

#include <QString>

#include "worksheets/NumerationForm.h"

namespace tv {

class frmRomanNumerals : public NumerationForm {
public:
    explicit frmRomanNumerals(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;

    // The answer to a shown question of the given Type: the numeral of a shown number
    // (grouping separators allowed), or the plain digits of a shown numeral. Empty when the
    // text is not a whole number from 1 to 4000, or not a numeral written the standard way
    // (IIX, VX or MMMMM give none), so a damaged page never shows a wrong answer.
    static QString ConvertedAnswer(const QString& shown, const QString& type);

    static constexpr int kLargest = 4000;

protected:
    void ValidateRanges() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The number of the range whose numeral and figures are the widest together, each way
    // the checked activities ask.
    bool PutWidestQuestions() override;

private:
    ElementArray<CheckBox> chkActivity;
    ElementArray<Label> lblFirstNum, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
