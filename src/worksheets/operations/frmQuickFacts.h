#pragma once
// The "Quick Facts" worksheet window: one-step facts whose values come from two rows of
// check boxes ("First Value", "Second Value", 0 to 20), with the operations mixed at
// random (at most an even share each) or one operation a row, sums that can be limited,
// and no fact repeated within an operation while an unused one remains.
//
// The captions are the questions' only record: lblFirstNum(i) carries the Operation tag,
// and the answers are always computed from the operand captions as they stand.

#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "worksheets/operations/ArithmeticForm.h"

namespace tv {

class ListBox;

class frmQuickFacts : public ArithmeticForm {
public:
    explicit frmQuickFacts(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void ClearAnswers() override;
    void FinalLayout() override;

    // The checked values of a value row (chkFirstNum or chkSecondNum), ascending.
    std::vector<int> CheckedValues(const ElementArray<CheckBox>& row) const;
    // The sum limit chosen in cboLimitSums (0: no limit).
    int SumLimit() const;
    // Why no question can be made with the current boxes (empty when they can).
    QString MissingSelection() const;

    // The operation kind (OpAddition .. OpDivision) of questions 1..n (index 0 unused).
    // `checked` holds the four operation boxes; "Random" gives every checked operation at
    // most n / m rounded up questions, "By Row" gives each checked operation `perRow`
    // questions in turn, in a direction drawn at random.
    static std::vector<int> AssignOperations(int n, const std::array<bool, 4>& checked, bool byRow, int perRow);
    // The table of questions per row by the count and the orientation.
    static int QuickFactsQuestionsPerRow(int n, bool vertical);

    // Set while the row buttons ("1 - 10", "11 - 20", "Clear") set the value boxes.
    bool IsSettingValues = false;

protected:
    bool ReadyToGenerate() override;
    void ReadQuestionCount() override;
    void Questions() override;
    void LoadControls() override;
    void LoadWorksheetSettings() override;
    int DefaultQuestionsPerRow() override;
    // "By Row" draws an operation a row.
    bool QuestionsDrawnForTheirRows() const override { return Grouped(); }
    bool answersHideChangeBox() const override { return true; }
    QStringList questionArrays() const override;
    int changeBoxLength() const override { return 3; }
    int operationCount() const override { return 0; }
    const ElementArray<Label>& operationTags() const override { return lblFirstNum; }
    QString numberPattern() const override { return QStringLiteral("0"); }
    QString AnswerText(const QString& operation, const QString& first, const QString& second) const override
    {
        return ArithmeticAnswerText(operation, first, second, nullptr, numberPattern());
    }
    void MarkAnswerPlaces(int n, bool vertical) override;
    bool keepsQuestionsApart() const override { return true; }
    // The checked operations, each with every fact its rows give.
    std::vector<int> PageKinds() const override;
    std::vector<std::pair<double, double>> WidestOperands(int kind) const override;

private:
    // The operand choices of one operation: a draw takes a first value, then a second
    // value from the choices for it, each equally likely.
    struct FactRule {
        std::vector<int> firsts;
        std::function<std::vector<int>(int)> seconds;
        int tries = 21;
    };
    FactRule RuleFor(int kind, const std::vector<int>& first, const std::vector<int>& second) const;
    // One fact of the rule not yet in `used` (the key "first,second" is added), or, when
    // every fact of the rule has been used, the last draw.
    static std::pair<int, int> DrawFact(const FactRule& rule, QSet<QString>& used);

    ElementArray<CheckBox> BuildValueRow(const QString& rowName, const QString& caption, int top, int firstChecked,
                                         int lastChecked, const QString& tip, const QString& buttonPrefix,
                                         const QString& clearTip);
    void SetRowValues(const ElementArray<CheckBox>& row, int from, int to);
    void ClearRow(const ElementArray<CheckBox>& row);

public:
    // The window's own controls.
    ElementArray<CheckBox> chkOperations, chkFirstNum, chkSecondNum;
    ComboBox* cboLimitSums = nullptr;

private:
    std::vector<ListBox*> repeatListBoxes;  // lstAddition .. lstDivision, kept empty
};

}  // namespace tv
