// US Weights and Measures: the answers of every unit pair in every remainder mode against
// an exact computation of the test's own, seeded pages of every direction and mode, the
// option panel, the unit tree, in-place editing, files and the page.
#include <gtest/gtest.h>

#include <set>

#include "exact_numbers.h"
#include "layout_check.h"
#include "lib/runtime/NumberLocale.h"
#include "measure_fixture.h"
#include "page_output.h"
#include "platform/controls/PageCanvas.h"
#include "worksheets/measurement/frmUSMeasure.h"

namespace test_usmeasure {

using namespace tv;
using namespace tv::test;

namespace {

using USWindow = MeasureWindow<frmUSMeasure>;
constexpr const char* kClass = "frmUSMeasure";

// The 28 unit pairs as the test knows them: f = num / den smaller units in a larger one,
// the answer's text after the whole larger units and after the smaller units, and whether
// a decimal answer into the larger unit is grouped.
struct PairRow {
    const char* smaller;
    const char* larger;
    int num, den;
    const char* whole;
    const char* part;
    bool grouped;
};
constexpr PairRow kPairs[] = {
    {"oz", "lb", 16, 1, " lb", " oz", false},        {"oz", "tn", 32000, 1, " tn", " oz", false},
    {"lb", "tn", 2000, 1, " tn", " lb", false},      {"in", "ft", 12, 1, " ft", " in", true},
    {"in", "yd", 36, 1, " yd", " in", true},         {"in", "rd", 198, 1, " rd", " in", true},
    {"in", "mi", 63360, 1, " mi", " in", true},      {"ft", "yd", 3, 1, " yd", " ft", false},
    {"ft", "rd", 33, 2, " rd", " ft", false},        {"ft", "mi", 5280, 1, " mi", " ft", false},
    {"yd", "rd", 11, 2, " rd", " yd", false},        {"yd", "mi", 1760, 1, " mi", " yd", false},
    {"rd", "mi", 320, 1, " mi", " rd", false},       {"liq oz", "c", 8, 1, " c", " oz", false},
    {"liq oz", "pt", 16, 1, " pt", " oz", false},    {"liq oz", "qt", 32, 1, " qt", " oz", false},
    {"liq oz", "gal", 128, 1, " gal", " oz", false}, {"c", "pt", 2, 1, " pt", "  c", false},
    {"c", "qt", 4, 1, " qt", "  c", false},          {"c", "gal", 16, 1, " gal", "  c", false},
    {"pt", "qt", 2, 1, " qt", " pt", false},         {"pt", "gal", 8, 1, " gal", " pt", false},
    {"qt", "gal", 4, 1, " gal", " qt", false},       {"pt", "pk", 16, 1, " pk", " pt", false},
    {"pt", "bu", 64, 1, " bu", " pt", false},        {"qt", "pk", 8, 1, " pk", " qt", false},
    {"qt", "bu", 32, 1, " bu", " qt", false},        {"pk", "bu", 4, 1, " bu", " pk", true},
};

const PairRow* findPair(const QString& from, const QString& to, bool& up)
{
    for (const PairRow& p : kPairs) {
        if (from == QLatin1String(p.smaller) && to == QLatin1String(p.larger))
            return up = true, &p;
        if (from == QLatin1String(p.larger) && to == QLatin1String(p.smaller))
            return up = false, &p;
    }
    return nullptr;
}

// The answer the test expects; nullopt when the question is no conversion.
std::optional<QString> expected(const QString& first, const QString& from, const QString& to, int mode)
{
    bool up = true;
    const PairRow* p = findPair(from, to, up);
    const std::optional<Exact> x = readExact(first);
    if (!p || !x)
        return std::nullopt;
    if (mode == frmUSMeasure::DecimalRemainders) {
        const Exact v = up ? roundHalfEvenTimes(*x, p->den, p->num, 4) : roundHalfEvenTimes(*x, p->num, p->den, 4);
        return ((up && !p->grouped) ? plainText(v) : groupedText(v)) + " " + to;
    }
    if (!up)
        return groupedText(times(*x, p->num, p->den)) + p->part;
    const i128 whole = floorTimes(*x, p->den, p->num);
    // rest = x - whole * num / den
    const Exact rest = [&] {
        Exact r = times(*x, p->den);  // x * den
        r.m -= whole * p->num * pow10(r.scale);
        return times(r, 1, p->den);
    }();
    const QString w = plainText(Exact{whole, 0}) + p->whole;
    if (mode == frmUSMeasure::NoRemainders && rest.m == 0)
        return w;
    return w + " " + plainText(rest) + p->part;
}

}  // namespace

// The worked conversions, one line each: first number, units, mode and the answer.
TEST(USMeasureAnswers, WorkedExamples)
{
    struct Case {
        const char* first;
        const char* from;
        const char* to;
        int mode;
        const char* answer;
    };
    const int R = frmUSMeasure::Remainders, N = frmUSMeasure::NoRemainders, D = frmUSMeasure::DecimalRemainders;
    const Case cases[] = {
        {"100", "in", "ft", R, "8 ft 4 in"},
        {"100", "in", "ft", N, "8 ft 4 in"},  // not a multiple: the remainder is still written
        {"96", "in", "ft", N, "8 ft"},
        {"3", "gal", "c", R, "48  c"},
        {"3", "gal", "c", N, "48  c"},
        {"3", "gal", "c", D, "48 c"},
        {"20", "liq oz", "c", R, "2 c 4 oz"},
        {"5", "pt", "c", R, "10  c"},
        {"11", "yd", "rd", N, "2 rd"},
        {"10", "yd", "rd", R, "1 rd 4.5 yd"},
        {"7", "pt", "qt", R, "3 qt 1 pt"},
        {"50", "oz", "lb", R, "3 lb 2 oz"},
        {"2.5", "lb", "oz", N, "40 oz"},
        {"48", "liq oz", "c", D, "6 c"},
        {"2.5", "ft", "in", D, "30 in"},
        {"0.57", "ft", "yd", R, "0 yd 0.57 ft"},
        {"1", "oz", "tn", D, "0 tn"},
        {"1", "oz", "tn", R, "0 tn 1 oz"},
        {"12,345", "ft", "mi", D, "2.3381 mi"},       // plain
        {"123,456", "in", "ft", D, "10,288 ft"},      // grouped
        {"1,234", "lb", "oz", D, "19,744 oz"},
        {"100", "mi", "in", R, "6,336,000 in"},
        {"1,234.5", "in", "ft", R, "102 ft 10.5 in"},
        {"33", "ft", "rd", N, "2 rd"},
        {"1", "qt", "bu", D, "0.0312 bu"},            // 0.03125: the half goes to the even 2
        {"3", "qt", "bu", D, "0.0938 bu"},            // 0.09375
        {"12", "oz", "oz", R, ""},                    // no conversion
        {"12", "in", "lb", R, ""},
        {"twelve", "in", "ft", R, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmUSMeasure::AnswerFor(c.first, c.from, c.to, c.mode), QString::fromLatin1(c.answer))
            << c.first << " " << c.from << " to " << c.to << " mode " << c.mode;
}

// Every pair, both ways, in every mode, over first numbers whole, decimal, grouped, a
// multiple of the factor and zero.
TEST(USMeasureAnswers, EveryPairEveryModeAgainstTheExactComputation)
{
    EXPECT_EQ(frmUSMeasure::Pairs().size(), std::size(kPairs));
    const QStringList firsts{"0", "1", "7", "57", "0.57", "16.5", "1,234.5", "198", "63,360", "999,999", "0.00001"};
    for (const PairRow& p : kPairs) {
        for (int mode = 0; mode < 3; ++mode) {
            for (const QString& first : firsts) {
                for (bool up : {true, false}) {
                    const QString from = QString::fromLatin1(up ? p.smaller : p.larger);
                    const QString to = QString::fromLatin1(up ? p.larger : p.smaller);
                    EXPECT_EQ(frmUSMeasure::AnswerFor(first, from, to, mode), *expected(first, from, to, mode))
                        << first.toStdString() << " " << from.toStdString() << " to " << to.toStdString() << " mode "
                        << mode;
                }
            }
        }
    }
}

// Grouped numbers are read back with the locale's marks.
TEST(USMeasureAnswers, NumbersReadWithTheLocale)
{
    ScopedNumberLocale german(NumberLocale::german());
    EXPECT_EQ(frmUSMeasure::AnswerFor("1.234,5", "in", "ft", frmUSMeasure::Remainders), "102 ft 10,5 in");
    EXPECT_EQ(frmUSMeasure::AnswerFor("1.234", "lb", "oz", frmUSMeasure::DecimalRemainders), "19.744 oz");
}

namespace {

struct SweepSet {
    const char* name;
    int direction;
    int mode;
    std::vector<int> decimals;
    const char* low;
    const char* high;
    bool german;
};

std::ostream& operator<<(std::ostream& os, const SweepSet& s) { return os << s.name; }

class USMeasureSweep : public ::testing::TestWithParam<SweepSet> {};

}  // namespace

// Seeded pages of every direction and mode with all 17 units: each question converts two
// different counting units of one kind, its direction tag says which way, its first number
// comes from the range with a checked number of decimals (a multiple of the factor without
// remainders), and its answer is the test's own exact computation.
TEST_P(USMeasureSweep, EveryAnswerIsRight)
{
    const SweepSet& set = GetParam();
    const SweepMarks marks(set.german);
    USWindow w(kClass);
    SeededRandom seed(4000 + set.direction * 10 + set.mode);
    w.setSweepOptions(40, set.low, set.high, set.direction, set.decimals);
    w.select("optRemainder", set.mode);
    const long long low = QString::fromLatin1(set.low).toLongLong();
    const long long high = QString::fromLatin1(set.high).toLongLong();
    const int maxDecimals = *std::max_element(set.decimals.begin(), set.decimals.end());
    // The kind of each unit tag (the two pint and quart tags stand in two kinds).
    const std::map<QString, QString> kindOf{{"oz", "W"}, {"lb", "W"}, {"tn", "W"}, {"in", "L"}, {"ft", "L"},
                                           {"yd", "L"},  {"rd", "L"}, {"mi", "L"}, {"liq oz", "Q"}, {"c", "Q"},
                                           {"gal", "Q"}, {"pk", "D"}, {"bu", "D"}};
    int upward = 0, downward = 0;
    for (int page = 0; page < sweepPages(); ++page) {
        w->Generate();
        w->Answers();
        ASSERT_EQ(w.n(), 40);
        for (int i = 1; i <= 40; ++i) {
            const QString first = w.caption("lblFirstNum", i);
            const QString from = w.caption("lblFirstUnit", i);
            const QString to = w.caption("lblAnswerUnit", i);
            SCOPED_TRACE(QStringLiteral("page %1 question %2: %3 %4 = %5 %6")
                             .arg(page).arg(i).arg(first, from, w.caption("lblAnswerNum", i), to).toStdString());
            bool up = true;
            const PairRow* pair = findPair(from, to, up);
            ASSERT_TRUE(pair);
            const QString kf = kindOf.count(from) ? kindOf.at(from) : QString();
            const QString kt = kindOf.count(to) ? kindOf.at(to) : QString();
            EXPECT_TRUE(kf.isEmpty() || kt.isEmpty() || kf == kt);
            EXPECT_EQ(GetTagValue(w.label("lblNumber", i), "Direction"), up ? "<" : ">");
            if (set.direction == 0) {
                EXPECT_TRUE(up);
            }
            if (set.direction == 1) {
                EXPECT_FALSE(up);
            }
            (up ? upward : downward)++;

            const std::optional<Exact> x = readExact(first, marks.group, marks.point);
            ASSERT_TRUE(x);
            if (set.mode == frmUSMeasure::NoRemainders && up) {
                // m x f with m whole, at least 1 and no more than the range allows.
                const i128 m = floorTimes(*x, pair->den, pair->num);
                EXPECT_EQ(times(Exact{m, 0}, pair->num, pair->den), *x);
                EXPECT_GE(m, 1);
                EXPECT_TRUE(m == 1 || floorTimes(Exact::whole(high), pair->den, pair->num) >= m);
            } else {
                EXPECT_LE(trimmed(*x).scale, maxDecimals);
                bool fromRange = false;
                for (int k : set.decimals) {
                    if (k < trimmed(*x).scale)
                        continue;
                    const i128 v = times(*x, pow10(k)).m / pow10(x->scale);
                    fromRange = fromRange || (v >= low && v <= high);
                }
                EXPECT_TRUE(fromRange);
            }
            const QString want = *expected(exactText(*x, u',', u'.'), from, to, set.mode);
            const QString got = marks.asUs(w.caption("lblAnswerNum", i));
            ASSERT_EQ(got, want);
        }
    }
    if (set.direction == 2) {
        EXPECT_GT(upward, 40 * sweepPages() / 3);
        EXPECT_GT(downward, 40 * sweepPages() / 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OptionSets, USMeasureSweep,
    ::testing::Values(SweepSet{"UpRemainders", 0, 0, {0, 1, 2, 3, 4, 5}, "1", "99999", false},
                      SweepSet{"UpNoRemainders", 0, 1, {0, 1, 2, 3, 4, 5}, "1", "99999", false},
                      SweepSet{"UpDecimal", 0, 2, {0, 1, 2, 3, 4, 5}, "1", "99999", false},
                      SweepSet{"DownRemainders", 1, 0, {0, 1, 2, 3, 4, 5}, "1", "99999", false},
                      SweepSet{"DownNoRemainders", 1, 1, {0, 2, 5}, "10", "100", false},
                      SweepSet{"DownDecimal", 1, 2, {0, 1, 2, 3, 4, 5}, "1", "999999", false},
                      SweepSet{"MixedRemainders", 2, 0, {0}, "10", "100", false},
                      SweepSet{"MixedNoRemainders", 2, 1, {0, 3}, "1", "999999", false},
                      SweepSet{"MixedDecimal", 2, 2, {2, 4}, "5", "5000", false},
                      SweepSet{"MixedRemaindersGerman", 2, 0, {0, 1, 2}, "1", "999999", true}),
    [](const ::testing::TestParamInfo<SweepSet>& info) { return std::string(info.param.name); });

// ---- The window ------------------------------------------------------------------------

TEST(USMeasureWindow, OptionPanelAsDesigned)
{
    USWindow w(kClass);
    struct Control {
        const char* name;
        int index;
        const char* caption;
        const char* tip;
    };
    const Control controls[] = {
        {"chkDecimals", 0, "0", "Number of decimal places."},
        {"chkDecimals", 5, "5", "Number of decimal places."},
        {"optDirection", 0, "Small to Large", "Small unit to large unit conversions."},
        {"optDirection", 1, "Large to Small", "Large unit to small unit conversions."},
        {"optDirection", 2, "Mixed", "Mixed conversions."},
        {"optRemainder", 0, "Remainders", "Remainders are in standard format."},
        {"optRemainder", 1, "No Remainders", "No remainders."},
        {"optRemainder", 2, "Decimal Remainders", "Remainders are in decimal format."},
        {"chkQuestionsPerRow", 0, "Questions Per Row:", "Uses manual setting for number of questions per row."},
        {"optNumbering", 1, "By Row", "Question numbering format."},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(std::string(c.name) + std::to_string(c.index));
        Element* e = w->host().find(QString::fromLatin1(c.name), c.index);
        ASSERT_TRUE(e);
        auto* control = dynamic_cast<OptionControl*>(e);
        EXPECT_EQ(control->toolTipText(), c.tip);
        if (auto* chk = dynamic_cast<CheckBox*>(e)) {
            EXPECT_EQ(chk->caption(), c.caption);
        }
        if (auto* opt = dynamic_cast<OptionButton*>(e)) {
            EXPECT_EQ(opt->caption(), c.caption);
        }
    }
    for (const char* frame : {"fraNumbers", "Frame2", "Frame3", "frmRemainder", "fraNumbering"})
        EXPECT_TRUE(w.get<Frame>(frame)) << frame;
    EXPECT_EQ(w.get<Frame>("frmRemainder")->caption(), "Remainder Options");
    EXPECT_EQ(w.get<Frame>("Frame3")->caption(), "Conversion Direction");
    EXPECT_EQ(w.tree()->toolTipText(), "Select units for weight and  linear, liquid and dry measures");
    EXPECT_TRUE(w.get<ListBox>("lstPrefixes"));

    // Defaults: 20 questions, range 10 to 100, ounces and pounds, decimals "0", small to
    // large, remainders, two per row by hand off.
    EXPECT_EQ(w->txtQuestions()->text(), "20");
    EXPECT_EQ(w.box("txtRange", 0)->text(), "10");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "100");
    EXPECT_EQ(w.box("txtRange", 0)->maxLength(), 6);
    EXPECT_EQ(w.checkedNodes(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(w.node(1)->expanded());
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(w.check("chkDecimals", k)->value(), k == 0 ? vbChecked : vbUnchecked);
    EXPECT_TRUE(w.get<OptionButton>("optDirection", 0)->value());
    EXPECT_TRUE(w.get<OptionButton>("optRemainder", 0)->value());
    EXPECT_EQ(w.box("txtQuestionsPerRow")->text(), "2");
    EXPECT_FALSE(w.box("txtQuestionsPerRow")->enabled());
    EXPECT_EQ(w.box("txtQuestionsPerRow")->maxLength(), 1);
}

// The unit tree's 21 nodes: kinds as roots, units under them in size order, keys, texts
// and the tags printed on the page.
TEST(USMeasureWindow, UnitTreeNodes)
{
    USWindow w(kClass);
    const char* rows[][3] = {{"Weight", "Weights", ""},       {"oz", "ounce", "oz"},     {"lb", "pound", "lb"},
                             {"tn", "ton", "tn"},             {"Linear", "Linear Measures", ""}, {"in", "inch", "in"},
                             {"ft", "foot", "ft"},            {"yd", "yard", "yd"},      {"rd", "rod", "rd"},
                             {"mi", "mile", "mi"},            {"Liquid", "Liquid Measures", ""}, {"liq oz", "ounce", "liq oz"},
                             {"c", "cup", "c"},               {"pt", "pint", "pt"},      {"qt", "quart", "qt"},
                             {"gal", "gallon", "gal"},        {"Dry", "Dry Measures", ""}, {"dry pt", "pint", "pt"},
                             {"dry qt", "quart", "qt"},       {"pk", "peck", "pk"},      {"bu", "bushel", "bu"}};
    ASSERT_EQ(w.tree()->nodeCount(), 21);
    for (int i = 1; i <= 21; ++i) {
        const TreeNode* n = w.node(i);
        EXPECT_EQ(n->key(), rows[i - 1][0]);
        EXPECT_EQ(n->text(), rows[i - 1][1]);
        EXPECT_EQ(n->tag, rows[i - 1][2]);
        EXPECT_EQ(n->parent() == nullptr, QString(rows[i - 1][2]).isEmpty()) << i;
    }
    EXPECT_EQ(w.node(21)->parent(), w.node(17));
}

TEST(USMeasureWindow, NewWorksheetAndNoRemainders)
{
    USWindow w(kClass);
    ASSERT_EQ(w.n(), 20);
    std::set<QString> firsts;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.caption("lblFirstUnit", i), "oz");
        EXPECT_EQ(w.caption("lblAnswerUnit", i), "lb");
        const int x = w.caption("lblFirstNum", i).toInt();
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 100);
        EXPECT_FALSE(w.shown("lblAnswerNum", i));
        EXPECT_EQ(w.caption("lblEqualSign", i), "=");
        firsts.insert(w.caption("lblFirstNum", i));
    }
    EXPECT_GT(firsts.size(), 15u);  // repeats avoided where the tries allow

    w.select("optRemainder", 1);
    w->Answers();
    for (int i = 1; i <= 20; ++i) {
        const int x = w.caption("lblFirstNum", i).toInt();
        EXPECT_TRUE(x % 16 == 0 && x >= 16 && x <= 96) << x;
        EXPECT_EQ(w.caption("lblAnswerNum", i), QString::number(x / 16) + " lb");
    }
}

// Fewer than two counting units in every kind: no questions, the note says why, nothing
// shows as an answer. A kind with one unit is never drawn from.
TEST(USMeasureWindow, UnusableTreeGivesNoQuestionsAndANote)
{
    USWindow w(kClass);
    w.tick(3);  // pound off: ounces alone
    EXPECT_EQ(w.n(), 0);
    Label* note = w.label("lblNoQuestions", 0);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->visible());
    EXPECT_EQ(note->caption(), ConversionForm::NoQuestionsText());
    for (int i = 1; i <= 50; ++i)
        EXPECT_FALSE(w.shown("lblFirstNum", i) || w.shown("ALine", i) || w.shown("lblNumber", i));
    w->Answers();
    for (int i = 1; i <= 50; ++i)
        EXPECT_FALSE(w.shown("lblAnswerNum", i));

    // Linear with feet and yards besides: every question is feet and yards.
    for (int node : {5, 7, 8})
        w.tick(node);
    EXPECT_FALSE(note->visible());
    ASSERT_EQ(w.n(), 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.caption("lblFirstUnit", i), "ft");
        EXPECT_EQ(w.caption("lblAnswerUnit", i), "yd");
    }
    // Units count only under a checked kind.
    w.tick(5);
    EXPECT_EQ(w.n(), 0);
}

TEST(USMeasureWindow, TreeClicksExpandAndRegenerate)
{
    USWindow w(kClass);
    const QString before = w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2) + w.caption("lblFirstNum", 3);
    w.tick(11);  // Liquid Measures: checked and opened, nothing else changes
    EXPECT_TRUE(w.node(11)->checked());
    EXPECT_TRUE(w.node(11)->expanded());
    EXPECT_FALSE(w.node(13)->checked());
    w.tick(11);
    EXPECT_FALSE(w.node(11)->expanded());
    // Every release over the tree makes a new page (not while the window loads).
    int pages = 0;
    for (int k = 0; k < 5; ++k) {
        w.tree()->releaseMouse();
        pages += (w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2) + w.caption("lblFirstNum", 3)) != before;
    }
    EXPECT_GE(pages, 4);
    App().IsLoading = true;
    const QString held = w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2);
    w.tree()->releaseMouse();
    EXPECT_EQ(w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2), held);
    App().IsLoading = false;
}

TEST(USMeasureWindow, BoxesKeepTheirLimits)
{
    USWindow w(kClass);
    // The count box has no key filter: letters make it "1"; above 40 it is 40.
    TextBox* count = w->txtQuestions();
    count->setText("");
    count->typeText("ab");
    EXPECT_EQ(count->text(), "1");
    count->setText("45");
    EXPECT_EQ(count->text(), "40");
    w->Generate();
    EXPECT_EQ(w.n(), 40);
    // Range boxes: digits only, never below 1.
    TextBox* low = w.box("txtRange", 0);
    low->setText("");
    low->typeText("-7x");
    EXPECT_EQ(low->text(), "17");
    low->setText("0");
    EXPECT_EQ(low->text(), "1");
    // The last checked decimal box stays checked.
    w.check("chkDecimals", 0)->click();
    EXPECT_EQ(w.check("chkDecimals", 0)->value(), vbChecked);
    // Questions per row by hand; "0" or blank falls back to 2.
    w.check("chkQuestionsPerRow")->click();
    EXPECT_TRUE(w.box("txtQuestionsPerRow")->enabled());
    w.box("txtQuestionsPerRow")->setText("0");
    w->FinalLayout();
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 20);
    w.box("txtQuestionsPerRow")->setText("1");
    w->FinalLayout();
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 40);
}

TEST(USMeasureWindow, EditingAFirstNumberRecomputesItsAnswer)
{
    USWindow w(kClass);
    w->Answers();
    w->canvas()->onLabelClicked(w.label("lblFirstNum", 3));
    EXPECT_TRUE(w->picChange()->visible());
    EXPECT_EQ(w->txtChange()->maxLength(), 6);
    w->txtChange()->setText("100");
    w->cmdChange()->click();
    EXPECT_FALSE(w->picChange()->visible());
    EXPECT_EQ(w.caption("lblFirstNum", 3), "100");
    EXPECT_EQ(w.caption("lblAnswerNum", 3), "6 lb 4 oz");
    // Text that is no number changes nothing.
    w->canvas()->onLabelClicked(w.label("lblFirstNum", 3));
    w->txtChange()->setText("ten");
    w->cmdChange()->click();
    EXPECT_EQ(w.caption("lblFirstNum", 3), "100");
    EXPECT_FALSE(w->picChange()->visible());
    // Other labels open nothing.
    w->canvas()->onLabelClicked(w.label("lblAnswerUnit", 3));
    EXPECT_FALSE(w->picChange()->visible());
}

// The answer key recomputes from the page, so a first number changed since the page was
// drawn prints its own answer; the worksheet copy prints no answers.
TEST(USMeasureWindow, PrintedKeyAnswersThePage)
{
    USWindow w(kClass);
    w.label("lblFirstNum", 1)->setCaption("1,000");
    const auto [sheet, key] = printBoth(*w.form);
    EXPECT_EQ(w.caption("lblAnswerNum", 1), "62 lb 8 oz");
    for (int i = 1; i <= w.n(); ++i) {
        EXPECT_FALSE(printsText(sheet, w.label("lblAnswerNum", i))) << i;
        EXPECT_TRUE(printsText(key, w.label("lblAnswerNum", i))) << i;
        EXPECT_TRUE(printsText(sheet, w.label("lblAnswerUnit", i))) << i;
    }
}

// Saved and opened: the tree's check and expanded states, the options and the questions
// come back as they were, with the answers hidden and nothing drawn again.
TEST(USMeasureWindow, FileKeepsTreeOptionsAndQuestions)
{
    USWindow w(kClass);
    w.tick(11);
    w.tick(13);
    w.tick(16);
    w.tick(1);  // Weights off and closed
    w.select("optRemainder", 2);
    w->Answers();
    auto row = [](const auto& win, int i) {
        const auto cap = [&](const char* name) { return win->host().template get<Label>(QString::fromLatin1(name), i)->caption(); };
        return cap("lblFirstNum") + " " + cap("lblFirstUnit") + " = " + cap("lblAnswerNum") + " " + cap("lblAnswerUnit");
    };
    const std::unique_ptr<frmUSMeasure> opened = w.saveAndOpen();
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(",").toStdString();
    auto* tree = opened->host().get<TreeView>("tvUnits");
    for (int i = 1; i <= 21; ++i) {
        EXPECT_EQ(tree->node(i)->checked(), w.node(i)->checked()) << i;
        EXPECT_EQ(tree->node(i)->expanded(), w.node(i)->expanded()) << i;
    }
    EXPECT_TRUE(tree->node(11)->expanded());
    EXPECT_FALSE(tree->node(1)->expanded());
    EXPECT_TRUE(opened->host().get<OptionButton>("optRemainder", 2)->value());
    ASSERT_EQ(opened->WS().Page().intQuestions, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(row(opened, i), row(w.form, i));
        EXPECT_EQ(GetTagValue(opened->host().get<Label>("lblNumber", i), "Direction"), "<");
        EXPECT_FALSE(opened->host().get<Label>("lblAnswerNum", i)->visible());
    }
}

// Forty questions of the longest numbers and answers stay apart and inside the question
// area on every paper, answers shown.
TEST(USMeasureWindow, FullPagesOfLongAnswersFit)
{
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(paper);
        USWindow w(kClass, paper);
        App().IsLoading = true;
        w->txtQuestions()->setText("40");
        w.box("txtRange", 0)->setText("99999");
        w.box("txtRange", 1)->setText("999999");
        w.select("optDirection", 1);
        w.checkOnly({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        App().IsLoading = false;
        w.setDecimals({3, 5});
        for (int mode = 0; mode < 3; ++mode) {
            w.select("optRemainder", mode);
            w->Generate();
            w->Answers();
            EXPECT_TRUE(QuestionsApartAndInside(*w.form, {"lblNumber", "lblFirstNum", "lblFirstUnit", "lblEqualSign",
                                                          "lblAnswerNum", "lblAnswerUnit", "ALine"}));
            for (int i = 1; i <= 40; ++i) {
                // The answer ends before its unit at the end of the line.
                EXPECT_LE(w.label("lblAnswerNum", i)->left() + w.label("lblAnswerNum", i)->width(),
                          w.label("lblAnswerUnit", i)->left());
            }
            if (paper == A4)
                savePage(w, QStringLiteral("usmeasure_long_%1").arg(mode));
        }
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

}  // namespace test_usmeasure
