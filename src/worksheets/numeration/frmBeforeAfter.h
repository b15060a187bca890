#pragma once
// The "Before, After, Between" worksheet window: each question shows whole numbers that
// follow one another beside one or two blanks, and the pupil writes the number that comes
// before or after a given number, both, or the number between two given numbers. The kind
// of question i travels with the page in the Setting1 tag of lblFirstNum(i) ("Before",
// "After", "BeforeAfter", "Between"); the layout and the answers read it from there, so a
// page opened from a file shows its answers by its own kinds.

#include <QString>

#include "worksheets/NumerationForm.h"

namespace tv {

class frmBeforeAfter : public NumerationForm {
public:
    explicit frmBeforeAfter(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    enum class Kind { None, Before, After, BeforeAfter, Between };
    // The kind a tag names (None for a text that names none).
    static Kind KindOf(const QString& tag);
    static QString TagOf(Kind kind);

    // The separator after a blank and the one before a blank.
    static inline const QString kAfterBlank = QStringLiteral(",  ");
    static inline const QString kBeforeBlank = QStringLiteral(" ,  ");

    // The range the last generation read (Low, High).
    double dblLow = 0;
    double dblHigh = 0;

protected:
    // A blank or "-" range box becomes "1"; other texts wait for the generator's fall-backs.
    void ValidateRanges() override;
    void NewQuestions() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range in each checked kind of question.
    bool PutWidestQuestions() override;
    void AnswersExtra() override { ShowAnswerLabels(true); }
    void ClearAnswersExtra() override { ShowAnswerLabels(false); }
    std::vector<ElementArray<>> answerArrays() const override { return {}; }
    // Every number label counts in the fitting, shown or not: the blanks are filled in the key.
    std::vector<ElementArray<>> fitAnswerArrays() const override;

private:
    // Question i of the kind about the number n (and those after it).
    void writeQuestion(int i, Kind kind, double n);
    // The Low and High boxes: a text that is no number becomes "0" (Low) or "100" (High).
    void ReadRangeLimits();
    Kind kindOf(int i) const;
    // The labels that hold the answers of question i.
    std::vector<Label*> answerLabels(int i) const;
    void ShowAnswerLabels(bool show);
    QString shown(double x) const;

    ElementArray<CheckBox> chkActivity;
    ElementArray<Label> lblFirstNum, lblSecondNum, lblThirdNum;
    ElementArray<Line> Line1, Line2;
};

}  // namespace tv
