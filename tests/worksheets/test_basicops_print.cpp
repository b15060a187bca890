// The one-step arithmetic pages printed on a recording printer: the worksheet copy leaves
// the hidden terms out and the answer key prints them, long-division brackets print as
// arcs, and the match-up key prints its letters and lines while its dots print on both.
#include <gtest/gtest.h>

#include <cmath>

#include "page_output.h"
#include "test_basicops_fixture.h"

namespace test_basicops_print {

using namespace tv;
using namespace tv::test;

namespace {
std::size_t count(const std::vector<PrintOp>& ops, PrintOp::Kind kind)
{
    return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), [kind](const PrintOp& op) { return op.kind == kind; }));
}
}  // namespace

TEST(BasicOpsPrint, HiddenTermsOnlyOnTheKeyAndBracketsAsArcs)
{
    ArithWindow<frmBasicOps> w("frmBasicOps");
    w.setCounts({6, 0, 0, 6});
    w->Generate();
    const auto [sheet, key] = printBoth(*w.form);
    for (int i = 1; i <= w.n(); ++i) {
        const int hidden = GetTagValue(w.label("lblAnswer", i), "Hidden").toInt();
        ASSERT_EQ(hidden, 0);
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblLastNum", i))) << i;
    }
    // Six brackets besides the circles of the question numbers.
    std::size_t brackets = 0;
    for (const PrintOp& op : sheet)
        brackets += op.kind == PrintOp::Kind::Arc && op.sweepDeg != 360 ? 1 : 0;
    EXPECT_EQ(brackets, 6u);
}

TEST(BasicOpsPrint, RegroupFirstValuesHiddenOnTheSheet)
{
    ArithWindow<frmAddSubRegroup> w("frmAddSubRegroup");
    w.setCounts({5, 5});
    App().IsLoading = true;
    w.get<ComboBox>("cboHideValues", 0)->setListIndex(1);
    w.get<OptionButton>("optLineBox", 1)->setValue(true);
    App().IsLoading = false;
    w->Generate();
    const auto [sheet, key] = printBoth(*w.form);
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_FALSE(printsText(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblAnswer", i))) << i;
    }
}

TEST(BasicOpsPrint, MatchUpKeyPrintsLettersDotsOnBoth)
{
    ArithWindow<frmBasicOpsMatching> w("frmBasicOpsMatching");
    const auto [sheet, key] = printBoth(*w.form);
    ASSERT_EQ(w.n(), 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblThirdNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblFourthNum", i))) << i;
    }
    EXPECT_GE(count(sheet, PrintOp::Kind::Picture), 40u);
    EXPECT_GE(count(key, PrintOp::Kind::Line), count(sheet, PrintOp::Kind::Line) + 20);
}

}  // namespace test_basicops_print
