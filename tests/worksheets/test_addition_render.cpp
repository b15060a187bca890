// Pictures of Multiple Addends pages for looking at them as a teacher would; written only
// when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "addition_fixture.h"
#include "platform/controls/TabControl.h"

namespace test_addition_render {

using namespace tv;
using namespace tv::test;

// Every case opens a fresh window on its own paper, so no option set for one picture can carry
// over into the next.
TEST(AdditionRender, PagesToPictures)
{
    // This must stay first: it supplies dir, which names the folder for every picture, and ends
    // the test early when there is none.
    TV_RENDER_DIR_OR_SKIP(dir);
    struct Case {
        const char* file;
        int paper;
        std::vector<int> decimals, addends;
        bool currency, horizontal, bank;
        int questions;
        QString low, high;
    };
    const Case cases[] = {
        {"vertical_whole_letter", 1, {0}, {2, 3, 4, 5, 6}, false, false, false, 25, "10", "100"},
        {"vertical_6_letter", 1, {0}, {6}, false, false, false, 25, "10", "100"},
        {"vertical_6_money_letter", 1, {0}, {6}, true, false, false, 25, "100000", "999999"},
        {"vertical_6_decimals5_a4", 9, {5}, {6}, false, false, true, 25, "100000", "999999"},
        {"vertical_decimals_a4", 9, {0, 3}, {3, 4}, false, false, true, 17, "10", "9999"},
        {"vertical_currency_legal", 5, {0}, {2, 3, 4}, true, false, true, 12, "10", "99999"},
        {"horizontal_6_letter", 1, {0, 1, 2, 3, 4, 5}, {6}, false, true, false, 25, "10", "100"},
        {"horizontal_mixed_letter", 1, {0, 2}, {2, 3, 4, 5}, false, true, true, 15, "-20", "20"},
        {"horizontal_currency_a4", 9, {0}, {2, 3, 4, 5, 6}, true, true, false, 10, "10", "99999"},
    };
    for (const Case& c : cases) {
        AdditionWindow w(c.paper);
        w.configure(c.decimals, c.addends, c.currency, c.horizontal, c.questions, c.low, c.high);
        // The bank box is set before Generate so that the page is laid out with the bank in place.
        // Answers comes last, just before saving, so that the picture shows the answers too.
        w.check("chkAnswerBank")->setValue(c.bank ? 1 : 0);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(c.file));
    }
}

TEST(AdditionRender, OptionPanelToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    AdditionWindow w;
    // The window takes its hinted size and is shown before the first grab, because a grab pictures
    // the panel at its current size.
    w->resize(w->sizeHint());
    w->show();
    // Tabs 0 and 1 become panel_0.png and panel_1.png.
    for (int tab = 0; tab < 2; ++tab) {
        w->tabControls()->setTab(tab);
        w->picControlPanel()->widget()->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/panel_%1.png").arg(tab));
    }
}

}  // namespace test_addition_render
