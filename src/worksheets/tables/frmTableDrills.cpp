/*
 * Runs four drills whose operation and number range are set separately on their own tabs.
 * Questions first draws the numbers of each drill through GenerateDrill and then works out the
 * answers, which need the drawn numbers in place.
 */
#include "worksheets/tables/frmTableDrills.h"

#include <exception>

#include "app/ErrorReport.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {
}  // namespace

frmTableDrills::frmTableDrills(const WorksheetTypeInfo& type, QWidget* parent) : DrillTableForm(type, parent)
{
    AddDrillTabs();
    for (int d = 1; d <= kDrills; ++d) {
        AddFourOperations(d, 240);
        AddLowHighRange(d, 1140, kRangeOneToTen);
    }
    auto* list = host().add<ListBox>(QStringLiteral("List1"), fraTab(0));
    list->move(120, 6800, 600, 300);
    list->setVisible(false);
    List1 = &BindOne<ListBox>(u"List1");
}

void frmTableDrills::ValidateRanges() { ValidateDrillRanges(2, kRangeOneToTen); }

void frmTableDrills::GenerateDrill(int drill)
{
    const long long low = RangeValue(drill, 0);
    const long long high = RangeValue(drill, 1);
    const DrillOperation op = Operation(drill);
    // Each run of draws keeps its values in a list of its own; the window's List1 stays
    // empty between generations, as saved files hold it.
    QStringList used;
    // The draw is complete before anything on the page changes, so an exception thrown by it
    // leaves the drill's earlier numbers standing.
    const DrillNumbers numbers = DrawTableDrill(op, low, high, used);
    List1->clear();
    ShowDrillNumbers(drill, numbers, SignOf(op));
}

void frmTableDrills::Questions()
{
    // A VbError is reported with its own number and description, another standard exception as
    // vbErrInvalidCall with its what() text. Either way control returns to the caller's loop.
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
    // One trap covers all the answers, so a failure in drill 2 also ends the pass for drills 3 and
    // 4.
    trapped([&] {
        for (int d = 1; d <= kDrills; ++d)
            ComputeDrillAnswers(d);
    });
}

}  // namespace tv
