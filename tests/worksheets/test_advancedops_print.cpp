// Advanced Operations printed on a recording printer: the worksheet copy carries the
// questions and the answer bank but no answers, the key carries the answers, and the
// long-division brackets print as arcs; the money page prints its amounts alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../print/print_test_page.h"
#include "print/PrintRoutines.h"
#include "test_basicops_fixture.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"

using namespace tv;
using namespace tv::test;

namespace {
constexpr double kH = 18;  // Letter sheet, 576 printable points of 612

// The sheet copy and the key copy of the window's page.
template <class Form>
std::pair<std::vector<PrintOp>, std::vector<PrintOp>> printBoth(ArithWindow<Form>& w)
{
    std::unique_ptr<PrintSource> source = PrintSourceOf(*w.form);
    RecordingDevice device;
    EXPECT_TRUE(PrintData(*source, device, QStringLiteral("1"), QStringLiteral("1"), false).ok);
    EXPECT_EQ(device.jobs.size(), 2u);
    return {device.jobs.at(0).pages.at(0), device.jobs.at(1).pages.at(0)};
}

// The label's caption printed where the label stands.
bool prints(const std::vector<PrintOp>& ops, const Label* l)
{
    return std::any_of(ops.begin(), ops.end(), [l](const PrintOp& op) {
        return op.kind == PrintOp::Kind::Text && op.text == l->caption() &&
               std::abs(op.p1.x() - (2 * l->left() - kH)) < 1e-6 && std::abs(op.p1.y() - 2 * l->top()) < 1e-6;
    });
}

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
    const auto [sheet, key] = printBoth(w);
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_TRUE(prints(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(prints(sheet, w.label("lblLastNum", i))) << i;
        EXPECT_TRUE(prints(sheet, w.label("lblAnswerBank", i))) << i;
        EXPECT_FALSE(prints(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(prints(key, w.label("lblAnswer", i))) << i;
    }
    EXPECT_EQ(brackets(sheet), 4u);
}

TEST(AdvOpsPrint, MoneyAmountsPrintAsShown)
{
    ArithWindow<frmAdvancedOpsCurrency> w("frmAdvancedOpsCurrency");
    w.setCounts({3, 3, 3, 3});
    w.select("optOrientation", 1);
    w->Generate();
    const auto [sheet, key] = printBoth(w);
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_TRUE(prints(sheet, w.label("lblFirstNum", i))) << i;
        EXPECT_TRUE(prints(sheet, w.label("lblLastNum", i))) << i;
        EXPECT_FALSE(prints(sheet, w.label("lblAnswer", i))) << i;
        EXPECT_TRUE(prints(key, w.label("lblAnswer", i))) << i;
    }
    EXPECT_EQ(brackets(sheet), 0u);
}
