#pragma once
// The "Time Passages" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmTime2 : public WorksheetForm {
public:
    explicit frmTime2(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
