#pragma once
// The "Graph Paper by 4" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmGraphPaper4 : public WorksheetForm {
public:
    explicit frmGraphPaper4(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
