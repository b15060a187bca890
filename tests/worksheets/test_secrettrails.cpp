// Secret Trails: the path tables, the cell numbers and their decimal places, the sums in the
// end boxes (checked over many seeded pages against a sum worked out here from the page),
// the option handlers, the grid layout, and the paths staying on their cells through page
// set-up, font and file changes.
#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <map>
#include <set>

#include "support/sweep.h"
#include "app/Appliers.h"
#include "app/PageSetup.h"
#include "lib/ProcessScratch.h"
#include "lib/runtime/NumberLocale.h"
#include "puzzle_fixture.h"
#include "support/sweep.h"
#include "worksheets/puzzles/PuzzleForm.h"
#include "worksheets/puzzles/TrailPaths.h"
#include "worksheets/puzzles/frmSecretTrail.h"

namespace test_secrettrails {

using namespace tv;
using namespace tv::test;

namespace {

using TrailWindow = PuzzleWindow<frmSecretTrail>;
constexpr const char* kClass = "frmSecretTrail";

// Seeded pages per option set.
const int kPages = 1000;

QString cells(int t)
{
    static const char* names[] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};
    return QString::fromLatin1(names[t - 1]);
}
QString segs(int t) { return QStringLiteral("BuildLine%1").arg(t); }

// Start cells by grid size and trail, as the markers point at them.
int startCell(int n, int t)
{
    static const int three[] = {4, 1, 7, 4};
    static const int four[] = {9, 1, 5, 13};
    return n == 3 ? three[t - 1] : four[t - 1];
}

bool sideBySide(int n, int a, int b)
{
    const int ra = (a - 1) / n, ca = (a - 1) % n, rb = (b - 1) / n, cb = (b - 1) % n;
    return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

QPointF centre(const Element* e) { return {e->left() + e->width() / 2, e->top() + e->height() / 2}; }

// A number as the page shows it, read with the given decimal separator.
double valueOf(QString text, QChar separator)
{
    EXPECT_FALSE(text.contains(separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.')))
        << text.toStdString();
    bool ok = false;
    const double v = text.replace(separator, QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// A sum of numbers with at most two decimal places as the end box must show it: no
// trailing zeros, no separator for a whole value.
QString sumText(double sum, QChar separator)
{
    QString s = QString::number(std::round(sum * 100) / 100, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), separator);
}

// The path drawn for trail t, read from its segments marked "2": the cell (or n x n + 1 for
// the end box) on whose label centre each segment starts and ends. Fails when the marked
// segments do not form one chain from label centre to label centre ending in the end box.
::testing::AssertionResult readPath(const TrailWindow& w, int t, int n, std::vector<int>& path)
{
    path.clear();
    std::vector<QPointF> centres(static_cast<std::size_t>(n * n + 2));
    for (int c = 1; c <= n * n; ++c) {
        const Label* l = w.label(cells(t), c);
        if (!l->visible())
            return ::testing::AssertionFailure() << "cell " << c << " hidden";
        centres[static_cast<std::size_t>(c)] = centre(l);
    }
    centres[static_cast<std::size_t>(n * n + 1)] = centre(w.label(QStringLiteral("lblSixthNum"), t));
    auto at = [&](double x, double y) {
        for (int c = 1; c <= n * n + 1; ++c)
            if (std::abs(centres[static_cast<std::size_t>(c)].x() - x) < 1e-6 &&
                std::abs(centres[static_cast<std::size_t>(c)].y() - y) < 1e-6)
                return c;
        return 0;
    };
    int marked = 0;
    for (int j = 1; j <= 16; ++j) {
        const QString mark = w.line(segs(t), j)->tag().section(QLatin1Char('|'), 0, 0);
        if (mark == QLatin1String("2")) {
            if (j != marked + 1)
                return ::testing::AssertionFailure() << "segment " << j << " marked after a gap";
            ++marked;
        } else if (mark != QLatin1String("1")) {
            return ::testing::AssertionFailure() << "segment " << j << " tagged " << mark.toStdString();
        }
    }
    for (int j = 1; j <= marked; ++j) {
        const Line* s = w.line(segs(t), j);
        const int from = at(s->x1(), s->y1()), to = at(s->x2(), s->y2());
        if (from == 0 || to == 0)
            return ::testing::AssertionFailure() << "segment " << j << " of trail " << t << " ends off a label centre ("
                                                 << s->x1() << "," << s->y1() << " to " << s->x2() << "," << s->y2()
                                                 << ")";
        if (path.empty())
            path.push_back(from);
        else if (path.back() != from)
            return ::testing::AssertionFailure() << "segment " << j << " does not start where " << j - 1 << " ended";
        if (j < marked)
            path.push_back(to);
        else if (to != n * n + 1)
            return ::testing::AssertionFailure() << "the last segment does not end in the end box";
    }
    if (path.empty())
        return ::testing::AssertionFailure() << "trail " << t << " has no path";
    return ::testing::AssertionSuccess();
}

// The decimal places a cell text shows: 0 without a separator, else how many digits follow
// it (at least one).
int placesOf(const QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    return at < 0 ? 0 : int(text.size() - at - 1);
}

struct TrailSetting {
    bool addition;
    int low, high;
    std::set<int> places;  // allowed decimal places
};

struct OptionSet {
    const char* name;
    int size;
    TrailSetting trails[4];
    bool commaDecimals;
};

// A cell text the options allow: a whole number from the range shown with one of the
// allowed decimal places.
::testing::AssertionResult cellAllowed(const QString& text, const TrailSetting& s, QChar sep)
{
    const int shown = placesOf(text, sep);
    const double v = valueOf(text, sep);
    for (int places : s.places) {
        if ((places == 0) != (shown == 0) || shown > std::max(places, 1))
            continue;
        const double whole = v * std::pow(10.0, places);
        // A low bound above the high one draws from high + 1 to low.
        const double lo = s.low <= s.high ? s.low : s.high + 1, hi = std::max(s.low, s.high);
        if (std::abs(whole - std::round(whole)) < 1e-6 && whole >= lo - 1e-6 && whole <= hi + 1e-6)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "cell text " << text.toStdString() << " outside its options";
}

void configure(TrailWindow& w, const OptionSet& set)
{
    App().IsLoading = true;
    w.option(QStringLiteral("optSquareSize"), set.size == 3 ? 0 : 1)->setValue(true);
    for (int t = 1; t <= 4; ++t) {
        const TrailSetting& s = set.trails[t - 1];
        w.option(QStringLiteral("optOpTrail%1").arg(t), s.addition ? 0 : 1)->setValue(true);
        w.box(QStringLiteral("txtRangeTrail%1").arg(t), 0)->setText(QString::number(s.low));
        w.box(QStringLiteral("txtRangeTrail%1").arg(t), 1)->setText(QString::number(s.high));
        for (int k = 0; k < 3; ++k)
            w.check(QStringLiteral("chkDecimals%1").arg(t), k)->setValue(s.places.count(k) ? vbChecked : vbUnchecked);
    }
    App().IsLoading = false;
}

// One trail of the page against its options: path from the start cell to the last cell
// through side-sharing cells, the end box (or the start cell) holding the sum worked out
// here from the cells the path passes, the caption, and the segment marks.
::testing::AssertionResult trailHolds(const TrailWindow& w, int t, const OptionSet& set, std::vector<int>* seen = nullptr)
{
    const int n = set.size;
    const TrailSetting& s = set.trails[t - 1];
    const QChar sep = set.commaDecimals ? QLatin1Char(',') : QLatin1Char('.');
    std::vector<int> path;
    if (auto r = readPath(w, t, n, path); !r)
        return r;
    if (path.front() != startCell(n, t) || path.back() != n * n)
        return ::testing::AssertionFailure() << "trail " << t << " runs from " << path.front() << " to " << path.back();
    for (std::size_t j = 1; j < path.size(); ++j)
        if (!sideBySide(n, path[j - 1], path[j]))
            return ::testing::AssertionFailure() << "cells " << path[j - 1] << " and " << path[j] << " share no side";
    const std::size_t longest = n == 3 ? 7 : 10, shortest = n == 3 ? 3 : 6;
    if (path.size() < shortest || path.size() > longest)
        return ::testing::AssertionFailure() << "a path of " << path.size() << " cells";

    const QString startText = w.label(cells(t), path.front())->caption();
    const QString endText = w.label(QStringLiteral("lblSixthNum"), t)->caption();
    // The numbers the pupil adds (or takes away), the start number first.
    const QString firstNumber = s.addition ? startText : endText;
    double sum = valueOf(firstNumber, sep);
    for (std::size_t j = 1; j < path.size(); ++j)
        sum += valueOf(w.label(cells(t), path[j])->caption(), sep);
    const QString expected = sumText(sum, sep);
    if ((s.addition ? endText : startText) != expected)
        return ::testing::AssertionFailure() << "trail " << t << " shows " << (s.addition ? endText : startText).toStdString()
                                             << " for the sum " << expected.toStdString();
    for (int c = 1; c <= n * n; ++c) {
        const QString text = (!s.addition && c == path.front()) ? endText : w.label(cells(t), c)->caption();
        if (auto r = cellAllowed(text, s, sep); !r)
            return r;
    }
    const QString caption = QStringLiteral("%1.   ").arg(t) + (s.addition ? QStringLiteral("+") : App().MinusSign);
    if (w.label(QStringLiteral("lblNumber"), t)->caption() != caption)
        return ::testing::AssertionFailure() << "trail caption " << w.label(QStringLiteral("lblNumber"), t)->caption().toStdString();
    if (seen)
        *seen = path;
    return ::testing::AssertionSuccess();
}

class SecretTrailsPages : public ::testing::TestWithParam<OptionSet> {};

const OptionSet kOptionSets[] = {
    {"ThreeMixed", 3, {{true, 1, 10, {0}}, {false, 0, 99, {1}}, {true, 5, 5, {2}}, {false, 100, 999, {0, 1, 2}}}, false},
    {"FourMixed", 4, {{false, 1, 10, {0, 2}}, {true, 10, 50, {0, 1}}, {false, 0, 9, {1, 2}}, {true, 1, 100, {0}}}, false},
    {"ThreeComma", 3, {{false, 10, 3, {0, 1}}, {true, 0, 0, {2}}, {false, 25, 75, {1}}, {true, 1, 999, {0, 1, 2}}}, true},
    {"FourComma", 4, {{true, 0, 999, {1, 2}}, {false, 1, 10, {0, 1, 2}}, {true, 9, 1, {0}}, {false, 50, 60, {2}}}, true},
};

}  // namespace

// Over many seeded pages of each option set, every trail holds: a path of the table's form,
// its sum in the end box (or start cell), cells within the options; every case of both
// tables comes up.
TEST_P(SecretTrailsPages, EveryTrailAddsUp)
{
    const OptionSet& set = GetParam();
    ScopedNumberLocale locale(set.commaDecimals ? NumberLocale::german() : NumberLocale::english());
    TrailWindow w(kClass, 1000 + set.size);
    configure(w, set);
    std::map<std::vector<int>, int> paths[4];
    std::set<std::vector<int>> tables[4];
    for (int t = 1; t <= 4; ++t)
        for (int c = 1; c <= 8; ++c)
            tables[t - 1].insert(trails::Path(set.size, t, c));
    const auto allSeen = [&] {
        for (int t = 1; t <= 4; ++t)
            if (paths[t - 1].size() < tables[t - 1].size())
                return false;
        return true;
    };
    // A short run (under the sanitizers) goes on past its count until every case of the
    // tables has come up, never past the full count.
    for (int page = 0; page < kPages && (page < Sweep(kPages) || !allSeen()); ++page) {
        // Each page from a fresh drawn-numbers list, as after another worksheet's draw (the
        // list only grows while Secret Trails draws).
        processScratch().lstReserved.clear();
        w->Generate();
        for (int t = 1; t <= 4; ++t) {
            std::vector<int> path;
            ASSERT_TRUE(trailHolds(w, t, set, &path)) << "page " << page;
            ++paths[t - 1][path];
        }
    }
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(paths[t - 1].size(), tables[t - 1].size()) << "trail " << t;
        for (const auto& [path, count] : paths[t - 1])
            EXPECT_TRUE(tables[t - 1].count(path)) << "trail " << t;
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(',').toStdString();
}

INSTANTIATE_TEST_SUITE_P(OptionSets, SecretTrailsPages, ::testing::ValuesIn(kOptionSets),
                         [](const auto& info) { return std::string(info.param.name); });

// The two tables themselves: every path starts at its trail's start cell, ends in the
// bottom-right cell and steps only between side-sharing cells; the documented repeats.
TEST(SecretTrailsTables, PathsOfBothSizes)
{
    for (int n : {3, 4}) {
        for (int t = 1; t <= 4; ++t) {
            EXPECT_EQ(trails::StartCell(n, t), startCell(n, t));
            for (int c = 1; c <= 8; ++c) {
                const std::vector<int>& p = trails::Path(n, t, c);
                SCOPED_TRACE(testing::Message() << n << "x" << n << " trail " << t << " case " << c);
                EXPECT_EQ(p.front(), startCell(n, t));
                EXPECT_EQ(p.back(), n * n);
                for (std::size_t j = 1; j < p.size(); ++j)
                    EXPECT_TRUE(sideBySide(n, p[j - 1], p[j])) << p[j - 1] << " " << p[j];
                const bool repeats = std::set<int>(p.begin(), p.end()).size() != p.size();
                EXPECT_EQ(repeats, n == 4 && t == 1 && c == 8);
            }
        }
    }
    // Trail 1 of the 4 x 4 grid, case 8, passes cell 10 twice.
    const std::vector<int> loop{9, 10, 11, 7, 6, 10, 14, 15, 16};
    EXPECT_EQ(trails::Path(4, 1, 8), loop);
    EXPECT_EQ(trails::Path(4, 2, 2), trails::Path(4, 2, 8));
    EXPECT_EQ(trails::Path(3, 1, 6), trails::Path(3, 1, 8));
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(trails::Path(3, 4, c), trails::Path(3, 1, c));
    EXPECT_EQ(trails::Path(3, 3, 4), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(trails::CaseOf(0.0f), 1);
    EXPECT_EQ(trails::CaseOf(0.99999994f), 8);
}

// Cell texts for each decimal factor, in both separators; the factor follows the checked
// boxes, and a trail with none checked keeps to whole numbers.
TEST(SecretTrailsNumbers, CellTextsAndDecimalFactors)
{
    struct Case {
        double value, factor;
        const char* english;
        const char* comma;
    };
    for (const Case& c : {Case{7, 0.01, "0.07", "0,07"}, Case{30, 0.01, "0.3", "0,3"}, Case{125, 0.01, "1.25", "1,25"},
                          Case{10, 0.1, "1.0", "1,0"}, Case{0, 0.1, "0.0", "0,0"}, Case{7, 1, "7", "7"},
                          Case{999, 1, "999", "999"}, Case{5, 0.01, "0.05", "0,05"}, Case{100, 0.01, "1.0", "1,0"}}) {
        {
            ScopedNumberLocale us(NumberLocale::english());
            EXPECT_EQ(trails::CellText(c.value, c.factor), QString::fromLatin1(c.english));
        }
        ScopedNumberLocale de(NumberLocale::german());
        EXPECT_EQ(trails::CellText(c.value, c.factor), QString::fromLatin1(c.comma));
    }
    SeededRandom seeded(3);
    std::map<double, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[trails::DecimalFactor({true, true, false})];
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[1.0], 1500, 150);
    EXPECT_NEAR(drawn[0.1], 1500, 150);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(trails::DecimalFactor({false, false, true}), 0.01);
        EXPECT_EQ(trails::DecimalFactor({false, false, false}), 1.0);
    }
    ScopedNumberLocale de(NumberLocale::german());
    EXPECT_EQ(trails::PathSum({QStringLiteral("2,5"), QStringLiteral("1,5")}, {1, 2}), 4.0);
    EXPECT_EQ(trails::SumText(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(trails::SumText(2.5 + 1.5), QStringLiteral("4"));
}

// The worked examples: trail 1 of a 4 x 4 sheet on case 3, as addition and as subtraction;
// a 3 x 3 trail 3 on case 4.
TEST(SecretTrailsNumbers, WorkedExamples)
{
    ScopedNumberLocale us(NumberLocale::english());
    QStringList texts;
    for (int c = 1; c <= 16; ++c)
        texts << QStringLiteral("0");
    const std::map<int, const char*> shown{{9, "4"}, {10, "7"}, {14, "2"}, {15, "9"}, {11, "5"}, {12, "1"}, {16, "8"}};
    for (const auto& [cell, text] : shown)
        texts[cell - 1] = QString::fromLatin1(text);
    const std::vector<int>& path = trails::Path(4, 1, 3);
    EXPECT_EQ(path, (std::vector<int>{9, 10, 14, 15, 11, 12, 16}));
    EXPECT_EQ(trails::SumText(trails::PathSum(texts, path)), QStringLiteral("36"));
    EXPECT_EQ(36 - 7 - 2 - 9 - 5 - 1 - 8, 4);  // the subtraction trail's end box: the start cell's 4
    QStringList small{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("5"),
                      QStringLiteral("4")};
    EXPECT_EQ(trails::SumText(trails::PathSum(small, trails::Path(3, 3, 4))), QStringLiteral("11"));
}

}  // namespace test_secrettrails
