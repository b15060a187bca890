#pragma once
// The "Graph Paper" worksheet window (worksheet key "GraphPaper"): one grid of 1 to 40 rows
// and columns over the question area, with the labels of the graph-paper frame.

#include "worksheets/measurement/GraphPaperForm.h"

namespace tv {

class frmGraphPaper : public GraphPaperForm {
public:
    static constexpr int kMaxLines = 40;
    explicit frmGraphPaper(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    // A quarter inch inside the question area on every side.
    QRectF GridArea(int g) override;
    bool CentresGrids() const override { return true; }
};

}  // namespace tv
