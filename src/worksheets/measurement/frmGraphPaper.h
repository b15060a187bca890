#pragma once
// The "Graph Paper" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmGraphPaper : public WorksheetForm {
public:
    explicit frmGraphPaper(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
