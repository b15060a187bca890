#pragma once
// The "Graph Paper by 4" worksheet window (worksheet key "GraphPaperX4"): four equal grids
// of 1 to 25 rows and columns, two by two (quadrants 1 top left, 2 top right, 3 bottom
// left, 4 bottom right), drawn and labelled alike by the graph-paper frame.

#include "worksheets/measurement/GraphPaperForm.h"

namespace tv {

class frmGraphPaper4 : public GraphPaperForm {
public:
    static constexpr int kMaxLines = 25;
    explicit frmGraphPaper4(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    // Quadrant g + 1: 9 units from the question area's left and top edges, 13.5 from its
    // right and bottom edges, 31.5 between neighbours.
    QRectF GridArea(int g) override;
    bool CentresGrids() const override { return true; }
};

}  // namespace tv
