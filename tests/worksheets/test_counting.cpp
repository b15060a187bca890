// Counting Patterns: every row's ten numbers and caption against the count worked out here
// from the row's boxes, the cell states and their colours (on the page and on the printed
// copy and key), hints, Random Generate, the caption editor, damaged boxes and files, and
// seeded pages of each kind of option on every paper in a point-decimal and a comma-decimal
// locale.

#include <gtest/gtest.h>

#include <random>

#include "numeration_sweep.h"
#include "page_output.h"
#include "window_fixture.h"

#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PageCanvas.h"
#include "worksheets/numeration/frmCounting.h"

namespace test_counting {

using namespace tv;
using namespace tv::test;

namespace {

using CountingWindow = FormWindow<frmCounting>;

const QString kCell = QStringLiteral("lblLetter1");
const QString kCaption = QStringLiteral("lblCountBy");
const QString kBy = QStringLiteral("txtCountBy");
const QString kFrom = QStringLiteral("txtFrom");

Label* cellOf(CountingWindow& w, int row, int column) { return w.label(kCell, 10 * (row - 1) + column); }
QString stateOf(CountingWindow& w, int row, int column) { return cellOf(w, row, column)->tagValue(u"Setting1"); }

VbColor answerColour(CountingWindow& w) { return GetAnswerColor(App().OptionSettings.AnswerColor, w->WS().Font().lngColor); }

// Sets row k's boxes (k from 0) without any click making rows of its own.
void SetRow(CountingWindow& w, int k, const QString& by, const QString& from, bool up)
{
    const LoadingGuard loading;
    w.box(kBy, k)->setText(by);
    w.box(kFrom, k)->setText(from);
    w.get<OptionButton>(up ? QStringLiteral("optUp") : QStringLiteral("optDown"), k)->setValue(true);
}

// Row r as it should be: the ten numbers from the start by the step, each grouped by the
// locale, and the caption with the boxes' texts as typed and the last number plain.
struct Row {
    QString cells[10];
    QString caption;
};
Row expectedRow(const QString& by, const QString& from, bool up, const NumberLocale& loc)
{
    Row row;
    const long long step = by.toLongLong() * (up ? 1 : -1);
    long long v = from.toLongLong();
    for (int c = 0; c < 10; ++c, v += step) {
        const QString digits = GroupedDigits(static_cast<unsigned long long>(v < 0 ? -v : v), loc);
        row.cells[c] = (v < 0 ? QStringLiteral("-") : QString()) + digits;
    }
    row.caption = QStringLiteral("Count by %1 from %2 to %3").arg(by, from).arg(v - step);
    return row;
}

// Every cell of rows 1..rows against the boxes, standing inside its square; blank cells
// white and hints black (answers hidden) or blank cells in the answer colour (shown).
::testing::AssertionResult RowsAgree(CountingWindow& w, int rows, const NumberLocale& loc, bool answers)
{
    for (int r = 1; r <= rows; ++r) {
        const int k = r - 1;
        const Row row = expectedRow(w.box(kBy, k)->text(), w.box(kFrom, k)->text(),
                                    w.get<OptionButton>(QStringLiteral("optUp"), k)->value(), loc);
        if (w.label(kCaption, r)->caption() != row.caption || !w.label(kCaption, r)->visible())
            return ::testing::AssertionFailure() << "row " << r << " caption " << w.label(kCaption, r)->caption().toStdString()
                                                 << " expected " << row.caption.toStdString();
        for (int c = 1; c <= 10; ++c) {
            const Label* l = cellOf(w, r, c);
            if (l->caption() != row.cells[c - 1] || !l->visible())
                return ::testing::AssertionFailure() << "row " << r << " cell " << c << ": " << l->caption().toStdString()
                                                     << " expected " << row.cells[c - 1].toStdString();
            const Line* left = w.line(QStringLiteral("linSquare1L"), 10 * k + c);
            const Line* right = w.line(QStringLiteral("linSquare1R"), 10 * k + c);
            if (l->left() < left->x1() || l->left() + l->width() > right->x1())
                return ::testing::AssertionFailure() << "row " << r << " cell " << c << " runs out of its square";
            const QString state = l->tagValue(u"Setting1");
            const VbColor want = state == QLatin1String("3") ? kVbBlack : answers ? answerColour(w) : kVbWhite;
            if ((state != QLatin1String("2") && state != QLatin1String("3")) || l->foreColor() != want)
                return ::testing::AssertionFailure() << "row " << r << " cell " << c << " state " << state.toStdString()
                                                     << " colour " << l->foreColor();
        }
    }
    return ::testing::AssertionSuccess();
}

int hintsIn(CountingWindow& w, int row)
{
    int n = 0;
    for (int c = 1; c <= 10; ++c)
        n += stateOf(w, row, c) == QLatin1String("3");
    return n;
}

}  // namespace

TEST(CountingPatterns, PanelAndDesignedRows)
{
    CountingWindow w("frmCounting");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("10"));
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 1);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(w.box(kBy, k)->text(), QString::number(k + 1));
        EXPECT_EQ(w.box(kFrom, k)->text(), QString::number(k + 1));
        EXPECT_EQ(w.box(kBy, k)->maxLength(), 3);
        EXPECT_EQ(w.box(kFrom, k)->maxLength(), 4);
        EXPECT_EQ(w.box(kBy, k)->toolTipText(), QStringLiteral("Number to count by."));
        EXPECT_EQ(w.box(kFrom, k)->toolTipText(), QStringLiteral("Number to count from."));
        EXPECT_TRUE(w.get<OptionButton>(QStringLiteral("optUp"), k)->value());
        EXPECT_EQ(w.get<OptionButton>(QStringLiteral("optUp"), k)->toolTipText(), QStringLiteral("Count up."));
        EXPECT_EQ(w.get<OptionButton>(QStringLiteral("optDown"), k)->toolTipText(), QStringLiteral("Count down."));
        EXPECT_NE(w->host().find(QStringLiteral("imgPosNeg"), k), nullptr);
    }
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->caption(), QStringLiteral("&Random Generate"));
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdHints"))->caption(), QStringLiteral("Hint&s"));
    EXPECT_EQ(w.get<CommandButton>(QStringLiteral("cmdClearAll"))->caption(), QStringLiteral("Clear Hints"));
    // A new sheet has every cell blank and no hint.
    EXPECT_TRUE(RowsAgree(w, 10, NumberLocale::english(), false));
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(hintsIn(w, r), 0);
    // Count By takes digits only, From a minus sign in front too; the count stays in 1..10.
    TextBox* by = w.box(kBy, 0);
    by->setText(QString());
    by->typeText(QStringLiteral("-12x"));
    EXPECT_EQ(by->text(), QStringLiteral("12"));
    TextBox* from = w.box(kFrom, 0);
    from->setText(QString());
    from->typeText(QStringLiteral("-3-4"));
    EXPECT_EQ(from->text(), QStringLiteral("-34"));
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("11"));
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("10"));
}

// The rows a row's boxes make, and what becomes of boxes that hold no whole number (a
// damaged file or a paste) or more than the box takes.
TEST(CountingPatterns, RowsCountByTheirStep)
{
    const struct {
        const char* by;
        const char* from;
        bool up;
        const char* byAfter;
        const char* fromAfter;
        const char* first;
        const char* last;
        const char* caption;
    } cases[] = {
        {"0", "7", true, "0", "7", "7", "7", "Count by 0 from 7 to 7"},
        {"2", "5", false, "2", "5", "5", "-13", "Count by 2 from 5 to -13"},
        {"500", "9000", true, "500", "9000", "9,000", "13,500", "Count by 500 from 9000 to 13500"},
        {"3", "007", true, "3", "007", "7", "34", "Count by 3 from 007 to 34"},
        {"", "-", true, "1", "1", "1", "10", "Count by 1 from 1 to 10"},
        {"x1", "3-4", true, "1", "1", "1", "10", "Count by 1 from 1 to 10"},
        {"12345", "123456", false, "999", "9999", "9,999", "1,008", "Count by 999 from 9999 to 1008"},
        {"5", "-54321", true, "5", "-999", "-999", "-954", "Count by 5 from -999 to -954"},
    };
    CountingWindow w("frmCounting");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.by) + " " + c.from);
        SetRow(w, 2, QString::fromLatin1(c.by), QString::fromLatin1(c.from), c.up);
        w->Generate();
        EXPECT_EQ(w.box(kBy, 2)->text(), QString::fromLatin1(c.byAfter));
        EXPECT_EQ(w.box(kFrom, 2)->text(), QString::fromLatin1(c.fromAfter));
        EXPECT_EQ(cellOf(w, 3, 1)->caption(), QString::fromLatin1(c.first));
        EXPECT_EQ(cellOf(w, 3, 10)->caption(), QString::fromLatin1(c.last));
        EXPECT_EQ(w.label(kCaption, 3)->caption(), QString::fromLatin1(c.caption));
    }
    ASSERT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(u' ').toStdString();
}

// Cells move between blank and hint by clicks and hints; the answers show the blank cells
// in the answer colour, hints stay black; Clear Hints blanks every cell.
TEST(CountingPatterns, CellStatesHintsAndAnswers)
{
    CountingWindow w("frmCounting");
    Label* c = cellOf(w, 2, 4);
    w->canvas()->onLabelClicked(c);
    EXPECT_EQ(c->tagValue(u"Setting1"), QStringLiteral("3"));
    EXPECT_EQ(c->foreColor(), kVbBlack);
    EXPECT_EQ(c->tagValue(u"AnswerColor"), QStringLiteral("True"));
    w->Answers();
    EXPECT_TRUE(RowsAgree(w, 10, NumberLocale::english(), true));
    EXPECT_EQ(c->foreColor(), kVbBlack);
    w->canvas()->onLabelClicked(c);
    EXPECT_EQ(c->tagValue(u"Setting1"), QStringLiteral("2"));
    EXPECT_EQ(c->foreColor(), answerColour(w));
    w->ClearAnswers();
    EXPECT_TRUE(RowsAgree(w, 10, NumberLocale::english(), false));

    // Each press gives one more hint in every row until a row has no blank cell; then the
    // press ends at that row.
    int pressed = 0;
    for (; pressed < 200 && hintsIn(w, 1) < 10; ++pressed) {
        std::vector<int> before;
        for (int r = 1; r <= 10; ++r)
            before.push_back(hintsIn(w, r));
        w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
        // The rows that got one form a run from the top; each gets at most one.
        bool stopped = false;
        for (int r = 1; r <= 10; ++r) {
            const int got = hintsIn(w, r) - before[std::size_t(r - 1)];
            ASSERT_TRUE(got == 0 || got == 1);
            if (got == 0)
                stopped = true;
            else
                ASSERT_FALSE(stopped) << "row " << r << " got a hint after a row that got none";
        }
    }
    ASSERT_EQ(hintsIn(w, 1), 10);
    std::vector<int> before;
    for (int r = 1; r <= 10; ++r)
        before.push_back(hintsIn(w, r));
    w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(hintsIn(w, r), before[std::size_t(r - 1)]);

    // A font or colour change paints every cell by its state again.
    w->WS().Font().lngColor = 0x008000;
    ApplyFontColors(*w.form);
    w->FinalLayout();
    EXPECT_TRUE(RowsAgree(w, 10, NumberLocale::english(), false));

    // Clear Hints blanks all 100 cells, also those of rows beyond the count.
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("3"));
    w->Generate();
    cellOf(w, 2, 2)->setTagValue(u"Setting1", QStringLiteral("3"));
    w->Answers();
    w.get<CommandButton>(QStringLiteral("cmdClearAll"))->click();
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(w.label(kCell, i)->tagValue(u"Setting1"), QStringLiteral("2")) << i;
    EXPECT_TRUE(RowsAgree(w, 3, NumberLocale::english(), true));
    for (int i = 31; i <= 100; ++i)
        EXPECT_FALSE(w.label(kCell, i)->visible());
}

// Random Generate gives all ten lines a step of 1 to 10 and a start by their direction,
// makes the rows for the count the page has (not the box's), and one hint in each row.
TEST(CountingPatterns, RandomGenerate)
{
    CountingWindow w("frmCounting");
    for (int k = 0; k < 10; ++k)
        SetRow(w, k, QStringLiteral("1"), QStringLiteral("1"), k % 2 == 0);
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("3"));
    w->Generate();
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("6"));
    for (int round = 0; round < 50; ++round) {
        w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->click();
        EXPECT_EQ(w->WS().Page().intQuestions, 3);
        for (int k = 0; k < 10; ++k) {
            const int by = w.box(kBy, k)->text().toInt();
            const int from = w.box(kFrom, k)->text().toInt();
            const bool up = k % 2 == 0;
            ASSERT_EQ(w.get<OptionButton>(QStringLiteral("optUp"), k)->value(), up);
            ASSERT_TRUE(by >= 1 && by <= 10) << by;
            if (up)
                ASSERT_TRUE(from >= 1 && from <= 30) << from;
            else
                ASSERT_TRUE(from >= 10 * by && from <= 10 * by + 19) << by << " " << from;
        }
        ASSERT_TRUE(RowsAgree(w, 3, NumberLocale::english(), false));
        for (int r = 1; r <= 3; ++r)
            ASSERT_EQ(hintsIn(w, r), 1);
        EXPECT_FALSE(w.label(kCaption, 4)->visible());
    }
}

// A click on a caption opens its editor over it; what is typed goes into the caption; an
// empty caption stays clickable as a small grey box. Layouts keep edited captions, a new
// header or footer (and Generate) makes the rows anew.
TEST(CountingPatterns, CaptionEditor)
{
    CountingWindow w("frmCounting");
    Label* caption = w.label(kCaption, 4);
    auto* pic = w.get<PictureBox>(QStringLiteral("picEdit"));
    TextBox* edit = w.box(QStringLiteral("txtEdit"));
    w->canvas()->onLabelClicked(caption);
    ASSERT_TRUE(pic->visible());
    EXPECT_EQ(edit->text(), caption->caption());
    EXPECT_EQ(edit->fontSize(), caption->fontSize());
    EXPECT_DOUBLE_EQ(pic->left(), caption->left());
    edit->setSelStart(0);
    edit->typeText(QStringLiteral("Skip\r count: "));
    EXPECT_EQ(caption->caption(), QStringLiteral("Skip count: Count by 4 from 4 to 40"));
    EXPECT_EQ(caption->backColor(), kVbWhite);
    EXPECT_NEAR(pic->width(), caption->width() + 9, 1e-9);
    edit->setText(QString());
    EXPECT_EQ(caption->caption(), QString());
    EXPECT_EQ(caption->backColor(), VbColor(0xE0E0E0));
    EXPECT_DOUBLE_EQ(caption->width(), 6);
    edit->setText(QStringLiteral("Row four"));
    w->FinalLayout();
    w->ReloadWorksheet();
    EXPECT_EQ(caption->caption(), QStringLiteral("Row four"));
    w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
    w->AdjustLayout();
    EXPECT_EQ(caption->caption(), QStringLiteral("Count by 4 from 4 to 40"));
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(hintsIn(w, r), 0);
}

// The copy prints the hints and leaves the blank cells out; the key prints every number,
// the blank cells in the answer colour.
TEST(CountingPatterns, PrintedCopyAndKeyFollowTheCellStates)
{
    CountingWindow w("frmCounting");
    SetRow(w, 0, QStringLiteral("250"), QStringLiteral("1000"), true);
    w->Generate();
    w->canvas()->onLabelClicked(cellOf(w, 1, 3));
    const auto [sheet, key] = printBoth(*w);
    auto printed = [](const std::vector<PrintOp>& ops, const QString& text) -> std::optional<VbColor> {
        for (const PrintOp& op : ops)
            if (op.kind == PrintOp::Kind::Text && op.text == text)
                return op.color;
        return std::nullopt;
    };
    EXPECT_EQ(printed(sheet, QStringLiteral("1,500")), std::optional<VbColor>(kVbBlack));
    EXPECT_FALSE(printed(sheet, QStringLiteral("1,750")));
    EXPECT_EQ(printed(key, QStringLiteral("1,500")), std::optional<VbColor>(kVbBlack));
    EXPECT_EQ(printed(key, QStringLiteral("3,250")), std::optional<VbColor>(answerColour(w)));
    EXPECT_EQ(printed(sheet, QStringLiteral("Count by 250 from 1000 to 3250")).has_value(), true);
}

// A saved page opens with its rows, hints, captions and colours; a file with boxes and a
// count no window could make is corrected and never overruns the grid.
TEST(CountingPatterns, SavedPagesAndDamagedFiles)
{
    CountingWindow w("frmCounting");
    w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->click();
    w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
    w->canvas()->onLabelClicked(w.label(kCaption, 2));
    w.box(QStringLiteral("txtEdit"))->setText(QStringLiteral("Count on"));
    auto opened = w.saveAndOpen();
    ASSERT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(u' ').toStdString();
    for (int i = 1; i <= 100; ++i) {
        const Label* a = w.label(kCell, i);
        const Label* b = opened->host().get<Label>(kCell, i);
        EXPECT_EQ(b->caption(), a->caption());
        EXPECT_EQ(b->tagValue(u"Setting1"), a->tagValue(u"Setting1"));
        EXPECT_EQ(b->foreColor(), a->foreColor());
    }
    EXPECT_EQ(opened->host().get<Label>(kCaption, 2)->caption(), QStringLiteral("Count on"));
    opened->Answers();
    for (int i = 1; i <= 100; ++i) {
        const Label* b = opened->host().get<Label>(kCell, i);
        EXPECT_EQ(b->foreColor(), b->tagValue(u"Setting1") == QLatin1String("3") ? kVbBlack : answerColour(w)) << i;
    }

    // Every cell a hint, boxes with texts no box takes (they take the type's own), a count
    // beyond the grid.
    for (int i = 1; i <= 100; ++i)
        w.label(kCell, i)->setTagValue(u"Setting1", QStringLiteral("3"));
    SetRow(w, 0, QStringLiteral("-7"), QStringLiteral("ab"), true);
    SetRow(w, 1, QStringLiteral("123456"), QStringLiteral("1e9"), false);
    w->WS().Page().intQuestions = 50;
    auto damaged = w.saveAndOpen();
    EXPECT_LE(damaged->WS().Page().intQuestions, 10);
    damaged->host().get<CommandButton>(QStringLiteral("cmdHints"))->click();
    damaged->Generate();
    EXPECT_EQ(damaged->host().get<TextBox>(kBy, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(damaged->host().get<TextBox>(kFrom, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(damaged->host().get<TextBox>(kBy, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(damaged->host().get<TextBox>(kFrom, 1)->text(), QStringLiteral("2"));
    EXPECT_TRUE(damaged->failedSteps().isEmpty()) << damaged->failedSteps().join(u' ').toStdString();
}

namespace {

// Option sets of the sweep: how each page's boxes are chosen.
enum class Choice { Designed, RandomGenerate, Wide, Hinted };
struct OptionSet {
    const char* name;
    Choice choice;
};
const OptionSet kOptionSets[] = {
    {"Designed", Choice::Designed},
    {"RandomGenerate", Choice::RandomGenerate},
    {"WideNumbers", Choice::Wide},
    {"Hinted", Choice::Hinted},
};

class CountingSweep : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

// Seeded pages: every row counts by its step from its start in its direction, every cell's
// number is the right term and stands inside its square, and the states and colours hold
// with the answers hidden and shown.
TEST_P(CountingSweep, EveryRowCountsByItsStep)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    const std::uint64_t seed = 8100 + 10 * setIndex + paper + (comma ? 500 : 0);
    SeededRandom random(seed);
    std::mt19937 own(static_cast<unsigned>(seed));
    CountingWindow w("frmCounting", paper);
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        const int rows = 1 + int(own() % 10);
        w.box(QStringLiteral("txtQuestions"))->setText(QString::number(rows));
        for (int k = 0; k < 10; ++k) {
            const bool up = own() % 2;
            QString by = w.box(kBy, k)->text(), from = w.box(kFrom, k)->text();
            if (set.choice == Choice::Designed)
                by = QString::number(k + 1), from = QString::number(k + 1);
            else if (set.choice == Choice::Wide)
                by = QString::number(own() % 1000), from = QString::number(int(own() % 10999) - 999);
            SetRow(w, k, by, from, up);
        }
        w->Generate();
        if (set.choice == Choice::RandomGenerate || set.choice == Choice::Hinted)
            w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->click();
        if (set.choice == Choice::Hinted)
            for (int press = int(own() % 12); press > 0; --press)
                w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
        ASSERT_TRUE(RowsAgree(w, rows, loc, false));
        for (int r = rows + 1; r <= 10; ++r)
            ASSERT_FALSE(w.label(kCaption, r)->visible());
        w->Answers();
        ASSERT_TRUE(RowsAgree(w, rows, loc, true));
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, CountingSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

TEST(CountingPatternsRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    SeededRandom seed(6);
    CountingWindow w("frmCounting", Letter);
    w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->click();
    w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
    SetRow(w, 9, QStringLiteral("999"), QStringLiteral("9999"), true);
    SetRow(w, 8, QStringLiteral("2"), QStringLiteral("5"), false);
    w->canvas()->onLabelClicked(cellOf(w, 1, 2));
    w.savePage(dir, QStringLiteral("counting_hints_letter"));
    w->Generate();
    w.get<CommandButton>(QStringLiteral("cmdHints"))->click();
    w->Answers();
    w.savePage(dir, QStringLiteral("counting_answers_letter"));
    printPdfs(*w, QString::fromLocal8Bit(dir) + QStringLiteral("/counting_sheet.pdf"),
              QString::fromLocal8Bit(dir) + QStringLiteral("/counting_key.pdf"));
}

// Turned sideways the page has less height for its ten rows: the squares get lower and the
// captions smaller, so that no caption covers the row above or touches its own squares and
// every number stays in its square. Upright pages keep squares 15 high.
TEST(CountingPatterns, RowsStayApartOnEveryPaperEitherWay)
{
    for (const int paper : {int(Letter), int(A4), int(Legal)}) {
        for (const auto& [landscape, tallHeader] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
            SCOPED_TRACE(std::to_string(paper) + (landscape ? " landscape" : " portrait") + (tallHeader ? ", tall header" : ""));
            CountingWindow w("frmCounting", paper, landscape);
            for (int k = 0; k < 10; ++k)
                SetRow(w, k, QStringLiteral("999"), QStringLiteral("9999"), true);
            if (tallHeader) {
                // Header texts at the largest size leave the ten rows less height than a
                // page turned sideways.
                SetTallestHeader(*w.form);
            }
            w->Generate();
            w->Answers();
            ASSERT_TRUE(RowsAgree(w, 10, NumberLocale::english(), true));
            for (int r = 1; r <= 10; ++r) {
                const Line* top = w.line(QStringLiteral("linSquare1T"), 10 * (r - 1) + 1);
                const Line* bottom = w.line(QStringLiteral("linSquare1B"), 10 * (r - 1) + 1);
                const Label* caption = w.label(kCaption, r);
                // Clear of the squares' top, descenders and all, where the rows have room.
                EXPECT_LE(caption->top() + caption->height(), top->y1() - (landscape ? 0 : 0.5) + 1e-9) << r;
                if (!landscape && !tallHeader) {
                    EXPECT_NEAR(bottom->y1() - top->y1(), 15, 1.0);
                }
                if (r > 1) {
                    EXPECT_GE(caption->top(), w.line(QStringLiteral("linSquare1B"), 10 * (r - 2) + 1)->y1()) << r;
                }
                for (int c = 1; c <= 10; ++c) {
                    const Label* l = cellOf(w, r, c);
                    EXPECT_TRUE(l->top() >= top->y1() - 1e-9 && l->top() + l->height() <= bottom->y1() + 1e-9) << r << " " << c;
                }
            }
            EXPECT_LE(w.line(QStringLiteral("linSquare1B"), 100)->y1(), w->WS().Page().sngWrkSpcTop + w->WS().Page().sngWrkSpcHeight);
        }
    }
}

TEST(CountingPatternsRender, LandscapeToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    SeededRandom seed(7);
    CountingWindow w("frmCounting", Letter, true);
    w.get<CommandButton>(QStringLiteral("cmdAutoGenerate"))->click();
    w->Answers();
    w.savePage(dir, QStringLiteral("counting_landscape_letter"));
}

}  // namespace test_counting
