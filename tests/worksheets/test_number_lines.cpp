// Number Lines and Fraction Lines: every line, tick and number of a table of settings (the
// defaults, the box limits, negative starts, 20 units, 12 parts, blank and out-of-range
// boxes) where the lines' geometry puts them, computed here on its own, on Letter, A4 and
// Legal (and Letter turned across); seeded pages of random settings; the option panel's boxes and buttons; a layout
// after the boxes were edited; the page set up again; files; the printed ticks in the PDF.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <random>

#include "../print/pdf_segments.h"
#include "numeration_sweep.h"
#include "page_output.h"
#include "window_fixture.h"

#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "worksheets/numeration/frmFractionLines.h"
#include "worksheets/numeration/frmNumberLines.h"

namespace test_number_lines {

using namespace tv;
using namespace tv::test;

namespace {

// Runs a test's body for both kinds of line, each with its window class.
template <class Body>
void forBoth(Body&& body);

// What a kind of line is, written here apart from the window.
struct Kind {
    const char* className;
    const char* stepBox;
    bool fractions;   // the step splits a unit into parts; whole units numbered Start + j
    // The largest values the units and third boxes allow, and the start box's length in
    // characters, sign included: 4 characters reach from -999 to 9999, 3 from -99 to 999.
    int unitsMax, stepMax, startLength;
};
const Kind kNumber{"frmNumberLines", "txtIncrement", false, 20, 99, 4};
const Kind kFraction{"frmFractionLines", "txtFraction", true, 10, 12, 3};

struct Values {
    int units;
    long long start;
    int step;
};

// A row of the grid as typed: Units, Start and the third box; nullptr keeps the box.
struct Row {
    // The texts are borrowed, not owned: whoever builds a row keeps the characters alive until
    // setOptions has typed them. An empty text differs from nullptr, as it clears the box.
    const char* units;
    const char* start;
    const char* step;
};

// Half to the even neighbour.
double halfEven(double x)
{
    // For example 600.5 gives 600 and 601.5 gives 602, while 600.6 gives 601. std::round would
    // take 600.5 to 601 and put the expected right end one unit off.
    const double f = std::floor(x);
    const double r = x - f;
    if (r > 0.5)
        return f + 1;
    if (r < 0.5)
        return f;
    return std::fmod(f, 2) == 0 ? f : f + 1;
}

// Types a setting into the panel without drawing it; the caller then calls Generate() or clicks a
// button. Rows past the end of the list keep what their boxes held, which are the defaults on a
// new window but the previous texts on a window used again.
template <class Window>
void setOptions(Window& w, const Kind& kind, int count, const std::vector<Row>& rows, bool numbers = true)
{
    const LoadingGuard loading;
    w.box("txtQuestions")->setText(QString::number(count));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Box arrays count from 1, the rows from 0.
        const int k = int(r) + 1;
        if (rows[r].units)
            w.box("txtUnits", k)->setText(QString::fromLatin1(rows[r].units));
        if (rows[r].start)
            w.box("txtStartAt", k)->setText(QString::fromLatin1(rows[r].start));
        if (rows[r].step)
            w.box(kind.stepBox, k)->setText(QString::fromLatin1(rows[r].step));
    }
    w.check("chkNumbers")->setValue(numbers ? vbChecked : vbUnchecked);
}

// Both ends carry a tick, hence the one more than the gaps: 20 units of a number line have 21
// ticks, 10 units in twelfths have 10 * 12 + 1 = 121.
int ticksOf(const Kind& kind, const Values& v) { return (kind.fractions ? v.units * v.step : v.units) + 1; }

// How far the lines stand below the places the question area's top gives them: the block of
// lines, tick ends, numbers and line-number rings, laid out from the top, leaves below itself
// twice that more than above itself (nothing where that is within a quarter unit, or where
// the block is taller than the area).
template <class Window>
double expectedDrop(Window& w, const Kind& kind, const std::vector<Values>& lines, bool numbers)
{
    // The block is measured as if the drop were 0, with label heights read from the window,
    // because they follow the font. The positions come from the formula alone, so a misplaced
    // control can't hide itself by shifting the expectation.
    const clsPage& page = w->WS().Page();
    const double T = page.sngWrkSpcTop, H = page.sngWrkSpcHeight;
    const int n = int(lines.size());
    // Starting values beyond any page, so the first line measured replaces both.
    double top = 1e18, bottom = -1e18;
    int s = 0;
    for (int k = 1; k <= n; ++k) {
        const double y = T + 6 + (k - 1) * H / n;
        const double half = kind.fractions ? 3.75 : 2.25;
        top = std::min(top, y - half);
        bottom = std::max(bottom, y + half);
        const Label* number = w.label("lblNumber", k);
        // The ring round a line number is 6 across and centred on its label's middle, so it may
        // reach above or below the label itself.
        const double middle = y - 5 + number->height() / 2;
        top = std::min({top, y - 5, middle - 3});
        bottom = std::max({bottom, y - 5 + number->height(), middle + 3});
        for (int j = 0; j <= lines[std::size_t(k - 1)].units; ++j) {
            // The labels are numbered through the whole page, not per line, so s runs on from one
            // line to the next. Their heights count only where the numbers are shown; a page
            // without them has a shorter block and so another drop.
            const Label* label = w.label("lblLineUnit", ++s);
            if (numbers)
                bottom = std::max(bottom, y + half + label->height());
        }
    }
    // The test for no lines comes first, since top and bottom then still hold their starting
    // values.
    if (n == 0 || bottom - top > H)
        return 0;
    // With 10 units free above the block and 30 below, d is (30 - 10) / 2 = 10, which leaves 20 on
    // both sides. A block nearer the bottom than the top gives a negative d and moves up.
    const double d = ((T + H - bottom) - (top - T)) / 2;
    return std::abs(d) <= 0.25 ? 0 : d;
}

// Every element of the page against the geometry: lines at T + d + 6 + (k - 1) H / n (d from
// expectedDrop), their ends
// shared (L + 12 and L + 12 + a, a = W - 15 rounded half to even, in further only as far as
// keeps the first and last numbers inside the question area), ticks evenly spaced, whole-unit
// ticks of fraction lines 3.75 each way and the others 2.25, every number hanging from its
// tick centred, the line numbers at (L, y - 5), nothing beyond the lines drawn.
template <class Window>
void checkPage(Window& w, const Kind& kind, const std::vector<Values>& lines, bool numbers)
{
    // Expects one entry in lines for each line drawn. An ASSERT that fails leaves this function
    // alone, so a caller that must not go on has to ask for the failure itself.
    const clsPage& page = w->WS().Page();
    const double L = page.sngWrkSpcLeft, T = page.sngWrkSpcTop, W = page.sngWrkSpcWidth, H = page.sngWrkSpcHeight;
    const int n = int(lines.size());
    ASSERT_EQ(page.intQuestions, n);

    // The numbers, their captions and visibility; the ends the first and last ones leave.
    double x0 = L + 12, x1 = L + 12 + halfEven(W - 15);
    int s = 0;
    for (const Values& v : lines) {
        for (int j = 0; j <= v.units; ++j) {
            const Label* label = w.label("lblLineUnit", ++s);
            ASSERT_TRUE(label);
            // On a fraction line the step only splits the unit, so start -1 reads -1, 0, 1; on a
            // number line start -10 and step 5 reads -10, -5, 0, 5.
            const long long value = v.start + j * (kind.fractions ? 1 : v.step);
            ASSERT_EQ(label->caption(), QString::number(value)) << "number " << s;
            ASSERT_EQ(label->visible(), numbers) << "number " << s;
            ASSERT_FALSE(label->font().bold);
            if (!numbers)
                continue;
            if (j == 0)
                x0 = std::max(x0, L + label->width() / 2);
            if (j == v.units)
                x1 = std::min(x1, L + W - label->width() / 2);
        }
    }
    // Labels may be left from an earlier drawing with more numbers, so the search runs on to the
    // first index without a label and wants each one hidden.
    for (int i = s + 1; w.label("lblLineUnit", i); ++i)
        ASSERT_FALSE(w.label("lblLineUnit", i)->visible()) << "number " << i;
    if (!numbers) {
        EXPECT_EQ(x0, L + 12);
        EXPECT_NEAR(x1 - x0, halfEven(W - 15), 1e-9);
    }

    const double eps = 1e-9;
    // Taken after the loop above has made sure that the number labels exist, since expectedDrop
    // reads their heights without asking.
    const double d = expectedDrop(w, kind, lines, numbers);
    int t = 0;
    s = 0;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        const Values& v = lines[std::size_t(k - 1)];
        // The same formula as in expectedDrop, now moved by the drop. The spacing is H / n, so
        // fewer lines stand further apart.
        const double y = T + d + 6 + (k - 1) * H / n;
        const Line* line = w.line("linHorizontal", k);
        ASSERT_TRUE(line->visible());
        EXPECT_NEAR(line->x1(), x0, eps);
        EXPECT_NEAR(line->x2(), x1, eps);
        EXPECT_NEAR(line->y1(), y, eps);
        EXPECT_NEAR(line->y2(), y, eps);
        const Label* number = w.label("lblNumber", k);
        EXPECT_TRUE(number->visible());
        EXPECT_EQ(number->caption(), QString::number(k));
        EXPECT_NEAR(number->left(), L, eps);
        EXPECT_NEAR(number->top(), y - 5, eps);
        EXPECT_EQ(GetTagValue(number, "Draw"), "Circle");

        // The number of gaps, one less than the ticks. It divides the line below and isn't zero,
        // because the expected lines have at least 2 units.
        const int m = ticksOf(kind, v) - 1;
        const int perUnit = kind.fractions ? v.step : 1;
        // Starts far to the left for each line, so its first number passes the gap check, which
        // has no number before it to measure from.
        double right = -1e9;
        for (int j = 0; j <= m; ++j) {
            const Line* tick = w.line("linVertical", ++t);
            ASSERT_TRUE(tick && tick->visible()) << "tick " << t;
            const double x = x0 + (x1 - x0) * j / m;
            // With perUnit 1, as on a number line, each tick counts as whole and carries a number,
            // yet keeps the short half length of 2.25. In twelfths j = 0, 12, 24 are whole and
            // 3.75 each way.
            const bool whole = j % perUnit == 0;
            const double half = kind.fractions && whole ? 3.75 : 2.25;
            ASSERT_NEAR(tick->x1(), x, 1e-7) << "tick " << t;
            ASSERT_NEAR(tick->x2(), x, 1e-7) << "tick " << t;
            ASSERT_NEAR(tick->y1(), y - half, eps) << "tick " << t;
            ASSERT_NEAR(tick->y2(), y + half, eps) << "tick " << t;
            if (!whole)
                continue;
            // s moves on at whole ticks only, which keeps it level with the order in which the
            // labels were counted in the first loop.
            const Label* label = w.label("lblLineUnit", ++s);
            // Place is checked for hidden numbers too; the checks for room further down apply to
            // shown ones only.
            ASSERT_NEAR(label->top(), y + half, eps) << "number " << s;
            ASSERT_NEAR(label->left() + label->width() / 2, x, 1e-7) << "number " << s;
            if (!numbers)
                continue;
            // Inside the question area, and apart from the number before it.
            ASSERT_GE(label->left(), L - 1e-7) << "number " << s;
            ASSERT_LE(label->left() + label->width(), L + W + 1e-7) << "number " << s;
            ASSERT_LE(label->top() + label->height(), T + H) << "number " << s;
            ASSERT_GE(label->left(), right + NumberLineForm::kLabelGap - 1e-7) << "number " << s;
            right = label->left() + label->width();
        }
    }
    // Each line's numbers stay clear of the next line: its ticks and the ring of its number.
    if (numbers) {
        int first = 1;
        for (int k = 1; k < n; ++k) {
            const int count = lines[std::size_t(k - 1)].units + 1;
            const double next = T + d + 6 + k * H / n;
            const Label* ring = w.label("lblNumber", k + 1);
            const double ringTop = ring->top() + ring->height() / 2 - 3;
            for (int i = first; i < first + count; ++i) {
                const Label* label = w.label("lblLineUnit", i);
                ASSERT_LT(label->top() + label->height(), std::min(ringTop, next - (kind.fractions ? 3.75 : 2.25)))
                    << "number " << i;
            }
            first += count;
        }
    }
    // Ticks left from an earlier, fuller drawing must be hidden as well, up to the last one the
    // window has.
    for (int i = t + 1; w.line("linVertical", i); ++i)
        ASSERT_FALSE(w.line("linVertical", i)->visible()) << "tick " << i;
    for (int k = n + 1; k <= 10; ++k)
        EXPECT_FALSE(w.line("linHorizontal", k)->visible());
}

// One setting of the table: the count, the rows typed, the values every line is drawn with.
struct Setting {
    const char* name;
    int count;
    // Shorter lists than count are allowed; the lines without a row are drawn from the default
    // boxes, and drawn then ends with the default values.
    std::vector<Row> rows;
    std::vector<Values> drawn;  // one per line; a single entry stands for every line
    bool numbers = true;
    // What the boxes show after drawing, row 1 (a corrected box keeps its correction).
    const char* units1 = nullptr;
    const char* start1 = nullptr;
    const char* step1 = nullptr;
};

// Ten rows whatever the count, so the rows of lines that aren't drawn hold the same texts.
std::vector<Row> same(const Row& row) { return std::vector<Row>(10, row); }

std::vector<Setting> numberSettings()
{
    // The expected values are written out by hand beside the typed ones. A blank start or a lone
    // minus becomes 1, not the default 0; units below 2 become 2 and an increment of 0 becomes 1.
    // The widest captions come from the largest start: 9999 + 20 * 99 = 11979.
    return {
        {"defaults", 10, {}, {{4, 0, 5}}},
        {"20 units at the largest start", 10, same({"20", "9999", "99"}), {{20, 9999, 99}}},
        {"20 units from the smallest start", 10, same({"20", "-999", "99"}), {{20, -999, 99}}},
        {"negative start", 10, {{"4", "-10", "5"}}, {{4, -10, 5}, {4, 0, 5}}},
        {"blank start starts at 1", 3, {{"6", "", "3"}}, {{6, 1, 3}, {4, 0, 5}}, true, "6", "1", "3"},
        {"units and increment below their least", 2, {{"1", "7", "0"}}, {{2, 7, 1}, {4, 0, 5}}, true, "2", "7", "1"},
        {"units typed above 20", 1, {{"55", "5", "10"}}, {{20, 5, 10}}, true, "20", "5", "10"},
        {"lone minus", 1, {{"3", "-", "2"}}, {{3, 1, 2}}, true, "3", "1", "2"},
        {"one line", 1, {{"10", "100", "2"}}, {{10, 100, 2}}},
        {"mixed lines",
         7,
         {{"2", "0", "1"}, {"3", "-5", "5"}, {"5", "10", "10"}, {"8", "0", "25"}, {"12", "-60", "10"}, {"16", "0", "1"},
          {"20", "-20", "2"}},
         {{2, 0, 1}, {3, -5, 5}, {5, 10, 10}, {8, 0, 25}, {12, -60, 10}, {16, 0, 1}, {20, -20, 2}}},
        {"numbers hidden", 10, same({"20", "9999", "99"}), {{20, 9999, 99}}, false},
    };
}

std::vector<Setting> fractionSettings()
{
    // Limits differ from the number lines: at most 10 units and 12 parts. Typing 40 parts on 3
    // units gives 12 parts and so 37 ticks; with 1 part there are no ticks between the whole
    // units, and all of them are long.
    return {
        {"defaults", 10, {}, {{2, 0, 5}}},
        {"10 units in twelfths", 10, same({"10", "-99", "12"}), {{10, -99, 12}}},
        {"10 units in twelfths at the largest start", 10, same({"10", "999", "12"}), {{10, 999, 12}}},
        {"whole units only", 4, same({"6", "0", "1"}), {{6, 0, 1}}},
        {"negative start", 2, {{"4", "-3", "2"}}, {{4, -3, 2}, {2, 0, 5}}},
        {"fraction typed above 12", 1, {{"3", "0", "40"}}, {{3, 0, 12}}, true, "3", "0", "12"},
        {"units typed above 10", 1, {{"15", "0", "3"}}, {{10, 0, 3}}, true, "10", "0", "3"},
        {"boxes below their least", 2, {{"0", "", "0"}}, {{2, 1, 1}, {2, 0, 5}}, true, "2", "1", "1"},
        {"mixed lines",
         5,
         {{"2", "0", "2"}, {"3", "-1", "3"}, {"5", "7", "8"}, {"7", "0", "10"}, {"10", "-5", "11"}},
         {{2, 0, 2}, {3, -1, 3}, {5, 7, 8}, {7, 0, 10}, {10, -5, 11}}},
        {"numbers hidden", 10, same({"10", "-99", "12"}), {{10, -99, 12}}, false},
    };
}

std::vector<Values> linesOf(const Setting& s)
{
    // The list of drawn values must not be empty, as its first entry fills the lines.
    std::vector<Values> lines(std::size_t(s.count), s.drawn.front());
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k] = s.drawn.size() == 1 ? s.drawn.front() : s.drawn.at(std::min(k, s.drawn.size() - 1));
    return lines;
}

template <class Form>
void checkSettings(const Kind& kind, const std::vector<Setting>& settings)
{
    const std::pair<int, bool> sheets[] = {{Letter, false}, {A4, false}, {Legal, false}, {Letter, true}};
    for (const auto& [paper, landscape] : sheets) {
        for (const Setting& setting : settings) {
            SCOPED_TRACE(std::string(setting.name) + " on paper " + std::to_string(paper) + (landscape ? " across" : ""));
            // A new window for each setting and sheet, so the boxes a setting leaves alone hold
            // the defaults and nothing of the setting before.
            FormWindow<Form> w(kind.className, paper, landscape);
            setOptions(w, kind, setting.count, setting.rows, setting.numbers);
            w->Generate();
            checkPage(w, kind, linesOf(setting), setting.numbers);
            // units1 stands for all three: a setting that names it names the start and step texts
            // too, since they are compared without a check of their own.
            if (setting.units1) {
                EXPECT_EQ(w.box("txtUnits", 1)->text(), setting.units1);
                EXPECT_EQ(w.box("txtStartAt", 1)->text(), setting.start1);
                EXPECT_EQ(w.box(kind.stepBox, 1)->text(), setting.step1);
            }
            // Asked last, so that a step the window recorded as failed is reported even if the
            // page came out right.
            EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
        }
    }
}

// The window class travels as an empty std::type_identity value, from which the body takes the
// type with decltype; no window is built here. An ASSERT that fails in the body returns from that
// call only, so the second kind still runs, and the trace tells which kind failed.
template <class Body>
void forBoth(Body&& body)
{
    {
        SCOPED_TRACE(kNumber.className);
        body(kNumber, std::type_identity<frmNumberLines>{});
    }
    {
        SCOPED_TRACE(kFraction.className);
        body(kFraction, std::type_identity<frmFractionLines>{});
    }
}

}  // namespace

TEST(NumberLines, EveryTickAndNumberOfTheTableOfSettingsOnEveryPaper)
{
    checkSettings<frmNumberLines>(kNumber, numberSettings());
}

TEST(FractionLines, EveryTickAndNumberOfTheTableOfSettingsOnEveryPaper)
{
    checkSettings<frmFractionLines>(kFraction, fractionSettings());
}

TEST(NumberLines, TheWidestPagesCountTheirTicksAndNumbers)
{
    FormWindow<frmNumberLines> numbers(kNumber.className);
    // 10 lines of 21 ticks make 210, and the last number is -999 + 20 * 99 = 981. This window has
    // no tick past 210, so the widest page uses them all.
    setOptions(numbers, kNumber, 10, same({"20", "-999", "99"}));
    numbers->Generate();
    EXPECT_TRUE(numbers.line("linVertical", 210)->visible());
    EXPECT_TRUE(numbers.label("lblLineUnit", 210)->visible());
    EXPECT_EQ(numbers.label("lblLineUnit", 210)->caption(), "981");
    EXPECT_FALSE(numbers.line("linVertical", 211));

    FormWindow<frmFractionLines> fractions(kFraction.className);
    // 10 lines of 121 ticks make 1210 and 10 lines of 11 numbers make 110. Here the window has
    // more ticks than it can need, so 1211 exists but stays hidden.
    setOptions(fractions, kFraction, 10, same({"10", "0", "12"}));
    fractions->Generate();
    EXPECT_TRUE(fractions.line("linVertical", 1210)->visible());
    EXPECT_FALSE(fractions.line("linVertical", 1211)->visible());
    EXPECT_TRUE(fractions.line("linVertical", 1300));
    EXPECT_TRUE(fractions.label("lblLineUnit", 110)->visible());
    EXPECT_EQ(fractions.label("lblLineUnit", 110)->caption(), "10");
    // Ticks 1, 13, ..., 121 of each line are its whole units.
    for (int j = 0; j <= 120; ++j) {
        // Nine lines of 121 ticks come before the tenth, whose ticks are therefore 1090 to 1210.
        // Whole ticks are 2 * 3.75 = 7.5 long, the others 2 * 2.25 = 4.5.
        const Line* tick = fractions.line("linVertical", 121 * 9 + 1 + j);
        EXPECT_NEAR(tick->y2() - tick->y1(), j % 12 == 0 ? 7.5 : 4.5, 1e-9) << j;
    }
}

// ---- Seeded pages of random settings --------------------------------------------------------

namespace {

template <class Form>
void sweepRandomSettings(const Kind& kind, int paper, int kindIndex)
{
    // One window serves all pages of the sweep, so a page with few lines often follows a fuller
    // one, and checkPage finds whatever the earlier page left showing.
    FormWindow<Form> w(kind.className, paper);
    // A fixed seed for each kind and paper: a failing page comes back under the same number on the
    // next run, and the six sweeps don't repeat each other's settings.
    std::mt19937 random(std::uint32_t(7919 * (kindIndex + 1) + paper));
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // The full range that fits the start box, its sign taking one of the characters.
    const int largest = kind.startLength == 4 ? 9999 : 999, smallest = kind.startLength == 4 ? -999 : -99;
    for (int page = 0; page < Sweep(1000); ++page) {
        SCOPED_TRACE(page);
        const int n = draw(1, 10);
        std::vector<Values> lines;
        std::vector<QByteArray> texts;
        std::vector<Row> rows;
        // Values in braces are evaluated from left to right, so the draws come in a fixed order;
        // as arguments of a function call they could come in any order and change the pages.
        for (int k = 0; k < n; ++k)
            lines.push_back({draw(2, kind.unitsMax), draw(smallest, largest), draw(1, kind.stepMax)});
        // Three texts per line, in the order units, start, step, which the indices 3 * k, 3 * k +
        // 1 and 3 * k + 2 rely on.
        for (const Values& v : lines)
            for (long long x : {(long long)v.units, v.start, (long long)v.step})
                texts.push_back(QByteArray::number(x));
        // The rows point into texts, so texts is complete before the first pointer is taken and
        // lives until setOptions has read them.
        for (int k = 0; k < n; ++k)
            rows.push_back({texts[3 * k].constData(), texts[3 * k + 1].constData(), texts[3 * k + 2].constData()});
        // Hides the numbers on about one page in six.
        const bool numbers = draw(0, 5) != 0;
        setOptions(w, kind, n, rows, numbers);
        w->Generate();
        checkPage(w, kind, lines, numbers);
        // Stops at the first bad page, which the trace names, instead of repeating the same
        // failure over the rest of the sweep.
        if (::testing::Test::HasFailure())
            return;
    }
}

}  // namespace

class LinesSweep : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(LinesSweep, RandomSettingsDrawWhereTheGeometryPutsThem)
{
    const auto [kindIndex, paper] = GetParam();
    // The window class must be known when compiling, so the parameter is an index and the branch
    // picks the template.
    if (kindIndex == 0)
        sweepRandomSettings<frmNumberLines>(kNumber, paper, kindIndex);
    else
        sweepRandomSettings<frmFractionLines>(kFraction, paper, kindIndex);
}

// Two kinds on three papers give six tests, each with its own seed.
INSTANTIATE_TEST_SUITE_P(KindsAndPapers, LinesSweep,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(int(Letter), int(A4), int(Legal))));

// ---- The option panel ------------------------------------------------------------------------

TEST(NumberLines, TheOptionPanelAsDesigned)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        EXPECT_EQ(w.box("txtQuestions")->text(), "10");
        EXPECT_EQ(w.box("txtQuestions")->maxLength(), 3);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_EQ(w.box("txtUnits", k)->text(), kind->fractions ? "2" : "4");
            EXPECT_EQ(w.box("txtStartAt", k)->text(), "0");
            EXPECT_EQ(w.box(kind->stepBox, k)->text(), "5");
            // The units box of a number line takes a third character although its limit is 20; the
            // limit is kept by correcting the value, as the typing below shows.
            EXPECT_EQ(w.box("txtUnits", k)->maxLength(), kind->fractions ? 2 : 3);
            EXPECT_EQ(w.box("txtStartAt", k)->maxLength(), kind->startLength);
            EXPECT_EQ(w.box(kind->stepBox, k)->maxLength(), 2);
        }
        EXPECT_EQ(w.box("txtUnits", 1)->toolTipText(),
                  kind->fractions ? "Number of whole number units in the line." : "Number of units.");
        EXPECT_EQ(w.box("txtStartAt", 1)->toolTipText(), kind->fractions ? "Number line will start at." : "Number to start at.");
        EXPECT_EQ(w.box(kind->stepBox, 1)->toolTipText(),
                  kind->fractions ? "Fraction of whole number units." : "Number increment.");
        EXPECT_EQ(w.check("chkNumbers")->caption(), "Show Unit Numbers");
        EXPECT_EQ(w.check("chkNumbers")->value(), vbChecked);
        // Form depends on the lambda's argument, so the member template needs the word "template"
        // here; tests with a fixed window class call get without it.
        EXPECT_EQ(w.template get<CommandButton>("cmdSetAllLines")->caption(), "Set All Same as Line 1");
        // These controls are absent from both panels, and their accessors come back empty.
        EXPECT_FALSE(w->chkAnswerLine());
        EXPECT_FALSE(w->optNumbering(0));
        EXPECT_FALSE(w->chkQuestionsPerRow());
        // Ten pictures on either panel, under partly different indices; only their presence is
        // checked.
        for (int k : kind->fractions ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 16, 17}
                                     : std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
            EXPECT_TRUE(w.template get<Element>("imgPosNeg", k)) << k;

        // Keys: digits in every box, "-" only as the start's sign; typed values above the
        // most become the most.
        TextBox* start = w.box("txtStartAt", 2);
        // Emptied first, because the box holds a default and the typed keys would join it. The
        // leading minus stays and the second one, after the digits, is dropped.
        start->setText("");
        start->typeText("-12-");
        EXPECT_EQ(start->text(), "-12");
        TextBox* units = w.box("txtUnits", 2);
        units->setText("");
        // The minus is dropped here, which leaves 99, above the limit of either kind.
        units->typeText("9-9");
        EXPECT_EQ(units->text(), kind->fractions ? "10" : "20");
        TextBox* step = w.box(kind->stepBox, 2);
        step->setText("");
        // Becomes 15 without its sign: within a number line's 99, but above the 12 parts of a
        // fraction line.
        step->typeText("-15");
        EXPECT_EQ(step->text(), kind->fractions ? "12" : "15");
        });
}

TEST(NumberLines, SetAllSameAsLineOneCopiesTheFirstRowAndDraws)
{
    FormWindow<frmNumberLines> w(kNumber.className);
    setOptions(w, kNumber, 10, {{"10", "100", "2"}});
    // The click has to draw by itself: checkPage follows without a call of Generate().
    w.get<CommandButton>("cmdSetAllLines")->click();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(w.box("txtUnits", k)->text(), "10");
        EXPECT_EQ(w.box("txtStartAt", k)->text(), "100");
        EXPECT_EQ(w.box("txtIncrement", k)->text(), "2");
    }
    checkPage(w, kNumber, std::vector<Values>(10, {10, 100, 2}), true);
    EXPECT_EQ(w.label("lblLineUnit", 11 * 9 + 11)->caption(), "120");

    FormWindow<frmFractionLines> f(kFraction.className);
    // With 3 lines asked for, three are drawn, yet the copy reaches all ten rows of boxes, as row
    // 10 shows at the end.
    setOptions(f, kFraction, 3, {{"4", "-2", "3"}});
    f.get<CommandButton>("cmdSetAllLines")->click();
    checkPage(f, kFraction, std::vector<Values>(3, {4, -2, 3}), true);
    EXPECT_EQ(f.box("txtFraction", 10)->text(), "3");
}

TEST(NumberLines, ShowUnitNumbersHidesAndShowsTheNumbersAnew)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        const Values v = kind->fractions ? Values{2, 0, 5} : Values{4, 0, 5};
        // Each click must lay the page out again, not just switch the labels: the shared ends and
        // the drop both depend on whether the numbers show.
        w.check("chkNumbers")->click();
        checkPage(w, *kind, std::vector<Values>(10, v), false);
        w.check("chkNumbers")->click();
        checkPage(w, *kind, std::vector<Values>(10, v), true);
        });
}

TEST(NumberLines, AnswersOnlyShowAndHideTheAnswerKeyMark)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        // Either of the two pictures may be missing on a window, so each is tested for presence
        // before it is asked whether it shows.
        auto markShown = [&] {
            return (w->imgAnswerKey1() && w->imgAnswerKey1()->visible()) ||
                   (w->imgAnswerKey2() && w->imgAnswerKey2()->visible());
        };
        EXPECT_FALSE(markShown());
        w->Answers();
        EXPECT_TRUE(markShown());
        // Drawing again keeps the mark as it was.
        w->Generate();
        EXPECT_TRUE(markShown());
        w->ClearAnswers();
        EXPECT_FALSE(markShown());
        });
}

// ---- Layouts after the boxes changed ----------------------------------------------------------

// A layout on its own (a font change) lays out the lines as drawn, whatever the boxes hold
// since: the whole-unit ticks stay those of the drawn units and keep their length, however
// often the page is laid out.
TEST(FractionLines, ALayoutAfterTheBoxesChangedKeepsTheDrawnLines)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        // On the fraction window this draws 3 * 4 + 1 = 13 ticks a line. Read from the boxes as
        // changed below, 7 units in halves, it would be 15, with a long tick at every second place
        // instead of every fourth.
        setOptions(w, *kind, 4, same({"3", "-1", "4"}));
        w->Generate();
        {
            // Changes the boxes without drawing, so what they hold and what the page shows differ
            // from here on.
            const LoadingGuard loading;
            w.box("txtQuestions")->setText("9");
            for (int k = 1; k <= 10; ++k) {
                w.box("txtUnits", k)->setText("7");
                w.box(kind->stepBox, k)->setText("2");
                w.box("txtStartAt", k)->setText("50");
            }
        }
        // From large to small and up again on one window, so each layout starts from the result of
        // another size. FinalLayout() is called alone; the new label heights change the ends and
        // the drop, which checkPage works out afresh.
        for (double size : {12.0, 3.75, 6.75, 8.25}) {
            w->WS().Font().sngSize = float(size);
            ApplyFontSettings(*w.form);
            w->FinalLayout();
            checkPage(w, *kind, std::vector<Values>(4, {3, -1, 4}), true);
        }
        });
}

// The page set up again draws from the boxes as they are; what the earlier drawing showed
// beyond the new lines goes.
TEST(NumberLines, ThePageSetUpAgainDrawsFromTheBoxesAndLeavesNothingBehind)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        // A full page to begin with: 10 units in ninths give 91 ticks a line, 910 in all. With 3
        // units there are 28 a line, so 630 ticks have to disappear after the reload.
        setOptions(w, *kind, 10, same({"10", "5", "9"}));
        w->Generate();
        {
            const LoadingGuard loading;
            for (int k = 1; k <= 10; ++k)
                w.box("txtUnits", k)->setText("3");
        }
        w->ReloadWorksheet();
        checkPage(w, *kind, std::vector<Values>(10, {3, 5, 9}), true);
        // The header changed: the lines are drawn again from the boxes.
        {
            const LoadingGuard loading;
            w.box("txtUnits", 1)->setText("");
        }
        w->AdjustLayout();
        std::vector<Values> lines(10, {3, 5, 9});
        lines[0].units = 2;
        checkPage(w, *kind, lines, true);
        EXPECT_EQ(w.box("txtUnits", 1)->text(), "2");
        });
}

// ---- Files ---------------------------------------------------------------------------------------

TEST(NumberLines, AFileOpensAsTheLinesWereDrawnEvenWhenTheBoxesChangedSince)
{
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className, Legal);
        setOptions(w, *kind, 6, {{"2", "-7", "3"}, {"9", "0", "1"}, {"10", "999", "12"}, {"4", "", "6"}, {"5", "1", "1"}, {"3", "-99", "11"}});
        w->Generate();
        const std::vector<Values> lines = {{2, -7, 3}, {9, 0, 1}, {10, 999, kind->fractions ? 12 : 12}, {4, 1, 6},
                                           {5, 1, 1}, {3, -99, 11}};
        checkPage(w, *kind, lines, true);
        {
            // Not drawn before saving, so the file has to hold two things apart: the lines as
            // drawn and the boxes as they stand.
            const LoadingGuard loading;
            for (int k = 1; k <= 10; ++k)
                w.box("txtUnits", k)->setText("8");
        }
        auto opened = w.saveAndOpen();
        FormWindow<Form>& window = w;
        // The fixture now looks at the opened window, so checkPage and the box lookups read what
        // came from the file. The window that was saved moves into opened and lives until the body
        // ends.
        std::swap(window.form, opened);
        checkPage(window, *kind, lines, true);
        EXPECT_EQ(window.box("txtUnits", 1)->text(), "8");
        // A layout with another font must also work from the lines the file restored; taken from
        // the boxes they would have 8 units each.
        window->WS().Font().sngSize = 4.5f;
        ApplyFontSettings(*window.form);
        window->FinalLayout();
        checkPage(window, *kind, lines, true);
        EXPECT_TRUE(window->failedSteps().isEmpty()) << window->failedSteps().join(",").toStdString();
        });
}

// ---- Printing -------------------------------------------------------------------------------------

// Printed to PDF, the sheet strokes every tick: as many ticks of each length as the page
// shows, each line's ticks at twice their page distance from its first one.
TEST(NumberLines, ThePdfShowsTheSameTicks)
{
    // Both kinds print into this one directory, apart by their class names in the file names.
    QTemporaryDir dir;
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        FormWindow<Form> w(kind->className);
        setOptions(w, *kind, 10, kind->fractions ? same({"10", "-99", "12"}) : same({"20", "-999", "99"}));
        w->Generate();
        const QString pdf = dir.filePath(QString::fromLatin1(kind->className) + ".pdf");
        QtPrintDevice device(QStringList{pdf});
        ASSERT_TRUE(PrintData(*PrintSourceOf(*w.form), device, "1", "0", false).ok);
        std::vector<QLineF> printed;
        // The PDF is at twice the page's scale: short ticks of 4.5 come out 9 long and whole ones
        // of 7.5 come out 15. Length and direction pick the ticks out of the other strokes on the
        // sheet.
        for (const QLineF& s : pdfStrokedSegments(pdf))
            if (std::abs(s.dx()) < 0.01 && (std::abs(std::abs(s.dy()) - 9) < 0.01 || std::abs(std::abs(s.dy()) - 15) < 0.01))
                printed.push_back(s);
        // In index order, which is line by line from the top and left to right within a line.
        std::vector<const Line*> ticks;
        for (int t = 1; w.line("linVertical", t) && w.line("linVertical", t)->visible(); ++t)
            ticks.push_back(w.line("linVertical", t));
        // Must hold before the comparison, which uses one index for both lists.
        ASSERT_EQ(printed.size(), ticks.size());
        // Brings the strokes into the same order as the page's ticks. Lines are told apart by the
        // middle of the stroke, because long and short ticks of one line end at different heights
        // but share their middle.
        std::sort(printed.begin(), printed.end(), [](const QLineF& a, const QLineF& b) {
            const double ya = std::min(a.y1(), a.y2()) + std::abs(a.dy()) / 2, yb = std::min(b.y1(), b.y2()) + std::abs(b.dy()) / 2;
            return std::abs(ya - yb) > 0.5 ? ya < yb : a.x1() < b.x1();
        });
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            ASSERT_NEAR(std::abs(printed[i].dy()), 2 * (ticks[i]->y2() - ticks[i]->y1()), 0.01) << i;
            // Measured from the first tick on both sides, so the place of the page on the sheet
            // cancels out and just the scale of 2 remains.
            ASSERT_NEAR(printed[i].x1() - printed[0].x1(), 2 * (ticks[i]->x1() - ticks[0]->x1()), 0.02) << i;
        }
        // An extra picture for looking at, made when a render directory is set; no check depends
        // on it.
        if (renderDirSet())
            QProcess::execute("pdftoppm", {"-r", "100", "-png", pdf,
                                           QString::fromLocal8Bit(qgetenv("TV_RENDER_DIR")) + "/" + QString::fromLatin1(kind->className) + "_pdf"});
        });
}

// ---- Pictures -------------------------------------------------------------------------------------

TEST(NumberLinesRender, PagesToPictures)
{
    // Without a render directory the test is skipped, as it only makes pictures and checks
    // nothing.
    TV_RENDER_DIR_OR_SKIP(dir);
    forBoth([&](const Kind& each, auto form) {
        using Form = typename decltype(form)::type;
        const Kind* kind = &each;
        for (int paper : {int(Letter), int(A4)}) {
            FormWindow<Form> w(kind->className, paper);
            // Saved before any option is typed, so it shows the page as the window opens.
            w.savePage(dir, QStringLiteral("%1_%2_default").arg(kind->className).arg(paper));
            setOptions(w, *kind, 10, kind->fractions ? same({"10", "-99", "12"}) : same({"20", "9999", "99"}));
            w->Generate();
            // Puts the answer key mark into the picture; Generate() leaves it alone, so the mixed
            // page below carries it too.
            w->Answers();
            w.savePage(dir, QStringLiteral("%1_%2_widest").arg(kind->className).arg(paper));
            // The same window again: rows 7 to 10 still hold the widest texts, but with a count of
            // 6 they aren't drawn.
            setOptions(w, *kind, 6,
                       {{"2", "-7", "3"}, {"9", "0", "1"}, {"10", "999", "12"}, {"4", "", "6"}, {"5", "1", "1"}, {"3", "-99", "11"}});
            w->Generate();
            w.savePage(dir, QStringLiteral("%1_%2_mixed").arg(kind->className).arg(paper));
        }
        FormWindow<Form> across(kind->className, Letter, true);
        across.savePage(dir, QStringLiteral("%1_across_default").arg(kind->className));
        });
}

}  // namespace test_number_lines
