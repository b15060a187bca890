#pragma once
// The "Rounding Numbers" worksheet window: each question shows a number and an equals
// sign, and the pupil rounds the number to the place chosen in "Round to Nearest:" by the
// chosen rule (halves up, or halves to the even neighbour). Numbers are whole, have up to
// four decimals, or are money amounts in the locale's currency form. A click on a number
// opens the in-place editor; its answer follows the edit.
//
// The answers are read from the shown numbers as exact decimals, so a page opened from a
// file or edited in place keeps answers that agree with what it shows.

#include "worksheets/NumerationForm.h"

namespace tv {

class ComboBox;

class frmRounding : public NumerationForm {
public:
    explicit frmRounding(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The places of "Round to Nearest:" in list order, from "Thousandth" to "Hundred Million".
    static const QStringList& RoundingPlaces();
    // The answer to a shown number (the locale's number or currency text) rounded to the
    // place of list item `place`: halves up (towards plus infinity), or with `bankers`
    // halves to the even neighbour; in the currency form when `currency`. A text that is
    // no number gives "0".
    static QString RoundedText(const QString& shown, int place, bool bankers, bool currency);

    // The largest size of a range bound: with four decimals a number keeps fifteen digits,
    // all a number shows exactly.
    static constexpr double kLargestBound = 99999999999.0;

protected:
    void LoadWorksheetSettings() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range with each checked count of decimals (or as money),
    // each rounded as the page asks.
    bool PutWidestQuestions() override;
    QString FormatEditedNumber(const QString& text) const override;

private:
    ComboBox* cboRoundToNearest = nullptr;
    CheckBox* chkCurrency = nullptr;
    ElementArray<CheckBox> chkDecimals;
    ElementArray<OptionButton> optRoundingRule;
    ElementArray<Label> lblFirstNum, lblEqualSign, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
