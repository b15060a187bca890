/*
 * Checks the numbers beside the questions, the answer bank at the foot of the page and the lines
 * on which fraction answers are written. Each test builds a page with the labels and lines that a
 * layout function expects, calls that function with plain measures and compares captions,
 * positions and drawn rings with values worked out by hand. Label widths depend on the fonts at
 * hand, so the expected places are mostly built from the measured labels. The option buttons also
 * record whether the program was marked as syncing its controls when their click handlers ran.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QWidget>

#include "app/Numbering.h"
#include "app/Utilities.h"
#include "lib/runtime/Random.h"
#include "page_fixture.h"
#include "platform/controls/Controls.h"
#include "platform/page/TextMetrics.h"

using namespace tv;
using tv::test::PageFixture;

namespace {

// A page with n number labels (auto-sized, as designed) and the three numbering options.
struct NumberedPage : PageFixture {
    explicit NumberedPage(int n)
    {
        defaultHeader();
        SetupForm(page);
        SetupHdrFtr(page);
        // Label 1 is set up first, since the numbers 2 to n are loaded into the same array after
        // it.
        auto* tmpl = host.addAt<Label>(QStringLiteral("lblNumber"), 1, canvas);
        tmpl->setAutoSize(true);
        tmpl->setFontName(QStringLiteral("Liberation Sans"));
        for (int i = 2; i <= n; ++i)
            host.load(QStringLiteral("lblNumber"), i);
        for (int i = 0; i <= 2; ++i) {
            auto* opt = host.addAt<OptionButton>(QStringLiteral("optNumbering"), i, nullptr);
            // The handler only notes the syncing flag, so a test can tell afterwards whether a
            // click arrived while the flag was set.
            opt->onClick = [this](OptionButton&) { handlerSawSync.push_back(App().IsSyncingControls); };
        }
    }
    Label* number(int i) const { return host.get<Label>(QStringLiteral("lblNumber"), i); }
    ElementArray<Label> numbers() const { return host.array<Label>(QStringLiteral("lblNumber")); }
    ElementArray<OptionButton> options() const { return host.array<OptionButton>(QStringLiteral("optNumbering")); }
    QStringList captions(int n) const
    {
        QStringList out;
        // Labels count from 1 and the list from 0, so the caption of label 5 is entry 4.
        for (int i = 1; i <= n; ++i)
            out << number(i)->caption();
        return out;
    }
    std::vector<bool> handlerSawSync;
};

TEST(PageNumbering, ByRowByColumnAndNone)
{
    struct Case {
        int mode;
        QStringList captions;
    };
    // With 10 questions, 3 a row, the first column holds four and the other two hold three each.
    // The second column therefore starts at 5 and the third at 8.
    const QStringList byRow{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    // 3 a row, counted down the columns: rows read 1 5 8 / 2 6 9 / 3 7 10 / 4.
    const QStringList byColumn{"1", "5", "8", "2", "6", "9", "3", "7", "10", "4"};
    // Without numbering the labels are hidden but still get the captions of the order by row.
    for (const Case& c : {Case{NumberingByRow, byRow}, Case{NumberingByColumn, byColumn}, Case{NumberingNone, byRow}}) {
        NumberedPage p(10);
        // Ten questions, 3 a row, in an area that starts at 18 across and 100 down, is 270 wide
        // and 240 high, and has 4 rows. A column is thus 90 wide and a row 60 high.
        ArrangeQuestionNumbers(p.options(), p.canvas, p.numbers(), 10, 3, c.mode, 18, 100, 270, 240, 4,
                               0x123456);
        EXPECT_EQ(p.captions(10), c.captions) << c.mode;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(p.number(i)->visible(), c.mode != NumberingNone) << i;
            EXPECT_TRUE(p.number(i)->fontBold());
            EXPECT_DOUBLE_EQ(p.number(i)->fontSize(), 3.75);
        }
        if (c.mode == NumberingNone) {
            // Hidden numbers must leave nothing behind: no ring on the canvas and no tag that asks
            // for one.
            EXPECT_TRUE(p.canvas->graphics().empty());
            EXPECT_TRUE(GetTagValue(*p.number(1), QStringLiteral("Draw")).isEmpty());
        } else {
            ASSERT_EQ(p.canvas->graphics().size(), 10u);
            // Rings are kept in the order of the labels, counted from 0, so entry 4 belongs to
            // number 5. Its box is 6 wide, twice the radius of 3 in the tag.
            const DrawnGraphic& g = p.canvas->graphics()[4];
            EXPECT_EQ(g.color, 0x123456);
            EXPECT_DOUBLE_EQ(g.box.width(), 6);
            EXPECT_NEAR(g.box.center().x(), p.number(5)->left() + p.number(5)->width() / 2, 1e-9);
            EXPECT_NEAR(g.box.center().y(), p.number(5)->top() + p.number(5)->height() / 2, 1e-9);
            EXPECT_EQ(GetTagValue(*p.number(5), QStringLiteral("Draw")), QStringLiteral("Circle"));
            EXPECT_EQ(GetTagValue(*p.number(5), QStringLiteral("Radius")), QStringLiteral("3"));
        }
        // The option shows the mode without its handler laying the page out again.
        EXPECT_TRUE(p.host.get<OptionButton>(QStringLiteral("optNumbering"), c.mode)->value());
        // Every click noted during the layout must have found the flag set, and the flag must be
        // down again once the call is over.
        for (bool synced : p.handlerSawSync)
            EXPECT_TRUE(synced);
        EXPECT_FALSE(App().IsSyncingControls);
    }
}

TEST(PageNumbering, PositionsFollowTheQuestionGrid)
{
    NumberedPage p(10);
    ArrangeQuestionNumbers(p.options(), p.canvas, p.numbers(), 10, 3, NumberingByRow, 18, 100, 270, 240, 4,
                           0);
    Label* n1 = p.number(1);
    // The centre of the number stands one ring radius, 3, inside the left edge at 18, so the ring
    // just touches that edge.
    EXPECT_NEAR(n1->left(), 18 + 3 - n1->width() / 2, 1e-9);
    EXPECT_DOUBLE_EQ(n1->top(), 100);
    // The step of 90 is 270 / 3. It is counted from the left edge of number 1, not from its
    // centre, and then half the width of number 2 is taken off and 1.5 added.
    EXPECT_NEAR(p.number(2)->left(), n1->left() + 90 - p.number(2)->width() / 2 + 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.number(3)->top(), 100);
    // Later rows: centred under the number one row up, a row height lower.
    EXPECT_DOUBLE_EQ(p.number(4)->top(), 160);
    // Number 10 opens the fourth row: 100 + 3 * 60 = 280.
    EXPECT_DOUBLE_EQ(p.number(10)->top(), 280);
    const double c7 = p.number(7)->left() + p.number(7)->width() / 2;
    EXPECT_NEAR(p.number(10)->left() + p.number(10)->width() / 2, c7, 1e-9);

    // SetupQuestionNumbers leaves the positions to the caller.
    p.number(2)->move(50, 60);
    // The rings of the first call are wiped, so that the second call starts on an empty canvas.
    p.canvas->cls();
    SetupQuestionNumbers(p.options(), p.canvas, p.numbers(), 10, 3, NumberingByColumn, 0);
    EXPECT_DOUBLE_EQ(p.number(2)->left(), 50);
    // By column, the second label of the top row opens the second column, after the four questions
    // of the first, and so reads 5.
    EXPECT_EQ(p.number(2)->caption(), QStringLiteral("5"));
}

TEST(PageNumbering, ThreeFiguresStandInsideTheRing)
{
    NumberedPage p(120);
    // 120 questions, 4 a row, fill 30 rows, and the last 21 numbers have three figures.
    ArrangeQuestionNumbers(p.options(), p.canvas, p.numbers(), 120, 4, NumberingByRow, 18, 100, 270, 240,
                           30, 0);
    ASSERT_EQ(p.canvas->graphics().size(), 120u);
    for (int i = 1; i <= 120; ++i) {
        const Label* l = p.number(i);
        // Every ring keeps its size (older files say the same); one and two figures keep
        // theirs, three are set smaller until they stand inside with a little room.
        EXPECT_EQ(GetTagValue(*l, QStringLiteral("Radius")), QStringLiteral("3")) << i;
        EXPECT_EQ(p.canvas->graphics()[std::size_t(i - 1)].box.width(), 6) << i;
        EXPECT_TRUE(l->fontBold());
        if (i < 100) {
            EXPECT_DOUBLE_EQ(l->fontSize(), 3.75) << i;
        } else {
            EXPECT_LT(l->fontSize(), 3.75) << i;
            EXPECT_GE(l->fontSize(), 3) << i;
        }
        // The ring's radius is 3, so with a margin of 0.25 on each side a number may be at most
        // 5.5 wide.
        EXPECT_LE(l->width() / 2 + 0.25, 3) << i;
    }
}

// A page with answer labels 1..n captioned "100", "101", ... and the answer bank arrays.
struct BankPage : PageFixture {
    explicit BankPage(int n)
    {
        defaultHeader();
        SetupForm(page);
        SetupHdrFtr(page);
        for (int i = 1; i <= n; ++i) {
            auto* a = host.addAt<Label>(QStringLiteral("lblAnswer"), i, canvas);
            // Label 1 reads 100, label 2 reads 101 and so on, so every answer is different and a
            // lost or repeated one shows in the set.
            a->setCaption(QString::number(99 + i));
        }
        // Only entry 1 of the bank is made here, and it is hidden. The further entries come from
        // SetupAnswerBank, which also has to show them.
        auto* bank = host.addAt<Label>(QStringLiteral("lblAnswerBank"), 1, canvas);
        bank->setAutoSize(true);
        bank->setFontName(QStringLiteral("Liberation Sans"));
        bank->setVisible(false);
        host.addAt<Line>(QStringLiteral("linAnswerBank"), 1, canvas)->setVisible(false);
    }
    Label* bank(int j) const { return host.get<Label>(QStringLiteral("lblAnswerBank"), j); }
    AnswerBankArrays bankArrays() const
    {
        return {host.array<Label>(QStringLiteral("lblAnswer")), host.array<Label>(QStringLiteral("lblAnswerBank")),
                host.array<Line>(QStringLiteral("linAnswerBank"))};
    }
};

TEST(PageAnswerBank, SevenAnswersFillTwoRowsDownTheColumns)
{
    // The fixed seed makes the order of the answers the same in every run. The check on the texts
    // compares sets and so does not depend on that order.
    rng().seed(11);
    BankPage p(7);
    SetupAnswerBank(p.bankArrays(), p.rule(3), p.ws.Page(), 7);
    // The count in the captions runs down the columns.
    const int k[] = {0, 1, 3, 5, 6, 7, 2, 4};
    // Entries are stored row by row, while k gives the count each one shows. Seven answers in five
    // columns put two in each of the first two columns, so the top row reads 1 3 5 6 7 and the
    // second row 2 4. The leading 0 only fills the unused place 0.
    QSet<QString> texts;
    for (int j = 1; j <= 7; ++j) {
        const QString prefix = QStringLiteral("A%1=").arg(k[j]);
        EXPECT_TRUE(p.bank(j)->caption().startsWith(prefix)) << j << " " << p.bank(j)->caption().toStdString();
        texts.insert(p.bank(j)->caption().mid(prefix.size()));
        EXPECT_TRUE(p.bank(j)->visible());
        EXPECT_DOUBLE_EQ(p.bank(j)->fontSize(), 5.25);
    }
    EXPECT_EQ(texts, QSet<QString>({"100", "101", "102", "103", "104", "105", "106"}));

    // A row is as high as a label plus 1.5. The block is measured upwards from 357 with 1.5 left
    // free below it, so labels 6 high would give h = 15 and a top of 340.5.
    const double h = 2 * (p.bank(1)->height() + 1.5);
    const double top = 357 - h - 1.5;
    EXPECT_NEAR(p.bank(1)->top(), top, 1e-9);
    EXPECT_DOUBLE_EQ(p.bank(1)->left(), 18 + 2.25);
    // The 54 is a fifth of the question area, which is 270 wide from 18 to 288, and 2.25 more is
    // added to the step.
    EXPECT_NEAR(p.bank(2)->left(), p.bank(1)->left() + 54 + 2.25, 1e-9);
    EXPECT_NEAR(p.bank(5)->top(), top, 1e-9);
    // Entry 6 starts the second row, so it stands under entry 1, and entry 7 under entry 2.
    EXPECT_DOUBLE_EQ(p.bank(6)->left(), p.bank(1)->left());
    EXPECT_DOUBLE_EQ(p.bank(7)->left(), p.bank(2)->left());
    EXPECT_NEAR(p.bank(6)->top(), top + h / 2, 1e-9);
    Line* rule = p.host.get<Line>(QStringLiteral("linAnswerBank"), 1);
    EXPECT_TRUE(rule->visible());
    EXPECT_NEAR(rule->y1(), top - 2.25, 1e-9);
    EXPECT_DOUBLE_EQ(rule->x1(), 18);
    EXPECT_DOUBLE_EQ(rule->x2(), 288);
}

TEST(PageAnswerBank, FiveAnswersAreOneRowAboveTheFooter)
{
    BankPage p(5);
    SetupAnswerBank(p.bankArrays(), p.rule(3), p.ws.Page(), 5);
    const double h = p.bank(1)->height() + 1.5;
    for (int j = 1; j <= 5; ++j)
        EXPECT_NEAR(p.bank(j)->top(), 357 - h - 1.5, 1e-9) << j;
    // Five answers fill the single row, and no spare sixth entry may be loaded.
    EXPECT_FALSE(p.host.isLoaded(QStringLiteral("lblAnswerBank"), 6));
}

// Entries wider than a fifth of the question area move the columns apart by their widest
// entries, and take fewer columns where five do not fit across: every entry stays inside the
// area, apart from the next in its row, and the count still runs down the columns.
TEST(PageAnswerBank, WideEntriesStayInsideTheAreaAndApart)
{
    struct Case {
        int n;
        const char* answer;
        int columns;
    };
    // The longer the answer, the fewer columns fit. Up to a certain width five columns remain, and
    // only the spacing between them changes.
    const Case cases[] = {{10, "-1,763.19", 5}, {14, "-1,763.1907", 5}, {10, "-$1,929,300.00", 5}, {10, "-$1,929,300,000.00", 4},
                          {12, "-$1,929,300,000,000.00", 3}, {5, "-999,999,999,999,999,999,999,999,999.99", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " x " + std::to_string(c.n));
        rng().seed(5);
        BankPage p(c.n);
        // The fixture's short captions are replaced before the bank is laid out, because the
        // widths of the entries decide the columns.
        for (int i = 1; i <= c.n; ++i)
            p.host.get<Label>(QStringLiteral("lblAnswer"), i)->setCaption(QString::fromLatin1(c.answer));
        SetupAnswerBank(p.bankArrays(), p.rule(3), p.ws.Page(), c.n);
        // The columns are counted from the result: entries belong to the first row as long as they
        // share the top of entry 1.
        int columns = 1;
        while (columns < c.n && p.bank(columns + 1)->top() == p.bank(1)->top())
            ++columns;
        EXPECT_EQ(columns, c.columns);
        for (int j = 1; j <= c.n; ++j) {
            const Label* l = p.bank(j);
            // The ink is measured from the text's own origin, so it is moved to the label's place
            // before it is compared with the page. Ink can reach past the label's box, which is
            // why the right edge is tested with the greater of the two.
            const QRectF ink = textInk(l->caption(), l->font()).translated(l->left(), l->top());
            EXPECT_GE(ink.left(), 18) << j;
            EXPECT_LE(std::max(ink.right(), l->left() + l->width()), 288 + 1e-9) << j;
            // Both count from 0: with five columns, entry 7 is in column 1, row 1.
            const int column = (j - 1) % columns, row = (j - 1) / columns;
            // The count runs down the columns.
            int k = row + 1;
            // Adds up the entries in the columns to the left, each count rounded up. For 14
            // answers in five columns the first four hold 3 and the last holds 2, so entry 7 shows
            // 2 + 3 = 5.
            for (int before = 0; before < column; ++before)
                k += (c.n - before + columns - 1) / columns;
            EXPECT_TRUE(l->caption().startsWith(QStringLiteral("A%1=").arg(k))) << j << " " << l->caption().toStdString();
            if (j > columns) {
                EXPECT_DOUBLE_EQ(l->left(), p.bank(j - columns)->left()) << j;
            }
            if (column > 0) {
                EXPECT_GE(l->left() - (p.bank(j - 1)->left() + p.bank(j - 1)->width()), 2.25 - 1e-9) << j;
            }
        }
    }
}

TEST(PageFractionLines, AcrossAfterTheEqualsOrUnderTheBar)
{
    PageFixture p;
    auto* eq = p.host.addAt<Label>(QStringLiteral("lblEqual"), 1, p.canvas);
    eq->move(100, 50, 6, 10);
    auto* num = p.host.addAt<Label>(QStringLiteral("lblNumber"), 1, p.canvas);
    num->move(20, 50);
    auto* bar = p.host.addAt<Line>(QStringLiteral("linBar"), 1, p.canvas);
    bar->setPoints(40, 70, 60, 70);
    auto* line = p.host.addAt<Line>(QStringLiteral("ALine"), 1, p.canvas);
    // Hidden at the start, so that the first call has to show it.
    line->setVisible(false);
    const auto lines = p.host.array<Line>(QStringLiteral("ALine"));
    const auto equals = p.host.array<Label>(QStringLiteral("lblEqual"));
    const auto numbers = p.host.array<Label>(QStringLiteral("lblNumber"));
    const auto bars = p.host.array<Line>(QStringLiteral("linBar"));

    // Across the page, the line starts 3 to the right of the equals sign's left edge and ends 6
    // short of the next column: the number stands at 20 and half of 270 is 135, so 149. It lies 14
    // below the top of the equals sign.
    LayoutFractionAnswerLines(1, lines, equals, numbers, 270, 2, 1, false, bars);
    EXPECT_DOUBLE_EQ(line->x1(), 103);
    EXPECT_DOUBLE_EQ(line->x2(), 20 + 135 - 6);
    EXPECT_DOUBLE_EQ(line->y1(), 50 + 14);
    EXPECT_TRUE(line->visible());

    // With the flag set, the line takes the ends of the bar, 40 and 60, and lies 19 below it. A
    // first argument of 0 hides the line but still moves it.
    LayoutFractionAnswerLines(0, lines, equals, numbers, 270, 2, 1, true, bars);
    EXPECT_DOUBLE_EQ(line->x1(), 40);
    EXPECT_DOUBLE_EQ(line->x2(), 60);
    EXPECT_DOUBLE_EQ(line->y2(), 70 + 19);
    EXPECT_FALSE(line->visible());

    // A value other than 0 and 1 leaves the line hidden as well.
    LayoutFractionAnswerLines(5, lines, equals, numbers, 270, 2, 1, true, bars);
    EXPECT_FALSE(line->visible());
}

}  // namespace
