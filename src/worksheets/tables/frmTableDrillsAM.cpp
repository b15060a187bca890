/*
 * Runs drills that either add or multiply, with separate ranges for the rows and the columns.
 * Questions only draws the numbers; ComputeAnswers works out the answers as a step of its own and
 * then lays the page out again.
 */
#include "worksheets/tables/frmTableDrillsAM.h"

#include "platform/controls/Controls.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {
// Rows Low and High, then columns Low and High.
const QStringList kDesignedRange = {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("9")};
}  // namespace

frmTableDrillsAM::frmTableDrillsAM(const WorksheetTypeInfo& type, QWidget* parent) : DrillTableForm(type, parent)
{
    AddDrillTabs();
    for (int d = 1; d <= kDrills; ++d) {
        AddOperationButton(d, 0, DrillOperation::Addition, 240, 240);
        AddOperationButton(d, 1, DrillOperation::Multiplication, 1320, 240);
        Frame* range = AddRangeFrame(d, QStringLiteral("fraANumbers"), 720, 1260);
        AddPanelText(range, QStringLiteral("Low"), 940, 260, 600, 300);
        AddPanelText(range, QStringLiteral("High"), 1720, 260, 600, 300);
        AddPanelText(range, QStringLiteral("Rows:"), 100, 610, 880, 300);
        AddPanelText(range, QStringLiteral("Columns:"), 100, 970, 880, 300);
        // Bit 0 of i picks Low or High and i / 2 picks rows or columns: i = 3 is the columns' High
        // box, at left 1720 and top 940. GenerateDrill reads the boxes by the same indexes, so the
        // order must match in both places.
        for (int i = 0; i < 4; ++i) {
            const bool high = i % 2 == 1;
            AddRangeBox(d, i, range, kDesignedRange[i],
                        high ? QStringLiteral("High number range.") : QStringLiteral("Low number range."),
                        high ? 1720 : 940, i < 2 ? 580 : 940);
        }
    }
}

void frmTableDrillsAM::ValidateRanges() { ValidateDrillRanges(4, kDesignedRange); }

void frmTableDrillsAM::ClearControls()
{
    runStep("ClearAnswers", [&] { ClearAnswers(); });
    DrillTableForm::ClearControls();
}

void frmTableDrillsAM::GenerateDrill(int drill)
{
    // The draw is given the four bounds but not the operation, which only decides the sign shown
    // with the numbers.
    const DrillNumbers numbers =
        DrawAddMultDrill(RangeValue(drill, 0), RangeValue(drill, 1), RangeValue(drill, 2), RangeValue(drill, 3));
    ShowDrillNumbers(drill, numbers, SignOf(Operation(drill)));
}

void frmTableDrillsAM::Questions()
{
    for (int d = 1; d <= kDrills; ++d)
        runStep("GenerateDrill", [&] { GenerateDrill(d); });
}

void frmTableDrillsAM::ComputeAnswers()
{
    for (int d = 1; d <= kDrills; ++d)
        runStep("ComputeDrillAnswers", [&] { ComputeDrillAnswers(d); });
    // The layout runs once, after the answers of all the drills, not once per drill.
    FinalLayout();
}

}  // namespace tv
