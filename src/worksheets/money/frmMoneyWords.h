#pragma once
// The "Money in Words" worksheet window (worksheet key "MoneyWords"): amounts of dollars,
// pounds or euros, one a line, in standard form ($12.34) to be written in words, or in
// words to be written in standard form. Question i shows its number lblNumber(i), the
// given form lblQuestion(i), the answer line ALine(i) and, with the answers, the other
// form lblAnswer(i).

#include <vector>

#include "app/WorksheetForm.h"

namespace tv {

class CheckBox;
class Label;
class Line;
class OptionButton;

class frmMoneyWords : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 30;

    explicit frmMoneyWords(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // The standard form of an amount of cents in currency 0 (dollars), 1 (pounds) or 2
    // (euros): the sign, then the amount with grouping and two decimals in the user's form.
    static QString StandardText(long long cents, int currency);
    // The amount in words, without the joiner "and" standing before the unit word.
    static QString WordsText(long long cents, int currency, bool hundredsAnd, bool centsAnd);

protected:
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;
    int DefaultQuestionsPerRow() override { return 1; }
    std::vector<ElementArray<>> answerArrays() const override;
    std::vector<ElementArray<>> answerLineArrays() const override;

private:
    int currency() const;
    bool standardToWords() const;
    bool answerLine() const;
    // The arrays of one question: number, given form, answer and its line.
    std::vector<ElementArray<>> questionArrays() const;

    ElementArray<OptionButton> optCurrencyType, optActivity;
    ElementArray<CheckBox> chkConjunction;
    ElementArray<Label> lblNumber, lblQuestion, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
