#pragma once
// The "Metric Weights and Measures" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMetricMeasure : public WorksheetForm {
public:
    explicit frmMetricMeasure(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

    // F5 to F8 do nothing in these windows.
    bool hasKeyHandler() const override { return false; }

protected:
    void Questions() override;
};

}  // namespace tv
