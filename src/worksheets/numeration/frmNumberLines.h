#pragma once
// The "Number Lines" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmNumberLines : public WorksheetForm {
public:
    explicit frmNumberLines(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
