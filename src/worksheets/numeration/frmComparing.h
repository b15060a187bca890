#pragma once
// The "Comparing Numbers" worksheet window: each question shows two numbers with a short
// line between them, on which the pupil writes ">", "<" or "=". The numbers are whole or
// carry up to five decimals, each side with its own count. The answers are worked out from
// the shown texts by value whenever they are shown, so a number edited in place (kept as
// typed) or a page opened from a file always gets the right sign.

#include <QString>

#include "worksheets/NumerationForm.h"

namespace tv {

class frmComparing : public NumerationForm {
public:
    explicit frmComparing(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;

    // The sign between two shown numbers (the locale's number texts): ">", "<" or "=" by
    // value, so 0.5 and 0.50 are equal; empty when either text is no number.
    static QString ComparisonSign(const QString& first, const QString& last);
    // The number pattern of a side with `decimals` decimals (0 to 5); from three decimals
    // on, the thousands are not grouped.
    static QString NumberPatternFor(int decimals);

protected:
    void ValidateRanges() override;
    // Two questions to a row, three from 26 questions on.
    int DefaultQuestionsPerRow() override;
    void NewQuestions() override;
    void PlaceQuestion(int i) override;
    // Both numbers as wide as the range and the checked decimals let them be.
    bool PutWidestQuestions() override;
    QString FormatEditedNumber(const QString& text) const override { return text.trimmed(); }

private:
    // The decimal step of one side: 10 to the power -k for a checked "Decimals" box k.
    double Decimals();
    int m_decimals = 0;

    ElementArray<CheckBox> chkDecimals;
    ElementArray<Label> lblFirstNum, lblLastNum, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
