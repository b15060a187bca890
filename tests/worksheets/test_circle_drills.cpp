// Circle Drills: over many seeded pages per range set, every answer against a computation
// written here from the numbers each circle shows, every number within its range, and every
// label inside its own cell of its ring (the rings measured here from the picture's square);
// the picture's size and place on every paper; the target and sign, numbering, answer
// colour, boxes, the division target of 0, the layout and open paths, and printing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "support/sweep.h"
#include "app/AppState.h"
#include "app/Utilities.h"
#include "page_output.h"
#include "platform/page/Pictures.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmCircleDrills.h"

namespace test_circle_drills {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmCircleDrills>;
constexpr double kPi = 3.14159265358979323846;

QString inner(int k) { return QStringLiteral("lblInner%1").arg(k); }
QString outer(int k) { return QStringLiteral("lblOuter%1").arg(k); }

double value(const QString& caption)
{
    bool ok = false;
    const double v = caption.toDouble(&ok);
    EXPECT_TRUE(ok) << caption.toStdString();
    return v;
}

void setOperation(Window& w, int d, int op)
{
    App().IsLoading = true;
    w.get<OptionButton>(QStringLiteral("optOperationDrill%1").arg(d), op)->setValue(true);
    App().IsLoading = false;
}

void setDrill(Window& w, int d, const QString& target, const QString& low, const QString& high, int op)
{
    w.box("txtTarget", d - 1)->setText(target);
    w.box(QStringLiteral("txtRangeDrill%1").arg(d), 0)->setText(low);
    w.box(QStringLiteral("txtRangeDrill%1").arg(d), 1)->setText(high);
    setOperation(w, d, op);
}

// The label's box lies in ring cell i (inner band or outer band) of circle k: between the
// circles (the outer one touching the picture's square, the others at 0.63 and 0.26 of its
// radius) and within the cell's 36 degrees, whose middle is i - 1 steps of 36 degrees
// clockwise from the top.
::testing::AssertionResult inRingCell(const Window& w, int k, const Label* l, bool outerBand, int i)
{
    const Element* pic = w->host().find("imgCircle", k);
    const double cx = pic->left() + pic->width() / 2, cy = pic->top() + pic->height() / 2;
    const double R = pic->width() / 2;
    const double lo = outerBand ? 0.63 * R : 0.26 * R, hi = outerBand ? R : 0.63 * R;
    // Nearest and farthest points of the box from the centre.
    const double nx = std::clamp(cx, l->left(), l->left() + l->width()) - cx;
    const double ny = std::clamp(cy, l->top(), l->top() + l->height()) - cy;
    const double fx = std::max(std::abs(l->left() - cx), std::abs(l->left() + l->width() - cx));
    const double fy = std::max(std::abs(l->top() - cy), std::abs(l->top() + l->height() - cy));
    if (std::hypot(nx, ny) < lo || std::hypot(fx, fy) > hi)
        return ::testing::AssertionFailure() << l->name().toStdString() << "(" << i << ") off its band";
    // Every corner within the cell's sector.
    for (double x : {l->left(), l->left() + l->width()})
        for (double y : {l->top(), l->top() + l->height()}) {
            double a = std::atan2(x - cx, cy - y) * 180 / kPi - 36.0 * (i - 1);
            while (a > 180)
                a -= 360;
            while (a < -180)
                a += 360;
            if (std::abs(a) > 18)
                return ::testing::AssertionFailure() << l->name().toStdString() << "(" << i << ") crosses a spoke";
        }
    return ::testing::AssertionSuccess();
}

// Circle k on the page against what it must be for its operation, target and range.
void expectCircle(const Window& w, int k, int op, double target, double lo, double hi)
{
    const QString tags[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    const QString signs[] = {"+", App().MinusSign, App().TimesSign, App().DivisionSign};
    const Label* sign = w.label("lblOperand", k);
    ASSERT_EQ(GetTagValue(sign, "Operation"), tags[op]);
    ASSERT_EQ(sign->caption(), signs[op]);
    ASSERT_EQ(value(w.caption("lblCenter", k)), target);
    for (int i = 1; i <= 10; ++i) {
        const double a = value(w.caption(inner(k), i));
        const double drawn = op == 3 ? a / target : a;
        ASSERT_EQ(drawn, std::floor(drawn)) << a;
        ASSERT_TRUE(drawn >= lo && drawn <= hi) << drawn << " not in " << lo << ".." << hi;
        const double expected = op == 0 ? target + a : op == 1 ? target - a : op == 2 ? target * a : drawn;
        ASSERT_EQ(value(w.caption(outer(k), i)), expected) << "circle " << k << " cell " << i;
        ASSERT_TRUE(inRingCell(w, k, w.label(inner(k), i), false, i));
        ASSERT_TRUE(inRingCell(w, k, w.label(outer(k), i), true, i));
    }
}

// Drill d takes operation d - 1 with the given target and range; over the pages, every
// circle against its computation.
void sweep(const QString& target, const QString& low, const QString& high, std::uint64_t seed, int pages,
           int paper = Letter)
{
    SCOPED_TRACE((target + " " + low + ".." + high).toStdString());
    Window w("frmCircleDrills", seed, paper);
    for (int d = 1; d <= 4; ++d)
        setDrill(w, d, target, low, high, d - 1);
    const double lo = std::min(low.toDouble(), high.toDouble() + (low.toDouble() > high.toDouble() ? 1 : 0));
    const double hi = std::max(low.toDouble(), high.toDouble());
    for (int page = 0; page < Sweep(pages); ++page) {
        w->Generate();
        w->Answers();
        for (int k = 1; k <= 4; ++k)
            expectCircle(w, k, k - 1, target.toDouble(), lo, hi);
    }
    EXPECT_TRUE(w.messages.isEmpty());
}

}  // namespace

TEST(CircleDrills, NewWindowIsFourAdditionCirclesAroundTen)
{
    Window w("frmCircleDrills");
    EXPECT_EQ(w.n(), 4);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w.caption("lblCenter", k), "10");
        std::set<QString> ring;
        for (int i = 1; i <= 10; ++i) {
            ring.insert(w.caption(inner(k), i));
            EXPECT_FALSE(w.shown(outer(k), i));
            EXPECT_TRUE(w.shown(inner(k), i));
        }
        EXPECT_GE(ring.size(), 9u);
        EXPECT_EQ(w.box("txtTarget", k - 1)->toolTipText(), "Sets value of center number.");
        EXPECT_EQ(w.box(QStringLiteral("txtRangeDrill%1").arg(k), 1)->text(), "10");
    }
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 2);
    w->Answers();
    for (int k = 1; k <= 4; ++k)
        expectCircle(w, k, 0, 10, 1, 10);
}

TEST(CircleDrills, OneToTenOverManyPages) { sweep("10", "1", "10", 301, 1000); }
TEST(CircleDrills, NegativeTargetAndRangeOverManyPages) { sweep("-7", "-20", "20", 302, 1000); }
TEST(CircleDrills, WideRangeOverManyPages) { sweep("12", "1", "999", 303, 1000, A4); }
TEST(CircleDrills, LargeTargetOverManyPages) { sweep("9999", "10", "1", 304, 1000, Legal); }

// The picture's side is the smaller of half the question area's width and height, less 9;
// it hangs from its cell's top, centred across it, on every paper either way up. The cells
// fill half the area each way; the rows stand lower by as much as the circles leave below
// them, the first on a whole unit (which a file keeps).
TEST(CircleDrills, CirclePicturesOnEveryPaper)
{
    for (int paper : {Letter, A4, Legal}) {
        for (bool landscape : {false, true}) {
            SCOPED_TRACE(paper * 10 + landscape);
            Window w("frmCircleDrills", 5, paper);
            if (landscape) {
                std::swap(App().PrintSettings.PaperWidth, App().PrintSettings.PaperHeight);
                auto& page = w->WS().Page();
                std::swap(page.sngPaperWidth, page.sngPaperHeight);
                w->ReloadWorksheet();
            }
            const auto& page = w->WS().Page();
            const double side = std::min(page.sngWrkSpcWidth / 2, page.sngWrkSpcHeight / 2) - 9;
            const double top = w->host().find("Shape1", 1)->top();
            const double below = page.sngWrkSpcTop + page.sngWrkSpcHeight - (top + page.sngWrkSpcHeight / 2 + side);
            EXPECT_EQ(top, std::round(top));
            EXPECT_GE(top, page.sngWrkSpcTop);
            EXPECT_GE(below, 0);
            // Within the rounding to a whole unit and what the first numbers' rings reach
            // above their cells.
            EXPECT_NEAR(top - page.sngWrkSpcTop, below, 2);
            for (int k = 1; k <= 4; ++k) {
                const Element* cell = w->host().find("Shape1", k);
                const auto* pic = w.get<Image>("imgCircle", k);
                EXPECT_NEAR(cell->width(), page.sngWrkSpcWidth / 2, 1e-9);
                EXPECT_NEAR(cell->left(), page.sngWrkSpcLeft + ((k - 1) % 2) * page.sngWrkSpcWidth / 2, 1e-9);
                EXPECT_NEAR(cell->top(), top + ((k - 1) / 2) * page.sngWrkSpcHeight / 2, 1e-9);
                EXPECT_NEAR(pic->width(), side, 1e-9);
                EXPECT_NEAR(pic->height(), side, 1e-9);
                EXPECT_NEAR(pic->top(), cell->top(), 1e-9);
                EXPECT_NEAR(pic->left() + side / 2, cell->left() + cell->width() / 2, 1e-9);
                EXPECT_TRUE(pic->visible());
                EXPECT_FALSE(cell->visible());
                EXPECT_EQ(GetTagValue(pic, "Print"), "True");
                ASSERT_TRUE(pic->vectorPicture());
                w->Answers();
                expectCircle(w, k, 0, 10, 1, 10);
            }
        }
    }
}

TEST(CircleDrills, TargetAboveTheSignExceptForDivision)
{
    Window w("frmCircleDrills");
    setOperation(w, 4, 3);
    setDrill(w, 3, "5", "8", "8", 1);
    w->Generate();
    for (int k = 1; k <= 4; ++k) {
        const Label* centre = w.label("lblCenter", k);
        const Label* sign = w.label("lblOperand", k);
        if (k == 4)
            EXPECT_LT(sign->top(), centre->top());
        else
            EXPECT_GT(sign->top(), centre->top());
        const Element* pic = w->host().find("imgCircle", k);
        EXPECT_NEAR(centre->left() + centre->width() / 2, pic->left() + pic->width() / 2, 1e-9);
        EXPECT_DOUBLE_EQ(sign->fontSize(), centre->fontSize() + 1.5);
        EXPECT_TRUE(centre->visible() && sign->visible());
    }
    // Subtraction with target 5 and inner number 8 gives -3.
    EXPECT_EQ(w.caption(outer(3), 1), "-3");
    // Division with target 10 and draws 3 and 7: inner 30 and 70, answers 3 and 7.
    setDrill(w, 2, "10", "3", "3", 3);
    w->Generate();
    EXPECT_EQ(w.caption(inner(2), 1), "30");
    EXPECT_EQ(w.caption(outer(2), 1), "3");
}

// A division circle never divides by 0: a target of 0 becomes 1 when the worksheet is
// generated (a blank or lone "-" box becomes 1 too); a circle opened with 0 in its centre
// shows no answer rather than "inf" or "nan".
TEST(CircleDrills, DivisionTargetOfZeroBecomesOne)
{
    Window w("frmCircleDrills", 8);
    setDrill(w, 1, "0", "1", "10", 3);
    setDrill(w, 2, "-0", "1", "10", 3);
    setDrill(w, 3, "0", "1", "10", 0);
    setDrill(w, 4, "-", "", "-", 1);
    w->Generate();
    EXPECT_EQ(w.box("txtTarget", 0)->text(), "1");
    EXPECT_EQ(w.box("txtTarget", 1)->text(), "1");
    EXPECT_EQ(w.box("txtTarget", 2)->text(), "0");
    EXPECT_EQ(w.box("txtTarget", 3)->text(), "1");
    EXPECT_EQ(w.box("txtRangeDrill4", 0)->text(), "1");
    EXPECT_EQ(w.box("txtRangeDrill4", 1)->text(), "1");
    w->Answers();
    expectCircle(w, 1, 3, 1, 1, 10);
    expectCircle(w, 3, 0, 0, 1, 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w.caption(outer(4), i), "0");
    // The centre of an opened division circle reads 0.
    w.label("lblCenter", 1)->setCaption("0");
    w->Generate();  // the box still says 1: new numbers, all sound
    expectCircle(w, 1, 3, 1, 1, 10);
    Open<frmCircleDrills>& opened = w.reopen();
    opened.host().get<Label>("lblCenter", 2)->setCaption("0");
    opened.Questions();
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 10; ++i) {
            const QString a = opened.host().get<Label>(outer(k), i)->caption();
            EXPECT_FALSE(a.contains("inf", Qt::CaseInsensitive) || a.contains("nan", Qt::CaseInsensitive)) << a.toStdString();
        }
    // Key filter: four characters, digits and a leading minus.
    TextBox* target = w.box("txtTarget", 0);
    target->setText("");
    target->typeText("-1a2-345");
    EXPECT_EQ(target->text(), "-123");
}

TEST(CircleDrills, NumberingAndTheAnswerColour)
{
    Window w("frmCircleDrills");
    auto& page = w->WS().Page();
    page.intNumbering = 0;
    w->FinalLayout();
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(w.shown("lblNumber", k));
    EXPECT_TRUE(w->picWorksheet()->graphics().empty());
    page.intNumbering = 2;
    w->FinalLayout();
    const QString byColumn[] = {"1", "3", "2", "4"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(w.shown("lblNumber", k));
        EXPECT_EQ(w.caption("lblNumber", k), byColumn[k - 1]);
        const Element* cell = w->host().find("Shape1", k);
        EXPECT_DOUBLE_EQ(w.label("lblNumber", k)->left(), cell->left());
        EXPECT_DOUBLE_EQ(w.label("lblNumber", k)->top(), cell->top());
        EXPECT_EQ(GetTagValue(w.label("lblNumber", k), "Draw"), "Circle");
    }
    EXPECT_EQ(w->picWorksheet()->graphics().size(), 4u);
    EXPECT_EQ(w.label(outer(2), 5)->foreColor(), 255);
    App().OptionSettings.AnswerColor = 1;
    w->FinalLayout();
    EXPECT_EQ(w.label(outer(2), 5)->foreColor(), 0);
}

TEST(CircleDrills, OperationClicksLayoutPathsAndSavedPages)
{
    Window w("frmCircleDrills", 41);
    const QString before = w.caption(inner(1), 1) + w.caption(inner(1), 2) + w.caption(inner(1), 3);
    // Switching one drill's operation draws all four circles again.
    w.get<OptionButton>("optOperationDrill3", 2)->click();
    EXPECT_EQ(w.caption("lblOperand", 3), App().TimesSign);
    EXPECT_NE(w.caption(inner(1), 1) + w.caption(inner(1), 2) + w.caption(inner(1), 3), before);
    // Editing a box changes nothing until the next generation.
    w.box("txtTarget", 0)->setText("25");
    EXPECT_EQ(w.caption("lblCenter", 1), "10");
    const QString shown = w.caption(inner(2), 4);
    w->WS().Page().sngLMargin = 40;
    w->ReloadWorksheet();
    EXPECT_EQ(w.caption(inner(2), 4), shown);
    w->Answers();
    expectCircle(w, 3, 2, 10, 1, 10);
    Open<frmCircleDrills>& opened = w.reopen();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(opened.host().get<Label>("lblCenter", k)->caption(), w.caption("lblCenter", k));
        const auto* pic = opened.host().get<Image>("imgCircle", k);
        ASSERT_TRUE(pic->vectorPicture());
        EXPECT_NEAR(pic->width(), w.get<Image>("imgCircle", k)->width(), 0.5);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(opened.host().get<Label>(inner(k), i)->caption(), w.caption(inner(k), i));
            EXPECT_EQ(opened.host().get<Label>(outer(k), i)->caption(), w.caption(outer(k), i));
            EXPECT_FALSE(opened.host().get<Label>(outer(k), i)->visible());
        }
    }
    EXPECT_EQ(GetTagValue(opened.host().find("lblOperand", 3), "Operation"), "Multiplication");
    // A header or footer change draws new numbers.
    w->AdjustLayout();
    EXPECT_EQ(w.caption("lblCenter", 1), "25");
    EXPECT_FALSE(w.shown(outer(1), 1));
}

// Printed: the four circle pictures, the numbers with their circles, the inner rings on both
// copies and the outer rings on the answer key only.
TEST(CircleDrills, PrintsPicturesAndTheOuterRingsOnlyOnTheKey)
{
    Window w("frmCircleDrills", 6);
    const auto [sheet, key] = printBoth(*w.form);
    int pictures = 0;
    for (const PrintOp& op : sheet)
        pictures += op.kind == PrintOp::Kind::Picture;
    EXPECT_GE(pictures, 4);
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 10; ++i) {
            EXPECT_TRUE(printsText(sheet, w.label(inner(k), i)));
            EXPECT_FALSE(printsText(sheet, w.label(outer(k), i)));
            EXPECT_TRUE(printsText(key, w.label(outer(k), i)));
        }
}

}  // namespace test_circle_drills
