#pragma once
// The "Scientific Notation" worksheet window: "Notation to Number" shows a mantissa, the
// multiplication glyph, "10" and a raised exponent and asks for the standard number;
// "Number to Notation" shows the standard number and its answer is the notation, whose
// glyph, "10" and exponent show only with the answers, in the answer colour. Mantissas keep
// at most two decimals, so notation and number always agree exactly.
//
// Format on lblNumber(i) records the question's activity ("0" or "1").

#include <array>

#include "worksheets/NumerationForm.h"

namespace tv {

class frmScNotation : public NumerationForm {
public:
    explicit frmScNotation(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // A value in scientific notation: the mantissa with one digit before the decimal
    // separator and at most two after it (rounded half away from zero, 9.995 carrying to
    // 1 and the next exponent), and the exponent, both as plain numbers in their shortest
    // form in the locale's text ("1.23", "4.5", "1"; "2", "-1").
    struct Scientific {
        QString mantissa;
        QString exponent;
    };
    static Scientific SplitScientific(double value);
    // The standard number mantissa x 10^exponent, exact, grouped, with every decimal it has.
    static QString StandardNumber(const QString& mantissa, const QString& exponent);

    // The largest size of a range bound.
    static constexpr double kLargestBound = 999999999999999.0;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void NewQuestions() override;
    void PlaceQuestion(int i) override;
    // The widest numbers of the range with each checked count of decimals.
    bool PutWidestQuestions() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;
    // The notation of an answer counts while hidden when the page is fitted.
    std::vector<ElementArray<>> fitAnswerArrays() const override;

private:
    // Question i for the number drawn, written in the form the activity asks for.
    void writeQuestion(int i, double drawn, bool toNotation);
    // Whether question i asks for the notation (Format "1").
    bool asksNotation(int i) const;
    // The glyph, "10" and exponent of question i, shown or hidden.
    void showNotation(int i, bool show);

    // The glyph, "10" and exponent of question i.
    std::array<Label*, 3> notation(int i) const;

    ElementArray<OptionButton> optActivities;
    ElementArray<CheckBox> chkDecimals;
    ElementArray<Label> lblFirstNum, lblOp, lblTen, lblEqualSign, lblExp, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
