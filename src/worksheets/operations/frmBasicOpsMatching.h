#pragma once
// The "Basic Operations Match-Up" worksheet window (worksheet key "BasicOperationsMatchUp",
// at most 30 questions): the questions of Basic Facts and Operations in a left column and
// their answers, shuffled, in a lettered right column. lblFourthNum(m) holds the value of
// right-column row m; lblAnswer(i) is the letter of the row holding question i's answer
// and linHoriz(i) the line from question i to that row.

#include "worksheets/operations/frmBasicOps.h"

namespace tv {

class ListBox;

class frmBasicOpsMatching : public frmBasicOps {
public:
    static constexpr int kMaxQuestions = 30;

    explicit frmBasicOpsMatching(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    void FinalLayout() override;
    void Answers() override;
    void ClearAnswers() override;
    // Status tags and letter visibility for the chosen matching option.
    void ApplyMatchingStyle();

protected:
    QStringList questionArrays() const override;
    const ElementArray<Label>& answerLabels() const override { return lblFourthNum; }
    int changeBoxLength() const override { return 3; }
    int DefaultQuestionsPerRow() override { return 1; }
    int GetQuestionsPerRow() override { return 1; }
    void RestoreLayout() override;
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;

private:
    // The right column shuffled: row m gets the answer of the question drawn for it.
    void ShuffleAnswers(Long answerColor);

    ElementArray<OptionButton> optAnswers;
    ListBox* List1 = nullptr;  // scratch list of the shuffle
};

}  // namespace tv
