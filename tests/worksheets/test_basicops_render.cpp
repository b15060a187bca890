// Pictures of the one-step arithmetic pages with their answers shown, for looking at them
// as a teacher would; written only when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include "page_output.h"
#include "test_basicops_fixture.h"

namespace test_basicops_render {

using namespace tv;
using namespace tv::test;

// Each block builds a window, fills its option boxes, generates the questions, shows the answers
// and saves the page. The fixture resets the shared application state when a window is built and
// again when it is destroyed, so every window gets its own scope and no two overlap. Nothing is
// compared, so a pass says nothing about how the pages look.
TEST(BasicOpsRender, PagesToPictures)
{
    if (!renderDirSet())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    for (int style = 0; style < 2; ++style) {
        ArithWindow<frmBasicOps> w("frmBasicOps");
        // Must come after the window is built, since its constructor replaces the whole
        // application state and would discard the style.
        App().OptionSettings.VertDivisionStyle = style;
        w.setCounts({8, 8, 8, 8});
        w.setText("txtD1Range", 1, "12");
        w->Generate();
        w->Answers();
        savePage(w, style == 0 ? "basicops_vertical_bracket" : "basicops_vertical_lines");
    }
    {
        ArithWindow<frmBasicOps> w("frmBasicOps");
        w.setCounts({10, 10, 10, 10});
        w.select("optOrientation", 1);
        // The flag must drop again before Generate, which then picks up both choices at once.
        App().IsLoading = true;
        w.get<ComboBox>("cboHideValues", 0)->setListIndex(3);
        w.get<OptionButton>("optLineBox", 1)->setValue(true);
        App().IsLoading = false;
        w->Generate();
        savePage(w, "basicops_horizontal_random_boxes");
        w->Answers();
        savePage(w, "basicops_horizontal_random_boxes_answers");
    }
    {
        ArithWindow<frmAddSubRegroup> w("frmAddSubRegroup");
        w.setCounts({20, 20});
        w.setText("txtRangeA", 1, "9999");
        w.setText("txtRangeS", 0, "100");
        w.setText("txtRangeS", 1, "9999");
        w.setCheck("chkRegroupA", 0, true);
        w.setCheck("chkRegroupA", 1, true);
        w.setCheck("chkRegroupS", 0, true);
        w.setCheck("chkZeros", 2, true);
        w->Generate();
        w->Answers();
        savePage(w, "regroup_vertical_answers");
    }
    for (int style = 0; style < 3; ++style) {
        ArithWindow<frmBasicOpsMatching> w("frmBasicOpsMatching");
        w.setCounts({8, 8, 7, 7});
        w.select("optAnswers", style);
        w->Generate();
        w->Answers();
        // The loop index keeps the names apart, from matchup_style0_answers to
        // matchup_style2_answers.
        savePage(w, QString("matchup_style%1_answers").arg(style));
    }
}

}  // namespace test_basicops_render
