#pragma once
// The "Metric Weights and Measures" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMetricMeasure : public WorksheetForm {
public:
    explicit frmMetricMeasure(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
