#pragma once
// The "Basic Facts and Operations" window: counts, ranges and basic-fact presets of the four
// operations on the operation tabs, the sum and difference limits, and the layouts and
// hidden values of the arithmetic window.

#include <QStringList>
#include <vector>

#include "worksheets/operations/ArithmeticForm.h"

namespace tv {

class frmBasicOps : public ArithmeticForm {
public:
    explicit frmBasicOps(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // The range pair names of the four operations (first range, second range).
    static const QStringList& rangeNames();
    static const QStringList& rangeDefaults();

protected:
    // The Settings tab of the four operations (shared with Match-Up).
    frmBasicOps(const WorksheetTypeInfo& type, int maxQuestions, QWidget* parent);
    void BuildOperationTabs();
    // "Basic Facts" preset of tab k applied to its ranges and boxes.
    void ApplyBasicFacts(int k);
    // Operand pairs of each operation into the question captions; a drawn divisor of 0
    // becomes 2, and with `zeroToTwo` a drawn quotient of 0 too.
    void DrawQuestions(bool zeroToTwo);

    QStringList questionArrays() const override;
    bool keepsQuestionsApart() const override { return true; }
    int operationCount() const override { return 4; }
    void ValidateRanges() override;
    void Questions() override;
    std::vector<std::pair<double, double>> WidestOperands(int kind) const override;

    // The operation tabs' own controls.
    ElementArray<CheckBox> chkBasicFacts;
    CheckBox* chkLimitSums = nullptr;
    CheckBox* chkLimitDifferences = nullptr;
    TextBox* txtSumLimit = nullptr;
    TextBox* txtDiffLimit = nullptr;
    // The range pairs of rangeNames(), in its order.
    std::vector<ElementArray<TextBox>> ranges;
};

}  // namespace tv
