// Advanced Operations printed on a recording printer: the worksheet copy carries the
// questions and the answer bank but no answers, the key carries the answers, and the
// long-division brackets print as arcs; the money page prints its amounts alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "page_output.h"
#include "test_basicops_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

namespace test_advancedops_print {

using namespace tv;
using namespace tv::test;

namespace {
std::size_t brackets(const std::vector<PrintOp>& ops)
{
    return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), [](const PrintOp& op) {
        return op.kind == PrintOp::Kind::Arc && op.sweepDeg != 360;
    }));
}
}  // namespace

TEST(AdvOpsPrint, QuestionsAndBankOnTheSheetAnswersOnTheKey)
{
    ArithWindow<frmAdvancedOps> w("frmAdvancedOps");
    w.setCounts({4, 4, 4, 4});
    w.setCheck("chkADecimals", 2, true);
    w.setCheck("chkAnswerBank", 0, true);
    w->Generate();
    const auto [sheet, key] = printBoth(*w.form);
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_TRUE(printsText(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblLastNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblAnswerBank", i))) << i;
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblAnswer", i))) << i;
    }
    EXPECT_EQ(brackets(sheet), 4u);
}

TEST(AdvOpsPrint, MoneyAmountsPrintAsShown)
{
    ArithWindow<frmAdvancedOpsCurrency> w("frmAdvancedOpsCurrency");
    w.setCounts({3, 3, 3, 3});
    w.select("optOrientation", 1);
    w->Generate();
    const auto [sheet, key] = printBoth(*w.form);
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_TRUE(printsText(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblLastNum", i))) << i;
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblAnswer", i))) << i;
    }
    EXPECT_EQ(brackets(sheet), 0u);
}

}  // namespace test_advancedops_print
