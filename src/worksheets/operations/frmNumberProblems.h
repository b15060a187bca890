#pragma once
// The "Number Problems" worksheet window (worksheet key "NumberProblems", at most 20
// questions): one-line word problems dealt out from the templates checked in the template
// list, each with its answer written on a blank left of the question. A question wider than
// the question area wraps and carries WrapText so that the printer wraps it at the same
// words.

#include <vector>

#include "app/WorksheetForm.h"
#include "worksheets/operations/NumberProblemTemplates.h"

namespace tv {

class ListGrid;

class frmNumberProblems : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 20;
    // Page elements made for each array (only kMaxQuestions are used).
    static constexpr int kLoadedQuestions = 30;

    explicit frmNumberProblems(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The page arrays of one question.
    std::vector<ElementArray<>> questionArrays() const;
    // The template list fg(0).
    ListGrid* templateGrid() const;
    // Ids of the checked template rows, top to bottom.
    std::vector<int> CheckedTemplateIds() const;
    // The range boxes as whole numbers (bounded to 16 bits) and the low-end-negative flag.
    ProblemRange ReadProblemRange() const;

    void Answers() override;
    void FinalLayout() override;

protected:
    void LoadControls() override;
    void ClearControls() override;
    void LoadWorksheetSettings() override;
    void Questions() override;
    void AnswersExtra() override;

private:
    void FillTemplateGrid();

    ListGrid* m_fg = nullptr;
    ElementArray<Label> lblNumber, lblQuestion, lblAnswer;
    ElementArray<Line> ALine;
};

}  // namespace tv
