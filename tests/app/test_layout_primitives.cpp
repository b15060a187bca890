/*
 * Checks where the layout routines put labels, lines and shapes, how text boxes are held to a
 * range, and how a number per row is searched for. The problem and fraction tests make their
 * labels and lines through LayoutPage, call one layout routine with a start point, and compare the
 * resulting edges with sums of the start point, measured widths and small fixed gaps. The grid
 * test makes its elements straight on a host and checks them against worked numbers. The per-row
 * test needs no page: it records each number the search tries and checks the order as well as the
 * result. Every test builds its own elements, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "app/Layout.h"
#include "app/Utilities.h"
#include "platform/page/Element.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "lib/runtime/NumberLocale.h"

using namespace tv;

namespace {

// Auto-sized labels on a page, in an installed family so that widths are real.
struct LayoutPage {
    // Must stay declared before page, whose initializer calls host.add; members are initialized in
    // the order they are declared.
    ElementHost host;
    PictureBox* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    // One counter serves both label() and line(), raised before use, so names run on across the
    // two kinds: lbl1, lbl2, lin3.
    int next = 0;

    Label* label(const QString& caption, double size = 8.25)
    {
        auto* l = host.add<Label>(QStringLiteral("lbl%1").arg(++next), page);
        PageFont f;
        f.name = QStringLiteral("Liberation Sans");
        f.size = size;
        l->setFont(f);
        l->setAutoSize(true);
        l->setCaption(caption);
        // Starts hidden, as lines do in line(), so a later visible() that is true can only come
        // from the layout call, and one that is false shows the layout left the element hidden.
        l->setVisible(false);
        return l;
    }
    Line* line()
    {
        auto* l = host.add<Line>(QStringLiteral("lin%1").arg(++next), page);
        l->setVisible(false);
        return l;
    }
    double right(const Element* e) const { return e->left() + e->width(); }
};

TEST(LayoutRangeBoxes, BlankMinusAndOutOfRangeTexts)
{
    struct Case {
        double min, max;
        const char* before;
        const char* after;
    };
    // Limits 0 and 0 mean no range: a blank or a lone minus becomes 1, while -5 and 0 stay as
    // typed. With real limits a number outside is pulled to the nearer one, so 12 in 2..9 gives 9.
    // Text that is no number, such as "5-" or "abc", takes the minimum, but where the minimum is 0
    // it takes the maximum, so "x" in 0..50 gives 50.
    const Case cases[] = {
        {0, 0, "", "1"},   {0, 0, " - ", "1"}, {0, 0, "-5", "-5"}, {0, 0, "0", "0"},
        {2, 9, "", "2"},   {2, 9, "1", "2"},   {2, 9, "12", "9"},  {2, 9, "5-", "2"},
        {2, 9, "abc", "2"}, {2, 9, "7", "7"},  {0, 50, "x", "50"}, {0, 50, "60", "50"},
    };
    ElementHost host;
    for (int i = 0; i < int(std::size(cases)); ++i)
        host.addAt<TextBox>(QStringLiteral("txtRange"), i, nullptr);
    const ElementArray<TextBox> boxes = host.array<TextBox>(QStringLiteral("txtRange"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        TextBox& box = boxes[i];
        box.setText(QString::fromLatin1(c.before));
        // The last argument is the index at which checking starts, so each case works on its own
        // box.
        ValidateTextBoxRange(boxes, 1, c.min, c.max, i);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.after)) << c.min << ".." << c.max << " '" << c.before << "'";
    }
    // Only the boxes from `first` on are checked.
    boxes[0].setText(QString());
    // Checking starts at box 1, so the emptied box 0 must stay empty, although the same 0..0
    // limits turned its blank into 1 in the first case.
    ValidateTextBoxRange(boxes, 1, 0, 0, 1);
    EXPECT_EQ(boxes[0].text(), QString());
}

TEST(LayoutProblems, VerticalAlignsTheRightEdges)
{
    for (bool longFirst : {true, false}) {
        LayoutPage p;
        Label* first = p.label(longFirst ? "1234" : "5");
        Label* second = p.label(longFirst ? "5" : "1234");
        Label* sign = p.label("+");
        Label* answer = p.label(longFirst ? "1239" : "1239");
        Line* rule = p.line();
        Line* aline = p.line();
        LayoutVerticalProblem(40, 100, first, second, sign, answer, rule, aline);
        // With 1234 on top, the first value starts at the given x and the sign fits beneath its
        // left end, since the 5 below is short. With 1234 underneath, the sign takes the given x
        // and the second value starts one and a half sign widths further on, which leaves half a
        // sign of space between them.
        if (longFirst) {
            EXPECT_DOUBLE_EQ(first->left(), 40);
            EXPECT_DOUBLE_EQ(sign->left(), 40);
        } else {
            EXPECT_DOUBLE_EQ(sign->left(), 40);
            EXPECT_NEAR(second->left(), 40 + 1.5 * sign->width(), 1e-9);
        }
        EXPECT_NEAR(p.right(first), p.right(second), 1e-9);
        EXPECT_NEAR(p.right(answer), p.right(first), 1e-9);
        // Going down, the second value's box overlaps the first by 0.75, the rule lies on the
        // second box's bottom edge, and the answer starts 0.75 under the rule. A change to one
        // step moves everything beneath it.
        EXPECT_NEAR(second->top(), 100 + first->height() - 0.75, 1e-9);
        EXPECT_DOUBLE_EQ(sign->top(), second->top());
        EXPECT_NEAR(rule->y1(), second->top() + second->height(), 1e-9);
        EXPECT_NEAR(rule->x1(), sign->left() - 0.75, 1e-9);
        EXPECT_NEAR(rule->x2(), p.right(second) + 0.75, 1e-9);
        EXPECT_NEAR(answer->top(), rule->y1() + 0.75, 1e-9);
        EXPECT_NEAR(aline->x1(), rule->x1() - 1.5, 1e-9);
        EXPECT_NEAR(aline->x2(), rule->x2() + 1.5, 1e-9);
        EXPECT_TRUE(first->visible() && second->visible() && sign->visible() && rule->visible());
        // The layout shows the problem itself but places the answer and its line without revealing
        // them.
        EXPECT_FALSE(answer->visible());
        EXPECT_FALSE(aline->visible());
    }
}

TEST(LayoutProblems, VerticalRuleSpansAWideAnswer)
{
    struct Case {
        const char *first, *second, *sign, *answer;
    };
    // The products have answers wider than either value: 99 times 99 gives 9,801, five characters
    // over two. As right edges are shared, such an answer reaches furthest left and decides how
    // long the rule must be. The last case is the opposite extreme, with one figure everywhere.
    const Case cases[] = {
        {"2,209", "26", "\u00d7", "57,434"},   {"6,248", "27", "\u00d7", "168,696"}, {"99", "99", "\u00d7", "9,801"},
        {"9", "9", "+", "18"},                 {"5", "1234", "+", "1239"},            {"1234", "5", "+", "1239"},
        {"$9.99", "$9.99", "+", "$19.98"},     {"1", "1", "\u00d7", "1"},
    };
    for (const Case& c : cases) {
        LayoutPage p;
        // The multiplication sign takes two bytes in UTF-8. Read as Latin-1 it would become two
        // characters, and the sign's width, which the spacing is built on, would be wrong.
        Label* first = p.label(QString::fromUtf8(c.first));
        Label* second = p.label(QString::fromUtf8(c.second));
        Label* sign = p.label(QString::fromUtf8(c.sign));
        Label* answer = p.label(QString::fromUtf8(c.answer));
        Line* rule = p.line();
        Line* aline = p.line();
        LayoutVerticalProblem(40, 100, first, second, sign, answer, rule, aline);
        SCOPED_TRACE(std::string(c.first) + " " + c.sign + " " + c.second + " = " + c.answer);
        // The sign holds the given x whatever the answer's width, so room for a wide answer has to
        // come from the values moving right or the rule reaching further left.
        EXPECT_DOUBLE_EQ(sign->left(), 40);
        for (const Label* l : {first, second, sign, answer}) {
            EXPECT_LE(rule->x1(), l->left());
            EXPECT_LE(p.right(l), rule->x2());
        }
        EXPECT_NEAR(p.right(second), p.right(first), 1e-9);
        EXPECT_NEAR(p.right(answer), p.right(first), 1e-9);
        EXPECT_NEAR(rule->x2(), p.right(first) + 0.75, 1e-9);
        // The sign stays clear of the second value.
        EXPECT_GE(second->left(), sign->left() + 1.5 * sign->width() - 1e-9);
    }
}

TEST(LayoutProblems, HorizontalLineEndsBeforeTheCellEnd)
{
    LayoutPage p;
    Label* first = p.label("12");
    Label* sign = p.label("+");
    Label* second = p.label("7");
    Label* equals = p.label("=");
    Label* answer = p.label("19");
    Line* aline = p.line();
    LayoutHorizontalProblem(18, 80, first, second, sign, answer, equals, aline, 2, 270);
    // Half the equals sign's width is the one gap used between all neighbours, so the spacing
    // grows with the font.
    const double g = equals->width() / 2;
    EXPECT_NEAR(sign->left(), p.right(first) + g, 1e-9);
    EXPECT_NEAR(second->left(), p.right(sign) + g, 1e-9);
    EXPECT_NEAR(equals->left(), p.right(second) + g, 1e-9);
    EXPECT_NEAR(answer->left(), p.right(equals) + g, 1e-9);
    // Two problems share a width of 270, so a cell is 135 wide and the answer line stops 18 short
    // of its end: 135 - 18 = 117 from the cell's left edge.
    EXPECT_DOUBLE_EQ(aline->x2(), 18 + 117);
    EXPECT_DOUBLE_EQ(aline->x1(), answer->left());
    EXPECT_NEAR(aline->y1(), 80 + answer->height() - 0.75, 1e-9);
    EXPECT_TRUE(equals->visible());
    EXPECT_FALSE(answer->visible());

    // An answer that reaches past that point keeps its whole line under it.
    answer->setCaption(QStringLiteral("0.43232885"));
    LayoutHorizontalProblem(18, 80, first, second, sign, answer, equals, aline, 5, 270);
    // Five in a row make cells of 270 / 5 = 54, so the usual end would be 18 + 54 - 18 = 54. The
    // assertion makes sure the answer really passes that point; otherwise the checks below would
    // not exercise the longer line.
    ASSERT_GT(p.right(answer), 18 + 54 - 18);
    EXPECT_DOUBLE_EQ(aline->x1(), answer->left());
    EXPECT_DOUBLE_EQ(aline->x2(), p.right(answer));
}

TEST(LayoutProblems, LongDivisionInBothStyles)
{
    {
        LayoutPage p;
        Label* dividend = p.label("144");
        Label* divisor = p.label("12");
        Label* quotient = p.label("12");
        Label* equals = p.label("=");
        Line* bar = p.line();
        LayoutDivisionCurve(30, 60, dividend, divisor, quotient, bar, equals);
        // The divisor stands left of the bar, half an equals sign away, and the dividend begins
        // 0.8 of an equals sign inside the bar. The quotient sits above the bar and, having no
        // decimals, ends level with the dividend.
        const double start = p.right(divisor) + equals->width() / 2;
        EXPECT_NEAR(bar->x1(), start, 1e-9);
        EXPECT_NEAR(bar->y1(), 60 + quotient->height(), 1e-9);
        EXPECT_NEAR(dividend->left(), start + 0.8 * equals->width(), 1e-9);
        EXPECT_NEAR(dividend->top(), bar->y1() + 0.75, 1e-9);
        EXPECT_DOUBLE_EQ(divisor->top(), dividend->top());
        EXPECT_NEAR(p.right(quotient), p.right(dividend), 1e-9);
        EXPECT_NEAR(bar->x2(), p.right(dividend) + 0.75, 1e-9);
        EXPECT_TRUE(bar->visible() && dividend->visible() && divisor->visible());
    }
    {
        LayoutPage p;
        Label* dividend = p.label("144");
        Label* divisor = p.label("12");
        Label* quotient = p.label("12");
        Line* bar = p.line();
        Line* vertical = p.line();
        // In this style the dividend is on the left, the divisor to the right of the vertical
        // line, and the quotient under the bar. It can be laid out with no equals sign, hence the
        // null.
        LayoutDivisionLines(30, 60, dividend, divisor, quotient, bar, vertical, nullptr);
        const double vx = p.right(dividend) + 1.5;
        EXPECT_NEAR(vertical->x1(), vx, 1e-9);
        EXPECT_NEAR(vertical->y2(), 60 + dividend->height(), 1e-9);
        EXPECT_NEAR(bar->y1(), vertical->y2(), 1e-9);
        // The 2.25 is the 1.5 between the vertical line and the quotient plus 0.75 of bar past the
        // quotient's end.
        EXPECT_NEAR(bar->x2(), vx + quotient->width() + 2.25, 1e-9);
        EXPECT_NEAR(divisor->left(), vx + 1.5, 1e-9);
        EXPECT_DOUBLE_EQ(quotient->left(), divisor->left());
        EXPECT_DOUBLE_EQ(quotient->top(), bar->y1());
        EXPECT_TRUE(vertical->visible());
    }
}

// A quotient with more places than its dividend keeps its whole part over the dividend's
// places and the bar runs on over its decimals or remainder, in either decimal separator.
TEST(LayoutProblems, LongDivisionQuotientKeepsThePlaces)
{
    struct Case {
        NumberLocale locale;
        const char* dividend;
        const char* quotient;
        const char* whole;      // the quotient up to its decimal separator
        // The dividend up to its decimal separator: 9 for 9.6, but all of 1.993 in the German
        // case, where the dot groups thousands and the comma marks decimals.
        const char* dividendWhole;
    };
    const Case cases[] = {
        {NumberLocale::english(), "993", "35.464", "35", "993"},
        {NumberLocale::german(), "993", "35,464", "35", "993"},
        {NumberLocale::english(), "9.6", "0.0375", "0", "9"},
        {NumberLocale::english(), "993", "35 r13", "35", "993"},
        {NumberLocale::german(), "1.993", "71,179", "71", "1.993"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quotient);
        // Has to be in place before the layout call, which is given no locale of its own and must
        // still tell a decimal separator from a grouping one.
        ScopedNumberLocale scoped(c.locale);
        LayoutPage p;
        Label* dividend = p.label(c.dividend);
        Label* divisor = p.label("28");
        Label* quotient = p.label(c.quotient);
        Label* equals = p.label("=");
        Line* bar = p.line();
        LayoutDivisionCurve(30, 60, dividend, divisor, quotient, bar, equals);
        // For 35.464 over 993, the end of "35" must meet the end of "993", so ".464" hangs out to
        // the right. For 0.0375 over 9.6, the 0 stands over the 9.
        const double wholeEnd = quotient->left() + textWidth(QString::fromLatin1(c.whole), quotient->font());
        EXPECT_NEAR(wholeEnd, dividend->left() + textWidth(QString::fromLatin1(c.dividendWhole), dividend->font()), 1e-9);
        EXPECT_GE(quotient->left(), dividend->left() - 1e-9);
        // The bar's end follows the quotient here, because the quotient reaches further right than
        // the dividend.
        EXPECT_NEAR(bar->x2(), p.right(quotient) + 0.75, 1e-9);
    }
}

TEST(LayoutProblems, StackedFractionSitsOnItsBar)
{
    for (double size : {6.0, 6.75}) {
        LayoutPage p;
        Label* num = p.label("3", size);
        Label* den = p.label("14", size);
        Line* bar = p.line();
        // With true as the last argument, 100 is the middle of the bar; the call with false at the
        // end of this test makes it the bar's left end. The wider number, 14, sets the bar's
        // length, with 0.75 to spare on each side.
        LayoutStackedFraction(bar, num, den, 100, 50, true);
        const double w = den->width();
        EXPECT_NEAR(bar->x1(), 100 - w / 2 - 0.75, 1e-9);
        EXPECT_NEAR(bar->x2(), bar->x1() + w + 1.5, 1e-9);
        // How far the numerator's box dips below the bar at y 50: nothing at size 6, 0.75 above
        // that size. The two sizes in the loop lie on either side of that switch.
        const double overlap = num->top() + num->height() - 50;
        EXPECT_NEAR(overlap, size > 6 ? 0.75 : 0, 1e-9) << size;
        EXPECT_DOUBLE_EQ(den->top(), 50);
        EXPECT_NEAR(num->left() + num->width() / 2, 100, 1e-9);
        EXPECT_NEAR(den->left() + den->width() / 2, 100, 1e-9);
        EXPECT_FALSE(num->visible());
    }
    LayoutPage p;
    Label* num = p.label("3");
    Label* den = p.label("4");
    Line* bar = p.line();
    LayoutStackedFraction(bar, num, den, 100, 50, false);
    EXPECT_DOUBLE_EQ(bar->x1(), 100);
}

// A fraction in a table cell: centred as LayoutStackedFraction centres it while the cell has
// room; in a lower cell its figures close up on the bar, never nearer to it than the bar's
// gap; what no closing can hold, and a cell too narrow, say how many times too big.
TEST(LayoutPrimitives, StackedFractionInABox)
{
    // Each figure gets half the cell's height less both distances. At height 8.1 that is 4.05 -
    // 0.74 - 0.49 = 2.82 for its ink, and at 6.5 only 2.02, which is too little even when closed
    // up.
    const double clearance = 0.74, barGap = 0.49;
    struct Case {
        const char* name;
        double width, height;
        bool fits, closes;
    } cases[] = {
        {"roomy", 60, 16, true, false},
        {"low", 60, 8.1, true, true},
        {"too low", 60, 6.5, false, true},
        {"too narrow", 8, 16, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutPage p;
        Label* num = p.label("93", 3.75);
        Label* den = p.label("100", 3.75);
        Line* bar = p.line();
        const QRectF box(20, 40, c.width, c.height);
        const double over = LayoutStackedFractionInBox(bar, num, den, box, clearance, barGap, 1.5);
        EXPECT_EQ(over <= 1, c.fits) << over;
        const double y = box.center().y();
        EXPECT_DOUBLE_EQ(bar->y1(), y);
        EXPECT_NEAR((bar->x1() + bar->x2()) / 2, box.center().x(), 1e-9);
        const QRectF ink = StackedFractionInk(*bar, *num, *den);
        // textInk measures from the label's own corner, so the ink is moved by the label's
        // position before it is compared with the bar or the cell.
        const QRectF top = textInk("93", num->font()).translated(num->left(), num->top());
        const QRectF foot = textInk("100", den->font()).translated(den->left(), den->top());
        EXPECT_DOUBLE_EQ(ink.top(), top.top());
        EXPECT_DOUBLE_EQ(ink.bottom(), foot.bottom());
        // A label's box has blank space around its ink, so closing up shows as a box crossing the
        // bar's height while the ink itself still keeps its gap.
        const bool closed = num->top() + num->height() > y + 1e-9 || den->top() < y - 1e-9;
        EXPECT_EQ(closed, c.closes);
        // Never nearer the bar than its gap, nor the cell's edges than the clearance when it fits.
        EXPECT_GE(y - top.bottom(), barGap - 1e-9);
        EXPECT_GE(foot.top() - y, barGap - 1e-9);
        if (c.fits) {
            EXPECT_GE(ink.top(), box.top() + clearance - 1e-9);
            EXPECT_LE(ink.bottom(), box.bottom() - clearance + 1e-9);
        }
    }
}

TEST(LayoutGrids, ShapeNumberAndSquareGrids)
{
    ElementHost host;
    auto* page = host.add<PictureBox>(QStringLiteral("picWorksheet"), nullptr);
    // The null at index 0 lets the vectors be indexed from 1, like the elements' own indices; the
    // other vectors in this test do the same.
    std::vector<Shape*> cells{nullptr}, inner{nullptr};
    for (int i = 1; i <= 5; ++i) {
        cells.push_back(host.addAt<Shape>(QStringLiteral("shpCell"), i, page));
        inner.push_back(host.addAt<Shape>(QStringLiteral("shpInner"), i, page));
    }
    // Three columns of 270 / 3 = 90 and two rows 100 apart: cell 3 ends the first row at 18 + 180,
    // and cell 5 is second in the next row, at 18 + 90 and top 200.
    LayoutShapeGrid(18, 100, 270, 200, 5, 3, 2, inner, cells);
    EXPECT_DOUBLE_EQ(cells[3]->left(), 18 + 180);
    EXPECT_DOUBLE_EQ(cells[5]->left(), 18 + 90);
    EXPECT_DOUBLE_EQ(cells[5]->top(), 200);
    EXPECT_DOUBLE_EQ(inner[1]->width(), 0.9 * 90);  // narrower than high
    EXPECT_DOUBLE_EQ(inner[1]->top(), 103.75);
    EXPECT_DOUBLE_EQ(inner[1]->left(), 18 + (90 - 81) / 2.0);

    std::vector<Label*> labels{nullptr};
    for (int i = 1; i <= 4; ++i) {
        auto* l = host.addAt<Label>(QStringLiteral("lblGrid"), i, page);
        l->setAutoSize(true);
        labels.push_back(l);
    }
    LayoutNumberGrid(18, 100, 270, 100, 4, 2, 2, labels);
    EXPECT_EQ(labels[4]->caption(), QStringLiteral("8"));
    // Each label is set 2.25 in from its column's left edge, and two columns share 270, so the
    // second column begins 135 further on. Label 4 falls in the second row, 50 down, under label
    // 2.
    EXPECT_DOUBLE_EQ(labels[1]->left(), 20.25);
    EXPECT_DOUBLE_EQ(labels[2]->left(), 20.25 + 135 + 2.25);
    EXPECT_DOUBLE_EQ(labels[4]->top(), 150);
    EXPECT_DOUBLE_EQ(labels[4]->left(), labels[2]->left());

    std::vector<Shape*> squares{nullptr};
    for (int i = 1; i <= 60; ++i)
        squares.push_back(host.addAt<Shape>(QStringLiteral("shpSquare"), i, page));
    int rows = 0, columns = 0, count = 0;
    // rows, columns and count are filled in by the call. Only four labels are given for fifty
    // squares, and the next call gives none, so the layout has to cope with fewer labels than
    // squares.
    LayoutSquareGrid(27.6, 270, 18, 100, rows, columns, count, squares, labels);
    EXPECT_EQ(columns, 10);  // 270 / 27 = 10
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(count, 50);
    // Squares advance by 0.75 less than their size, 26.85 instead of 27.6. With ten to a row,
    // square 11 is the first of the second row and moves down by the same amount.
    EXPECT_NEAR(squares[2]->left(), 18 + 27.6 - 0.75, 1e-9);
    EXPECT_NEAR(squares[11]->top(), 100 + 27.6 - 0.75, 1e-9);
    EXPECT_NEAR(labels[1]->left() + labels[1]->width() / 2, 18 + 13.8 - 0.75, 1e-9);
    // Columns and rows round half to even: 2.5 columns' worth gives 2 and 1 row.
    LayoutSquareGrid(10.6, 25, 0, 0, rows, columns, count, squares, {});
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 1);

    std::vector<Label*> circled{nullptr, labels[1], labels[2]};
    // Clears the page's drawing so that the count of two below covers just the circles drawn next.
    page->cls();
    CircleLabels(page, circled, 2, 8);
    // An assertion that stops the test, because the lines below index into the list of graphics.
    ASSERT_EQ(page->graphics().size(), 2u);
    EXPECT_DOUBLE_EQ(page->graphics()[0].box.width(), 2 * 4.75);
    EXPECT_NEAR(page->graphics()[0].box.center().y(), labels[1]->top() + labels[1]->height() / 2 - 0.75, 1e-9);
    EXPECT_EQ(GetTagValue(*labels[2], QStringLiteral("Radius")), QStringLiteral("4.75"));
    EXPECT_EQ(GetTagValue(*labels[2], QStringLiteral("Draw")), QStringLiteral("Circle"));
}

}  // namespace

// The number per row nearest the one asked for: the asked one where it holds, else the most
// below it, else the fewest above it up to the most. A number typed in the thousands for a
// page of 20 questions is looked below from 21 (more than one above the count sets the
// questions in one row, the narrower the more are asked for): the search tries the asked
// number and 21 down to the one that holds, not every number between.
TEST(LayoutPerRow, NumberTypedInTheThousandsIsLookedBelowFromTheCount)
{
    std::vector<int> tried;
    const auto holdsUpTo = [&tried](int most) {
        // most is captured by value because it is a parameter that is gone once holdsUpTo returns;
        // tried is captured by reference so that every call adds to the one list.
        return [&tried, most](int p) {
            tried.push_back(p);
            return p <= most;
        };
    };
    EXPECT_EQ(NearestPerRowThatHolds(32767, 9, holdsUpTo(5), 20), 5);
    EXPECT_EQ(tried, (std::vector<int>{32767, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
    tried.clear();
    EXPECT_EQ(NearestPerRowThatHolds(7, 9, holdsUpTo(5), 20), 5);
    EXPECT_EQ(tried, (std::vector<int>{7, 6, 5}));
    // Nothing below holds: the fewest above, up to the most.
    tried.clear();
    // The comma operator records the number and then yields the test's result. After 3, 2 and 1
    // fail, the search turns upward from 4 and stops at 6, short of the limit of 9.
    EXPECT_EQ(NearestPerRowThatHolds(3, 9, [&](int p) { return tried.push_back(p), p >= 6; }, 20), 6);
    EXPECT_EQ(tried, (std::vector<int>{3, 2, 1, 4, 5, 6}));
    // Without the count every number below the asked one is tried.
    tried.clear();
    EXPECT_EQ(NearestPerRowThatHolds(40, 40, holdsUpTo(5)), 5);
    // From 40 down to 5, both included, makes 36 tries.
    EXPECT_EQ(tried.size(), 36u);
}
