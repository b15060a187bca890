#pragma once
// The "Money in Words" worksheet window.

#include "app/WorksheetForm.h"

namespace tv {

class frmMoneyWords : public WorksheetForm {
public:
    explicit frmMoneyWords(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void Questions() override;
};

}  // namespace tv
