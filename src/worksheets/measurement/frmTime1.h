#pragma once
// The "Telling Time" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmTime1 : public WorksheetForm {
public:
    explicit frmTime1(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
