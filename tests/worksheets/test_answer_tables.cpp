// Factors, Multiples and Prime Factors and Numbers: every factor list, multiple list,
// greatest common factor, lowest common multiple, factorisation and primality checked
// against the test's own arithmetic (primality against a sieve) over seeded pages of every
// option set on Letter, A4 and Legal in a point-decimal and a comma-decimal locale; the
// ruled table and every text inside its own cell; the answers of the current activity only;
// a number edited in place recomputing its own row; the panels and the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "numeration_sweep.h"
#include "worksheets/page_check.h"

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/AnswerTableForm.h"
#include "worksheets/numeration/frmFactors.h"
#include "worksheets/numeration/frmMultiples.h"
#include "worksheets/numeration/frmPrimeNumbers.h"

namespace test_answer_tables {

using namespace tv;
using namespace tv::test;

namespace {

using TableWindow = FormWindow<AnswerTableForm>;

enum class Kind { Factors, Multiples, Primes };

struct TableSet {
    const char* name;
    Kind kind;
    int activity;  // 1: the activity of pairs
    bool withEnds; // Factors: "Include 1 and Original Number"
    const char *low, *high;
    // The smallest printed size a list takes on Letter, A4 and Legal at any count, where it
    // is below the smallest print size: at the widest options (the longest lists of the
    // largest numbers) the rows of the longest lists (a number with forty factors and more)
    // take more of the table's height than the others to hold them at that size; at the
    // most rows on Letter two stacked lists and the room they keep from the rules fill an
    // even share of the table a step below it. The numbers keep the smallest print size in
    // every row, so at 30 rows of four-figure pairs on Letter (two numbers with their commas
    // stacked fill nearly an even share) the longest lists take what the other rows leave.
    std::array<double, 3> leastPrinted = {0, 0, 0};
    // Every list fits a row of an even share of the table at the smallest print size, so
    // the rows stay even (else they may stand uneven, the header row lower).
    bool evenRows = true;
};
const TableSet kSets[] = {
    {"Factors", Kind::Factors, 0, true, "10", "100"},
    {"FactorsNoEndsLarge", Kind::Factors, 0, false, "1", "9999", {7.5, 7.5, 7.5}, false},
    {"FactorsFromZero", Kind::Factors, 0, true, "0", "40"},
    {"Gcf", Kind::Factors, 1, true, "10", "100", {7.1, 0, 0}, false},
    {"GcfNoEndsLarge", Kind::Factors, 1, false, "1000", "9999", {5.8, 7.5, 7.5}, false},
    {"GcfLarge", Kind::Factors, 1, true, "1000", "9999", {5.8, 7.1, 7.5}, false},
    {"GcfFromZero", Kind::Factors, 1, true, "0", "60", {7.1, 0, 0}, false},
    {"Multiples", Kind::Multiples, 0, false, "2", "20"},
    {"MultiplesLarge", Kind::Multiples, 0, false, "0", "999"},
    {"Lcm", Kind::Multiples, 1, false, "2", "20"},
    {"LcmLarge", Kind::Multiples, 1, false, "0", "999"},
    {"LcmWidest", Kind::Multiples, 1, false, "100", "999", {10.5, 12, 13.5}},
    {"Primes", Kind::Primes, 0, false, "10", "100"},
    {"PrimesLarge", Kind::Primes, 0, false, "0", "999999"},
    {"PrimesSmall", Kind::Primes, 0, false, "0", "40"},
};

const char* classOf(Kind kind)
{
    return kind == Kind::Factors ? "frmFactors" : kind == Kind::Multiples ? "frmMultiples" : "frmPrimeNumbers";
}
int maxRows(Kind kind) { return kind == Kind::Multiples ? 20 : 30; }

// The canvas size of the print size "8", the smallest a fitted text takes before it is
// set smaller in proportion.
constexpr double kSmallestPrintSize = 3.75;

// ---- The test's own arithmetic ----------------------------------------------------------

// Primality of every number up to the largest a range or an edit allows.
const std::vector<bool>& Sieve()
{
    static const std::vector<bool> prime = [] {
        std::vector<bool> p(1000000, true);
        p[0] = p[1] = false;
        for (std::size_t k = 2; k * k < p.size(); ++k)
            if (p[k])
                for (std::size_t m = k * k; m < p.size(); m += k)
                    p[m] = false;
        return p;
    }();
    return prime;
}

QString joined(const std::vector<long long>& values, const QString& separator)
{
    QStringList parts;
    for (long long v : values)
        parts << QString::number(v);
    return parts.join(separator);
}

QString factorsOf(long long x, bool withEnds)
{
    std::vector<long long> d;
    for (long long k = 1; k <= x; ++k)
        if (x % k == 0 && (withEnds || (k != 1 && k != x)))
            d.push_back(k);
    return joined(d, QStringLiteral(", "));
}

QString multiplesOf(long long x)
{
    std::vector<long long> m;
    for (long long k = 1; k <= 10; ++k)
        m.push_back(x * k);
    return joined(m, QStringLiteral(", "));
}

long long gcdOf(long long a, long long b) { return b == 0 ? a : gcdOf(b, a % b); }
long long lcmOf(long long a, long long b) { return a == 0 || b == 0 ? 0 : a / gcdOf(a, b) * b; }

// The primes of x in ascending order with the times sign; a prime or 1 alone; 0 nothing.
QString primesOf(long long x, const QString& sign = QStringLiteral("\u00D7"))
{
    if (x < 2)
        return x == 1 ? QStringLiteral("1") : QString();
    std::vector<long long> p;
    long long rest = x;
    for (long long d = 2; rest > 1; ++d)
        while (rest % d == 0)
            p.push_back(d), rest /= d;
    return joined(p, QStringLiteral(" ") + sign + QStringLiteral(" "));
}

// A number as the page shows it, read with the locale's group separator.
long long shownNumber(const QString& text, const NumberLocale& loc)
{
    bool ok = false;
    const long long v = QString(text).remove(loc.groupSeparator).toLongLong(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// ---- The page ---------------------------------------------------------------------------

bool pairsOf(const TableSet& set) { return set.kind != Kind::Primes && set.activity == 1; }

void chooseOptions(TableWindow& w, const TableSet& set)
{
    const LoadingGuard loading;
    if (set.kind != Kind::Primes)
        w.get<OptionButton>("optActivity", set.activity)->setValue(true);
    if (set.kind == Kind::Factors)
        w.check("chkInclude1AndNumber")->setValue(set.withEnds ? vbChecked : vbUnchecked);
}

struct Rect {
    double left, top, width, height;
};

// The table the page should show, by the test's own geometry: column c of row r, the row
// between the page's rules r and r + 1 (checked apart).
Rect cellOf(TableWindow& w, const TableSet& set, int r, int c)
{
    const auto& page = w->WS().Page();
    const double width = page.sngWrkSpcWidth - 9;
    std::vector<double> widths;
    if (set.kind == Kind::Primes)
        widths = {24, width - 24 - 36, 36};
    else if (pairsOf(set))
        widths = {24, width - 48, 24};
    else
        widths = {24, width - 24};
    double left = page.sngWrkSpcLeft + 9;
    for (int k = 1; k < c; ++k)
        left += widths[std::size_t(k - 1)];
    const double top = w.line("linHorizontal", r)->y1(), bottom = w.line("linHorizontal", r + 1)->y1();
    return {left, top, widths[std::size_t(c - 1)], bottom - top};
}

// The label's printed text (when it has any) stands wholly inside the rectangle, clear of
// the rules on its edges by `clear`; every line of it no wider than the label.
void expectInside(const Label* l, const Rect& cell, double clear, const char* what, int row)
{
    if (l->caption().isEmpty())
        return;  // prints nothing
    const double eps = 1e-3;
    const QRectF ink = l->ink();
    const std::string text = l->caption().toStdString();
    EXPECT_GE(ink.left(), cell.left + clear - eps) << what << " row " << row << " " << text;
    EXPECT_LE(ink.right(), cell.left + cell.width - clear + eps) << what << " row " << row << " " << text;
    EXPECT_GE(ink.top(), cell.top + clear - eps) << what << " row " << row << " " << text;
    EXPECT_LE(ink.bottom(), cell.top + cell.height - clear + eps) << what << " row " << row << " " << text;
    for (const TextLine& line : l->lines())
        EXPECT_LE(line.width, l->width() + eps) << what << " row " << row;
}

// The labels of each cell of row i (question i), as the set lays them out.
std::vector<std::pair<std::vector<const char*>, int>> cellLabels(const TableSet& set)
{
    if (set.kind == Kind::Primes)
        return {{{"lblFirstNum"}, 1}, {{"lblAnswer"}, 2}, {{"lblAnswer2"}, 3}};
    if (pairsOf(set))
        return {{{"lblFirstNum", "lblSecondNum"}, 1}, {{"lblAnswer", "lblAnswer2"}, 2}, {{"lblAnswer3"}, 3}};
    return {{{"lblFirstNum"}, 1}, {{"lblAnswer"}, 2}};
}

QStringList answersOf(const TableSet& set)
{
    if (set.kind == Kind::Primes)
        return {"lblAnswer", "lblAnswer2"};
    if (pairsOf(set))
        return {"lblAnswer", "lblAnswer2", "lblAnswer3"};
    return {"lblAnswer"};
}

// The printed lines of a row's lists.
int listLines(TableWindow& w, const TableSet& set, int i)
{
    int lines = 0;
    for (const auto& [names, column] : cellLabels(set))
        if (column == 2)
            for (const char* name : names)
                if (!w.label(name, i)->caption().isEmpty())
                    lines += int(w.label(name, i)->lines().size());
    return lines;
}

// The table's n + 1 rows over the question area: the header row, then one row a question,
// evenly or (where the set allows) a row of longer lists taller than the rows of the
// fewest lines, which all stand at one height; every row holds its circled number.
void checkRows(TableWindow& w, const TableSet& set, int n)
{
    const auto& page = w->WS().Page();
    std::vector<double> ys;
    for (int k = 1; k <= 32; ++k) {
        const Line* rule = w.line("linHorizontal", k);
        if (!rule)
            continue;
        ASSERT_EQ(rule->visible(), k <= n + 2) << k;
        if (k <= n + 2)
            ys.push_back(rule->y1());
    }
    ASSERT_EQ(ys.size(), std::size_t(n + 2));
    EXPECT_NEAR(ys.front(), page.sngWrkSpcTop, 1e-3);
    EXPECT_NEAR(ys.back(), page.sngWrkSpcTop + page.sngWrkSpcHeight, 1e-3);
    if (set.evenRows) {
        for (int k = 1; k <= n + 2; ++k)
            EXPECT_NEAR(ys[std::size_t(k - 1)], page.sngWrkSpcTop + (k - 1) * page.sngWrkSpcHeight / (n + 1), 1e-3) << k;
        return;
    }
    double shortest = 1e9;
    int fewest = 1 << 20;
    for (int i = 1; i <= n; ++i) {
        const double h = ys[std::size_t(i + 1)] - ys[std::size_t(i)];
        EXPECT_GE(h, 2 * (3 + 0.75) - 1e-3) << "row " << i << " too low for its circle";
        shortest = std::min(shortest, h);
        fewest = std::min(fewest, listLines(w, set, i));
    }
    for (int i = 1; i <= n; ++i)
        if (ys[std::size_t(i + 1)] - ys[std::size_t(i)] > shortest + 1e-3) {
            EXPECT_GT(listLines(w, set, i), fewest) << "row " << i << " is taller without more lines";
        }
}

// Checks a generated page of n rows against the test's arithmetic and geometry; `least`
// takes the smallest size a list stands in, and a list short enough for one line at the
// smallest print size stands at `readable` at least.
void checkPage(TableWindow& w, const TableSet& set, int n, const NumberLocale& loc, double& least, double readable)
{
    ASSERT_EQ(w->WS().Page().intQuestions, n);
    checkRows(w, set, n);
    if (::testing::Test::HasFatalFailure())
        return;
    // A text's ink keeps a point (half a unit) on paper from a rule's printed ink (its
    // PrintWidth in dots at 300 an inch, on paper twice the canvas's size) and clear of its
    // pen on the canvas (0.75 a unit of width).
    const Line* rule = w.line("linHorizontal", 1);
    const double clear =
        std::max(rule->tagValue(u"PrintWidth").toDouble() * 72 / 300 / 4 + 0.5, 0.75 * rule->borderWidth() / 2);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    const bool pairs = pairsOf(set);
    std::vector<long long> drawn;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const QString firstText = w.label("lblFirstNum", i)->caption();
        const long long x = shownNumber(firstText, loc);
        EXPECT_TRUE(x >= low && x <= high) << x;
        EXPECT_EQ(firstText, GroupedDigits(static_cast<unsigned long long>(x), loc));
        drawn.push_back(x);
        const QString a1 = w.label("lblAnswer", i)->caption();
        const QString a2 = w.label("lblAnswer2", i)->caption();
        switch (set.kind) {
        case Kind::Factors:
            EXPECT_EQ(a1, factorsOf(x, set.withEnds)) << x;
            break;
        case Kind::Multiples:
            EXPECT_EQ(a1, multiplesOf(x)) << x;
            break;
        case Kind::Primes:
            EXPECT_EQ(a1, primesOf(x)) << x;
            EXPECT_EQ(a2, Sieve()[std::size_t(x)] ? "True" : "False") << x;
            break;
        }
        if (pairs) {
            const QString secondText = w.label("lblSecondNum", i)->caption();
            const long long y = shownNumber(secondText, loc);
            EXPECT_TRUE(y >= low && y <= high) << y;
            EXPECT_EQ(secondText, GroupedDigits(static_cast<unsigned long long>(y), loc));
            drawn.push_back(y);
            const QString a3 = w.label("lblAnswer3", i)->caption();
            if (set.kind == Kind::Factors) {
                EXPECT_EQ(a2, factorsOf(y, set.withEnds)) << y;
                EXPECT_EQ(a3, QString::number(gcdOf(x, y))) << x << " " << y;
            } else {
                EXPECT_EQ(a2, multiplesOf(y)) << y;
                EXPECT_EQ(a3, QString::number(lcmOf(x, y))) << x << " " << y;
            }
        }
        // Every text of the row inside its own cell, two texts of one cell one above the
        // other with their ink apart; the number's circle in the strip left of the table
        // beside its row.
        for (const auto& [names, column] : cellLabels(set)) {
            for (const char* name : names)
                expectInside(w.label(name, i), cellOf(w, set, i + 1, column), clear, name, i);
            if (names.size() == 2 && !w.label(names[0], i)->caption().isEmpty() &&
                !w.label(names[1], i)->caption().isEmpty()) {
                EXPECT_LT(w.label(names[0], i)->ink().bottom(), w.label(names[1], i)->ink().top()) << names[0] << " row " << i;
            }
            if (column != 2)
                continue;
            // Lists short enough for one line each at the smallest print size stand at
            // that size at least (a little less on a page of the longest lists, which
            // share the table with them): a smaller one would be hard to read.
            const Rect cell = cellOf(w, set, i + 1, column);
            bool oneLine = true;
            for (const char* name : names) {
                const Label* l = w.label(name, i);
                PageFont font = l->font();
                font.size = kSmallestPrintSize;
                oneLine = oneLine && textWidth(l->caption(), font) <= cell.width - 3 - 1.5;
                least = std::min(least, l->fontSize());
            }
            if (oneLine) {
                for (const char* name : names)
                    EXPECT_GE(w.label(name, i)->fontSize(), readable) << name << " row " << i;
            }
        }
        const Label* number = w.label("lblNumber", i);
        EXPECT_TRUE(number->visible());
        EXPECT_EQ(number->caption(), QString::number(i));
        const Rect row = cellOf(w, set, i + 1, 1);
        const double cx = number->left() + number->width() / 2, cy = number->top() + number->height() / 2;
        EXPECT_GE(cx - 3, w->WS().Page().sngWrkSpcLeft - 1e-3);
        EXPECT_LE(cx + 3, row.left);
        EXPECT_GE(cy - 3, row.top - 1e-3);
        EXPECT_LE(cy + 3, row.top + row.height + 1e-3);
    }
    // The numbers and the single answers of the third column stand in one size per column,
    // however long a row's own texts, and never below the smallest print size: however
    // small the longest lists must stand, the numbers a pupil works from stay readable.
    for (const auto& [names, column] : cellLabels(set)) {
        if (column == 2)
            continue;
        std::set<double> sizes;
        for (int i = 1; i <= n; ++i)
            for (const char* name : names)
                sizes.insert(w.label(name, i)->fontSize());
        EXPECT_EQ(sizes.size(), 1u) << "column " << column;
        EXPECT_GE(*sizes.begin(), kSmallestPrintSize - 1e-9) << "column " << column;
    }
    // No number twice on a sheet while the range has plenty to spare.
    if (high - low + 1 >= 4 * static_cast<long long>(drawn.size())) {
        EXPECT_EQ(std::set<long long>(drawn.begin(), drawn.end()).size(), drawn.size());
    }

    // The table's columns' rules.
    const int columns = set.kind == Kind::Primes || pairs ? 3 : 2;
    for (int k = 1; k <= 4; ++k) {
        const Line* rule = w.line("linVertical", k);
        ASSERT_EQ(rule->visible(), k <= columns + 1) << k;
        if (k <= columns + 1) {
            EXPECT_NEAR(rule->x1(), k == 1 ? cellOf(w, set, 1, 1).left
                                           : cellOf(w, set, 1, k - 1).left + cellOf(w, set, 1, k - 1).width,
                        1e-3);
        }
    }
    for (int c = 1; c <= 4; ++c) {
        const Label* head = w.label("lblHeader", c);
        ASSERT_EQ(head->visible(), c <= columns) << c;
        if (c <= columns)
            expectInside(head, cellOf(w, set, 1, c), clear, "lblHeader", 0);
    }

    // Only the current activity's answers show on the key, and none on the sheet.
    const QStringList all = set.kind == Kind::Primes ? QStringList{"lblAnswer", "lblAnswer2"}
                                                     : QStringList{"lblAnswer", "lblAnswer2", "lblAnswer3"};
    auto shownAnswers = [&] {
        QStringList shown;
        for (const QString& name : all)
            for (int i = 1; w.label(name, i); ++i)
                if (w.label(name, i)->visible())
                    shown << QStringLiteral("%1(%2)").arg(name).arg(i);
        return shown;
    };
    EXPECT_EQ(shownAnswers(), QStringList());
    w->Answers();
    QStringList expected;
    for (const QString& name : all)
        for (int i = 1; i <= n; ++i)
            if (answersOf(set).contains(name))
                expected << QStringLiteral("%1(%2)").arg(name).arg(i);
    EXPECT_EQ(shownAnswers(), expected);
    w->ClearAnswers();
    EXPECT_EQ(shownAnswers(), QStringList());
}

class AnswerTableSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(AnswerTableSweep, EveryAnswerIsExactAndInItsCell)
{
    const auto [index, paper, comma] = GetParam();
    const TableSet& set = kSets[index];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(5120 + 10 * index + paper + (comma ? 5 : 0));
    TableWindow w(classOf(set.kind), paper);
    chooseOptions(w, set);
    SetRange(w, set.low, set.high);
    const int most = maxRows(set.kind);
    const int pages = Sweep(1000) / 6 + 1;
    // The printed size of a list (twice its canvas size) stays readable.
    const double leastPrinted = set.leastPrinted[paper == Letter ? 0 : paper == A4 ? 1 : 2];
    const double readable = leastPrinted > 0 ? std::min(kSmallestPrintSize, leastPrinted / 2) : kSmallestPrintSize;
    double least = 1e9;
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        const int n = p % 3 == 0 ? most : 1 + p % most;
        w.box("txtQuestions")->setText(QString::number(n));
        w->Generate();
        checkPage(w, set, n, loc, least, readable);
        EXPECT_GE(2 * least, leastPrinted) << n << " rows";
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSet, AnswerTableSweep, SweepCases(int(std::size(kSets))),
                         [](const auto& info) { return SweepCaseName(kSets, info); });

// ---- Cases --------------------------------------------------------------------------------

// The lists and common values at their edges, through the windows' own routines.
TEST(AnswerTables, ListsAtTheirEdges)
{
    struct FactorCase {
        long long x;
        bool withEnds;
        const char* list;
    } factors[] = {
        {12, true, "1, 2, 3, 4, 6, 12"}, {12, false, "2, 3, 4, 6"}, {13, false, ""}, {13, true, "1, 13"},
        {1, true, "1"},  {1, false, ""},  {0, true, ""},  {49, false, "7"}, {9999, false, "3, 9, 11, 33, 99, 101, 303, 909, 1111, 3333"},
    };
    for (const FactorCase& c : factors)
        EXPECT_EQ(frmFactors::FactorList(c.x, c.withEnds), c.list) << c.x;
    EXPECT_EQ(frmMultiples::MultiplesList(3), "3, 6, 9, 12, 15, 18, 21, 24, 27, 30");
    EXPECT_EQ(frmMultiples::MultiplesList(0), "0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    struct PrimeCase {
        long long x;
        const char* text;
    } primes[] = {{97, "97"}, {91, "7 \u00D7 13"}, {2, "2"}, {1, "1"}, {0, ""}, {12, "2 \u00D7 2 \u00D7 3"},
                  {999999, "3 \u00D7 3 \u00D7 3 \u00D7 7 \u00D7 11 \u00D7 13 \u00D7 37"}, {999983, "999983"}};
    for (const PrimeCase& c : primes)
        EXPECT_EQ(frmPrimeNumbers::FactorisationText(c.x), QString::fromUtf8(c.text)) << c.x;
    // With the plain-character preference the times sign is the letter x.
    App().TimesSign = QStringLiteral("x");
    EXPECT_EQ(frmPrimeNumbers::FactorisationText(12), "2 x 2 x 3");
    App().TimesSign = QStringLiteral("\u00D7");
}

// Two numbers stacked in a row of the fullest table: the widest numbers on the shortest
// rows (Letter) stay at the least print size, their commas half a point clear of the figures
// below; small numbers on a long page keep a point of paper from the rules as printed.
TEST(AnswerTables, StackedNumbersStayReadableAndClearOfTheRules)
{
    const struct {
        TableSet set;
        int paper;
    } cases[] = {
        {{"GcfWidestNumbers", Kind::Factors, 1, false, "9999", "9999"}, Letter},
        {{"GcfSmallNumbers", Kind::Factors, 1, true, "90", "1"}, Legal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set.name);
        TableWindow w(classOf(c.set.kind), c.paper);
        chooseOptions(w, c.set);
        SetRange(w, c.set.low, c.set.high);
        w.box("txtQuestions")->setText(QStringLiteral("30"));
        w->Generate();
        const PrintedSheet sheet = printedSheet(c.paper);
        w->ClearAnswers();
        EXPECT_EQ(page_check::pageFaults(*w, sheet).join(u'\n'), QString()) << "worksheet";
        w->Answers();
        EXPECT_EQ(page_check::pageFaults(*w, sheet).join(u'\n'), QString()) << "answer key";
    }
}

// Each window's panel: activities, boxes with their designed texts, tips and lengths.
TEST(AnswerTables, Panels)
{
    struct Panel {
        const char* cls;
        const char *low, *high;
        int rangeLength, most;
        const char *activity0, *activity1, *tip0, *tip1;
    } panels[] = {
        {"frmFactors", "10", "100", 4, 30, "Factors", "Greatest Common Factor", "Find the Factors",
         "Find the Greatest Common Factor"},
        {"frmMultiples", "2", "20", 3, 20, "Multiples", "Lowest Common Multiple", "Find multiples.",
         "Find lowest common multiple."},
        {"frmPrimeNumbers", "10", "100", 6, 30, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.cls);
        TableWindow w(p.cls);
        EXPECT_EQ(w.box("txtQuestions")->text(), "10");
        EXPECT_EQ(w.box("txtQuestions")->maxLength(), 3);
        EXPECT_EQ(w->WS().Page().intQuestions, 10);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(w.box("txtRange", k)->text(), k ? p.high : p.low);
            EXPECT_EQ(w.box("txtRange", k)->maxLength(), p.rangeLength);
            EXPECT_EQ(w.box("txtRange", k)->toolTipText(), k ? "High number range." : "Low number range.");
        }
        if (p.activity0) {
            EXPECT_EQ(w.get<Frame>("fraActivities")->caption(), "Activities");
            EXPECT_EQ(w.get<OptionButton>("optActivity", 0)->caption(), p.activity0);
            EXPECT_EQ(w.get<OptionButton>("optActivity", 1)->caption(), p.activity1);
            EXPECT_EQ(w.get<OptionButton>("optActivity", 0)->toolTipText(), p.tip0);
            EXPECT_EQ(w.get<OptionButton>("optActivity", 1)->toolTipText(), p.tip1);
            EXPECT_TRUE(w.get<OptionButton>("optActivity", 0)->value());
        } else {
            EXPECT_EQ(w->host().find("optActivity", 0), nullptr);
        }
        EXPECT_EQ(w->host().find("chkQuestionsPerRow", 0), nullptr);
        EXPECT_EQ(w->host().find("optNumbering", 0), nullptr);
        EXPECT_EQ(w->host().find("chkAnswerLine", 0), nullptr);
        w.box("txtQuestions")->setText("99");
        EXPECT_EQ(w.box("txtQuestions")->text(), QString::number(p.most));
        // The default page: ten distinct numbers in the range.
        std::set<QString> numbers;
        for (int i = 1; i <= 10; ++i)
            numbers.insert(w.label("lblFirstNum", i)->caption());
        EXPECT_EQ(numbers.size(), 10u);
    }
    TableWindow factors("frmFactors");
    const CheckBox* include = factors.check("chkInclude1AndNumber");
    EXPECT_EQ(include->caption(), "Include 1 and Original Number");
    EXPECT_EQ(include->toolTipText(), "Include 1 and original number as factors.");
    EXPECT_EQ(include->value(), vbChecked);
    // The count box of Multiples takes any key; the others digits only.
    for (const char* cls : {"frmFactors", "frmMultiples", "frmPrimeNumbers"}) {
        TableWindow w(cls);
        int key = 'a';
        if (w.box("txtQuestions")->onKeyPress)
            w.box("txtQuestions")->onKeyPress(*w.box("txtQuestions"), key);
        EXPECT_EQ(key != 0, std::string(cls) == "frmMultiples") << cls;
        key = 'a';
        w.box("txtRange", 0)->onKeyPress(*w.box("txtRange", 0), key);
        EXPECT_EQ(key, 0) << cls;
    }
}

// A number edited in place recomputes its own row only; an empty entry changes nothing.
TEST(AnswerTables, EditedNumberRecomputesItsRowOnly)
{
    QStringList messages;
    auto previous = setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        return int(vbOK);
    });
    struct Edit {
        const char* cls;
        int activity;
        const char* label;
        const char* typed;
        const char* shown;
        const char* answer;   // the edited number's list
        const char* common;   // the row's third column
    } edits[] = {
        {"frmFactors", 0, "lblFirstNum", "1234", "1,234", "1, 2, 617, 1234", nullptr},
        {"frmFactors", 1, "lblSecondNum", "0", "0", "", nullptr},
        {"frmFactors", 1, "lblFirstNum", "0", "0", "", nullptr},
        {"frmMultiples", 0, "lblFirstNum", "1234", "1234", "1234, 2468, 3702, 4936, 6170, 7404, 8638, 9872, 11106, 12340", nullptr},
        {"frmMultiples", 1, "lblSecondNum", "0", "0", "0, 0, 0, 0, 0, 0, 0, 0, 0, 0", "0"},
        {"frmPrimeNumbers", -1, "lblFirstNum", "999999", "999,999",
         "3 \u00D7 3 \u00D7 3 \u00D7 7 \u00D7 11 \u00D7 13 \u00D7 37", "False"},
        {"frmPrimeNumbers", -1, "lblFirstNum", "0", "0", "", "False"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(e.cls) + " " + e.label + " " + e.typed);
        TableWindow w(e.cls);
        if (e.activity >= 0)
            w.get<OptionButton>("optActivity", e.activity)->setValue(true);
        w.box("txtQuestions")->setText("10");
        w->Generate();
        w->Answers();
        const bool second = QString::fromLatin1(e.label) == "lblSecondNum";
        auto rowTexts = [&](int i) {
            QStringList t;
            for (const char* name : {"lblFirstNum", "lblSecondNum", "lblAnswer", "lblAnswer2", "lblAnswer3"})
                if (const Label* l = w.label(name, i))
                    t << l->caption() << QString::number(l->visible());
            return t;
        };
        std::vector<QStringList> before;
        for (int i = 1; i <= 10; ++i)
            before.push_back(rowTexts(i));
        Label* edited = w.label(e.label, 3);
        w->canvas()->onLabelClicked(edited);
        ASSERT_TRUE(w->picChange()->visible());
        EXPECT_EQ(w->txtChange()->maxLength(), std::string(e.cls) == "frmPrimeNumbers" ? 6 : 4);
        w->txtChange()->setText(e.typed);
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
        EXPECT_EQ(edited->caption(), e.shown);
        EXPECT_EQ(w.label(second ? "lblAnswer2" : "lblAnswer", 3)->caption(), QString::fromUtf8(e.answer));
        EXPECT_TRUE(w.label("lblAnswer", 3)->visible()) << "shown answers stay shown";
        if (e.common) {
            EXPECT_EQ(w.label(std::string(e.cls) == "frmPrimeNumbers" ? "lblAnswer2" : "lblAnswer3", 3)->caption(),
                      e.common);
        }
        if (std::string(e.cls) == "frmFactors" && e.activity == 1) {
            // A zero on either side: the greatest common factor is the other number.
            const QString other = w.label(second ? "lblFirstNum" : "lblSecondNum", 3)->caption();
            EXPECT_EQ(w.label("lblAnswer3", 3)->caption(), QString(other).remove(','));
        }
        for (int i = 1; i <= 10; ++i)
            if (i != 3) {
                EXPECT_EQ(rowTexts(i), before[std::size_t(i - 1)]) << "row " << i;
            }
        // An empty entry only closes the editor.
        const QStringList edited3 = rowTexts(3);
        w->canvas()->onLabelClicked(edited);
        w->txtChange()->setText("  ");
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
        EXPECT_EQ(rowTexts(3), edited3);
    }
    EXPECT_EQ(messages, QStringList()) << "no message for a zero";
    setMsgBoxSink(previous);
}

// Switching the activity regenerates at once with the other table; no answer of the other
// activity stays on the page or the key.
TEST(AnswerTables, ActivitySwitchLeavesNoStaleAnswers)
{
    for (const char* cls : {"frmFactors", "frmMultiples"}) {
        SCOPED_TRACE(cls);
        TableWindow w(cls);
        w.box("txtQuestions")->setText("20");
        w.get<OptionButton>("optActivity", 1)->click();
        EXPECT_TRUE(w.label("lblSecondNum", 1)->visible());
        EXPECT_TRUE(w.line("linVertical", 4)->visible());
        EXPECT_TRUE(w.label("lblHeader", 3)->visible());
        EXPECT_EQ(w.label("lblHeader", 3)->caption(), std::string(cls) == "frmFactors" ? "GCF" : "LCM");
        w->Answers();
        EXPECT_TRUE(w.label("lblAnswer3", 20)->visible());
        const QString before = w.label("lblFirstNum", 1)->caption();
        w.get<OptionButton>("optActivity", 0)->click();
        EXPECT_NE(w.label("lblFirstNum", 1)->caption() + w.label("lblFirstNum", 2)->caption(),
                  before + w.label("lblSecondNum", 1)->caption())
            << "a new page";
        EXPECT_FALSE(w.line("linVertical", 4)->visible());
        EXPECT_FALSE(w.label("lblHeader", 3)->visible());
        w->Answers();
        for (int i = 1; i <= 22; ++i) {
            EXPECT_FALSE(w.label("lblSecondNum", i)->visible()) << i;
            EXPECT_FALSE(w.label("lblAnswer2", i)->visible()) << i;
            EXPECT_FALSE(w.label("lblAnswer3", i)->visible()) << i;
            EXPECT_TRUE(w.label("lblAnswer2", i)->caption().isEmpty()) << i;
            EXPECT_EQ(w.label("lblAnswer", i)->visible(), i <= 20) << i;
        }
    }
}

// The table follows the page on every path: a reload and a layout keep the generated count
// and numbers; on Prime Factors a header or footer change brings new numbers.
TEST(AnswerTables, PathsRedrawTheTable)
{
    TableWindow factors("frmFactors");
    factors.box("txtQuestions")->setText("12");
    factors->Generate();
    const QString first = factors.label("lblFirstNum", 1)->caption();
    factors.box("txtQuestions")->setText("25");
    factors->WS().Page().sngWrkSpcHeight -= 40;
    factors->AdjustLayout();
    EXPECT_EQ(factors.label("lblFirstNum", 1)->caption(), first);
    EXPECT_TRUE(factors.line("linHorizontal", 14)->visible());
    EXPECT_FALSE(factors.line("linHorizontal", 15)->visible());
    const auto& page = factors->WS().Page();
    EXPECT_NEAR(factors.line("linHorizontal", 14)->y1(), page.sngWrkSpcTop + page.sngWrkSpcHeight, 1e-3);
    factors->ReloadWorksheet();
    EXPECT_EQ(factors.label("lblFirstNum", 1)->caption(), first);
    EXPECT_NEAR(factors.line("linHorizontal", 14)->y1(),
                factors->WS().Page().sngWrkSpcTop + factors->WS().Page().sngWrkSpcHeight, 1e-3);

    TableWindow primes("frmPrimeNumbers");
    SetRange(primes, "1000", "999999");
    primes->Generate();
    QStringList before;
    for (int i = 1; i <= 10; ++i)
        before << primes.label("lblFirstNum", i)->caption();
    primes->AdjustLayout();
    QStringList after;
    for (int i = 1; i <= 10; ++i)
        after << primes.label("lblFirstNum", i)->caption();
    EXPECT_NE(after, before);
}

// A page read from its file keeps its activity, numbers, answers and table, rows of the
// longest lists (taller than the others) too.
TEST(AnswerTables, SaveAndOpenKeepsThePage)
{
    for (const char* cls : {"frmFactors", "frmMultiples", "frmPrimeNumbers"}) {
        SCOPED_TRACE(cls);
        TableWindow w(cls);
        if (w->host().find("optActivity", 1))
            w.get<OptionButton>("optActivity", 1)->click();
        if (std::string(cls) == "frmFactors")
            SetRange(w, "1000", "9999");
        w.box("txtQuestions")->setText("30");
        w->Generate();
        const auto opened = w.saveAndOpen();
        const int n = w->WS().Page().intQuestions;
        EXPECT_EQ(opened->WS().Page().intQuestions, n);
        EXPECT_EQ(opened->Columns(), w->Columns());
        for (int i = 1; i <= n; ++i)
            for (const char* name : {"lblFirstNum", "lblSecondNum", "lblAnswer", "lblAnswer2", "lblAnswer3"})
                if (const Label* l = w.label(name, i)) {
                    const Label* o = opened->host().get<Label>(name, i);
                    EXPECT_EQ(o->caption(), l->caption()) << name << i;
                    EXPECT_EQ(o->visible(), l->visible()) << name << i;
                    EXPECT_NEAR(o->top(), l->top(), 1e-3) << name << i;
                }
        EXPECT_TRUE(opened->host().get<Line>("linHorizontal", n + 2)->visible());
        std::set<double> heights;
        for (int k = 1; k <= n + 2; ++k) {
            EXPECT_NEAR(opened->host().get<Line>("linHorizontal", k)->y1(), w.line("linHorizontal", k)->y1(), 1e-3) << k;
            if (k > 2)
                heights.insert(std::round(100 * (w.line("linHorizontal", k)->y1() - w.line("linHorizontal", k - 1)->y1())));
        }
        if (std::string(cls) == "frmFactors") {
            EXPECT_GT(heights.size(), 1u) << "rows of the longest lists stand taller";
        }
    }
}

// The three pages as a teacher sees them, answers shown (make pictures).
TEST(AnswerTables, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    struct Page {
        const char* cls;
        int activity;
        const char *low, *high, *count, *file;
    } pages[] = {
        {"frmFactors", 0, "10", "100", "10", "factors"},
        {"frmFactors", 1, "1000", "9999", "30", "factors_gcf_30"},
        {"frmMultiples", 1, "2", "20", "20", "multiples_lcm_20"},
        {"frmMultiples", 0, "100", "999", "10", "multiples"},
        {"frmPrimeNumbers", -1, "0", "999999", "30", "primes_30"},
    };
    for (const Page& p : pages) {
        TableWindow w(p.cls);
        if (p.activity >= 0)
            w.get<OptionButton>("optActivity", p.activity)->setValue(true);
        SetRange(w, p.low, p.high);
        w.box("txtQuestions")->setText(p.count);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(p.file));
    }
}

}  // namespace

}  // namespace test_answer_tables
