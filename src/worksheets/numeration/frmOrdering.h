#pragma once
// The "Ordering Numbers" worksheet window: each question is a column of six numbers,
// right-aligned, which the pupil writes again in order, from least to greatest or from
// greatest to least. "Mixed Digits" mixes numbers of different lengths and decimals in a
// column; "Matched Digits" keeps one length and one count of decimals per column. The
// answers order the shown texts by value whenever they are shown, so a number edited in
// place (kept as typed) takes its place among the others.

#include <QStringList>

#include <array>

#include "worksheets/NumerationForm.h"

namespace tv {

class frmOrdering : public NumerationForm {
public:
    explicit frmOrdering(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;

    // The six shown texts from greatest to least by value (of equal values the one shown
    // higher first; each text as shown); empty when a text is no number.
    static QStringList GreatestFirst(const QStringList& shown);

    static constexpr int kColumn = 6;

protected:
    void NewQuestions() override;
    // The six answers of every question from its shown numbers.
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // Every number and answer as wide as the range and the checked decimals let it be.
    bool PutWidestQuestions() override;
    QString FormatEditedNumber(const QString& text) const override { return text.trimmed(); }

private:
    Label* number(int k, int i) const;  // k = 1..6, top to bottom
    Label* answer(int k, int i) const;

    ElementArray<OptionButton> optOrder, optOrderingOptions;
    ElementArray<CheckBox> chkDecimals;
    // The six number arrays (lblFirstNum .. lblLastNum) and their answers (lblAnswer ..
    // lblAnswer6), top to bottom.
    std::array<ElementArray<Label>, kColumn> m_numbers, m_answers;
};

}  // namespace tv
