#pragma once
// The "Place Value" worksheet window: each question shows a number with one digit
// underlined, and the pupil writes the value of that digit as the digit and the name of its
// place ("5 hundreds", "1 tenth", "0 ones").
//
// The shown number and the Digits tag are the question's record: Digits on lblFirstNum(i)
// and linLine(i) is the position of the asked digit counted from the left over the digits
// of the number as shown (1 = the leftmost; separators not counted), Decimals on
// lblFirstNum(i) the number of its decimal places. The answers and the underline are
// always read from the caption and the Digits tag, so a page opened from a file keeps its
// questions and answers.

#include "worksheets/NumerationForm.h"

namespace tv {

class frmPlaceValue : public NumerationForm {
public:
    explicit frmPlaceValue(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The answer to a number as shown (digits, the locale's group and decimal separators)
    // whose digit at `position` is asked: the digit, a blank and the name of its place, in
    // the singular for a 1 ("1 ten"). Empty when the position is not one of its digits.
    static QString PlaceValueAnswer(const QString& shown, int position);

    // The largest number a question shows: fifteen digits, all a number shows exactly.
    static constexpr double kLargestNumber = 999999999999999.0;

protected:
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range with each checked count of decimals, any digit asked.
    bool PutWidestQuestions() override;

private:
    // The elements of question i.

    // The range read before each generation.
    double dblLow = 0;
    double dblHigh = 0;
    ElementArray<CheckBox> chkDecimals;
    ElementArray<Label> lblFirstNum, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine, linLine;
};

}  // namespace tv
