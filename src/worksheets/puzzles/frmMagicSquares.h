#pragma once
// The "Magic Squares" worksheet window.

#include "worksheets/puzzles/PuzzleForm.h"

namespace tv {

class frmMagicSquares : public PuzzleForm {
public:
    explicit frmMagicSquares(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
