// Metric Weights and Measures: every prefix pair against an exact shift of the test's own,
// seeded pages of every direction and decimal choice, the tree's rules, the symbol format,
// the panel, editing, files, keys and full pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <set>

#include "exact_numbers.h"
#include "layout_check.h"
#include "lib/runtime/NumberLocale.h"
#include "measure_fixture.h"
#include "page_output.h"
#include "platform/controls/PageCanvas.h"
#include "worksheets/measurement/frmMetricMeasure.h"

namespace test_metricmeasure {

using namespace tv;
using namespace tv::test;

namespace {

using MetricWindow = MeasureWindow<frmMetricMeasure>;
constexpr const char* kClass = "frmMetricMeasure";

// The order is the arithmetic: each entry is ten times the one before it, so the difference
// between two indexes is the number of decimal places to shift. From "c" (1) to "k" (6) is five
// places. Reordering or inserting an entry would break every expected answer.
const char* const kPrefix[7] = {"m", "c", "d", "", "da", "h", "k"};

// The prefix place of a unit symbol by the test's own reading: the symbol less its last
// letter, without regard to case.
int place(const QString& unit)
{
    // Only one letter is dropped, because the base symbols m, g and l are one letter long. "daL"
    // leaves "da" and gives 4, while "ft" leaves "f", which matches nothing.
    const QString p = unit.left(unit.size() - 1).toLower();
    for (int k = 0; k < 7; ++k)
        if (p == QLatin1String(kPrefix[k]))
            return k;
    // -1 is not a usable place. expected() does not look for it and would turn it into a wrong
    // shift, so callers check the unit first or build it from kPrefix.
    return -1;
}

// x moved by the prefix difference, exactly, grouped with every decimal it has.
QString expected(const Exact& x, const QString& from, const QString& to)
{
    // Positive when the target unit is smaller, so the number grows: "m" to "cm" is 3 - 1 = 2, and
    // 1234 becomes 123400. Negative when the target is larger: "mm" to "km" is 0 - 6 = -6, which
    // adds six decimals to the scale. Neither branch divides, so nothing is ever rounded.
    const int shift = place(from) - place(to);
    Exact v = x;
    if (shift >= 0)
        v.m *= pow10(shift);
    else
        v.scale -= shift;
    return groupedText(v);
}

}  // namespace

TEST(MetricMeasureAnswers, WorkedExamples)
{
    struct Case {
        const char* first;
        const char* from;
        const char* to;
        const char* answer;
    };
    // Answers are compared as text, so grouping commas and the count of zeros matter as much as
    // the value. The two 2.5 litre rows differ only in the case of the unit letters and must give
    // the same answer, and zero stays a plain 0 even over a six place shift.
    const Case cases[] = {
        {"47", "mm", "cm", "4.7"},         {"47", "cm", "mm", "470"},          {"1,234", "m", "cm", "123,400"},
        {"5", "g", "kg", "0.005"},         {"0.047", "mm", "m", "0.000047"},   {"0.7", "mm", "km", "0.0000007"},
        {"0", "km", "mm", "0"},            {"0.00001", "mm", "km", "0.00000000001"},
        {"9,999,999", "km", "mm", "9,999,999,000,000"},
        {"350", "mm", "m", "0.35"},        {"2.5", "L", "mL", "2,500"},        {"2.5", "l", "ml", "2,500"},
        {"12", "daL", "hl", "1.2"},        {"12", "mm", "kg", ""},             {"12", "in", "ft", ""},
        {"twelve", "mm", "cm", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmMetricMeasure::AnswerFor(c.first, c.from, c.to), QString::fromLatin1(c.answer))
            << c.first << " " << c.from << " to " << c.to;
}

// Every pair of prefixes of every kind, both symbol formats, over whole, decimal, grouped
// and zero first numbers.
TEST(MetricMeasureAnswers, EveryPrefixPairAgainstTheExactShift)
{
    const QStringList firsts{"0", "1", "47", "0.047", "0.00001", "1,234", "9,999,999", "12.34567"};
    // 4 bases, 7 by 7 prefixes and 8 numbers make 1,568 comparisons. The pairs with a equal to b
    // are included: their shift is 0 and the number must come back unchanged, a case the seeded
    // pages below never draw.
    for (const char* base : {"m", "g", "l", "L"}) {
        for (int a = 0; a < 7; ++a) {
            for (int b = 0; b < 7; ++b) {
                const QString from = QString::fromLatin1(kPrefix[a]) + QLatin1String(base);
                const QString to = QString::fromLatin1(kPrefix[b]) + QLatin1String(base);
                // The result of readExact is used without a check, so every entry added to firsts
                // must be a number it can read with its default marks.
                for (const QString& first : firsts)
                    EXPECT_EQ(frmMetricMeasure::AnswerFor(first, from, to), expected(*readExact(first), from, to))
                        << first.toStdString() << " " << from.toStdString() << " to " << to.toStdString();
            }
        }
    }
    // The form's own index has to agree with the order of kPrefix, ignore case as place() does,
    // and give -1 for a unit with no metric prefix.
    EXPECT_EQ(frmMetricMeasure::PrefixIndex("daL"), 4);
    EXPECT_EQ(frmMetricMeasure::PrefixIndex("KG"), 6);
    EXPECT_EQ(frmMetricMeasure::PrefixIndex("ft"), -1);
}

TEST(MetricMeasureAnswers, NumbersReadWithTheLocale)
{
    // With German marks the point groups and the comma is the decimal sign. "1.234,5" is therefore
    // 1234.5, and two places up give 123450, written back as "123.450".
    ScopedNumberLocale german(NumberLocale::german());
    EXPECT_EQ(frmMetricMeasure::AnswerFor("1.234,5", "m", "cm"), "123.450");
    EXPECT_EQ(frmMetricMeasure::AnswerFor("4,7", "mm", "m"), "0,0047");
}

namespace {

struct SweepSet {
    const char* name;
    // 0 converts to a larger prefix, 1 to a smaller one, and 2 mixes both on one page.
    int direction;
    // The numbers of decimals whose boxes are checked. Each first number must have exactly one of
    // these counts.
    std::vector<int> decimals;
    // low and high bound the digits of the first number with the decimal sign left out, not its
    // value. With a range of 10 to 100 and three decimals, 0.047 counts as 47 and is inside.
    const char* low;
    const char* high;
    // 0 writes the litre as l, 1 as L.
    int symbolFormat;
    bool german;
};

class MetricMeasureSweep : public ::testing::TestWithParam<SweepSet> {};

}  // namespace

// Seeded pages with all 21 units: two units of one kind with different prefixes, the
// direction tag saying which way, a first number from the range times a checked place
// value with exactly that many decimals, and the exactly shifted answer.
TEST_P(MetricMeasureSweep, EveryAnswerIsRight)
{
    const SweepSet& set = GetParam();
    const SweepMarks marks(set.german);
    MetricWindow w(kClass);
    // Sets that share a direction and symbol format share a seed, as UpWhole and UpAllDecimals do
    // with 7000. Their pages still differ in range and decimals.
    SeededRandom seed(7000 + set.direction * 10 + set.symbolFormat);
    // Format 0 is what a new window starts with, so only format 1 has to be chosen.
    if (set.symbolFormat == 1)
        w.select("optSymbolFormat", 1);
    w.setSweepOptions(40, set.low, set.high, set.direction, set.decimals);
    const long long low = QString::fromLatin1(set.low).toLongLong();
    const long long high = QString::fromLatin1(set.high).toLongLong();
    int upward = 0, downward = 0;
    for (int page = 0; page < sweepPages(); ++page) {
        w->Generate();
        w->Answers();
        ASSERT_EQ(w.n(), 40);
        std::set<QString> firsts;
        for (int i = 1; i <= 40; ++i) {
            const QString first = w.caption("lblFirstNum", i);
            const QString from = w.caption("lblFirstUnit", i);
            const QString to = w.caption("lblAnswerUnit", i);
            SCOPED_TRACE(QStringLiteral("page %1 question %2: %3 %4 = %5 %6")
                             .arg(page).arg(i).arg(first, from, w.caption("lblAnswerNum", i), to).toStdString());
            // These must stop the test rather than just report: expected() would take a -1 from an
            // unknown unit as a real place and compare against a meaningless answer.
            ASSERT_GE(place(from), 0);
            ASSERT_GE(place(to), 0);
            ASSERT_NE(place(from), place(to));
            // The last letter is the base unit, so equal last letters mean both units measure the
            // same kind of thing.
            EXPECT_EQ(from.right(1).toLower(), to.right(1).toLower());
            if (from.endsWith(u'l') || from.endsWith(u'L')) {
                EXPECT_TRUE(from.endsWith(set.symbolFormat == 1 ? u'L' : u'l'));
                EXPECT_TRUE(to.endsWith(set.symbolFormat == 1 ? u'L' : u'l'));
            }
            // Up means towards the larger unit, not the larger number: 47 mm to cm is up, and its
            // answer is 4.7.
            const bool up = place(from) < place(to);
            EXPECT_EQ(GetTagValue(w.label("lblAnswerNum", i), "Direction"), up ? "Up" : "Down");
            if (set.direction != 2) {
                EXPECT_EQ(up, set.direction == 0);
            }
            (up ? upward : downward)++;

            const std::optional<Exact> x = readExact(first, marks.group, marks.point);
            ASSERT_TRUE(x);
            // Exactly as many decimals as the place value drawn, from a checked box.
            EXPECT_NE(std::find(set.decimals.begin(), set.decimals.end(), x->scale), set.decimals.end());
            // The scale keeps trailing zeros, so 100 drawn with one decimal has to be shown as
            // 10.0 to read back as 100 with scale 1. A caption cut to 10 would fail the decimals
            // check above.
            EXPECT_GE(x->m, low);
            EXPECT_LE(x->m, high);
            firsts.insert(first);
            // expected() writes US marks, so a German caption is translated before the two texts
            // are compared.
            const QString got = marks.asUs(w.caption("lblAnswerNum", i));
            ASSERT_EQ(got, expected(*x, from, to));
        }
    }
    // An even draw would put about half of the questions in each direction. Asking for more than a
    // third leaves room for chance but catches a mix that leans heavily one way. With one page
    // that means at least 14 of the 40.
    if (set.direction == 2) {
        EXPECT_GT(upward, 40 * sweepPages() / 3);
        EXPECT_GT(downward, 40 * sweepPages() / 3);
    }
}

// The last argument names each run after its set. Google Test needs these names to be unique and
// made of letters and digits, so a new set's name must have no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    OptionSets, MetricMeasureSweep,
    ::testing::Values(SweepSet{"UpWhole", 0, {0}, "10", "100", 0, false},
                      SweepSet{"UpAllDecimals", 0, {0, 1, 2, 3, 4, 5}, "1", "9999999", 0, false},
                      SweepSet{"DownWhole", 1, {0}, "1", "9999999", 1, false},
                      SweepSet{"DownAllDecimals", 1, {0, 1, 2, 3, 4, 5}, "10", "100", 0, false},
                      SweepSet{"MixedSomeDecimals", 2, {2, 5}, "5", "50000", 1, false},
                      SweepSet{"MixedGerman", 2, {0, 1, 3}, "1", "9999999", 0, true}),
    [](const ::testing::TestParamInfo<SweepSet>& info) { return std::string(info.param.name); });

// ---- The window ------------------------------------------------------------------------

TEST(MetricMeasureWindow, OptionPanelAndTreeAsDesigned)
{
    MetricWindow w(kClass);
    EXPECT_EQ(w.tree()->toolTipText(), "Select units for length, mass, and volume.");
    // Three kinds with seven units each. A wrong count stops the test here, before the loop below
    // asks for nodes by number.
    ASSERT_EQ(w.tree()->nodeCount(), 24);
    // Nodes count from 1, with the kinds at 1, 9 and 17 and their units following from milli to
    // kilo. Other tests tick nodes by these numbers, so a change in the order changes what they
    // do.
    const char* keys[24] = {"Length", "mm", "cm", "dm",  "m",  "dam", "hm", "km", "Mass", "mg", "cg", "dg",
                            "g",      "dag", "hg", "kg", "Volume", "ml", "cl", "dl",  "l",  "dal", "hl", "kl"};
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(w.node(i)->key(), keys[i - 1]) << i;
    EXPECT_EQ(w.node(5)->text(), "m - metre");
    EXPECT_EQ(w.node(14)->text(), "dag - decagram");
    EXPECT_EQ(w.node(24)->text(), "kl - kilolitre");
    EXPECT_EQ(w.node(16)->parent(), w.node(9));
    EXPECT_EQ(w.checkedNodes(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(w.node(1)->expanded());

    EXPECT_EQ(w.get<Frame>("Frame1")->caption(), "Symbol Format");
    EXPECT_EQ(w.get<OptionButton>("optSymbolFormat", 0)->caption(), "Litre = l");
    EXPECT_EQ(w.get<OptionButton>("optSymbolFormat", 1)->caption(), "Litre = L");
    EXPECT_TRUE(w.get<OptionButton>("optSymbolFormat", 0)->value());
    EXPECT_EQ(w.box("txtRange", 1)->maxLength(), 7);
    EXPECT_EQ(w.get<OptionButton>("optDirection", 2)->toolTipText(), "Mixed conversions.");
    EXPECT_TRUE(w.label("lblSecondNum", 1) && !w.label("lblSecondNum", 1)->visible());
    // The count box takes digits only; 1 to 40.
    TextBox* count = w->txtQuestions();
    count->setText("");
    // The 4 is taken, the x is dropped, and the 5 would make 45, which is over the limit and
    // becomes 40.
    count->typeText("4x5");
    EXPECT_EQ(count->text(), "40");
}

TEST(MetricMeasureWindow, NewWorksheetAndDirections)
{
    MetricWindow w(kClass);
    ASSERT_EQ(w.n(), 20);
    std::set<int> firsts;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.caption("lblFirstUnit", i), "mm");
        EXPECT_EQ(w.caption("lblAnswerUnit", i), "cm");
        const int x = w.caption("lblFirstNum", i).toInt();
        EXPECT_GE(x, 10);
        EXPECT_LE(x, 100);
        firsts.insert(x);
    }
    // Twenty different numbers out of the 91 in the range: a first number must not repeat on this
    // page.
    EXPECT_EQ(firsts.size(), 20u);
    // Generate is not called here, so choosing the direction has to bring the new questions by
    // itself.
    w.select("optDirection", 1);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.caption("lblFirstUnit", i), "cm");
        EXPECT_EQ(w.caption("lblAnswerUnit", i), "mm");
    }
    // Decimals "3" only: 0.047 and the like, three decimals every time.
    w.check("chkDecimals", 3)->click();
    // The 3 is checked before the 0 is cleared, so at no point is every decimals box empty.
    w.check("chkDecimals", 0)->click();
    for (int i = 1; i <= 20; ++i) {
        const QString first = w.caption("lblFirstNum", i);
        // The range is still 10 to 100, so the numbers run from 0.010 to 0.100, always five
        // characters with the trailing zeros kept.
        EXPECT_TRUE(first.startsWith("0.") && first.size() == 5) << first.toStdString();
    }
}

TEST(MetricMeasureWindow, TreeRulesAndSymbolFormat)
{
    MetricWindow w(kClass);
    w.tick(16);  // "kg" checks "Mass"
    EXPECT_TRUE(w.node(9)->checked());
    EXPECT_TRUE(w.node(9)->expanded());
    // A second mass unit, so that unchecking "Mass" has more than one check to clear.
    w.tick(13);
    w.tick(9);  // unchecking "Mass" unchecks its seven units and closes it
    EXPECT_FALSE(w.node(9)->expanded());
    for (int i = 10; i <= 16; ++i)
        EXPECT_FALSE(w.node(i)->checked()) << i;
    EXPECT_TRUE(w.node(2)->checked());

    // "Litre = L": the volume units change their symbols and keep their checks.
    for (int node : {18, 21, 24})
        w.tick(node);
    w.tick(2);
    w.tick(3);  // only volume is left
    w.select("optSymbolFormat", 1);
    const char* upper[7] = {"mL", "cL", "dL", "L", "daL", "hL", "kL"};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(w.node(18 + k)->key(), upper[k]);
        EXPECT_TRUE(w.node(18 + k)->text().startsWith(QString(upper[k]) + " - "));
    }
    // "Length" is still checked although none of its units are. It must add no questions, so the
    // loop below accepts volume units only.
    EXPECT_EQ(w.checkedNodes(), (std::vector<int>{1, 17, 18, 21, 24}));
    const std::set<QString> volume{"mL", "L", "kL"};
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(volume.count(w.caption("lblFirstUnit", i))) << w.caption("lblFirstUnit", i).toStdString();
        EXPECT_TRUE(volume.count(w.caption("lblAnswerUnit", i)));
    }
    w.select("optSymbolFormat", 0);
    EXPECT_EQ(w.node(22)->key(), "dal");
    EXPECT_EQ(w.node(22)->text(), "dal - decalitre");
    EXPECT_TRUE(w.node(24)->checked());
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(std::set<QString>({"ml", "l", "kl"}).count(w.caption("lblAnswerUnit", i)));

    // One unit of a kind is never drawn from: no questions, and the note says so.
    w.tick(21);
    // With "l" gone, "ml" and "kl" could still make a pair. Only this second click leaves a single
    // unit.
    w.tick(24);
    EXPECT_EQ(w.n(), 0);
    EXPECT_TRUE(w.label("lblNoQuestions", 0)->visible());
}

TEST(MetricMeasureWindow, KeysDoNothingAndEditingRecomputes)
{
    MetricWindow w(kClass);
    const QString before = w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2) + w.caption("lblFirstNum", 3);
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so any effect would already show in the
        // captions compared next.
        QApplication::sendEvent(w.form.get(), &release);
    }
    EXPECT_EQ(w.caption("lblFirstNum", 1) + w.caption("lblFirstNum", 2) + w.caption("lblFirstNum", 3), before);
    EXPECT_FALSE(w.shown("lblAnswerNum", 1));

    w->Answers();
    w->canvas()->onLabelClicked(w.label("lblFirstNum", 2));
    EXPECT_EQ(w->txtChange()->maxLength(), 6);
    // Question 2 of a new window converts mm to cm, so 0.7 has to become 0.07. The answer was on
    // show before the edit and must stay so.
    w->txtChange()->setText("0.7");
    w->cmdChange()->click();
    EXPECT_EQ(w.caption("lblAnswerNum", 2), "0.07");
    EXPECT_TRUE(w.shown("lblAnswerNum", 2));
}

// Saved and opened: "Litre = L" comes back with the volume nodes written in it, the check
// and expanded states, and the questions with their units and directions.
TEST(MetricMeasureWindow, FileKeepsSymbolFormatTreeAndQuestions)
{
    MetricWindow w(kClass);
    w.tick(17);
    w.tick(19);
    w.tick(22);
    // The format is changed after the ticks, so the file is written with renamed nodes that
    // already carry checks.
    w.select("optSymbolFormat", 1);
    w.select("optDirection", 2);
    // The first window stays open and serves as the reference for everything compared below.
    const std::unique_ptr<frmMetricMeasure> opened = w.saveAndOpen();
    EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(",").toStdString();
    auto* tree = opened->host().get<TreeView>("tvUnits");
    EXPECT_EQ(tree->node(19)->key(), "cL");
    EXPECT_EQ(tree->node(22)->text(), "daL - decalitre");
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(tree->node(i)->checked(), w.node(i)->checked()) << i;
        EXPECT_EQ(tree->node(i)->expanded(), w.node(i)->expanded()) << i;
    }
    for (int i = 1; i <= 20; ++i) {
        for (const char* name : {"lblFirstNum", "lblFirstUnit", "lblAnswerUnit"})
            EXPECT_EQ(opened->host().get<Label>(name, i)->caption(), w.caption(name, i));
        // The direction is kept in the label's tag and not in its caption, so the caption checks
        // would not notice its loss.
        EXPECT_EQ(GetTagValue(opened->host().get<Label>("lblAnswerNum", i), "Direction"),
                  GetTagValue(w.label("lblAnswerNum", i), "Direction"));
    }
}

// The answer units of one column stand in line, whether their question numbers have one
// figure or two (a wider number label) and however the questions are numbered.
TEST(MetricMeasureWindow, AnswerUnitsOfOneColumnStandInLine)
{
    for (int numbering : {1, 2}) {
        SCOPED_TRACE(numbering);
        MetricWindow w(kClass, Letter);
        App().IsLoading = true;
        w->txtQuestions()->setText("20");
        App().IsLoading = false;
        w->Generate();
        w.select("optNumbering", numbering);
        w->Answers();
        ASSERT_EQ(w.n(), 20);
        // Right ends of the answer units by the column of their number's centre.
        std::map<long, std::pair<double, double>> columns;
        std::map<long, std::set<int>> figures;
        for (int i = 1; i <= w.n(); ++i) {
            const Label* number = w.label("lblNumber", i);
            const Label* unit = w.label("lblAnswerUnit", i);
            // The centre stands for the column because a wider number label can have a different
            // left edge. Rounding gives a whole number as the map key.
            const long column = std::lround(number->left() + number->width() / 2);
            const double right = unit->left() + unit->width();
            // The first unit of a column sets both ends to its own right edge, and later ones can
            // only widen the pair. Edges at 300 and 300.5 would leave a gap of 0.5 and fail the
            // 0.01 limit below.
            auto [it, added] = columns.emplace(column, std::make_pair(right, right));
            it->second = {std::min(it->second.first, right), std::max(it->second.second, right)};
            figures[column].insert(static_cast<int>(number->caption().size()));
        }
        // Without a column holding both number lengths, the alignment check would pass without
        // having tested the case it is for.
        bool mixed = false;
        for (const auto& [column, ends] : columns) {
            EXPECT_NEAR(ends.first, ends.second, 0.01) << "column at " << column;
            mixed = mixed || figures[column].size() > 1;
        }
        EXPECT_TRUE(mixed) << "no column with one- and two-figure numbers";
    }
}

TEST(MetricMeasureWindow, FullPagesOfLongAnswersFit)
{
    for (int paper : {Letter, A4, Legal}) {
        SCOPED_TRACE(paper);
        MetricWindow w(kClass, paper);
        // The flag belongs to the application and not to this window, so it has to be lowered
        // again before the page is generated and the next paper size is tried.
        App().IsLoading = true;
        w->txtQuestions()->setText("40");
        w.box("txtRange", 0)->setText("999999");
        w.box("txtRange", 1)->setText("9999999");
        // The three kinds, each with only its milli and kilo unit, so every question shifts by the
        // full six places.
        w.checkOnly({1, 2, 8, 9, 10, 16, 17, 18, 24});
        App().IsLoading = false;
        // Both ends of the decimals give the longest answers: 9,999,999 km is 9,999,999,000,000
        // mm, and 99.99999 mm is 0.00009999999 km.
        w.setDecimals({0, 5});
        for (int direction : {0, 1, 2}) {
            w.select("optDirection", direction);
            w->Generate();
            w->Answers();
            EXPECT_TRUE(QuestionsApartAndInside(*w.form, {"lblNumber", "lblFirstNum", "lblFirstUnit", "lblEqualSign",
                                                          "lblAnswerNum", "lblAnswerUnit", "ALine"}));
            // The right edge of a long answer may touch its unit but not run into it.
            for (int i = 1; i <= 40; ++i)
                EXPECT_LE(w.label("lblAnswerNum", i)->left() + w.label("lblAnswerNum", i)->width(),
                          w.label("lblAnswerUnit", i)->left());
            if (paper == Letter)
                savePage(w, QStringLiteral("metricmeasure_long_%1").arg(direction));
        }
        EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    }
}

}  // namespace test_metricmeasure
