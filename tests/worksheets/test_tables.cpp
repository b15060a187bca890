// Tables: every cell's number checked against the factors its row and column show, over
// each table kind and many seeded scrambles; the hidden and shown states after hiding by
// button, row, column and cell clicks, checked against a model kept here; answers and
// printing of hidden cells; the new, reload, header/footer and open paths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <map>
#include <set>

#include "app/PageSetup.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "page_output.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmTables.h"

namespace test_tables {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmTables>;
constexpr VbColor kRed = 255;

// Whether the answer-key mark shows (beside the header picture or at the rules' end).
bool keyMarkShown(WorksheetForm& f) { return f.imgAnswerKey1()->visible() || f.imgAnswerKey2()->visible(); }

int factor(const Window& w, const char* headers, int k) { return w.caption(headers, k).toInt(); }

// The table as the window shows it against what it must be: headers a permutation of
// 1..n, each cell the product (or sum) of its row's and its column's factor, every cell
// visible and the unused cells hidden.
void expectTable(const Window& w, int n, bool multiplication)
{
    ASSERT_EQ(w.n(), n * n);
    std::set<int> rows, columns;
    for (int k = 1; k <= n; ++k) {
        rows.insert(factor(w, "lblFactorV", k));
        columns.insert(factor(w, "lblFactorH", k));
        EXPECT_TRUE(w.shown("lblFactorV", k));
        EXPECT_TRUE(w.shown("lblFactorH", k));
    }
    EXPECT_EQ(rows.size(), size_t(n));
    EXPECT_EQ(*rows.begin(), 1);
    EXPECT_EQ(*rows.rbegin(), n);
    EXPECT_EQ(columns, rows);
    for (int r = 1; r <= n; ++r) {
        const int a = factor(w, "lblFactorV", r);
        for (int c = 1; c <= n; ++c) {
            const int b = factor(w, "lblFactorH", c);
            const int i = (r - 1) * n + c;
            ASSERT_EQ(w.caption("lblMultiple", i), QString::number(multiplication ? a * b : a + b)) << r << "," << c;
            ASSERT_TRUE(w.shown("lblMultiple", i));
        }
    }
    for (int i = n * n + 1; i <= 144; ++i)
        EXPECT_FALSE(w.shown("lblMultiple", i)) << i;
    EXPECT_EQ(w.caption("lblFactorH", 0), multiplication ? App().TimesSign : QStringLiteral("+"));
}

// The state each cell must have: hidden cells white with tag "1", shown ones in the font
// colour with tag "2".
void expectStates(Open<frmTables>& f, const std::set<int>& hidden, VbColor hiddenColor)
{
    const int n = f.WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        const Label* l = f.host().get<Label>("lblMultiple", i);
        const bool h = hidden.count(i) > 0;
        ASSERT_EQ(l->tag(), h ? "1" : "2") << i;
        ASSERT_EQ(l->foreColor(), h ? hiddenColor : static_cast<VbColor>(f.WS().Font().lngColor)) << i;
    }
}

struct Step {
    enum Kind { ScrambleRows, ScrambleColumns, Row, Column, Cell, Corner, HideAll, ShowAll } kind;
    int k = 0;
};

}  // namespace

TEST(Tables, NewWindowIsTheTenByTenMultiplicationTableInOrder)
{
    Window w("frmTables");
    expectTable(w, 10, true);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(factor(w, "lblFactorV", k), k);
        EXPECT_EQ(factor(w, "lblFactorH", k), k);
    }
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(w.shown("LineVertical", i), i <= 12) << i;
        EXPECT_EQ(w.shown("LineHorizontal", i), i <= 12) << i;
    }
    expectStates(*w.form, {}, kVbWhite);
    // The grid covers the question area; every label is centred in its cell and bold in
    // the headers only.
    const auto& page = w->WS().Page();
    EXPECT_DOUBLE_EQ(w.get<Line>("LineVertical", 1)->x1(), page.sngWrkSpcLeft);
    EXPECT_NEAR(w.get<Line>("LineVertical", 12)->x1(), page.sngWrkSpcLeft + page.sngWrkSpcWidth, 1e-9);
    EXPECT_NEAR(w.get<Line>("LineHorizontal", 12)->y1(), page.sngWrkSpcTop + page.sngWrkSpcHeight, 1e-9);
    for (const auto& [label, cell, i] : {std::tuple{"lblMultiple", "Shape1", 57}, std::tuple{"lblFactorH", "Shape2", 0},
                                        std::tuple{"lblFactorV", "Shape3", 9}}) {
        const Label* l = w.label(label, i);
        const Element* c = w->host().find(cell, i);
        EXPECT_NEAR(l->left() + l->width() / 2, c->left() + c->width() / 2, 1e-9) << label;
        EXPECT_NEAR(l->top() + l->height() / 2, c->top() + c->height() / 2, 1e-9) << label;
        EXPECT_EQ(l->fontBold(), QString(label) != "lblMultiple") << label;
        EXPECT_DOUBLE_EQ(l->fontSize(), w->WS().Font().sngSize) << label;
    }
    EXPECT_FALSE(w.shown("lblFactorV", 0));
    EXPECT_FALSE(w.shown("Shape1", 1));
}

TEST(Tables, TableKindsAndSwitchingBack)
{
    Window w("frmTables");
    w.choose("optTable", 1);
    expectTable(w, 12, true);
    for (int i = 1; i <= 14; ++i)
        EXPECT_TRUE(w.shown("LineVertical", i) && w.shown("LineHorizontal", i)) << i;
    w.choose("optTable", 2);
    expectTable(w, 10, false);
    EXPECT_EQ(w.caption("lblMultiple", 6 * 10 + 9), "16");  // row 7, column 9
    for (int k = 11; k <= 13; ++k)
        EXPECT_FALSE(w.shown("lblFactorH", k) || w.shown("lblFactorV", k)) << k;
    EXPECT_FALSE(w.shown("LineVertical", 13));
    EXPECT_FALSE(w.shown("LineHorizontal", 14));
    w.choose("optTable", 0);
    expectTable(w, 10, true);
    // The corner follows the times-sign preference from the next layout on.
    App().TimesSign = "x";
    w->FinalLayout();
    EXPECT_EQ(w.caption("lblFactorH", 0), "x");
}

// A table of settings: each table kind with scrambles, clicked rows, columns and cells; the
// numbers are those of the factors shown and the states those of a model kept here; a save
// and open brings back the same numbers and states, answers hidden.
TEST(Tables, ScramblesAndClicksKeepNumbersAndStatesAcrossSaveAndOpen)
{
    struct Case {
        const char* name;
        int table;
        std::vector<Step> steps;
    };
    using S = Step;
    const Case cases[] = {
        {"in order, cells", 0, {{S::Cell, 1}, {S::Cell, 100}, {S::Cell, 55}, {S::Cell, 55}, {S::Cell, 37}}},
        {"rows and columns", 1, {{S::Row, 5}, {S::Column, 3}, {S::Corner}, {S::Cell, 49}, {S::Cell, 2}}},
        {"scrambled rows", 0, {{S::ScrambleRows}, {S::Row, 10}, {S::Column, 1}}},
        {"scrambled both", 1, {{S::ScrambleRows}, {S::ScrambleColumns}, {S::Column, 12}, {S::Cell, 144}, {S::Cell, 13}}},
        {"addition scrambled", 2, {{S::ScrambleColumns}, {S::ScrambleRows}, {S::Row, 1}, {S::Cell, 5}}},
        {"hide all then scramble", 0, {{S::HideAll}, {S::ScrambleRows}, {S::Cell, 20}}},
        {"hide all then cells", 2, {{S::HideAll}, {S::Cell, 44}, {S::Cell, 45}, {S::Cell, 44}}},
        {"show all", 1, {{S::Row, 12}, {S::ShowAll}, {S::Column, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w("frmTables", 77);
        if (c.table != 0)
            w.choose("optTable", c.table);
        const int n = c.table == 1 ? 12 : 10;
        std::set<int> hidden;
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case S::ScrambleRows: w.press("cmdScramble", 0), hidden.clear(); break;
            case S::ScrambleColumns: w.press("cmdScramble", 1), hidden.clear(); break;
            case S::Row:
                w.clickLabel("lblFactorV", s.k);
                for (int col = 1; col <= n; ++col)
                    hidden.insert((s.k - 1) * n + col);
                break;
            case S::Column:
                w.clickLabel("lblFactorH", s.k);
                for (int row = 1; row <= n; ++row)
                    hidden.insert((row - 1) * n + s.k);
                break;
            case S::Cell:
                w.clickLabel("lblMultiple", s.k);
                if (!hidden.erase(s.k))
                    hidden.insert(s.k);
                break;
            case S::Corner: w.clickLabel("lblFactorH", 0); break;
            case S::HideAll:
                w.press("cmdClear");
                for (int i = 1; i <= n * n; ++i)
                    hidden.insert(i);
                break;
            case S::ShowAll: w.press("cmdFillTable"), hidden.clear(); break;
            }
        }
        expectTable(w, n, c.table != 2);
        expectStates(*w.form, hidden, kVbWhite);

        w->Answers();
        expectStates(*w.form, hidden, kRed);
        Open<frmTables>& opened = w.reopen();
        expectStates(opened, hidden, kVbWhite);
        EXPECT_FALSE(keyMarkShown(opened));
        for (const char* name : {"lblMultiple", "lblFactorH", "lblFactorV"}) {
            for (int i = 0; i <= 144; ++i) {
                const Label* a = w->host().get<Label>(name, i);
                const Label* b = opened.host().get<Label>(name, i);
                if (!a)
                    continue;
                ASSERT_TRUE(b) << name << i;
                EXPECT_EQ(a->caption(), b->caption()) << name << i;
                EXPECT_EQ(a->visible(), b->visible()) << name << i;
                // Places are kept in whole page units.
                EXPECT_NEAR(a->left(), b->left(), 0.5) << name << i;
                EXPECT_NEAR(a->top(), b->top(), 0.5) << name << i;
            }
        }
        // The opened table acts on its cells as the saved one did.
        opened.PageLabelClicked(opened.host().get<Label>("lblFactorV", 1));
        for (int col = 1; col <= n; ++col)
            hidden.insert(col);
        expectStates(opened, hidden, kVbWhite);
    }
}

// Over many seeded scrambles of each kind: the numbers always follow the factors shown, the
// other direction keeps its order, and every factor lands at every place about equally
// often.
TEST(Tables, ScramblesAreUniformAndCellsFollowTheFactors)
{
    for (int table : {0, 1, 2}) {
        SCOPED_TRACE(table);
        Window w("frmTables", 1000 + table);
        if (table != 0)
            w.choose("optTable", table);
        const int n = table == 1 ? 12 : 10;
        std::map<std::pair<int, int>, int> seen;  // (place, factor) -> count
        const int rounds = 1000;
        for (int round = 0; round < rounds; ++round) {
            const bool rows = round % 2 == 0;
            w.press("cmdScramble", rows ? 0 : 1);
            const char* scrambled = rows ? "lblFactorV" : "lblFactorH";
            for (int k = 1; k <= n; ++k)
                ++seen[{k, factor(w, scrambled, k)}];
            // Every cell shown again, with the product of the factors now shown.
            expectTable(w, n, table != 2);
            ASSERT_FALSE(w->CellHidden(1 + round % (n * n)));
            // The bag is empty between scrambles.
            ASSERT_EQ(w.get<ListBox>("lstRandomNumbers")->listCount(), 0);
            // A hidden cell, shown again by the next scramble.
            w.clickLabel("lblMultiple", 1 + round % (n * n));
        }
        // Each (place, factor) pair expects rounds / n hits; binomial spread about 9.5.
        const double expected = double(rounds) / n;
        for (int k = 1; k <= n; ++k)
            for (int v = 1; v <= n; ++v)
                EXPECT_NEAR((seen[std::pair{k, v}]), expected, 5 * std::sqrt(expected)) << "place " << k << " factor " << v;
    }
}

TEST(Tables, HideRandomHidesAtMostTwentyMoreEachClick)
{
    Window w("frmTables", 5);
    w.choose("optTable", 1);
    std::set<int> before;
    for (int click = 1; click <= 6; ++click) {
        w.press("cmdBlock");
        std::set<int> now;
        for (int i = 1; i <= 144; ++i)
            if (w->CellHidden(i))
                now.insert(i);
        EXPECT_TRUE(std::includes(now.begin(), now.end(), before.begin(), before.end()));
        EXPECT_GT(now.size(), before.size());
        EXPECT_LE(now.size(), before.size() + 20);
        before = now;
    }
    // Cells past 100 come up on a 12 x 12 table.
    EXPECT_GT(*before.rbegin(), 100);
    // While the window loads the buttons do nothing.
    w.press("cmdFillTable");
    App().IsLoading = true;
    w.press("cmdClear");
    w.press("cmdBlock");
    App().IsLoading = false;
    expectStates(*w.form, {}, kVbWhite);
}

TEST(Tables, ClicksAfterAnswersAndTheAnswerColour)
{
    Window w("frmTables");
    w.clickLabel("lblMultiple", 7);
    w.clickLabel("lblMultiple", 8);
    w->Answers();
    expectStates(*w.form, {7, 8}, kRed);
    EXPECT_TRUE(keyMarkShown(*w.form));
    // A click on a cell in the answer colour hides it: white, and ClearAnswers leaves it so.
    w.clickLabel("lblMultiple", 7);
    EXPECT_EQ(w.label("lblMultiple", 7)->foreColor(), kVbWhite);
    EXPECT_EQ(w.label("lblMultiple", 7)->tag(), "1");
    w.clickLabel("lblMultiple", 7);  // white: shown again
    EXPECT_EQ(w.label("lblMultiple", 7)->tag(), "2");
    w->ClearAnswers();
    expectStates(*w.form, {8}, kVbWhite);
    EXPECT_FALSE(keyMarkShown(*w.form));
    // The preference's answer colour: 1 is black.
    App().OptionSettings.AnswerColor = 1;
    w->Answers();
    expectStates(*w.form, {8}, 0);
    // Generate shows every cell and leaves the mark as it was.
    w->Generate();
    expectStates(*w.form, {}, 0);
    EXPECT_TRUE(keyMarkShown(*w.form));
}

// The main window's font commands colour every label alike; the next layout draws the hidden
// cells white again (or in the answer colour while the answers show), and numbers that no
// longer fit their cells at a large size take a smaller one.
TEST(Tables, FontChangesKeepHiddenCellsHiddenAndNumbersInsideTheirCells)
{
    Window w("frmTables");
    w.choose("optTable", 1);
    w.clickLabel("lblFactorV", 12);
    w->WS().Font().sngSize = GetScreenFontSize("26");
    ApplyFontSettings(*w.form);
    EXPECT_NE(w.label("lblMultiple", 144)->foreColor(), kVbWhite);
    w->FinalLayout();
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(w.label("lblMultiple", 132 + c)->foreColor(), kVbWhite) << c;
    for (int i = 1; i <= 144; ++i) {
        const Label* l = w.label("lblMultiple", i);
        const Element* cell = w->host().find("Shape1", i);
        ASSERT_LE(l->width(), cell->width() - 3 + 1e-9) << i;
        ASSERT_GE(l->left(), cell->left()) << i;
    }
    w->Answers();
    ApplyFontColors(*w.form);
    w->FinalLayout();
    EXPECT_EQ(w.label("lblMultiple", 144)->foreColor(), kRed);
}

TEST(Tables, PageSetupKeepsTheTableAndHeaderFooterChangeRedrawsIt)
{
    Window w("frmTables", 9);
    w.press("cmdScramble", 0);
    w.clickLabel("lblFactorH", 2);
    QStringList rows;
    for (int k = 1; k <= 10; ++k)
        rows << w.caption("lblFactorV", k);
    App().PrintSettings.TMargin = 54;
    w->WS().Page().sngTMargin = 54;
    w->ReloadWorksheet();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(w.caption("lblFactorV", k), rows[k - 1]);
    EXPECT_TRUE(w->CellHidden(2));
    expectTable(w, 10, true);
    w->AdjustLayout();
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(factor(w, "lblFactorV", k), k);
    expectStates(*w.form, {}, kVbWhite);
    EXPECT_TRUE(w->picWorksheet()->visible());
}

// Printing: the worksheet copy leaves the hidden cells blank and the key prints them in the
// answer colour; the shown cells print on both.
TEST(Tables, WorksheetCopyLeavesHiddenCellsBlankAndTheKeyShowsThem)
{
    Window w("frmTables", 4);
    w.clickLabel("lblFactorV", 3);
    w.clickLabel("lblMultiple", 99);
    const auto [sheet, key] = printBoth(*w.form);
    auto printed = [](const std::vector<PrintOp>& ops, const Label* l, VbColor color) {
        for (const PrintOp& op : ops)
            if (op.kind == PrintOp::Kind::Text && op.text == l->caption() && op.color == color &&
                std::abs(op.p1.x() - (2 * l->left() - kH)) < 1e-6 && std::abs(op.p1.y() - 2 * l->top()) < 1e-6)
                return true;
        return false;
    };
    auto anyText = [](const std::vector<PrintOp>& ops, const Label* l) {
        for (const PrintOp& op : ops)
            if (op.kind == PrintOp::Kind::Text && std::abs(op.p1.x() - (2 * l->left() - kH)) < 1e-6 &&
                std::abs(op.p1.y() - 2 * l->top()) < 1e-6)
                return true;
        return false;
    };
    for (int i = 1; i <= 100; ++i) {
        const Label* l = w.label("lblMultiple", i);
        const bool hidden = (i >= 21 && i <= 30) || i == 99;
        EXPECT_EQ(printed(sheet, l, 0), !hidden) << i;
        // Not even in white: the copy's text holds no hidden number.
        EXPECT_EQ(anyText(sheet, l), !hidden) << i;
        EXPECT_EQ(printed(key, l, hidden ? kRed : 0), true) << i;
    }
    // The page goes back to the worksheet view after printing.
    EXPECT_EQ(w.label("lblMultiple", 99)->foreColor(), kVbWhite);
}

// A mouse click on the page canvas reaches the window: on a hidden (white) cell it shows
// the cell, on a shown one it hides it, on a row factor it hides the row.
TEST(Tables, CanvasClicksReachTheCells)
{
    Window w("frmTables");
    PageCanvas* canvas = w->canvas();
    auto click = [&](const Label* l) {
        const QPointF at = canvas->toWidget(QPointF(l->left() + l->width() / 2, l->top() + l->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &press);
    };
    click(w.label("lblMultiple", 34));
    EXPECT_TRUE(w->CellHidden(34));
    click(w.label("lblMultiple", 34));
    EXPECT_FALSE(w->CellHidden(34));
    click(w.label("lblFactorV", 4));
    for (int c = 1; c <= 10; ++c)
        EXPECT_TRUE(w->CellHidden(30 + c)) << c;
    EXPECT_FALSE(w->CellHidden(41));
    // Resting on a label shows its tip.
    auto tipAt = [&](const Label* l) {
        const QPoint at = canvas->toWidget(QPointF(l->left() + l->width() / 2, l->top() + l->height() / 2)).toPoint();
        QHelpEvent help(QEvent::ToolTip, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tipAt(w.label("lblFactorV", 2)), "Click here to clear row.");
    EXPECT_EQ(tipAt(w.label("lblFactorH", 2)), "Click here to clear column.");
    EXPECT_EQ(tipAt(w.label("lblMultiple", 77)), "Click here to clear number.");
}

}  // namespace test_tables
