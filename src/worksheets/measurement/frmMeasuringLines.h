#pragma once
// The "Measuring Lines" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMeasuringLines : public WorksheetForm {
public:
    explicit frmMeasuringLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
