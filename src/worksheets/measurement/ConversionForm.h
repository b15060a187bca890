#pragma once
// The measure conversion worksheets (US and metric weights and measures): each question
// converts a number of one unit into another unit of the same kind, on one line:
//
//     1.  36 in  =  ________ yd
//
// the number, its unit, "=", and an answer line with the answer at its left end and the
// answer's unit at its right end. This base holds what the two types share: the option
// panel (count, range, unit tree, decimals, direction, questions per row, numbering), the
// question elements (50 of each array, up to 40 questions), their layout, the in-place
// editor of the first numbers and the note shown when the checked units make no question.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/WorksheetForm.h"
#include "worksheets/measurement/UnitTree.h"

namespace tv {

class CheckBox;
class Label;
class Line;
class OptionButton;

// One drawn question: the first number's text, the two unit texts and whether it converts
// a smaller unit into a larger one.
struct ConversionQuestion {
    QString first;
    QString firstUnit;
    QString answerUnit;
    bool smallToLarge = true;
};

class ConversionForm : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 40;
    static constexpr int kElements = 50;

    void FinalLayout() override;
    // A page with no kind of measure of two checked units holds no questions.
    int leastQuestions() const override { return 0; }

    // The kinds of measure and units of the tree.
    UnitTree& Units() { return m_units; }
    // The elements of question i (1..50).
    Label* lblNumber(int i) const;
    Label* lblFirstNum(int i) const;
    Label* lblFirstUnit(int i) const;
    Label* lblEqualSign(int i) const;
    Label* lblAnswerNum(int i) const;
    Label* lblAnswerUnit(int i) const;
    Line* ALine(int i) const;
    // The note on the page when no kind of measure has two checked units.
    Label* lblNoQuestions() const;

    // What the note says.
    static QString NoQuestionsText();

protected:
    // What the option panels of the two types do not share.
    struct ConversionPanel {
        int rangeMaxLength = 6;
        bool countKeyFilter = true;  // digits and Backspace only in the count box
        QString treeTip;
        std::vector<UnitTreeRow> tree;
    };
    ConversionForm(const WorksheetTypeInfo& type, const ConversionPanel& panel, QWidget* parent);

    // The type's draws for n questions with the options of the panel; empty when no kind
    // of measure has two checked units.
    virtual std::vector<ConversionQuestion> DrawQuestions(int n) = 0;
    // Where the type keeps a question's direction (a tag).
    virtual void WriteDirection(int i, bool smallToLarge) = 0;
    // The answer text of question i from its captions ("" when it has none).
    virtual QString AnswerText(int i) = 0;
    // For the widest question the options give: the counting units of each kind of measure
    // (smallest first), and the texts a first number converting `from` into `to` may take
    // that may be the widest.
    virtual std::vector<QStringList> CountingUnits() const = 0;
    virtual QStringList WidestFirstNumbers(const QString& from, const QString& to, bool smallToLarge) const = 0;

    // Settings of the panel the draws read.
    int DirectionChoice() const;  // 0 small to large, 1 large to small, 2 mixed
    std::vector<int> DecimalFlags() const;  // chkDecimals(0..5) as 1 and 0

    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    void ComputeAnswers() override;
    void AnswersExtra() override;
    std::vector<ElementArray<>> answerArrays() const override;
    bool answersHideChangeBox() const override { return false; }
    int DefaultQuestionsPerRow() override { return 2; }
    void PageLabelClicked(Label* label) override;
    // Every unit pair the checked units and the direction give, each with its widest first
    // numbers and their answers; each part of the question as wide as any of them makes it.
    bool PutWidestQuestions() override;

private:
    // Places the questions on the grid of the current questions per row.
    void placeQuestions();
    void placeNote();
    // The question arrays, in the order their elements 2..50 are made.
    std::vector<ElementArray<>> questionArrays() const;

    ElementArray<OptionButton> optDirection;
    ElementArray<CheckBox> chkDecimals;
    // lblNumber, lblFirstNum, lblFirstUnit, lblEqualSign, lblAnswerNum, lblAnswerUnit, ALine
    ElementArray<Label> m_number, m_firstNum, m_firstUnit, m_equalSign, m_answerNum, m_answerUnit;
    ElementArray<Line> m_answerLine;
    Label* m_noQuestions = nullptr;
    UnitTree m_units;
    bool m_answersChanged = false;
    bool m_columnsFit = true;  // every answer line of the last placing ended in its column
};

}  // namespace tv
