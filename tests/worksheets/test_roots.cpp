// The Roots worksheet: its roots against exact integer roots and a long-double reading
// computed here, "No Decimals" bases, the radical sign and its index, the rounding choice
// in files, and seeded pages of every kind of option in a point-decimal and a
// comma-decimal locale.

#include <gtest/gtest.h>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/Drawing.h"
#include "platform/page/Fonts.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/numeration/frmRoots.h"

#include <cmath>
#include <set>

namespace test_roots {

using namespace tv;
using namespace tv::test;

namespace {

using RootsWindow = FormWindow<frmRoots>;

const QStringList kQuestionArrays = {QStringLiteral("lblNumber"),   QStringLiteral("lblFirstNum"),
                                     QStringLiteral("lblRoot"),     QStringLiteral("lblEqualSign"),
                                     QStringLiteral("lblAnswer"),   QStringLiteral("ALine"),
                                     QStringLiteral("linSqrRoot1"), QStringLiteral("linSqrRoot2"),
                                     QStringLiteral("linSqrRoot3"), QStringLiteral("linSqrRoot4")};

// The whole r-th root of x when x is a perfect r-th power; -1 otherwise.
long long exactRoot(unsigned long long x, int r)
{
    const long long guess = std::llround(std::pow(static_cast<long double>(x), 1.0L / r));
    for (long long b = std::max(0LL, guess - 1); b <= guess + 1; ++b) {
        unsigned __int128 p = 1;
        for (int k = 0; k < r; ++k)
            p *= static_cast<unsigned __int128>(b);
        if (p == x)
            return b;
    }
    return -1;
}

// A shown number without its grouping, read as digits with the locale's separators.
long double readNumber(const QString& text, const NumberLocale& loc, int* decimals)
{
    const QStringList halves = QString(text).remove(loc.groupSeparator).split(loc.decimalSeparator);
    *decimals = halves.size() == 2 ? int(halves[1].size()) : 0;
    return QString(halves.join(QLatin1Char('.'))).toDouble();
}

void setOptions(RootsWindow& w, const std::set<int>& degrees, bool perfect, int decimals)
{
    App().IsLoading = true;  // set the options without a generation for each
    for (int k = 0; k <= 4; ++k)
        w.check(QStringLiteral("chkRoots"), k)->setValue(degrees.count(k + 2) ? vbChecked : vbUnchecked);
    w.check(QStringLiteral("chkNoDecimals"))->setValue(perfect ? vbChecked : vbUnchecked);
    w.get<ComboBox>(QStringLiteral("cboRoundDecimals"))->setListIndex(decimals);
    App().IsLoading = false;
}

// Question i's answer against the shown number and its degree: a perfect power's whole
// root with no decimals; otherwise the root to `decimals` places (ten unrounded) without
// trailing zeros, within half a unit of its last place.
void checkQuestion(RootsWindow& w, int i, int decimals, const NumberLocale& loc)
{
    const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
    const int degree = GetTagValue(w.label(QStringLiteral("lblNumber"), i), QStringLiteral("Root")).toInt();
    ASSERT_TRUE(degree >= 2 && degree <= 6) << degree;
    EXPECT_EQ(w.label(QStringLiteral("lblRoot"), i)->caption(), degree == 2 ? QString() : QString::number(degree));
    int shownDecimals = 0;
    const long double x = readNumber(shown, loc, &shownDecimals);
    ASSERT_EQ(shownDecimals, 0) << shown.toStdString();
    const QString answer = w.label(QStringLiteral("lblAnswer"), i)->caption();
    const long long whole = exactRoot(static_cast<unsigned long long>(x), degree);
    if (whole >= 0) {
        ASSERT_EQ(answer, GroupedDigits(static_cast<unsigned long long>(whole), loc)) << shown.toStdString() << " root " << degree;
        return;
    }
    int answerDecimals = 0;
    const long double a = readNumber(answer, loc, &answerDecimals);
    const int places = decimals > 0 ? decimals : 10;
    ASSERT_LE(answerDecimals, places) << answer.toStdString();
    ASSERT_TRUE(answerDecimals == 0 || !answer.endsWith(QLatin1Char('0'))) << answer.toStdString();
    const long double exact = std::pow(x, 1.0L / degree);
    ASSERT_LE(std::fabs(a - exact), 0.5L * std::pow(10.0L, -places) * (1 + 1e-6L) + 1e-14L * exact)
        << shown.toStdString() << " root " << degree << " = " << answer.toStdString();
}

}  // namespace

TEST(Roots, RootTexts)
{
    const struct {
        const char* shown;
        int degree, decimals;
        const char* answer;
    } cases[] = {
        {"2", 2, 0, "1.4142135624"}, {"16", 2, 0, "4"},   {"2", 2, 2, "1.41"},     {"16", 2, 2, "4"},
        {"125", 3, 0, "5"},          {"1,000", 3, 0, "10"}, {"729", 6, 0, "3"},    {"10", 3, 6, "2.154435"},
        {"1,000,000", 2, 0, "1,000"}, {"5", 5, 1, "1.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(frmRoots::RootText(QString::fromLatin1(c.shown), c.degree, c.decimals), QString::fromLatin1(c.answer));
    }
    ScopedNumberLocale comma(NumberLocale::german());
    EXPECT_EQ(frmRoots::RootText(QStringLiteral("1.000.000"), 2, 0), QStringLiteral("1.000"));
    EXPECT_EQ(frmRoots::RootText(QStringLiteral("2"), 2, 3), QStringLiteral("1,414"));
}

// Roots near the largest number the boxes take are right to their last digit: a perfect
// power shows its base at every rounding choice (the cube root of 669,485,563,505,641 is
// 87,481, never 87,480.9999999999), and the numbers beside them their own digits, the
// digits below worked out apart to eighty places.
TEST(Roots, RootsNearTheLargestNumberAreExact)
{
    const struct {
        unsigned long long base;
        int degree;
    } perfect[] = {{87481, 3}, {92827, 3}, {94607, 3}, {99999, 3}, {2, 3},   {316, 6},   {315, 6},
                   {31622776, 2}, {5623, 4}, {999, 5},  {3, 6},     {1, 2}};
    for (const auto& c : perfect) {
        unsigned long long x = 1;
        for (int k = 0; k < c.degree; ++k)
            x *= c.base;
        const QString shown = GroupedDigits(x, NumberLocale::english());
        for (int decimals = 0; decimals <= 6; ++decimals)
            EXPECT_EQ(frmRoots::RootText(shown, c.degree, decimals), GroupedDigits(c.base, NumberLocale::english()))
                << shown.toStdString() << " root " << c.degree << " to " << decimals;
    }
    const struct {
        const char* shown;
        int degree, decimals;
        const char* answer;
    } near[] = {
        {"669,485,563,505,640", 3, 0, "87,481"},  // 87,480.99999999995644...
        {"669,485,563,505,642", 3, 0, "87,481"},  // 87,481.00000000004355...
        {"669,485,563,505,640", 3, 6, "87,481"},
        {"799,876,514,013,282", 3, 0, "92,827"},  // 92,826.99999999996131...
        {"999,999,999,999,999", 2, 0, "31,622,776.6016838"},
        {"999,999,999,999,999", 3, 0, "100,000"},
        {"999,999,999,999,999", 4, 0, "5,623.4132519035"},
        {"999,999,999,999,999", 5, 0, "1,000"},
        {"999,999,999,999,999", 6, 0, "316.2277660168"},
        {"999,999,999,999,999", 6, 5, "316.22777"},
        {"123,456,789,012,345", 5, 3, "658.117"},
        {"123,456,789,012,345", 5, 0, "658.116827427"},
        {"2", 2, 6, "1.414214"},
    };
    for (const auto& c : near)
        EXPECT_EQ(frmRoots::RootText(QString::fromLatin1(c.shown), c.degree, c.decimals), QString::fromLatin1(c.answer))
            << c.shown << " root " << c.degree << " to " << c.decimals;
}

// "No Decimals" over the whole range the boxes take: every answer is the base drawn, at
// every rounding choice, on Letter and Legal; and no power passes the high end, though the
// fifth root of 999,999,999,999,999 in doubles comes out as 1000.
TEST(Roots, NoDecimalsOverTheWidestRangeShowsTheBases)
{
    for (const int paper : {int(Letter), int(Legal)}) {
        for (int decimals = 0; decimals <= 6; ++decimals) {
            SCOPED_TRACE(decimals);
            SeededRandom seed(46 + decimals);
            RootsWindow w("frmRoots", paper);
            setOptions(w, {3, 6}, true, decimals);
            SetCountAndRange(w, 40, "1", "999999999999999");
            for (int page = 0; page < 3; ++page) {
                w->Generate();
                w->Answers();
                for (int i = 1; i <= 40; ++i) {
                    const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
                    const int degree = GetTagValue(w.label(QStringLiteral("lblNumber"), i), QStringLiteral("Root")).toInt();
                    const long long base = exactRoot(QString(shown).remove(u',').toULongLong(), degree);
                    ASSERT_GE(base, 1) << shown.toStdString();
                    ASSERT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(),
                              GroupedDigits(static_cast<unsigned long long>(base), NumberLocale::english()))
                        << shown.toStdString() << " root " << degree;
                }
            }
        }
    }
    for (int degree = 2; degree <= 6; ++degree) {
        SCOPED_TRACE(degree);
        SeededRandom seed(45);
        RootsWindow w("frmRoots");
        setOptions(w, {degree}, true, 0);
        SetCountAndRange(w, 10, "100000000000000", "999999999999999");
        w->Generate();
        w->Answers();
        for (int i = 1; i <= 10; ++i) {
            const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
            EXPECT_LE(QString(shown).remove(u',').toULongLong(), 999999999999999ULL) << shown.toStdString();
            EXPECT_GE(QString(shown).remove(u',').toULongLong(), 100000000000000ULL) << shown.toStdString();
            checkQuestion(w, i, 0, NumberLocale::english());
        }
    }
}

TEST(Roots, NewWindowShowsTheDesignedOptions)
{
    SeededRandom seed(41);
    RootsWindow w("frmRoots");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("1000"));
    const char* captions[] = {"Square Root", "Cube Root", "4", "5", "6"};
    for (int k = 0; k <= 4; ++k) {
        CheckBox* box = w.check(QStringLiteral("chkRoots"), k);
        EXPECT_EQ(box->caption(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(box->value(), k == 0 ? vbChecked : vbUnchecked);
        if (k > 0) {
            EXPECT_GT(box->top(), w.check(QStringLiteral("chkRoots"), k - 1)->top());  // one column
        }
    }
    EXPECT_EQ(w.check(QStringLiteral("chkNoDecimals"))->caption(), QStringLiteral("No Decimals"));
    auto* round = w.get<ComboBox>(QStringLiteral("cboRoundDecimals"));
    EXPECT_EQ(round->listCount(), 7);
    EXPECT_EQ(round->text(), QStringLiteral("Do Not Round"));
    w->Answers();
    for (int i = 1; i <= 20; ++i) {
        checkQuestion(w, i, 0, NumberLocale::english());
        // The radical sign: the bar over the number from 2.25 before it to 0.75 past it, the
        // long stroke from the bar's start to its foot, the short stroke and the tick
        // joining at their ends; no index on a square root.
        const Label* n = w.label(QStringLiteral("lblFirstNum"), i);
        const Line* bar = w.line(QStringLiteral("linSqrRoot1"), i);
        const Line* stroke = w.line(QStringLiteral("linSqrRoot2"), i);
        const Line* rise = w.line(QStringLiteral("linSqrRoot3"), i);
        const Line* tick = w.line(QStringLiteral("linSqrRoot4"), i);
        EXPECT_DOUBLE_EQ(bar->x1(), n->left() - 2.25);
        EXPECT_DOUBLE_EQ(bar->x2(), n->left() + n->width() + 0.75);
        EXPECT_DOUBLE_EQ(bar->y1(), n->top());
        EXPECT_DOUBLE_EQ(stroke->x1(), bar->x1());
        EXPECT_DOUBLE_EQ(stroke->x2(), n->left() - 6);
        EXPECT_DOUBLE_EQ(stroke->y2(), n->top() + n->height() - 1.5);
        EXPECT_DOUBLE_EQ(rise->x2(), stroke->x2());
        EXPECT_DOUBLE_EQ(rise->y2(), stroke->y2());
        EXPECT_DOUBLE_EQ(tick->x2(), rise->x1());
        EXPECT_DOUBLE_EQ(tick->y2(), rise->y1());
        for (const Line* l : {bar, stroke, rise, tick})
            EXPECT_TRUE(l->visible());
        EXPECT_TRUE(w.label(QStringLiteral("lblRoot"), i)->caption().isEmpty());
    }
}

// "No Decimals" draws every base whose power lies in the range, both ends included, and no
// other: cube roots of 1 to 1,000 use the bases 1 to 10 (in doubles the cube root of 1,000
// falls just below 10), of 1,000 to 1,000,000 the bases 10 to 100 (never 9, whose cube is
// below the range), sixth roots of 1 to 1,000 only 1, 2 and 3, square roots of 10 to 100 the
// bases 4 to 10. The index of a cube root sits small at the upper left of the sign.
TEST(Roots, NoDecimalsDrawsPerfectPowers)
{
    const auto from = [](long long first, long long last) {
        std::set<long long> bases;
        for (long long b = first; b <= last; ++b)
            bases.insert(b);
        return bases;
    };
    const struct {
        int degree;
        const char* low;
        const char* high;
        std::set<long long> bases;
    } cases[] = {
        {3, "1", "1000", from(1, 10)},
        {3, "1000", "1000000", from(10, 100)},
        {3, "1", "64", from(1, 4)},
        {3, "64", "1", from(1, 4)},  // taken the other way round
        {6, "1", "1000", from(1, 3)},
        {6, "1", "1000000", from(1, 10)},
        {2, "10", "100", from(4, 10)},
        {2, "0", "3", from(0, 1)},
        {3, "27", "27", {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.degree) + " from " + c.low + " to " + c.high);
        SeededRandom seed(42);
        RootsWindow w("frmRoots");
        setOptions(w, {c.degree}, true, 0);
        SetCountAndRange(w, 40, c.low, c.high);
        std::set<long long> seen;
        // Pages enough to draw both ends of a hundred bases.
        const int pages = c.bases.size() > 20 ? 12 : 5;
        for (int page = 0; page < pages; ++page) {
            w->Generate();
            for (int i = 1; i <= 40; ++i) {
                const long long b = w.label(QStringLiteral("lblAnswer"), i)->caption().toLongLong();
                EXPECT_TRUE(c.bases.count(b)) << b;
                seen.insert(b);
                checkQuestion(w, i, 0, NumberLocale::english());
            }
        }
        if (c.bases.size() <= 20)
            EXPECT_EQ(seen, c.bases);
        else  // both ends of the bases
            EXPECT_TRUE(seen.count(*c.bases.begin()) && seen.count(*c.bases.rbegin()));
        if (c.degree == 3) {
            const Label* index = w.label(QStringLiteral("lblRoot"), 1);
            const Label* n = w.label(QStringLiteral("lblFirstNum"), 1);
            EXPECT_EQ(index->caption(), QStringLiteral("3"));
            EXPECT_DOUBLE_EQ(index->font().size, 0.7 * n->font().size);
            EXPECT_DOUBLE_EQ(index->top(), n->top() - 1.5);
            EXPECT_DOUBLE_EQ(index->left() + index->width() / 2, n->left() - 6);
        }
    }
}

// With "No Decimals", a range that holds no power of a whole number for a root ticked is
// told, and the page stays as it was: cubes from 10 to 20 (the square 16 is there), fifth
// and sixth powers from 1,100 to 3,000 (the fifth powers of 4 and 5 are 1,024 and 3,125,
// the sixth powers of 3 and 4 729 and 4,096).
TEST(Roots, NoDecimalsOnARangeWithoutPowersIsTold)
{
    QStringList messages;
    const MsgBoxSink previous = setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        return int(vbOK);
    });
    const struct {
        std::set<int> degrees;
        const char* low;
        const char* high;
        const char* message;  // none: the page is made
    } cases[] = {
        {{2, 3}, "10", "20",
         "\"No Decimals\" asks for numbers whose roots are whole, and from 10 to 20 there is no cube of a whole number. "
         "Please widen the range, untick that root or \"No Decimals\", and try again."},
        {{2}, "10", "20", nullptr},
        {{2, 3, 4, 5, 6}, "3000", "1100",
         "\"No Decimals\" asks for numbers whose roots are whole, and from 1,100 to 3,000 there is no fifth power or "
         "sixth power of a whole number. Please widen the range, untick those roots or \"No Decimals\", and try again."},
        {{4}, "1", "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " to " + c.high);
        SeededRandom seed(47);
        RootsWindow w("frmRoots");
        const int generations = w->generations();
        QStringList page;
        for (int i = 1; i <= 20; ++i)
            page << w.label(QStringLiteral("lblFirstNum"), i)->caption();
        setOptions(w, c.degrees, true, 0);
        SetRange(w, c.low, c.high);
        messages.clear();
        w->Generate();
        if (!c.message) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
            EXPECT_EQ(w->generations(), generations + 1);
            continue;
        }
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(w->generations(), generations);
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(w.label(QStringLiteral("lblFirstNum"), i)->caption(), page[i - 1]) << i;
    }
    setMsgBoxSink(previous);
}

// At every print size down to the smallest, the index's figures keep a rule's room from the
// tick at the sign's left (small sizes bring the tick within it of the index's designed
// place) and stay off the long stroke at their right.
TEST(Roots, IndexStandsClearOfTheSignAtEverySize)
{
    std::set<double> sizesSeen;
    for (double size : FittingFontSizes(12.75)) {
        SCOPED_TRACE(size);
        SeededRandom seed(44);
        RootsWindow w("frmRoots");
        setOptions(w, {3, 4, 5, 6}, false, 0);
        SetCountAndRange(w, 20, "100000", "999999");
        w->WS().Font().sngSize = static_cast<Single>(size);
        ApplyFontSettings(*w);
        w->Generate();
        for (int i = 1; i <= 20; ++i) {
            SCOPED_TRACE(i);
            const Label* index = w.label(QStringLiteral("lblRoot"), i);
            ASSERT_FALSE(index->caption().isEmpty());
            sizesSeen.insert(w.label(QStringLiteral("lblFirstNum"), i)->font().size);
            const QRectF ink = textInk(index->caption(), index->font()).translated(index->left(), index->top());
            const Line* tick = w.line(QStringLiteral("linSqrRoot4"), i);
            const Line* stroke = w.line(QStringLiteral("linSqrRoot2"), i);
            const double room = TextRoomFromRule(*tick) - 1e-3;
            EXPECT_FALSE(SegmentMeetsBox(QPointF(tick->x1(), tick->y1()), QPointF(tick->x2(), tick->y2()),
                                         ink.adjusted(-room, -room, room, room)));
            EXPECT_FALSE(SegmentMeetsBox(QPointF(stroke->x1(), stroke->y1()), QPointF(stroke->x2(), stroke->y2()), ink));
        }
    }
    EXPECT_TRUE(sizesSeen.count(3.75)) << "the smallest size was not laid out";
}

// Answers computes every root again from the shown numbers and the rounding choice; an
// opened file keeps its rounding choice.
TEST(Roots, RoundingChoiceComesBackFromAFile)
{
    SeededRandom seed(43);
    RootsWindow w("frmRoots");
    w.get<ComboBox>(QStringLiteral("cboRoundDecimals"))->choose(3);
    w->Answers();
    for (int i = 1; i <= 20; ++i)
        checkQuestion(w, i, 3, NumberLocale::english());
    frmRoots opened(w->typeInfo());
    LoadWindowFromRecord(opened, BuildWorksheetRecord(w->host(), w->WS()));
    opened.Form_Activate();
    EXPECT_EQ(opened.host().get<ComboBox>(QStringLiteral("cboRoundDecimals"), 0)->listIndex(), 3);
    opened.Answers();
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(opened.host().get<Label>(QStringLiteral("lblAnswer"), i)->caption(),
                  w.label(QStringLiteral("lblAnswer"), i)->caption());
        EXPECT_EQ(opened.host().get<Label>(QStringLiteral("lblRoot"), i)->caption(),
                  w.label(QStringLiteral("lblRoot"), i)->caption());
    }
}

namespace {
struct OptionSet {
    const char* name;
    std::set<int> degrees;
    bool perfect;
    int decimals;
    const char* low;
    const char* high;
};
}  // namespace

const OptionSet kOptionSets[] = {
    {"Defaults", {2}, false, 0, "1", "1000"},
    {"EveryRootUnrounded", {2, 3, 4, 5, 6}, false, 0, "1", "1000000000"},
    {"EveryRootRounded", {2, 3, 4, 5, 6}, false, 3, "1", "1000000"},
    {"NoDecimals", {2, 3, 4, 5, 6}, true, 0, "1", "100000000000"},
};

class RootsSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each option set, paper and locale: together more
// than a thousand pages per option set, every root right, and each page with its answers
// shown kept apart and inside the question area.
TEST_P(RootsSweep, RootsAreRight)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(5000 + 10 * setIndex + paper + (comma ? 500 : 0));
    RootsWindow w("frmRoots", paper);
    setOptions(w, set.degrees, set.perfect, set.decimals);
    SetCountAndRange(w, 40, set.low, set.high);
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 40);
        w->Answers();
        for (int i = 1; i <= 40; ++i) {
            SCOPED_TRACE(i);
            checkQuestion(w, i, set.decimals, loc);
            if (set.perfect) {
                ASSERT_GE(exactRoot(static_cast<unsigned long long>(QString(w.label(QStringLiteral("lblFirstNum"), i)->caption())
                                                                      .remove(loc.groupSeparator)
                                                                      .toULongLong()),
                                    GetTagValue(w.label(QStringLiteral("lblNumber"), i), QStringLiteral("Root")).toInt()),
                          0);
            }
        }
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, RootsSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

// Pictures of pages with their answers shown, for looking at them as a teacher would;
// written only when TV_RENDER_DIR names a folder.
TEST(RootsRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (const auto& [file, paper, set] : {std::tuple{"roots_defaults_letter", int(Letter), 0},
                                           std::tuple{"roots_every_a4", int(A4), 1},
                                           std::tuple{"roots_nodecimals_letter", int(Letter), 3}}) {
        const OptionSet& s = kOptionSets[set];
        SeededRandom seed(8);
        RootsWindow w("frmRoots", paper);
        setOptions(w, s.degrees, s.perfect, s.decimals);
        SetCountAndRange(w, 40, s.low, s.high);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_roots
