#pragma once
// The "Advanced Operations" worksheet window (key "AdvancedOperations", at most 50
// questions): addition, subtraction, multiplication and division of multi-digit operands
// that may carry decimals, with a count, two ranges, decimal places and leading-place
// rounding per operation, three remainder modes for division, answers rounded to 0 to 6
// decimals and an answer bank. The money variant (frmAdvancedOpsCurrency) is built on it.
//
// As in every arithmetic window the captions are the record of the questions:
// lblFirstNum(i) (1st addend, minuend, 1st factor, dividend), lblLastNum(i) (2nd addend,
// subtrahend, 2nd factor, divisor) and the Operation tag of lblOperand(i) give the answer,
// which is always worked out again from them in exact decimal arithmetic.

#include <QString>

#include "lib/runtime/Decimal.h"
#include "worksheets/operations/frmBasicOps.h"

namespace tv {

class ComboBox;

// The items of "Remainder options." (cboRemainders).
enum RemainderMode : int { DecimalRemainders = 0, WholeNumberRemainders = 1, NoRemainders = 2 };

// Half up to the larger neighbour at `decimals` places, exactly: 2.25 at 1 gives 2.3,
// -2.25 gives -2.2.
Decimal RoundHalfUp(const Decimal& value, int decimals);

// The answer caption of a question from its operand captions (read in the user's locale,
// grouping accepted). roundDecimals 1 to 6 rounds half up to that many places (0 keeps the
// answer as it is). Sums keep the first operand's decimals and differences the second
// operand's in the vertical form; otherwise an answer shows its own decimals. A division
// with whole-number remainders reads "14 r2" (dividend = divisor x quotient + remainder;
// a divisor of 0 gives no answer); the other modes give the quotient to the operands'
// decimals together, at least 3, half to even, ungrouped (0 when the dividend is 0).
// Empty when an operand is no number, the operation unknown, or a divisor 0.
QString AdvancedAnswerText(const QString& operation, const QString& first, const QString& second, bool vertical,
                           int roundDecimals, int remainders);

// The money answer: the exact sum, difference, product or quotient (0 when the dividend
// is 0) in the user's currency form. Empty when an operand is no number, the operation
// unknown, or a divisor 0.
QString CurrencyAnswerText(const QString& operation, const QString& first, const QString& second);

class frmAdvancedOps : public ArithmeticForm {
public:
    static constexpr int kMaxQuestions = 50;

    explicit frmAdvancedOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void Answers() override;
    void ClearAnswers() override;
    void FinalLayout() override;

    // The designed low and high texts of the eight range pairs (frmBasicOps::rangeNames()
    // order).
    static const QStringList& rangeDefaults(bool currency);
    // The decimal groups of the first and second operand of each operation (in the order
    // of the range pairs) and their box counts.
    static const QStringList& decimalGroups();
    static int decimalBoxes(int group);

    int Remainders() const;
    int RoundDecimals() const;

protected:
    frmAdvancedOps(const WorksheetTypeInfo& type, bool currency, QWidget* parent);

    QStringList questionArrays() const override;
    bool keepsQuestionsApart() const override { return true; }
    int operationCount() const override { return 4; }
    QString operationFrameName() const override { return QStringLiteral("fraTabOps"); }
    bool hasHiddenValues() const override { return false; }
    QString AnswerText(const QString& operation, const QString& first, const QString& second) const override;
    int DefaultQuestionsPerRow() override;
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void ValidateRanges() override;
    void Questions() override;

    // Whole and Remainder-free division lock both division groups at box 0 (disabled);
    // decimal remainders enable them again as they stand.
    void SyncRemainderBoxes();
    // The captions of question i from its two drawn integers (first list, second list).
    // The operands of question i with the decimals of each group drawn (`decimalsOf` gives a
    // group's count of decimals).
    void WriteOperands(int i, int kind, long long first, long long second,
                       const std::function<int(int group)>& decimalsOf);
    std::vector<std::pair<double, double>> WidestOperands(int kind) const override;
    // The operands with the most decimals each group lets them have.
    void WriteWidestOperands(int i, int kind, double first, double second) override;
    void WriteCurrencyOperands(int i, int kind, long long first, long long second);
    // Answer lines of questions 1..n shown (on) or hidden; vertical divisions have none.
    void ShowAnswerLines(bool on);
    // The answer lines as the check box says, as the last step of placing the questions.
    void MarkAnswerPlaces(int n, bool vertical) override;

private:
    Frame* AddIndexedFrame(const QString& name, int index, Element* container, const QString& caption, int left,
                           int top, int width, int height);
    void BuildSettingsTab();
    void BuildOptionsTab();

    const bool m_currency;
    // The window's own controls.
    std::vector<ElementArray<TextBox>> ranges;      // frmBasicOps::rangeNames() order
    std::vector<ElementArray<CheckBox>> rounds;     // chkRoundA, chkRoundS, chkRoundM, chkRoundD
    std::vector<ElementArray<CheckBox>> decimals;   // decimalGroups() order (not the money type)
    CheckBox* chkNoNegatives = nullptr;             // not the money type
    ComboBox* cboRemainders = nullptr;              // not the money type
    ComboBox* cboRoundDecimals = nullptr;           // not the money type
    CheckBox* chkAnswerBank = nullptr;
    ElementArray<Line> linAnswerBank;
};

}  // namespace tv
