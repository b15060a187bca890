#pragma once
// The "Number Patterns" worksheet window.

#include "worksheets/puzzles/PuzzleForm.h"

namespace tv {

class frmPatterns : public PuzzleForm {
public:
    explicit frmPatterns(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
