// Mixed Operations with Fractions and Multiplying and Dividing Fractions: their options,
// the refused total, and seeded pages whose answers are checked against fraction
// arithmetic of the test's own.

#include <gtest/gtest.h>

#include "fraction_fixture.h"
#include "layout_check.h"

#include "app/AppState.h"
#include "platform/controls/MessageBox.h"
#include "worksheets/fractions/frmFractionsMixedOps.h"
#include "worksheets/fractions/frmFractionsMultDiv.h"

#include <set>

namespace test_fractions_mixedops {

using namespace tv;
using namespace tv::test;

namespace {

using MixedWindow = FormWindow<frmFractionsMixedOps>;
// Deriving from the form opens its answer step to the test. The inherited constructors let
// FormWindow build the probe just as it builds the form.
struct MultDivProbe : frmFractionsMultDiv {
    using frmFractionsMultDiv::frmFractionsMultDiv;
    // Works the answers out from the terms and Format tags now on the page, so a test can write
    // its own terms first.
    void recompute() { ComputeAnswers(); }
};
using MultDivWindow = FormWindow<MultDivProbe>;

// The arrays of a whole question with both terms, the answer and the answer line. Both forms are
// checked with this one list.
const QStringList kArrays = {"lblNumber", "lblWhlNum1", "lblNum1", "lin1", "lblDen1", "lblOp", "lblWhlNum2",
                             "lblNum2", "lin2", "lblDen2", "lblEql", "lblWhlNum3", "lblNum3", "lin3", "lblDen3",
                             "ALine"};

void setCounts(MixedWindow& w, int a, int s, int m, int d)
{
    // The order is that of the count boxes and also of the Format values: 0 add, 1 subtract, 2
    // multiply, 3 divide.
    const int counts[] = {a, s, m, d};
    for (int k = 0; k < 4; ++k)
        w.box("txtNumQuestions", k)->setText(QString::number(counts[k]));
}

QStringList page(WorksheetForm& w)
{
    // The snapshot joins each caption with + or - for visible or hidden, so a change in either
    // shows up when two snapshots are compared.
    QStringList s;
    // It runs over 50 questions, not just the ones in use, so that a stray change beyond the
    // page's count is seen too.
    for (int i = 1; i <= 50; ++i)
        for (const char* a : {"lblWhlNum1", "lblNum1", "lblDen1", "lblNum2", "lblDen2", "lblWhlNum3"})
            s << w.host().get<Label>(a, i)->caption() + (w.host().get<Label>(a, i)->visible() ? "+" : "-");
    return s;
}

// Checks question i against its Format: the glyph, the answer, no difference below 0.
template <class W>
void checkQuestion(const W& w, int i, int f, bool common)
{
    SCOPED_TRACE(i);
    const Q a = termValue(w, 1, i), b = termValue(w, 2, i);
    const QString glyphs[] = {"+", App().MinusSign, App().TimesSign, App().DivisionSign};
    // The check must come before f is used, since it indexes both glyphs and results.
    ASSERT_TRUE(f >= 0 && f <= 3);
    EXPECT_EQ(w.label("lblOp", i)->caption(), glyphs[f]);
    if (common) {
        EXPECT_EQ(w.label("lblDen1", i)->caption(), w.label("lblDen2", i)->caption());
    }
    // The four results stand in Format order, so f picks the right one without a switch.
    const Q results[] = {a + b, a - b, a * b, a / b};
    if (f == 1) {
        // A difference of 0 fails too: the first term has to be strictly larger than the second.
        EXPECT_GT(results[1].n, 0);
    }
    expectAnswer(w, 3, i, results[f]);
}

}  // namespace

TEST(FractionsMixedOps, NewWindowShowsTwentyAdditions)
{
    SeededRandom seed(1);
    MixedWindow w("frmFractionsMixedOps");
    // This form has no box for a total; the number of questions is the sum of the four count
    // boxes.
    EXPECT_FALSE(w->txtQuestions());
    const char* expected[] = {"20", "0", "0", "0"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.box("txtNumQuestions", k)->text(), expected[k]);
        // Three characters still let 51 or 999 be typed, so the length alone does not hold the
        // limit of 50; the next test covers how the box corrects itself.
        EXPECT_EQ(w.box("txtNumQuestions", k)->maxLength(), 3);
    }
    EXPECT_EQ(w.box("txtNumQuestions", 2)->toolTipText(), "Number of multiplication questions.");
    EXPECT_EQ(w->WS().Page().intQuestions, 20);
    EXPECT_EQ(w->maxQuestions(), 50);
    // The controls exist up to the highest question number although just 20 are in use; the rest
    // are hidden, as the last check shows for question 21.
    EXPECT_TRUE(w.label("lblNumber", 50));
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(formatOf(w.label("lblNumber", i)), 0);
        EXPECT_TRUE(w.label("lblEql", i)->visible());
    }
    EXPECT_FALSE(w.label("lblNum1", 21)->visible());
}

// A count box keeps itself in 0..50 as the user types.
TEST(FractionsMixedOps, CountBoxesKeepThemselvesBetweenZeroAndFifty)
{
    MixedWindow w("frmFractionsMixedOps");
    TextBox* box = w.box("txtNumQuestions", 1);
    // The pairs are the typed text and what the box keeps. An emptied box falls back to 0, and 50
    // itself is still allowed.
    const std::pair<const char*, const char*> cases[] = {{"51", "50"}, {"999", "50"}, {"", "0"}, {"7", "7"}, {"50", "50"}};
    for (auto [typed, kept] : cases) {
        box->setText(typed);
        EXPECT_EQ(box->text(), kept) << typed;
    }
}

TEST(FractionsMixedOps, GroupedAndRandomOrders)
{
    SeededRandom seed(2);
    MixedWindow w("frmFractionsMixedOps");
    setCounts(w, 10, 10, 10, 10);
    quietly(w, [&] { w.get<OptionButton>("optQuestionMix", 1)->setValue(true); });
    w->Generate();
    // Forty questions take 3 a row, one fewer than the type's 4: so they print larger.
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    // Grouped pages run through the operations in blocks of ten: questions 1 to 10 give 0,
    // question 11 gives 1 and question 40 gives 3.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(formatOf(w.label("lblNumber", i)), (i - 1) / 10) << i;
    // Unlike the quiet choice above, this is a real click with no Generate after it, so the click
    // itself has to put the page into the new order.
    w.get<OptionButton>("optQuestionMix", 0)->click();
    int counts[4] = {};
    bool inOrder = true;
    for (int i = 1; i <= 40; ++i) {
        const int f = formatOf(w.label("lblNumber", i));
        ASSERT_TRUE(f >= 0 && f <= 3);
        ++counts[f];
        // This stays true only if the mixed page matches the grouped one question for question.
        // The fixed seed keeps the outcome the same from run to run.
        inOrder = inOrder && f == (i - 1) / 10;
    }
    // Mixing may change the order but not the numbers: each operation keeps the ten questions
    // asked for.
    EXPECT_EQ(std::vector<int>(counts, counts + 4), std::vector<int>({10, 10, 10, 10}));
    EXPECT_FALSE(inOrder);
}

// A total above 50 is refused with the message; the page, and the count it was laid out
// with, stay as they were, so a later layout lays out only questions that were drawn.
TEST(FractionsMixedOps, TotalAboveFiftyIsRefusedAndChangesNothing)
{
    SeededRandom seed(3);
    MixedWindow w("frmFractionsMixedOps");
    QStringList messages;
    // The sink answers in place of a dialog, so the test does not wait for a click, and it keeps
    // the texts for the checks below.
    const MsgBoxSink old = setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        EXPECT_EQ(r.style, vbOKOnly | vbInformation);
        return int(vbOK);
    });
    const QStringList before = page(*w);
    // Each count is within its own box's limit, so nothing is corrected on typing; it is the sum
    // of 60 that has to be refused.
    setCounts(w, 30, 30, 0, 0);
    w->Generate();
    w->AdjustLayout();
    w->Answers();
    // The sink refers to the local list of messages, so the old one is put back before the test
    // can end. The ASSERT comes after this line for the same reason.
    setMsgBoxSink(old);
    // One message for three calls: Generate refuses, while the layout and the answers go on with
    // the old page and do not complain again.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Total number of questions cannot exceed 50. Please adjust the question configuration and "
                           "try again.");
    EXPECT_EQ(w->WS().Page().intQuestions, 20);
    // The snapshot was taken before Answers ran, so the answers have to be hidden again for the
    // visibility marks to match.
    w->ClearAnswers();
    EXPECT_EQ(page(*w), before);
    EXPECT_FALSE(w.label("lblNum3", 21)->visible());

    // Exactly 50 is still accepted, which places the limit between 50 and 51 and shows that the
    // refusal does not block a later page.
    setCounts(w, 50, 0, 0, 0);
    w->Generate();
    EXPECT_EQ(w->WS().Page().intQuestions, 50);
    EXPECT_TRUE(w.label("lblNum1", 50)->visible());
}

// All four counts 0: a page without questions, no message, nothing divided by 0.
TEST(FractionsMixedOps, NoQuestionsLaysOutNothing)
{
    MixedWindow w("frmFractionsMixedOps");
    int boxes = 0;
    const MsgBoxSink old = setMsgBoxSink([&](const MsgBoxRequest&) { return ++boxes, int(vbOK); });
    setCounts(w, 0, 0, 0, 0);
    w->Generate();
    w->Answers();
    w->ClearAnswers();
    w->AdjustLayout();
    setMsgBoxSink(old);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(w->WS().Page().intQuestions, 0);
    // A step that went wrong would be listed here without stopping the calls above, so the empty
    // list is checked as well as the missing message.
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(", ").toStdString();
    EXPECT_FALSE(w.label("lblNumber", 1)->visible());
    EXPECT_TRUE(w->picWorksheet()->visible());
}

TEST(FractionsMultDiv, NewWindowAndTheExamples)
{
    SeededRandom seed(4);
    MultDivWindow w("frmFractionsMultDiv");
    EXPECT_EQ(w.box("txtRange", 0)->text(), "0");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "2");
    EXPECT_EQ(w.get<OptionButton>("optActivities", 1)->caption(), "Dividing Fractions");
    // The form has no common-denominator box. The sweep below relies on the same null result to
    // tell the two forms apart.
    EXPECT_FALSE(w.check("chkOptions"));
    EXPECT_FALSE(w->host().find("lin4", 1));
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(w.label("lblOp", i)->caption(), App().TimesSign);
        for (const char* whole : {"lblWhlNum1", "lblWhlNum2"}) {
            const QString c = w.label(whole, i)->caption();
            EXPECT_TRUE(c == "0" || c == "1" || c == "2") << c.toStdString();
        }
    }
    // The examples: each product or quotient exact, with no fraction part where it is whole.
    struct Case {
        // This form counts from its own first operation: 0 is a product and 1 a quotient, where
        // the mixed form uses 2 and 3.
        int format;
        // The answer is written as whole, numerator/denominator, and a whole result leaves 0/0. So
        // 7/5 * 15/7 = 105/35 gives "3 0/0", and 199/100 squared is 39601/10000, which gives "3
        // 9601/10000".
        const char *w1, *n1, *d1, *w2, *n2, *d2, *answer;
    } cases[] = {
        {0, "0", "1", "2", "0", "2", "3", "0 1/3"}, {1, "0", "2", "3", "0", "1", "3", "2 0/0"},
        {1, "0", "3", "4", "0", "1", "8", "6 0/0"}, {1, "1", "1", "2", "0", "1", "2", "3 0/0"},
        {0, "1", "2", "5", "2", "1", "7", "3 0/0"}, {0, "1", "99", "100", "1", "99", "100", "3 9601/10000"},
    };
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        const Case& c = cases[i - 1];
        // The answer step chooses the operation by this tag, so it has to be set along with the
        // terms; the page was drawn as products.
        SetTagValue(w.label("lblNumber", i), "Format", QString::number(c.format));
        const char* captions[] = {c.w1, c.n1, c.d1, c.w2, c.n2, c.d2};
        const char* arrays[] = {"lblWhlNum1", "lblNum1", "lblDen1", "lblWhlNum2", "lblNum2", "lblDen2"};
        for (int p = 0; p < 6; ++p)
            w.label(arrays[p], i)->setCaption(captions[p]);
    }
    // Generate would draw new terms over the ones just written, so the answer step is run by
    // itself.
    w->recompute();
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        const QString shown = w.label("lblWhlNum3", i)->caption() + " " + w.label("lblNum3", i)->caption() + "/" +
                              w.label("lblDen3", i)->caption();
        EXPECT_EQ(shown, cases[i - 1].answer) << i;
    }
}

namespace {

struct SweepSet {
    const char* name;
    bool mixedOps;
    // For the other form one number is given, and the remaining entries become 0 by the rules of
    // initialisation.
    int counts[4];  // mixed operations; for MultDiv counts[0] is the activity
    bool grouped, common;
    const char *low, *high;
    // When this is false the sweep leaves the denominator boxes as the form starts with them.
    bool everyDenominator;
};

// A range of 0 to 0 leaves proper fractions without whole parts, and 0 to 99 gives the widest
// captions. The counts 13, 12, 13 and 12 add up to 50, the largest page allowed.
const SweepSet kSets[] = {
    {"MixedOpsRandom", true, {10, 10, 10, 10}, false, false, "0", "9", false},
    {"MixedOpsGroupedCommonWidest", true, {13, 12, 13, 12}, true, true, "0", "99", true},
    {"MixedOpsSubtractionsProper", true, {0, 50, 0, 0}, false, false, "0", "0", true},
    {"MultDivProducts", false, {0}, false, false, "0", "2", false},
    {"MultDivMixedGroupedWidest", false, {2}, true, false, "0", "99", true},
    {"MultDivQuotientsProper", false, {1}, false, false, "0", "0", true},
};

class FractionOpsSweep : public ::testing::TestWithParam<std::tuple<int, int>> {};

// `wholes` collects the whole parts the range gave (the second ones of differences are
// drawn again below the first).
template <class W>
void sweep(W& w, const SweepSet& set, int pages, const std::function<void(int)>& setCount,
           std::set<long long>* wholes = nullptr)
{
    if (set.everyDenominator)
        checkEveryDenominator(w, 25);
    quietly(w, [&] {
        w.template get<OptionButton>("optQuestionMix", set.grouped ? 1 : 0)->setValue(true);
        // The box is looked up and used in one step, so on the form without it the option is
        // passed over.
        if (CheckBox* c = w.check("chkOptions"))
            c->setValue(set.common ? vbChecked : vbUnchecked);
    });
    w.box("txtRange", 0)->setText(set.low);
    w.box("txtRange", 1)->setText(set.high);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        // The caller decides how a page's size is set, since one form has four counts and the
        // other a single total. It has to happen before Generate reads them.
        setCount(p);
        w->Generate();
        w->Answers();
        const int n = w->WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i) {
            const int f = formatOf(w.label("lblNumber", i));
            // checkQuestion uses the mixed form's numbering, so the other form's 0 and 1 are moved
            // to 2 and 3.
            checkQuestion(w, i, set.mixedOps ? f : f + 2, set.common);
            const long long w1 = wholeOf(w.label("lblWhlNum1", i)->caption());
            const long long w2 = wholeOf(w.label("lblWhlNum2", i)->caption());
            const long long low = QString(set.low).toLongLong(), high = QString(set.high).toLongLong();
            const bool difference = set.mixedOps && f == 1;
            EXPECT_TRUE(w1 >= low && w1 <= high) << w1;
            // In a difference the second whole part is bounded by the first instead of by the
            // range. The two may be equal, as in 3 2/3 - 3 1/3, where the fraction parts keep the
            // result above 0.
            EXPECT_TRUE(difference ? w2 <= w1 : w2 >= low && w2 <= high) << w2;
            if (wholes) {
                wholes->insert(w1);
                if (!difference)
                    wholes->insert(w2);
            }
            expectAnswerOnItsLine(w, 3, i);
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
        // This is a free function and not part of a fixture, so the check needs its full name.
        if (::testing::Test::HasFailure())
            return;
    }
}

}  // namespace

// Over a thousand seeded pages per option set, spread over the three papers.
TEST_P(FractionOpsSweep, AnswersAreExactAndQuestionsStayApart)
{
    const auto [index, paper] = GetParam();
    const SweepSet& set = kSets[index];
    SeededRandom seed(700 + 10 * index + paper);
    // With 334 from Sweep, the three papers together give 1002 pages for each option set.
    const int pages = Sweep(334);
    if (set.mixedOps) {
        MixedWindow w("frmFractionsMixedOps", paper);
        sweep(w, set, pages, [&](int p) {
            // Every count set as given, and now and then a smaller page of the same mix.
            const int scale = p % 3 == 0 ? 1 : 2;
            // Halving rounds down, so 13, 12, 13 and 12 become four sixes and the page drops from
            // 50 to 24 questions. Pages 0, 3, 6 and so on keep the full counts.
            setCounts(w, set.counts[0] / scale, set.counts[1] / scale, set.counts[2] / scale, set.counts[3] / scale);
        });
    } else {
        MultDivWindow w("frmFractionsMultDiv", paper);
        // In these sets counts[0] is no count but the option button to choose, made before the
        // first page is drawn.
        quietly(w, [&] { w.template get<OptionButton>("optActivities", set.counts[0])->setValue(true); });
        sweep(w, set, pages, [&](int p) { w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40)); });
    }
}

// Both ends of the whole-number range are drawn, each answer exact: 8 and 9 in every
// operation, and the designed range's top of 2 in products and quotients.
TEST(FractionOps, WholePartsRunFromLowToHighBothIncluded)
{
    SeededRandom seed(780);
    const int pages = Sweep(20);
    {
        const SweepSet set{"MixedOpsTopWholes", true, {5, 5, 5, 5}, false, false, "8", "9", false};
        MixedWindow w("frmFractionsMixedOps");
        std::set<long long> wholes;
        sweep(w, set, pages, [&](int) { setCounts(w, 5, 5, 5, 5); }, &wholes);
        // Comparing the whole set proves two things at once: both ends were drawn, and nothing
        // outside them was.
        EXPECT_EQ(wholes, (std::set<long long>{8, 9}));
    }
    {
        const SweepSet set{"MultDivDesignedRange", false, {2}, false, false, "0", "2", false};
        MultDivWindow w("frmFractionsMultDiv");
        quietly(w, [&] { w.template get<OptionButton>("optActivities", 2)->setValue(true); });
        std::set<long long> wholes;
        // The page starts at 10 questions and grows by one each time, so the range is tried on
        // pages of different sizes.
        sweep(w, set, pages, [&](int p) { w.box("txtQuestions")->setText(QString::number(10 + p)); }, &wholes);
        EXPECT_EQ(wholes, (std::set<long long>{0, 1, 2}));
    }
}

// Six option sets on three papers make 18 tests. The upper end comes from the table's size, so a
// new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(EveryOptionSetAndPaper, FractionOpsSweep,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSets))),
                                            ::testing::Values(int(Letter), int(A4), int(Legal))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return sweepName(kSets[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

// Pages and option panels painted for looking at them (TV_RENDER_DIR).
TEST(FractionsMixedOps, PagesToPictures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP();
    for (int paper : {int(Letter), int(A4)}) {
        SeededRandom seed(8);
        MixedWindow m("frmFractionsMixedOps", paper);
        setCounts(m, 13, 12, 13, 12);
        m->Generate();
        m->Answers();
        m.savePage(dir, QStringLiteral("mixedops_%1").arg(paper));
        // This window goes on with the same random sequence as the one before it, so a change in
        // what the first page draws also changes this picture.
        MultDivWindow d("frmFractionsMultDiv", paper);
        d->Generate();
        d->Answers();
        d.savePage(dir, QStringLiteral("multdiv_%1").arg(paper));
        if (paper == Letter) {
            // grab() paints the window at its present size, so it is first brought to the size its
            // contents ask for. The picture is taken for one paper.
            m->resize(m->sizeHint());
            m->grab().save(QString::fromLocal8Bit(dir) + "/mixedops_window.png");
        }
    }
}

}  // namespace test_fractions_mixedops
