#pragma once
// The "Measuring Rectangles" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMeasuringShapes : public WorksheetForm {
public:
    explicit frmMeasuringShapes(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
