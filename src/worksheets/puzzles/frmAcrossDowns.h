#pragma once
// The "Across-Downs" worksheet window.

#include "worksheets/puzzles/PuzzleForm.h"

namespace tv {

class frmAcrossDowns : public PuzzleForm {
public:
    explicit frmAcrossDowns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
