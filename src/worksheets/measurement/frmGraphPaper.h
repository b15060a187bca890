#pragma once
// The "Graph Paper" worksheet window (worksheet key "GraphPaper"): one grid of 1 to 40 rows
// and columns over the question area, with the labels of the graph-paper frame.

#include "worksheets/measurement/GraphPaperForm.h"

namespace tv {

class frmGraphPaper : public GraphPaperForm {
public:
    static constexpr int kMaxLines = 40;
    explicit frmGraphPaper(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // A quarter inch inside the question area on every side, GridDrop() lower, so that the
    // grid with its labels stands in the middle of the question area.
    QRectF GridRegion(int g) override;

protected:
    bool CentresGrids() const override { return true; }
};

}  // namespace tv
