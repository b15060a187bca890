#pragma once
// The Multiple Addends worksheet window (worksheet key "MultipleAddends", at most 25
// questions): its question element arrays, option controls and the in-place editor on the
// operand labels. The generator and layout of its questions are added separately.

#include "app/WorksheetForm.h"

namespace tv {

class frmAddition : public WorksheetForm {
public:
    static constexpr int kMaxQuestions = 25;

    explicit frmAddition(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // The question arrays, in the order LoadControls creates them.
    static QStringList questionArrays();

protected:
    void LoadControls() override;
    void ClearControls() override;
    void Questions() override;
    int DefaultQuestionsPerRow() override;
    void PageLabelClicked(Label* label) override;
};

}  // namespace tv
