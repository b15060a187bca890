#pragma once
// The "Table Drills" worksheet window (worksheet key "TableDrills", also opened by
// "Table Drills"): four drills, each with its own operation (addition, subtraction,
// multiplication or division with remainder) and its own Low and High range. The numbers
// are drawn and the 100 answers worked out at each generation; the answers show only
// with Answers.

#include "worksheets/tables/DrillTableForm.h"

namespace tv {

class ListBox;

class frmTableDrills : public DrillTableForm {
public:
    explicit frmTableDrills(const WorksheetTypeInfo& type, QWidget* parent = nullptr);

protected:
    void ValidateRanges() override;
    // The four drills drawn, then every answer worked out; a drill that fails is reported
    // and keeps the numbers it showed, and the next one is drawn.
    void Questions() override;

private:
    void GenerateDrill(int drill);

    ListBox* List1 = nullptr;
};

}  // namespace tv
