// Pictures of the tables pages with some cells hidden and the answers shown, written into
// TV_RENDER_DIR for looking at them as a teacher would (nothing without it).
#include <gtest/gtest.h>

#include "page_output.h"
#include "platform/controls/Controls.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmHundredTable.h"
#include "worksheets/tables/frmTables.h"

using namespace tv;
using namespace tv::test;

TEST(TablesRender, PagesWithHiddenCellsAndAnswers)
{
    if (!renderDirSet())
        GTEST_SKIP() << "TV_RENDER_DIR not set";
    for (int paper : {Letter, A4}) {
        const QString suffix = paper == A4 ? QStringLiteral("_a4") : QStringLiteral("_letter");
        {
            TablesWindow<frmTables> w("frmTables", 3, paper);
            w.choose("optTable", 1);
            w.press("cmdScramble", 0);
            w.press("cmdBlock");
            w.clickLabel("lblFactorH", 4);
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "tables12" + suffix);
        }
        {
            TablesWindow<frmHundredTable> w("frmHundredTable", 3, paper);
            w.box("txtStartAt")->setText("-50");
            w.box("txtIncrementBy")->setText("25");
            w->Generate();
            w.press("cmdBlock");
            w->Answers();
            savePagePicture(*w.form, qgetenv("TV_RENDER_DIR"), "hundred" + suffix);
        }
    }
}

TEST(TablesRender, OptionPanels)
{
    if (!renderDirSet())
        GTEST_SKIP() << "TV_RENDER_DIR not set";
    const QString dir = QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR"));
    auto panels = [&](WorksheetForm& f, const QString& name) {
        f.resize(f.sizeHint());
        f.show();
        for (int tab = 0; tab < 2; ++tab) {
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
}
