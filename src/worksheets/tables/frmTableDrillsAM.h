#pragma once
// The "Table Drills: Addition and Multiplication" worksheet window (worksheet key
// "TableDrillsAddMult"): the four drills of Table Drills for addition or multiplication
// only, each with a range for its row numbers and one for its column numbers. Numbers
// along each edge avoid repeats through the shared random draws; the answers are worked
// out from the numbers the page shows each time they are shown.

#include "worksheets/tables/DrillTableForm.h"

namespace tv {

class frmTableDrillsAM : public DrillTableForm {
public:
    explicit frmTableDrillsAM(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void ValidateRanges() override;
    // The answers are hidden before the page is cleared.
    void ClearControls() override;
    void Questions() override;
    // At every Answers: each drill's answers from what it shows, then the layout.
    void ComputeAnswers() override;

private:
    void GenerateDrill(int drill);
};

}  // namespace tv
