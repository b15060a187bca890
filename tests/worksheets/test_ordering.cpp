// The Ordering Numbers worksheet: answers against an ordering done here on exact values
// read from the shown texts, the two formats' columns, the as-typed editor and seeded pages
// of every kind of option in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "exact_numbers.h"
#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "lib/runtime/NumberLocale.h"
#include "platform/controls/PageCanvas.h"
#include "worksheets/numeration/frmOrdering.h"

namespace test_ordering {

using namespace tv;
using namespace tv::test;

namespace {

using OrderingWindow = FormWindow<frmOrdering>;

// Label names in reading order; a name picks the place within a question and the control index
// picks the question, counted from 1. The edit test relies on position, as kNumbers[2] is the
// third number.
const QStringList kNumbers = {QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"),
                              QStringLiteral("lblThirdNum"), QStringLiteral("lblFourthNum"),
                              QStringLiteral("lblFifthNum"), QStringLiteral("lblLastNum")};
// Answer labels in the order of the sorted result, so a captions() list taken over them compares
// place by place with an expected order.
const QStringList kAnswers = {QStringLiteral("lblAnswer"),  QStringLiteral("lblAnswer2"), QStringLiteral("lblAnswer3"),
                              QStringLiteral("lblAnswer4"), QStringLiteral("lblAnswer5"), QStringLiteral("lblAnswer6")};

// Compares without rounding by bringing copies of both values to the larger scale. For 7.5 (m 75,
// scale 1) against 0.57 (m 57, scale 2), the first becomes 750 at scale 2 and 750 is compared with
// 57. Values such as 0.57 and 0.570 are less in neither direction, so a sort treats them as a tie.
bool less(const Exact& a, const Exact& b)
{
    Exact x = a, y = b;
    while (x.scale < y.scale)
        x.m *= 10, ++x.scale;
    while (y.scale < x.scale)
        y.m *= 10, ++y.scale;
    return x.m < y.m;
}

// Figures in m with the sign ignored; zero counts as one figure, as the loop then never runs.
int digitCount(i128 m)
{
    if (m < 0)
        m = -m;
    int d = 1;
    while (m >= 10)
        m /= 10, ++d;
    return d;
}

// One choice of options for the sweep. The bounds are kept as text because they go into the range
// boxes as typed, and `decimals` holds the checked counts of decimals, not values.
struct OptionSet {
    const char* name;
    bool matched;
    bool greatestFirst;
    std::set<int> decimals;
    const char* low;
    const char* high;
};

// The position in this table matters: it is the sweep's set index, enters its seed, and is used by
// number in the render test. Adding a set at the end leaves the existing pages as they are.
const OptionSet kOptionSets[] = {
    {"MixedDefaults", false, false, {0}, "10", "100"},
    {"MixedWide", false, true, {0, 2, 5}, "10", "9999999"},
    {"MixedNegative", false, false, {0, 1}, "-999999", "999999"},
    {"MatchedDecimals", true, true, {0, 2}, "10", "10000"},
    {"MatchedNegative", true, false, {0, 3}, "-5000", "500"},
};

// Puts a whole option set on the panel; callers run Generate afterwards, so the checked page is
// drawn from the complete set.
void setOptions(OrderingWindow& w, const OptionSet& set)
{
    SetDecimals(w, set.decimals, 5);
    App().IsLoading = true;
    w.get<OptionButton>(QStringLiteral("optOrderingOptions"), set.matched ? 1 : 0)->setValue(true);
    w.get<OptionButton>(QStringLiteral("optOrder"), set.greatestFirst ? 1 : 0)->setValue(true);
    App().IsLoading = false;
    // Twelve is the form's largest count, and the sweep's loop over questions 1 to 12 depends on
    // it.
    SetCountAndRange(w, 12, set.low, set.high);
}

QStringList captions(const OrderingWindow& w, const QStringList& arrays, int i)
{
    QStringList out;
    for (const QString& name : arrays)
        out << w.label(name, i)->caption();
    return out;
}

class OrderingSweep : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

TEST(OrderingNumbers, GreatestFirstKeepsTextsAndTies)
{
    // The texts below use the comma as a group separator, so the locale is fixed to read "1,000"
    // as a thousand.
    ScopedNumberLocale locale(NumberLocale::english());
    const auto list = [](std::initializer_list<const char*> texts) {
        QStringList out;
        for (const char* t : texts)
            out << QString::fromLatin1(t);
        return out;
    };
    // 0.57 and 0.570 are equal, so they keep their given order, and each comes back as written,
    // not reformatted.
    EXPECT_EQ(frmOrdering::GreatestFirst(list({"57", "0.57", "1,000", "7.5", "-3", "0.570"})),
              list({"1,000", "57", "7.5", "0.57", "0.570", "-3"}));
    // Repeated numbers must all survive: three 100s go in and three come out.
    EXPECT_EQ(frmOrdering::GreatestFirst(list({"100", "100", "99", "100", "1", "2"})),
              list({"100", "100", "100", "99", "2", "1"}));
    // One text that is no number empties the whole result; there is no partial ordering.
    EXPECT_TRUE(frmOrdering::GreatestFirst(list({"1", "2", "three", "4", "5", "6"})).isEmpty());
}

// An edited number keeps its text and takes its place by value; switching the order draws
// new numbers.
TEST(OrderingNumbers, EditedNumberAndOrderSwitch)
{
    OrderingWindow w("frmOrdering");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("10"));
    EXPECT_EQ(w->maxQuestions(), 12);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    // Six different values, so every place in the answer is decided. The 99 is the one replaced by
    // 7.5 below, which is why it is absent from the expected answers.
    const QStringList shown = {QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("99"),
                               QStringLiteral("35"), QStringLiteral("7"),  QStringLiteral("61")};
    for (int k = 0; k < 6; ++k)
        w.label(kNumbers[k], 2)->setCaption(shown[k]);
    Label* third = w.label(QStringLiteral("lblThirdNum"), 2);
    w->canvas()->onLabelClicked(third);
    w->txtChange()->setText(QStringLiteral("7.5"));
    w->cmdChange()->click();
    EXPECT_EQ(third->caption(), QStringLiteral("7.5"));
    w->Answers();
    EXPECT_EQ(captions(w, kAnswers, 2), (QStringList{QStringLiteral("7"), QStringLiteral("7.5"), QStringLiteral("12"),
                                                     QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("61")}));
    // Question 1 still holds drawn numbers, while question 2 was filled by hand and would differ
    // after any redraw.
    const QStringList before = captions(w, kNumbers, 1);
    w.get<OptionButton>(QStringLiteral("optOrder"), 1)->click();
    EXPECT_NE(captions(w, kNumbers, 1), before);
    // A minus goes into the range boxes, first only; a text that is still no number (a
    // pasted 5-5) takes the box's designed value.
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    low->setText(QString());
    low->typeText(QStringLiteral("5-5"));
    EXPECT_EQ(low->text(), QStringLiteral("55"));
    low->setText(QStringLiteral("5-5"));
    w->Generate();
    EXPECT_EQ(low->text(), QStringLiteral("10"));
}

// Seeded pages at the largest count: every number comes from the range with a checked
// count of decimals (one length and count per column in Matched Digits), and the answers
// are the six shown texts in order by an exact comparison; each page with its answers
// shown keeps its questions apart and inside the question area.
TEST_P(OrderingSweep, AnswersOrderTheShownNumbers)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    // The seed depends only on the case, so a failing page can be drawn again: set 2 with the
    // decimal comma uses 5620 plus the paper code.
    SeededRandom seed(5100 + 10 * setIndex + paper + (comma ? 500 : 0));
    OrderingWindow w("frmOrdering", paper);
    setOptions(w, set);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    const QChar group = loc.groupSeparator.at(0), point = loc.decimalSeparator.at(0);
    bool mixedLengths = false;
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        w->Answers();
        for (int i = 1; i <= 12; ++i) {
            const QStringList shown = captions(w, kNumbers, i);
            std::vector<std::pair<Exact, QString>> values;
            std::set<int> scales, lengths;
            for (const QString& text : shown) {
                const std::optional<Exact> x = readExact(text, group, point);
                ASSERT_TRUE(x) << text.toStdString();
                if (set.matched) {
                    ASSERT_TRUE(set.decimals.count(x->scale)) << text.toStdString();
                    // In Matched Digits the range applies to the figures without their decimal
                    // point: 57.25 has m 5725, which lies within 10 to 10000.
                    ASSERT_TRUE(x->m >= low && x->m <= high) << text.toStdString();
                } else {
                    // A drawn whole number moved by a checked count of places, trailing
                    // zeros dropped.
                    bool fromRange = false;
                    // The count of places used in the draw can't be seen once zeros are dropped,
                    // so one fitting count is enough. With {0, 2, 5} and a low of 10, a shown 0.5
                    // (m 5, scale 1) skips 0, and for 2 gives 5 * 10 = 50, which is in range.
                    for (int k : set.decimals) {
                        if (k < x->scale)
                            continue;
                        const i128 drawn = x->m * pow10(k - x->scale);
                        fromRange = fromRange || (drawn >= low && drawn <= high);
                    }
                    ASSERT_TRUE(fromRange) << text.toStdString();
                    // Trailing zeros are dropped.
                    ASSERT_FALSE(x->scale > 0 && x->m % 10 == 0) << text.toStdString();
                    // Writing the value out again and comparing texts also checks the grouping and
                    // separators, which reading alone would let pass.
                    ASSERT_EQ(text, exactText(*x, group, point));
                }
                scales.insert(x->scale);
                // Figures before the decimal point: 7.5 gives 2 - 1 = 1 and 0.57 gives 2 - 2 = 0.
                lengths.insert(digitCount(x->m) - x->scale);
                values.emplace_back(*x, text);
            }
            if (set.matched) {
                ASSERT_EQ(scales.size(), 1u) << shown.join(u' ').toStdString();
                ASSERT_EQ(lengths.size(), 1u) << shown.join(u' ').toStdString();
            }
            mixedLengths = mixedLengths || lengths.size() > 1;
            // Sorted greatest first on the exact values, each carrying its shown text, so the
            // expected answers are the captions themselves. Least first is this list reversed.
            std::stable_sort(values.begin(), values.end(),
                             [](const auto& a, const auto& b) { return less(b.first, a.first); });
            QStringList expected;
            for (const auto& v : values)
                expected << v.second;
            if (!set.greatestFirst)
                std::reverse(expected.begin(), expected.end());
            ASSERT_EQ(captions(w, kAnswers, i), expected);
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w, QStringList{QStringLiteral("lblNumber")} + kNumbers + kAnswers));
    }
    // MixedDefaults is left out because it draws whole numbers from 10 to 100, where only 100 has
    // a different length, so a run need not meet two lengths in one question.
    if (!set.matched && QString::fromLatin1(set.name) != QLatin1String("MixedDefaults")) {
        EXPECT_TRUE(mixedLengths);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, OrderingSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

TEST(OrderingNumbersRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    // The last figure is an index into kOptionSets: 1 is MixedWide and 3 is MatchedDecimals.
    for (const auto& [file, paper, set] : {std::tuple{"ordering_mixed_letter", int(Letter), 1},
                                           std::tuple{"ordering_matched_a4", int(A4), 3}}) {
        // Seeded anew for each picture, so one picture's numbers don't depend on those drawn
        // before it.
        SeededRandom seed(6);
        OrderingWindow w("frmOrdering", paper);
        setOptions(w, kOptionSets[set]);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_ordering
