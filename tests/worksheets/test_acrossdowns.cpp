// Across-Downs: every equation of every puzzle read from the page with its signs (checked
// over many seeded pages per mode and range), the worked examples of the builder, the
// option boxes, the grid layout, the answers and worksheet files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "page_output.h"
#include "platform/page/Pictures.h"
#include "puzzle_fixture.h"
#include "support/sweep.h"
#include "worksheets/puzzles/frmAcrossDowns.h"

namespace test_acrossdowns {

using namespace tv;
using namespace tv::test;

namespace {

using AcrossWindow = PuzzleWindow<frmAcrossDowns>;
constexpr const char* kClass = "frmAcrossDowns";
const int kPages = Sweep(1000);

QString letters(int n) { return QStringLiteral("lblLetter%1").arg(n); }

// A line of the grid: three cells and the signs between them, and the cell of its result.
struct GridLine {
    int first, sign1, second, sign2, third, equals, result;
};
const GridLine kLines[] = {
    {1, 2, 3, 4, 5, 6, 7},       {15, 16, 17, 18, 19, 20, 21}, {29, 30, 31, 32, 33, 34, 35},
    {1, 8, 15, 22, 29, 36, 43},  {3, 10, 17, 24, 31, 38, 45},  {5, 12, 19, 26, 33, 40, 47},
    {7, 14, 21, 28, 35, 42, 49}, {43, 44, 45, 46, 47, 48, 49},
};

struct Range {
    int low, high;
    int mode;  // 0 addition, 1 subtraction, 2 both
};

long long valueOf(const QString& text)
{
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// Puzzle n as the page shows it: every line's equation holds with its own signs, the
// signs and numbers are those of its mode and range, the blank cells hold nothing.
::testing::AssertionResult puzzleHolds(const AcrossWindow& w, int n, const Range& r)
{
    auto text = [&](int c) { return w.label(letters(n), c)->caption(); };
    for (const GridLine& line : kLines) {
        long long v = valueOf(text(line.first));
        for (auto [sign, cell] : {std::pair{line.sign1, line.second}, std::pair{line.sign2, line.third}}) {
            const QString s = text(sign);
            if (s == QLatin1String("+"))
                v += valueOf(text(cell));
            else if (s == QLatin1String("-"))
                v -= valueOf(text(cell));
            else
                return ::testing::AssertionFailure() << "sign cell " << sign << " shows " << s.toStdString();
        }
        if (text(line.equals) != QLatin1String("="))
            return ::testing::AssertionFailure() << "cell " << line.equals << " is no equals sign";
        if (valueOf(text(line.result)) != v)
            return ::testing::AssertionFailure() << "puzzle " << n << ": cells " << line.first << ", " << line.second
                                                 << ", " << line.third << " give " << v << ", cell " << line.result
                                                 << " shows " << text(line.result).toStdString();
    }
    const int w16 = r.high - r.low + 1;
    for (int c : {2, 4, 8, 10, 12, 14, 16, 18, 22, 24, 26, 28, 30, 32, 44, 46}) {
        const bool minus = r.mode == 1 || (r.mode == 2 && (c == 2 || c == 8 || c == 12 || c == 18 || c == 24 || c == 30));
        if (text(c) != (minus ? QLatin1String("-") : QLatin1String("+")))
            return ::testing::AssertionFailure() << "sign cell " << c << " of mode " << r.mode;
    }
    for (int c : {1, 3, 5, 15, 17, 19, 29, 31, 33}) {
        const long long v = valueOf(text(c));
        if (r.mode == 0) {
            const int lo = w16 >= 1 ? r.low : r.high + 1, hi = std::max(r.low, r.high);
            if (v < lo || v > hi)
                return ::testing::AssertionFailure() << "number " << v << " outside " << lo << ".." << hi;
        }
    }
    if (r.mode == 1 && w16 >= 1)
        for (int c = 1; c <= 49; ++c)
            if (text(c) != QLatin1String("+") && text(c) != QLatin1String("-") && text(c) != QLatin1String("=") &&
                w.label(letters(n), c)->visible() && valueOf(text(c)) < 1)
                return ::testing::AssertionFailure() << "subtraction cell " << c << " below 1";
    if (r.mode == 2) {
        if (text(15) != text(3))
            return ::testing::AssertionFailure() << "cell 15 does not copy cell 3";
        for (int c : {1, 5}) {
            const long long v = valueOf(text(c));
            if (w16 >= 2 && (v < w16 / 2 || v > w16 - 1))
                return ::testing::AssertionFailure() << "cell " << c << " shows " << v;
        }
        for (int c : {19, 31})
            if (w16 >= 1 && (valueOf(text(c)) < 1 || valueOf(text(c)) > (w16 + 2) / 3))
                return ::testing::AssertionFailure() << "cell " << c << " shows " << text(c).toStdString();
    }
    for (int c : {9, 11, 13, 23, 25, 27, 37, 39, 41})
        if (w.label(letters(n), c)->visible())
            return ::testing::AssertionFailure() << "blank cell " << c << " shows";
    return ::testing::AssertionSuccess();
}

void configure(AcrossWindow& w, const std::array<Range, 4>& ranges)
{
    App().IsLoading = true;
    for (int n = 1; n <= 4; ++n) {
        w.option(QStringLiteral("optOperationPuzzle%1").arg(n), ranges[n - 1].mode)->setValue(true);
        w.box(QStringLiteral("txtRangePuzzle%1").arg(n), 0)->setText(QString::number(ranges[n - 1].low));
        w.box(QStringLiteral("txtRangePuzzle%1").arg(n), 1)->setText(QString::number(ranges[n - 1].high));
    }
    App().IsLoading = false;
}

struct PageSet {
    const char* name;
    std::array<Range, 4> ranges;
};

const PageSet kSets[] = {
    {"Defaults", {{{1, 20, 0}, {1, 20, 1}, {1, 20, 2}, {20, 1, 0}}}},
    {"LowAboveHigh", {{{20, 1, 1}, {30, 10, 2}, {999, 0, 0}, {5, 2, 2}}}},
    {"Narrow", {{{5, 5, 2}, {1, 4, 1}, {7, 7, 0}, {0, 0, 2}}}},
    {"Wide", {{{0, 999, 0}, {0, 999, 1}, {0, 999, 2}, {100, 999, 1}}}},
};

// Names the set in test output instead of its bytes.
void PrintTo(const PageSet& set, std::ostream* os) { *os << set.name; }

class AcrossDownsPages : public ::testing::TestWithParam<PageSet> {};

}  // namespace

// Over many seeded pages of every mode and range, every equation holds, the totals agree
// both ways and the answers stay hidden until Answers.
TEST_P(AcrossDownsPages, EveryEquationHolds)
{
    const PageSet& set = GetParam();
    AcrossWindow w(kClass, 500);
    configure(w, set.ranges);
    for (int page = 0; page < kPages; ++page) {
        w->Generate();
        for (int n = 1; n <= 4; ++n) {
            ASSERT_TRUE(puzzleHolds(w, n, set.ranges[n - 1])) << "page " << page;
            ASSERT_FALSE(w.label(letters(n), 49)->visible());
        }
    }
    w->Answers();
    for (int n = 1; n <= 4; ++n)
        for (int c : {7, 21, 35, 43, 45, 47, 49})
            EXPECT_TRUE(w.label(letters(n), c)->visible());
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ranges, AcrossDownsPages, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The builder's worked examples: equal bounds in each mode, and the one subtraction
// puzzle of a range of at most four numbers.
TEST(AcrossDownsBuilder, WorkedExamples)
{
    SeededRandom seeded(17);
    auto build = [](acrossdowns::Mode mode, int low, int high) {
        acrossdowns::Cells cells;
        acrossdowns::BuildPuzzle(mode, qint16(low), qint16(high), cells);
        QStringList numbers;
        for (int c : {1, 3, 5, 7, 15, 17, 19, 21, 29, 31, 33, 35, 43, 45, 47, 49})
            numbers << cells[std::size_t(c)];
        return numbers.join(' ');
    };
    EXPECT_EQ(build(acrossdowns::Mode::Addition, 6, 6), "6 6 6 18 6 6 6 18 6 6 6 18 18 18 18 54");
    for (int high : {1, 2, 4})
        EXPECT_EQ(build(acrossdowns::Mode::Subtraction, 1, high), "17 7 5 5 7 1 3 3 5 3 1 1 5 3 1 1");
    // Equal bounds L = 9: cells 1 and 5 show 0, cells 3, 15, 19 and 31 show 1.
    EXPECT_EQ(build(acrossdowns::Mode::Mixed, 9, 9), "0 1 0 -1 1 9 1 9 9 1 9 17 8 9 8 25");
    // Mixed signs.
    acrossdowns::Cells cells;
    acrossdowns::BuildPuzzle(acrossdowns::Mode::Mixed, 1, 20, cells);
    for (int c : {2, 8, 12, 18, 24, 30})
        EXPECT_EQ(cells[std::size_t(c)], "-") << c;
    for (int c : {4, 10, 14, 16, 22, 26, 28, 32, 44, 46})
        EXPECT_EQ(cells[std::size_t(c)], "+") << c;
    // Range texts a box can be given: digits, and whatever a file or a paste brings.
    struct Text {
        const char* text;
        int value;
    };
    for (const Text& t : {Text{"20", 20}, Text{"0", 0}, Text{"999", 999}, Text{"99999", 999}, Text{"-5", 0},
                          Text{"12abc", 12}, Text{"abc", 0}, Text{"7.9", 7}, Text{"", 0}}) {
        EXPECT_EQ(acrossdowns::RangeValue(QString::fromLatin1(t.text)), t.value) << t.text;
    }
}

TEST(AcrossDownsWindow, OptionsAndBoxes)
{
    AcrossWindow w(kClass);
    const char* tips[] = {"Addition", "Subtraction", "Addition and Subtraction"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(w.get<Frame>(QStringLiteral("Frame4"), n - 1)->caption(), QStringLiteral("Puzzle %1").arg(n));
        for (int i = 0; i < 3; ++i) {
            const OptionButton* opt = w.option(QStringLiteral("optOperationPuzzle%1").arg(n), i);
            EXPECT_EQ(opt->caption(), ".");
            EXPECT_EQ(opt->toolTipText(), tips[i]);
            EXPECT_EQ(opt->value(), i == 0);
        }
        EXPECT_EQ(BoundPictureName(*w.get<PanelImage>(QStringLiteral("imgSignAddition"), 2 * n - 2)),
                  pictures::SignAddition);
        EXPECT_EQ(BoundPictureName(*w.get<PanelImage>(QStringLiteral("imgSignSubtraction"), 2 * n - 1)),
                  pictures::SignSubtraction);
        EXPECT_EQ(w.box(QStringLiteral("txtRangePuzzle%1").arg(n), 0)->text(), "1");
        EXPECT_EQ(w.box(QStringLiteral("txtRangePuzzle%1").arg(n), 1)->text(), "20");
        EXPECT_EQ(w.box(QStringLiteral("txtRangePuzzle%1").arg(n), 1)->toolTipText(), "High number range.");
    }
    EXPECT_EQ(w->WS().Page().intQuestions, 4);

    int beeps = 0;
    auto oldBeep = setBeepSink([&] { ++beeps; });
    TextBox* high = w.box(QStringLiteral("txtRangePuzzle1"), 1);
    high->setText(QString());
    high->typeText(QStringLiteral("1a-\r2345"));
    EXPECT_EQ(high->text(), "123");
    EXPECT_EQ(beeps, 3);
    for (int key : {int(Qt::Key_V), int(Qt::Key_C), int(Qt::Key_X)}) {
        int k = key;
        high->onKeyDown(*high, k, 2);
        EXPECT_EQ(k, 0);
    }
    EXPECT_EQ(beeps, 6);
    setBeepSink(oldBeep);

    // An emptied High reads "1"; a range from a file beyond three digits is cut to 999.
    high->setText(QString());
    w.box(QStringLiteral("txtRangePuzzle1"), 0)->setText(QStringLiteral("5"));
    w.box(QStringLiteral("txtRangePuzzle2"), 1)->setText(QStringLiteral("70000"));
    w.box(QStringLiteral("txtRangePuzzle3"), 0)->setText(QStringLiteral("-40"));
    w->Generate();
    EXPECT_EQ(high->text(), "1");
    EXPECT_EQ(w.box(QStringLiteral("txtRangePuzzle2"), 1)->text(), "999");
    EXPECT_EQ(w.box(QStringLiteral("txtRangePuzzle3"), 0)->text(), "0");
    EXPECT_TRUE(puzzleHolds(w, 1, {5, 1, 0}));
    EXPECT_TRUE(puzzleHolds(w, 2, {1, 999, 0}));
    EXPECT_TRUE(puzzleHolds(w, 3, {0, 20, 0}));

    // A click on one puzzle's option draws all four again.
    const QString before = w.label(letters(1), 1)->caption() + w.label(letters(4), 1)->caption() +
                           w.label(letters(4), 3)->caption() + w.label(letters(4), 5)->caption();
    w.option(QStringLiteral("optOperationPuzzle3"), 1)->click();
    EXPECT_NE(w.label(letters(1), 1)->caption() + w.label(letters(4), 1)->caption() + w.label(letters(4), 3)->caption() +
                  w.label(letters(4), 5)->caption(),
              before);
    EXPECT_EQ(w.label(letters(3), 2)->caption(), "-");
}

// The grids two by two, each cell c = width / 16 square with its four edges, the grey
// squares on the blank cells, the texts centred a little right, the numbers beside; the
// four lowered together from the area's top and middle as far as leaves as much room below
// the lower grids as above the upper numbers.
TEST(AcrossDownsWindow, GridLayout)
{
    for (int paper : {Letter, A4, Legal}) {
        AcrossWindow w(kClass, 3, paper);
        const auto& page = w->WS().Page();
        const double c = page.sngWrkSpcWidth / 16;
        // The block runs from the upper numbers' tops, 1.5 above the grids, to the lower
        // grids' feet; one taller than the area (Letter's) stays where it was placed.
        const double top = page.sngWrkSpcTop - 1.5, bottom = page.sngWrkSpcCenterH + 6 + 7 * c;
        const double areaBottom = page.sngWrkSpcTop + page.sngWrkSpcHeight;
        const double drop =
            bottom - top > page.sngWrkSpcHeight ? 0 : ((areaBottom - bottom) - (top - page.sngWrkSpcTop)) / 2;
        if (paper == Legal) {
            EXPECT_GT(drop, 10);
        }
        if (paper == Letter) {
            EXPECT_DOUBLE_EQ(c, 16.875);
        }
        EXPECT_EQ(page.intQuestionsPerRow, 2);
        EXPECT_EQ(page.intRowsPerPage, 2);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << paper << " puzzle " << n);
            const double x = n % 2 ? page.sngWrkSpcLeft + 6 : page.sngWrkSpcRight - 7 * c;
            const double y = drop + (n <= 2 ? page.sngWrkSpcTop : page.sngWrkSpcCenterH + 6);
            for (int i = 1; i <= 49; ++i) {
                const int row = (i - 1) / 7, col = (i - 1) % 7;
                const Element* box = w.get<Shape>(QStringLiteral("shpSquare%1").arg(n), i);
                EXPECT_NEAR(box->left(), x + col * c, 1e-9);
                EXPECT_NEAR(box->top(), y + row * c, 1e-9);
                EXPECT_FALSE(box->visible());
                const Line* l = w.line(QStringLiteral("linSquare%1R").arg(n), i);
                const Line* r = w.line(QStringLiteral("linSquare%1L").arg(n), i);
                const Line* t = w.line(QStringLiteral("linSquare%1T").arg(n), i);
                const Line* b = w.line(QStringLiteral("linSquare%1B").arg(n), i);
                for (const Line* e : {l, r, t, b})
                    EXPECT_TRUE(e->visible());
                EXPECT_NEAR(l->x1(), box->left(), 1e-9);
                EXPECT_NEAR(r->x1(), box->left() + c, 1e-9);
                EXPECT_NEAR(t->y1(), box->top(), 1e-9);
                EXPECT_NEAR(b->y2(), box->top() + c, 1e-9);
                const Label* text = w.label(letters(n), i);
                if (text->visible()) {
                    EXPECT_NEAR(text->left() + text->width() / 2, box->left() + c / 2 + 0.75, 1e-9);
                    EXPECT_NEAR(text->top() + text->height() / 2, box->top() + c / 2, 1e-9);
                }
            }
            const int blanks[] = {9, 11, 13, 23, 25, 27, 37, 39, 41};
            for (int k = 1; k <= 9; ++k) {
                const Image* gray = w.get<Image>(QStringLiteral("imgGraySquare"), 9 * (n - 1) + k);
                const Element* under = w.get<Shape>(QStringLiteral("shpSquare%1").arg(n), blanks[k - 1]);
                EXPECT_TRUE(gray->visible());
                EXPECT_DOUBLE_EQ(gray->left(), under->left());
                EXPECT_DOUBLE_EQ(gray->top(), under->top());
                EXPECT_DOUBLE_EQ(gray->width(), 16.5);
                EXPECT_EQ(BoundPictureName(*gray), frmAcrossDowns::kGraySquarePicture);
                EXPECT_EQ(GetTagValue(*gray, QStringLiteral("Print")), "True");
            }
            const Label* number = w.label(QStringLiteral("lblNumber"), n);
            EXPECT_EQ(number->caption(), QString::number(n));
            // 3 left of the grid, or at the work space's edge when there is less room.
            EXPECT_NEAR(number->left(), std::max<double>(x - 3 - number->width(), page.sngWrkSpcLeft), 1e-9);
            EXPECT_LT(number->left() + number->width(), x);
            EXPECT_NEAR(number->top(), y - 1.5, 1e-9);
        }
        EXPECT_NEAR(w.get<Shape>(QStringLiteral("shpSquare2"), 7)->left() + c, page.sngWrkSpcRight, 1e-9);
    }
}

// Numbers too wide for their cells (four-figure sums, three wide figures on A4) are set
// smaller, so that every number, shown or hidden, keeps its ink a point of paper from its
// cell's sides on the printed page (and off the sides on the canvas); pages of one- and
// two-figure numbers keep the worksheet size.
TEST(AcrossDownsWindow, WideNumbersStayClearOfTheirCellSides)
{
    for (int paper : {Letter, A4}) {
        AcrossWindow w(kClass, 9, paper);
        const double size = w->WS().Font().sngSize;
        for (const auto& ranges : {std::array<Range, 4>{{{1, 9, 0}, {1, 9, 1}, {1, 9, 2}, {1, 9, 0}}},
                                   std::array<Range, 4>{{{100, 999, 0}, {900, 999, 0}, {100, 999, 2}, {999, 999, 0}}}}) {
            configure(w, ranges);
            w->Generate();
            const bool wide = ranges[0].high > 9;
            for (int n = 1; n <= 4; ++n) {
                for (int i = 1; i <= 49; ++i) {
                    SCOPED_TRACE(testing::Message() << "paper " << paper << " puzzle " << n << " cell " << i);
                    const Label* text = w.label(letters(n), i);
                    EXPECT_EQ(text->fontSize() < size, wide);
                    if (text->caption().isEmpty())
                        continue;
                    // The sides (named from the other side of the grid): the printed pen in
                    // dots at 300 an inch, on paper twice the canvas's size; the canvas pen
                    // 0.75 a unit of width.
                    const Line* left = w.line(QStringLiteral("linSquare%1R").arg(n), i);
                    const Line* right = w.line(QStringLiteral("linSquare%1L").arg(n), i);
                    auto room = [](const Line* side) {
                        return std::max(side->tagValue(u"PrintWidth").toDouble() * 72 / 300 / 4 + 0.5,
                                        0.75 * side->borderWidth() / 2);
                    };
                    EXPECT_GE(text->ink().left(), left->x1() + room(left));
                    EXPECT_LE(text->ink().right(), right->x1() - room(right));
                }
            }
        }
    }
}

// The answers show in the worksheet's text colour; Generate hides them; a font change
// lays the page out again with no number changed.
TEST(AcrossDownsWindow, AnswersAndRelayout)
{
    AcrossWindow w(kClass);
    w->WS().Font().lngColor = 0x00008000;
    ApplyFontSettings(*w);
    w->Answers();
    EXPECT_TRUE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
    for (int n = 1; n <= 4; ++n)
        for (int c : {7, 21, 35, 43, 45, 47, 49}) {
            EXPECT_TRUE(w.label(letters(n), c)->visible());
            EXPECT_EQ(w.label(letters(n), c)->foreColor(), 0x00008000);
        }
    QStringList before;
    for (int i = 1; i <= 49; ++i)
        before << w.label(letters(2), i)->caption();
    w->WS().Font().sngSize = 12.75;
    ApplyFontSettings(*w);
    w->FinalLayout();
    QStringList after;
    for (int i = 1; i <= 49; ++i)
        after << w.label(letters(2), i)->caption();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(w.label(letters(2), 49)->visible());
    const Label* total = w.label(letters(2), 49);
    const Element* box = w.get<Shape>(QStringLiteral("shpSquare2"), 49);
    EXPECT_NEAR(total->left() + total->width() / 2, box->left() + box->width() / 2 + 0.75, 1e-9);
    // A page set-up change keeps the puzzles; a header change draws new ones.
    AcrossWindow::setPaper(A4);
    w->ReloadWorksheet();
    after.clear();
    for (int i = 1; i <= 49; ++i)
        after << w.label(letters(2), i)->caption();
    EXPECT_EQ(after, before);
    EXPECT_NEAR(w.get<Shape>(QStringLiteral("shpSquare2"), 7)->left() + w->WS().Page().sngWrkSpcWidth / 16,
                w->WS().Page().sngWrkSpcRight, 1e-9);
    w->AdjustLayout();
    after.clear();
    for (int i = 1; i <= 49; ++i)
        after << w.label(letters(2), i)->caption();
    EXPECT_NE(after, before);
    w->Generate();
    EXPECT_FALSE(w.label(letters(2), 49)->visible());
    w->ClearAnswers();
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
}

// A sheet saved with its answers shown opens with the same puzzles where the file placed
// them, answers hidden, grey squares drawn; both printed copies carry the grey squares.
TEST(AcrossDownsWindow, SavedSheetAndPrintedCopies)
{
    AcrossWindow w(kClass);
    w.option(QStringLiteral("optOperationPuzzle4"), 2)->click();
    w->Answers();
    const WorksheetFileRecord record = w.saved();
    auto opened = w.open(record);
    for (int n = 1; n <= 4; ++n)
        for (int i = 1; i <= 49; ++i) {
            const Label* a = w.label(letters(n), i);
            const Label* b = opened->host().get<Label>(letters(n), i);
            EXPECT_EQ(b->caption(), a->caption());
            EXPECT_EQ(b->left(), std::nearbyint(a->left()));
            EXPECT_EQ(b->top(), std::nearbyint(a->top()));
        }
    for (int c : {7, 21, 35, 43, 45, 47, 49})
        EXPECT_FALSE(opened->host().get<Label>(letters(1), c)->visible());
    EXPECT_TRUE(opened->host().get<OptionButton>(QStringLiteral("optOperationPuzzle4"), 2)->value());
    EXPECT_TRUE(opened->host().get<Image>(QStringLiteral("imgGraySquare"), 36)->vectorPicture());
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(',').toStdString();

    const auto [sheet, key] = printBoth(*w);
    auto pictures = [](const std::vector<PrintOp>& ops) {
        return std::count_if(ops.begin(), ops.end(), [](const PrintOp& op) { return op.kind == PrintOp::Kind::Picture; });
    };
    EXPECT_GE(pictures(sheet), 36);
    EXPECT_EQ(pictures(key), pictures(sheet) + 1);  // the answer-key mark
}

}  // namespace test_acrossdowns
