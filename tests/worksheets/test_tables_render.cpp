// Pictures of the tables pages with some cells hidden and the answers shown, written into
// TV_RENDER_DIR for looking at them as a teacher would (nothing without it).
#include <gtest/gtest.h>

#include "page_output.h"
#include "platform/controls/Controls.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmCircleDrills.h"
#include "worksheets/tables/frmHundredTable.h"
#include "worksheets/tables/frmTableDrills.h"
#include "worksheets/tables/frmTableDrillsAM.h"
#include "worksheets/tables/frmTables.h"

namespace test_tables_render {

using namespace tv;
using namespace tv::test;

// Writes one picture per window class and paper size. Each window lives in its own block, so it is
// destroyed before the next one is built, and no state set on one form carries into another.
TEST(TablesRender, PagesWithHiddenCellsAndAnswersToPictures)
{
    // GTEST_SKIP returns from the function it stands in, so the check sits in the test body
    // itself; a run without the variable is reported as skipped, not passed.
    if (!renderDirSet())
        GTEST_SKIP() << "TV_RENDER_DIR not set";
    // The suffix keeps the second pass from overwriting the first: the same stem gives
    // tables12_letter and tables12_a4.
    for (int paper : {Letter, A4}) {
        const QString suffix = paper == A4 ? QStringLiteral("_a4") : QStringLiteral("_letter");
        {
            TablesWindow<frmTables> w("frmTables", 3, paper);
            w.choose("optTable", 1);
            // Scrambling shows every cell again, so it has to come before the steps that hide
            // cells.
            w.press("cmdScramble", 0);
            w.press("cmdBlock");
            // On the 12 x 12 table this hides cells 4, 16, 28 and so on to 136, on top of those
            // cmdBlock picked.
            w.clickLabel("lblFactorH", 4);
            // Comes after all the hiding: a cell hidden once the answers show would be drawn white
            // instead of in the answer colour.
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "tables12" + suffix);
        }
        {
            TablesWindow<frmHundredTable> w("frmHundredTable", 3, paper);
            w.box("txtStartAt")->setText("-50");
            w.box("txtIncrementBy")->setText("25");
            // Runs once both boxes are filled, so the start of -50 and the step of 25 go into the
            // same table.
            w->Generate();
            w.press("cmdBlock");
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "hundred" + suffix);
        }
        {
            TablesWindow<frmTableDrills> w("frmTableDrills", 3, paper);
            // Drill 1 keeps its defaults, while drills 2, 3 and 4 take operation options 1, 2 and
            // 3, so one page shows different settings side by side.
            w.box("txtRangeDrill2", 1)->setText("12");
            w.get<OptionButton>("optOperationDrill2", 1)->setValue(true);
            w.box("txtRangeDrill3", 0)->setText("-5");
            w.get<OptionButton>("optOperationDrill3", 2)->setValue(true);
            w.box("txtRangeDrill4", 1)->setText("12");
            w.get<OptionButton>("optOperationDrill4", 3)->setValue(true);
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "drills" + suffix);
        }
        {
            TablesWindow<frmTableDrillsAM> w("frmTableDrillsAM", 3, paper);
            w.box("txtRangeDrill2", 3)->setText("12");
            w.get<OptionButton>("optOperationDrill2", 1)->setValue(true);
            // Both boxes get negative numbers, which brings minus signs into this drill; drill 3
            // is left at its defaults.
            w.box("txtRangeDrill4", 0)->setText("-9");
            w.box("txtRangeDrill4", 1)->setText("-1");
            w.get<OptionButton>("optOperationDrill4", 1)->setValue(true);
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "drillsam" + suffix);
        }
        {
            TablesWindow<frmCircleDrills> w("frmCircleDrills", 3, paper);
            // Target boxes are indexed one below the drill they are set with here: box 1 goes with
            // drill 2, box 3 with drill 4.
            w.box("txtTarget", 1)->setText("7");
            w.get<OptionButton>("optOperationDrill2", 1)->setValue(true);
            w.box("txtTarget", 2)->setText("12");
            w.box("txtRangeDrill3", 1)->setText("12");
            w.get<OptionButton>("optOperationDrill3", 2)->setValue(true);
            w.box("txtTarget", 3)->setText("9");
            w.get<OptionButton>("optOperationDrill4", 3)->setValue(true);
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "circles" + suffix);
        }
    }
}

TEST(TablesRender, OptionPanelsToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "TV_RENDER_DIR not set";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    // Takes the base form, so one helper serves all five window classes; the name becomes the file
    // stem, as in tables_panel_0.png.
    auto panels = [&](WorksheetForm& f, const QString& name) {
        // A grab draws the widget at its current size, so the form gets its preferred size first.
        f.resize(f.sizeHint());
        f.show();
        for (int tab = 0; tab < 2; ++tab) {
            // The tab is switched before each grab because the picture holds only what the panel
            // shows at that moment.
            f.tabControls()->setTab(tab);
            f.picControlPanel()->widget()->grab().save(dir + "/" + name + QStringLiteral("_panel_%1.png").arg(tab));
        }
    };
    {
        TablesWindow<frmTables> w("frmTables");
        panels(*w.form, "tables");
    }
    {
        TablesWindow<frmHundredTable> w("frmHundredTable");
        panels(*w.form, "hundred");
    }
    {
        TablesWindow<frmTableDrills> w("frmTableDrills");
        panels(*w.form, "drills");
    }
    {
        TablesWindow<frmTableDrillsAM> w("frmTableDrillsAM");
        panels(*w.form, "drillsam");
    }
    {
        TablesWindow<frmCircleDrills> w("frmCircleDrills");
        panels(*w.form, "circles");
    }
}

}  // namespace test_tables_render
