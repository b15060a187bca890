#pragma once
// The "Percent Conversions" worksheet window: a table with the columns "Percent", "Decimal",
// "Fraction" and "Ratio" and one row per question. Each row stands for one percent; one of
// its four cells is given (chosen at random per row under "Mixed", or the same column in
// every row) and the pupil fills in the others. Answers fills every cell.
//
// The cells of a row follow from its percent P exactly: the decimal P / 100 with one to six
// decimals, the fraction P / 100 in lowest terms stacked over its bar, and the ratio of the
// same two numbers. A percent edited in place may have decimals: 12.5% gives 0.125, 1/8 and
// 1 : 8. The table fills the work space, one row more than the questions for the headers.

#include <optional>

#include "lib/Rational.h"
#include "worksheets/NumerationForm.h"

namespace tv {

class OptionButton;
class Shape;

class frmPercentConversions : public NumerationForm {
public:
    explicit frmPercentConversions(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The cells of a row for the percent a caption shows ("25", "12.5%", the locale's
    // separators); no value when the text is no number.
    struct Row {
        QString percent;   // "25%"
        QString decimal;   // "0.25"
        Rational fraction; // 1/4
        QString ratio;     // "1 : 4"
    };
    static std::optional<Row> RowOf(const QString& percentText);

    // The given cell of each row: 0 percent, 1 decimal, 2 fraction, 3 ratio; each row drawn
    // at random under "Mixed". The numbers stay.
    void ShowElements();

    void Generate() override;
    void FinalLayout() override;

protected:
    void LoadWorksheet() override;
    void LoadControls() override;
    void ClearControls() override;
    void ValidateRanges() override;
    void NewQuestions() override;
    void ComputeAnswers() override;
    void ComputeRow(int row) override;
    void CommitChange() override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;

private:
    // The elements of row i's cell c (0 percent .. 3 ratio).
    std::vector<Element*> CellElements(int i, int cell) const;
    // The stacked fractions of rows 1..n on the middles of their cells.
    void LayOutFractions(int n);
    // The arrays of a row, in the order their elements are made.
    std::vector<ElementArray<>> rowArrays() const;

    ElementArray<OptionButton> optShowCell;
    ElementArray<Label> lblPercent, lblDecimal, lblNumerator, lblDenominator, lblRatio, lblHeader;
    ElementArray<Line> linLine, linVertical, linHorizontal;
    ElementArray<Shape> Shape1;
};

}  // namespace tv
