#pragma once
// The "Polygons" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmPolygons : public WorksheetForm {
public:
    explicit frmPolygons(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
