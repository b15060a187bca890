#pragma once
// The "Number Patterns" worksheet window (worksheet key "NumberPatterns"): up to 20
// number sequences, one to a row. A row shows the first terms of its sequence and a blank
// " __ , __" for the next two; with the answers shown, the two terms and the rule in
// brackets stand in its place, in the answer colour.
//
// Row i has the labels lblNumber(i) (its number), lblFirstNum(i) (the terms given),
// lblAnswer(i) (the two terms to find), lblAnswer2(i) (the rule) and lblFirstUnit(i)
// (the blank); members 1 to 30 of each array exist, rows 1 to the count are used.

#include "worksheets/puzzles/PatternRules.h"
#include "worksheets/puzzles/PuzzleForm.h"

namespace tv {

class Label;
class OptionButton;

class frmPatterns : public PuzzleForm {
public:
    static constexpr int kMaxQuestions = 20;
    static constexpr int kRows = 30;

    explicit frmPatterns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;

    // What the level and decimals options allow now.
    patterns::RowChoice Choice() const;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    void ReadQuestionCount() override;
    std::vector<ElementArray<>> answerArrays() const override;
    void AnswersExtra() override;
    void ClearAnswersExtra() override;

private:
    void BuildOptionPanel();
    void BuildPage();
    // The rows under their numbers, each text a fixed gap right of the one before.
    void PlaceRows();

    ElementArray<OptionButton> optLevels, optDecimals;
    // The number, the terms shown, the missing terms, the rule and the blanks shown in
    // place of the missing terms.
    ElementArray<Label> lblNumber, lblFirstNum, lblAnswer, lblAnswer2, lblFirstUnit;
};

}  // namespace tv
