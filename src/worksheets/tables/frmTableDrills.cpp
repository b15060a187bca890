#include "worksheets/tables/frmTableDrills.h"

#include <exception>

#include "app/ErrorReport.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Controls.h"
#include "worksheets/PanelParts.h"

namespace tv {

namespace {
const QStringList kDesignedRange = {QStringLiteral("1"), QStringLiteral("10")};
}  // namespace

frmTableDrills::frmTableDrills(const WorksheetTypeInfo& type, QWidget* parent) : DrillTableForm(type, parent)
{
    AddDrillTabs();
    for (int d = 1; d <= kDrills; ++d) {
        // Addition above subtraction on the left, multiplication above division on the right.
        AddOperationButton(d, 0, DrillOperation::Addition, 240, 240);
        AddOperationButton(d, 1, DrillOperation::Subtraction, 240, 660);
        AddOperationButton(d, 2, DrillOperation::Multiplication, 1320, 240);
        AddOperationButton(d, 3, DrillOperation::Division, 1320, 660);
        Frame* range = AddRangeFrame(d, QStringLiteral("fraRange"), 1140, 1080);
        AddPanelText(range, QStringLiteral("Low:"), 240, 330, 600, 300);
        AddPanelText(range, QStringLiteral("High:"), 240, 690, 600, 300);
        AddRangeBox(d, 0, range, kDesignedRange[0], QStringLiteral("Low number range."), 900, 300);
        AddRangeBox(d, 1, range, kDesignedRange[1], QStringLiteral("High number range."), 900, 660);
    }
    auto* list = host().add<ListBox>(QStringLiteral("List1"), fraTab(0));
    list->move(120, 6800, 600, 300);
    list->setVisible(false);
}

DrillOperation frmTableDrills::Operation(int drill) const
{
    for (int k = 0; k < 4; ++k) {
        if (IsSelected(operationArray(drill), k))
            return static_cast<DrillOperation>(k);
    }
    return DrillOperation::Addition;
}

void frmTableDrills::ValidateRanges() { ValidateDrillRanges(2, kDesignedRange); }

void frmTableDrills::GenerateDrill(int drill)
{
    const long long low = RangeValue(drill, 0);
    const long long high = RangeValue(drill, 1);
    const DrillOperation op = Operation(drill);
    // Each run of draws keeps its values in a list of its own; the window's List1 stays
    // empty between generations, as saved files hold it.
    QStringList used;
    const DrillNumbers numbers = DrawTableDrill(op, low, high, used);
    host().get<ListBox>(QStringLiteral("List1"))->clear();
    ShowDrillNumbers(drill, numbers, SignOf(op));
}

void frmTableDrills::Questions()
{
    auto trapped = [this](const std::function<void()>& step) {
        try {
            step();
        } catch (const VbError& e) {
            ReportError(typeInfo().className, QStringLiteral("Questions"), e.number, e.description, 0);
        } catch (const std::exception& e) {
            ReportError(typeInfo().className, QStringLiteral("Questions"), vbErrInvalidCall,
                        QString::fromLocal8Bit(e.what()), 0);
        }
    };
    for (int d = 1; d <= kDrills; ++d)
        trapped([&] { GenerateDrill(d); });
    trapped([&] {
        for (int d = 1; d <= kDrills; ++d)
            ComputeDrillAnswers(d);
    });
}

}  // namespace tv
