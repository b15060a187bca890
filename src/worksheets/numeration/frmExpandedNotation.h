#pragma once
// The "Expanded Notation" worksheet window: each question gives a whole number in one form
// and asks for it in another: standard form (digits grouped as the locale groups them),
// words, expanded form (4,000 + 500 + 7) or place-value form (4 thousands 5 hundreds 7
// ones). The six activities pair standard form with each other form, both ways round.
//
// The generator writes the question and its answer together; a page opened from a file
// keeps both as saved. A long text is wrapped within its question's cell and tagged
// WrapText=True, so that the printer wraps it at the same words.

#include "worksheets/NumerationForm.h"

namespace tv {

class frmExpandedNotation : public NumerationForm {
public:
    explicit frmExpandedNotation(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The forms of a whole number 0..kLargestNumber.
    static QString StandardForm(long long n);
    static QString WordForm(long long n, bool conjunction);
    // The terms of the non-zero places from the largest, joined by " + " (20,000 + 6); the
    // billions term takes the whole number of billions. 0 gives "0".
    static QString ExpandedForm(long long n);
    // Each non-zero digit with the name of its place, singular for a 1 (1 thousand 2
    // hundreds 1 ten); the billions digit is the whole number of billions. 0 gives "0 ones".
    static QString PlaceValueForm(long long n);

    // The largest number drawn: every place up to the billions has its name.
    static constexpr long long kLargestNumber = 999999999999LL;

    void FinalLayout() override;

protected:
    void NewQuestions() override;
    void ClearControls() override;
    void PrepareLayout() override;
    void PlaceQuestion(int i) override;
    // A long form wraps between its words, or after a hyphen: a word wider than its
    // question's room does not fit it.
    bool PlacedFits() const override { return !m_wordCut; }
    // The number of the range whose forms are the longest.
    bool PutWidestQuestions() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;

private:
    // The question's text and its answer's for the number n in the activity `kind`.
    static QStringList questionTexts(long long n, int kind, bool conjunction);
    // The selected activity, 0..5; an odd one asks for the standard form.
    int activity() const;
    // Whether the answer is the long form (the answer lines are hidden while it shows).
    bool answerIsLongForm() const { return activity() % 2 == 0; }

    ElementArray<OptionButton> optActivity;
    CheckBox* chkConjunction = nullptr;
    ElementArray<Label> lblQuestion, lblAnswer;
    ElementArray<Line> ALine;

    // The widest question and answer of the page, for the layout.
    double m_questionWidth = 0;
    double m_answerWidth = 0;
    // Whether a question placed since PrepareLayout has a word wider than its room.
    bool m_wordCut = false;
};

}  // namespace tv
