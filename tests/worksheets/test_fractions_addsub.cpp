// The fraction conventions shown on Adding and Subtracting Fractions (the denominators
// panel, the frames, the Format tags, the answer term), and that type's questions and
// answers checked against fraction arithmetic of the test's own.

#include <gtest/gtest.h>

#include "fraction_fixture.h"
#include "layout_check.h"

#include "app/AppState.h"
#include "worksheets/fractions/frmFractionsAddSub.h"

#include <set>

namespace test_fractions_addsub {

using namespace tv;
using namespace tv::test;

namespace {

// The window with its answer computation at hand.
struct AddSubProbe : frmFractionsAddSub {
    using frmFractionsAddSub::frmFractionsAddSub;
    // Lets a test overwrite the operand captions and then work out the answers again; Generate
    // would draw new operands over the ones set by hand.
    void recompute() { ComputeAnswers(); }
};
using AddSubWindow = FormWindow<AddSubProbe>;

// Every array that makes up a question, answer term and both kinds of line included, so the layout
// check also measures the answers once they are shown.
const QStringList kArrays = {"lblNumber", "lblWhlNum1", "lblNum1", "lin1", "lblDen1", "lblOp", "lblWhlNum2",
                             "lblNum2", "lin2", "lblDen2", "lblEql", "lblWhlNum3", "lblNum3", "lin3", "lblDen3",
                             "lin4", "ALine"};

// Sets boxes without a new worksheet for each.
void setDenominators(AddSubWindow& w, const std::set<int>& ids)
{
    // The wanted boxes are checked before the others are cleared, so the panel is not empty in
    // between: for {7} on a new window it goes from 0-4 to 0-4 and 7, then to 7 alone. The ids are
    // box indices, not denominators; box 7 stands for 9.
    quietly(w, [&] {
        for (int k : ids)
            w.check("chkDenominator", k)->setValue(vbChecked);
        for (int k = 0; k < 25; ++k)
            if (!ids.count(k))
                w.check("chkDenominator", k)->setValue(vbUnchecked);
    });
}

// Chooses one button of an option array without drawing a page, so the change reaches the
// questions only at the next Generate or click that makes a worksheet.
void select(AddSubWindow& w, const char* name, int index)
{
    quietly(w, [&] { w.get<OptionButton>(name, index)->setValue(true); });
}

// Flattens a page into its operand captions, six per question in a fixed order. Two lists taken
// before and after an action tell whether a new worksheet was drawn: equal means the page was left
// alone.
QStringList operands(AddSubWindow& w)
{
    QStringList s;
    for (int i = 1; i <= w->WS().Page().intQuestions; ++i)
        for (const char* a : {"lblWhlNum1", "lblNum1", "lblDen1", "lblWhlNum2", "lblNum2", "lblDen2"})
            s << w.label(a, i)->caption();
    return s;
}

}  // namespace

TEST(FractionConventions, NewWindowShowsTheDesignedOptionsAndTenVerticalSums)
{
    // The seed is set before the window is made, because the window draws its first page by
    // itself: the questions below are read without any call of Generate.
    SeededRandom seed(1);
    AddSubWindow w("frmFractionsAddSub");
    // A box index means a denominator only together with the length of the list: 100 is at index
    // 24 in the list of 25 but at index 25 in the list of 29.
    const QStringList captions = FractionForm::DenominatorCaptions(25);
    ASSERT_EQ(captions.size(), 25);
    EXPECT_EQ(captions[24], "100");
    EXPECT_EQ(FractionForm::DenominatorCaptions(29)[25], "100");
    EXPECT_EQ(FractionForm::DenominatorCaptions(29)[28], "1000");
    for (int k = 0; k < 25; ++k) {
        CheckBox* box = w.check("chkDenominator", k);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->caption(), captions[k]);
        EXPECT_EQ(box->value(), k <= 4 ? vbChecked : vbUnchecked);
        EXPECT_EQ(box->toolTipText(), "Sets the denominator and randomizes the numerator in each fraction.");
    }
    EXPECT_FALSE(w.check("chkDenominator", 25));
    EXPECT_EQ(w.get<Frame>("fraDenominators")->caption(), "Denominators");
    EXPECT_EQ(w.get<Frame>("fraNumbers")->caption(), "Whole Number Range");
    EXPECT_EQ(w.get<Frame>("fraActivities")->caption(), "Activities");
    EXPECT_EQ(w.get<Frame>("fraQuestionMix")->caption(), "Distribution of Operations");
    EXPECT_TRUE(w.get<OptionButton>("optActivities", 0)->value());
    EXPECT_EQ(w.get<OptionButton>("optActivities", 2)->caption(), "Mixed");
    EXPECT_TRUE(w.get<OptionButton>("optQuestionMix", 0)->value());
    EXPECT_EQ(w.get<OptionButton>("optQuestionMix", 1)->toolTipText(), "Grouped operation distribution.");
    EXPECT_EQ(w.check("chkOptions")->caption(), "Common Denominators");
    EXPECT_EQ(w.box("txtRange", 0)->text(), "0");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "9");
    EXPECT_EQ(w.box("txtRange", 0)->maxLength(), 2);
    EXPECT_EQ(w.box("txtQuestions")->text(), "10");
    // Looked up at index 40 although the page shows 10 questions, so the answer tag has to be on
    // the copies that are not in use yet.
    for (const char* a : {"lblWhlNum3", "lblNum3", "lin3", "lblDen3"})
        EXPECT_TRUE(w->host().find(a, 40)->tag().contains("ANSWERCOLOR=True")) << a;

    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(formatOf(w.label("lblNumber", i)), 0);
        EXPECT_EQ(w.label("lblOp", i)->caption(), "+");
        for (int k : {1, 2}) {
            const long long d = wholeOf(part(w, "lblDen", k, i)->caption());
            const long long n = wholeOf(part(w, "lblNum", k, i)->caption());
            const long long whole = wholeOf(part(w, "lblWhlNum", k, i)->caption());
            EXPECT_TRUE(d >= 2 && d <= 6 && n >= 1 && n < d) << n << "/" << d;
            EXPECT_TRUE(whole >= 0 && whole <= 9) << whole;
            // A whole part of 0 is hidden, so that 0 and 3/4 reads as plain 3/4.
            EXPECT_EQ(part(w, "lblWhlNum", k, i)->visible(), whole != 0);
            // Whole parts stand 1.5 above the fraction digits.
            EXPECT_DOUBLE_EQ(part(w, "lblWhlNum", k, i)->fontSize(), part(w, "lblNum", k, i)->fontSize() + 1.5);
        }
        // Vertical sums have the rule lin4 in place of an equals sign. The answer line shows from
        // the start, while the answer itself stays hidden until Answers is called.
        EXPECT_TRUE(w.line("lin4", i)->visible());
        EXPECT_FALSE(w.label("lblEql", i)->visible());
        EXPECT_TRUE(w.line("ALine", i)->visible());
        EXPECT_FALSE(w.label("lblNum3", i)->visible());
    }
    w->Answers();
    // The expected value is worked out from the captions on the page, not taken from the window's
    // own computation.
    for (int i = 1; i <= 10; ++i)
        expectAnswer(w, 3, i, termValue(w, 1, i) + termValue(w, 2, i));
    EXPECT_TRUE(QuestionsApartAndInside(*w, kArrays));
    w->ClearAnswers();
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"lblWhlNum3", "lblNum3", "lin3", "lblDen3"})
            EXPECT_FALSE(w->host().find(a, i)->visible());
}

// The panel never ends up empty: the last checked box is checked again and that counts as
// a click (a new worksheet). While the window loads a click does nothing: a file puts its
// boxes back one by one.
TEST(FractionConventions, DenominatorPanelKeepsOneBoxChecked)
{
    SeededRandom seed(2);
    AddSubWindow w("frmFractionsAddSub");
    // Setting the boxes draws nothing, so Generate has to follow before the operands are read;
    // otherwise the page would still hold denominators from 2 to 6.
    setDenominators(w, {7});
    w->Generate();
    const QStringList before = operands(w);
    // This click would clear the only checked box. The box must come back checked and the operands
    // must differ, which shows that a worksheet was made all the same.
    w.check("chkDenominator", 7)->click();
    EXPECT_EQ(w.check("chkDenominator", 7)->value(), vbChecked);
    EXPECT_NE(operands(w), before);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(w.label("lblDen1", i)->caption(), "9");

    const QStringList kept = operands(w);
    // The boxes themselves still change while loading: {7} becomes {3, 7}, {3}, {3, 7} and again
    // {7}. Only the new worksheet is held back, which the unchanged operands show at the end. The
    // flag is shared by the whole application, so it is put back before the checks.
    App().IsLoading = true;
    w.check("chkDenominator", 3)->click();
    w.check("chkDenominator", 7)->click();
    EXPECT_EQ(w.check("chkDenominator", 7)->value(), vbUnchecked);
    w.check("chkDenominator", 7)->click();
    w.check("chkDenominator", 3)->click();
    App().IsLoading = false;
    EXPECT_EQ(w.check("chkDenominator", 7)->value(), vbChecked);
    EXPECT_EQ(w.check("chkDenominator", 3)->value(), vbUnchecked);
    EXPECT_EQ(operands(w), kept);
}

TEST(FractionConventions, GroupedGivesTheFirstActivityHalfRoundedToEven)
{
    // Halves go to the even neighbour: 3 gives 1.5 and so 2, 5 gives 2.5 and also 2, 7 gives 3.5
    // and so 4, 9 gives 4.5 and also 4.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {10, 5}, {40, 20}};
    for (auto [n, first] : cases)
        EXPECT_EQ(FractionForm::GroupedFirstCount(n), first) << n;

    SeededRandom seed(3);
    AddSubWindow w("frmFractionsAddSub");
    select(w, "optQuestionMix", 1);
    w.box("txtQuestions")->setText("5");
    // This click makes the worksheet, so the grouping and the count have to be set before it. Of 5
    // questions the first 2 are sums and the other 3 differences.
    w.get<OptionButton>("optActivities", 2)->click();
    QList<int> formats;
    for (int i = 1; i <= 5; ++i)
        formats << formatOf(w.label("lblNumber", i));
    EXPECT_EQ(formats, QList<int>({0, 0, 1, 1, 1}));
    EXPECT_EQ(w.label("lblOp", 3)->caption(), App().MinusSign);
}

// Answers from captions set by hand: each the exact result, whole and proper fraction.
TEST(FractionConventions, AnswersAreExactMixedNumbersInLowestTerms)
{
    // Each term is whole part, numerator, denominator; format 0 adds and 1 subtracts. An answer
    // without a fraction has 0 for both numerator and denominator.
    struct Case {
        const char* a[3];
        int format;
        const char* b[3];
        const char* answer[3];
    };
    // The last two rows need the widest arithmetic. 99/100 + 98/99 is 19601/9900, so 1 and
    // 9701/9900 join the 198 wholes. 22/100 - 21/101 is 122/10100, which reduces to 61/5050.
    const Case cases[] = {
        {{"2", "2", "3"}, 1, {"1", "2", "3"}, {"1", "0", "0"}},
        {{"2", "1", "3"}, 1, {"1", "1", "3"}, {"1", "0", "0"}},
        {{"0", "1", "2"}, 0, {"0", "1", "4"}, {"0", "3", "4"}},
        {{"1", "1", "2"}, 0, {"0", "2", "3"}, {"2", "1", "6"}},
        {{"0", "2", "4"}, 0, {"0", "1", "4"}, {"0", "3", "4"}},
        {{"99", "99", "100"}, 0, {"99", "98", "99"}, {"199", "9701", "9900"}},
        {{"0", "22", "100"}, 1, {"0", "21", "101"}, {"0", "61", "5050"}},
    };
    SeededRandom seed(4);
    AddSubWindow w("frmFractionsAddSub");
    w.box("txtQuestions")->setText(QString::number(std::size(cases)));
    // Generating first gives the page one question per case; the drawn operands are then replaced
    // below.
    w->Generate();
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        const Case& c = cases[i - 1];
        for (int p = 0; p < 3; ++p) {
            part(w, p == 0 ? "lblWhlNum" : p == 1 ? "lblNum" : "lblDen", 1, i)->setCaption(c.a[p]);
            part(w, p == 0 ? "lblWhlNum" : p == 1 ? "lblNum" : "lblDen", 2, i)->setCaption(c.b[p]);
        }
        // The operation is changed in the tag alone and the sign label stays as drawn, so the
        // differences come out right only if the computation goes by the tag.
        SetTagValue(w.label("lblNumber", i), "Format", QString::number(c.format));
    }
    // The answers are computed before the layout is adjusted, so that it works with the final
    // captions, and are shown last.
    w->recompute();
    w->AdjustLayout();
    w->Answers();
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i - 1];
        EXPECT_EQ(w.label("lblWhlNum3", i)->caption(), c.answer[0]);
        EXPECT_EQ(w.label("lblNum3", i)->caption(), c.answer[1]);
        EXPECT_EQ(w.label("lblDen3", i)->caption(), c.answer[2]);
        // Checks the answer again with the test's own fractions, which also guards the expected
        // captions in the table against a slip.
        expectAnswer(w, 3, i, c.format ? termValue(w, 1, i) - termValue(w, 2, i) : termValue(w, 1, i) + termValue(w, 2, i));
    }
}

namespace {

// One row of options for the sweep. The range is kept as text because it is typed into the boxes,
// and denominators holds box indices from 0 to 24.
struct AddSubSet {
    const char* name;
    int activity;  // 0 addition, 1 subtraction, 2 mixed
    bool grouped, common, vertical;
    const char *low, *high;
    std::set<int> denominators;
};

// Has to stand above kSets, which copies it: objects in one source file are initialized in the
// order they are defined.
const std::set<int> kEvery = [] {
    std::set<int> s;
    for (int k = 0; k < 25; ++k)
        s.insert(k);
    return s;
}();

// The position of a row goes into its seed, so a row inserted higher up changes the pages drawn
// for those after it. The row with box 0 alone and common denominators forces an adjustment, since
// 1/2 - 1/2 would be 0.
const AddSubSet kSets[] = {
    {"AdditionVertical", 0, false, false, true, "0", "9", {0, 1, 2, 3, 4}},
    {"SubtractionCommonVertical", 1, false, true, true, "0", "9", {0, 1, 2, 3, 4}},
    {"SubtractionProperFractions", 1, false, false, false, "0", "0", kEvery},
    {"SubtractionHalvesCommon", 1, false, true, false, "0", "0", {0}},
    {"MixedGroupedWidestHorizontal", 2, true, false, false, "0", "99", kEvery},
    {"MixedRandomWidestVerticalCommon", 2, false, true, true, "0", "99", kEvery},
};

// Checks a page with its answers shown; `wholes` collects the whole parts the range gave
// (every first one, and the second ones of sums, which no adjustment changes).
void checkAddSubPage(AddSubWindow& w, const AddSubSet& set, std::set<long long>* wholes = nullptr)
{
    // Turns the box indices into the denominators they stand for, so that the captions on the page
    // can be looked up directly.
    std::set<long long> listed;
    for (int k : set.denominators)
        listed.insert(FractionForm::DenominatorCaptions(25)[k].toLongLong());
    const long long low = QString(set.low).toLongLong(), high = QString(set.high).toLongLong();
    const int n = w->WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const int f = formatOf(w.label("lblNumber", i));
        // Mixed questions that are not grouped may be either operation, so for them only the range
        // of the format is checked.
        if (set.activity < 2)
            EXPECT_EQ(f, set.activity);
        else if (set.grouped) {
            EXPECT_EQ(f, i <= FractionForm::GroupedFirstCount(n) ? 0 : 1);
        }
        ASSERT_TRUE(f == 0 || f == 1);
        EXPECT_EQ(w.label("lblOp", i)->caption(), f == 0 ? QStringLiteral("+") : App().MinusSign);
        const long long w1 = wholeOf(w.label("lblWhlNum1", i)->caption()), w2 = wholeOf(w.label("lblWhlNum2", i)->caption());
        const long long n1 = wholeOf(w.label("lblNum1", i)->caption()), d1 = wholeOf(w.label("lblDen1", i)->caption());
        const long long n2 = wholeOf(w.label("lblNum2", i)->caption()), d2 = wholeOf(w.label("lblDen2", i)->caption());
        EXPECT_TRUE(w1 >= low && w1 <= high) << w1;
        EXPECT_GE(w2, 0);
        if (wholes) {
            wholes->insert(w1);
            if (f == 0)
                wholes->insert(w2);
        }
        // The first numerator may equal its denominator here, which only differences may use; the
        // branch for sums below demands n1 < d1.
        EXPECT_TRUE(n1 >= 1 && n1 <= d1 && n2 >= 1 && n2 < d2) << n1 << "/" << d1 << " " << n2 << "/" << d2;
        if (set.common) {
            EXPECT_EQ(d1, d2);
        }
        if (f == 0) {
            EXPECT_TRUE(listed.count(d1) && listed.count(d2) && n1 < d1) << d1 << " " << d2;
            EXPECT_TRUE(w2 >= low && w2 <= high) << w2;
            expectAnswer(w, 3, i, termValue(w, 1, i) + termValue(w, 2, i));
        } else {
            const Q difference = termValue(w, 1, i) - termValue(w, 2, i);
            EXPECT_GT(difference.n, 0) << "never below 0, never 0";
            EXPECT_LE(w2, w1);
            // Only the adjustments leave the list: 3 or 4 for a common 1/2, one above the
            // first denominator for the second.
            EXPECT_TRUE(listed.count(d1) || (set.common && (d1 == 3 || d1 == 4))) << d1;
            // An adjusted second denominator can lie outside the panel altogether: after 100 it
            // may be 101, while the panel ends at 100.
            EXPECT_TRUE(listed.count(d2) || d2 == d1 + 1 || (set.common && d2 == d1)) << d2;
            // Equal fractions are accepted when the numerator is 1, as in 2 1/3 - 1 1/3, where the
            // whole parts keep the difference above 0.
            EXPECT_FALSE(n1 == n2 && d1 == d2 && n1 > 1) << "the same fraction twice";
            expectAnswer(w, 3, i, difference);
        }
    }
}

class AddSubSweep : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Over a thousand seeded pages per option set, spread over the three papers: every answer
// the exact result, no difference below 0, and with the answers shown every question apart
// from the others and inside the question area.
TEST_P(AddSubSweep, AnswersAreExactAndQuestionsStayApart)
{
    const auto [index, paper] = GetParam();
    const AddSubSet& set = kSets[index];
    // The seed depends only on the two parameters, so a failing case draws the same pages again
    // when it is run alone.
    SeededRandom seed(100 + 10 * index + paper);
    AddSubWindow w("frmFractionsAddSub", paper);
    setDenominators(w, set.denominators);
    select(w, "optActivities", set.activity);
    select(w, "optQuestionMix", set.grouped ? 1 : 0);
    select(w, "optOrientation", set.vertical ? 0 : 1);
    quietly(w, [&] { w.check("chkOptions")->setValue(set.common ? vbChecked : vbUnchecked); });
    w.box("txtRange", 0)->setText(set.low);
    w.box("txtRange", 1)->setText(set.high);
    const int pages = Sweep(334);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        // Every fourth page is full with 40 questions. The others vary: page 1 has 2, page 2 has
        // 3, page 39 has 40 and page 41 has 2 again.
        w.box("txtQuestions")->setText(QString::number(page % 4 == 0 ? 40 : 1 + page % 40));
        w->Generate();
        w->Answers();
        checkAddSubPage(w, set);
        for (int i = 1; i <= w->WS().Page().intQuestions; ++i)
            set.vertical ? expectAnswerOverItsLine(w, 3, i) : expectAnswerOnItsLine(w, 3, i);
        ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
        // The EXPECT checks do not stop the test, and an ASSERT inside checkAddSubPage leaves only
        // that function, so the sweep ends here at the first bad page instead of repeating the
        // failure on hundreds more.
        if (HasFailure())
            return;
    }
}

// Both ends of the whole-number range are drawn: with Low 8 and High 9 every page of sums
// and differences holds both, each answer exact.
TEST(FractionsAddSub, WholePartsRunFromLowToHighBothIncluded)
{
    // The denominators given are the ones a new window has checked, so the panel needs no setting
    // here.
    const AddSubSet set{"TopWholes", 2, false, false, false, "8", "9", {0, 1, 2, 3, 4}};
    SeededRandom seed(160);
    AddSubWindow w("frmFractionsAddSub");
    select(w, "optActivities", set.activity);
    select(w, "optOrientation", 1);
    w.box("txtRange", 0)->setText(set.low);
    w.box("txtRange", 1)->setText(set.high);
    for (int page = 0; page < Sweep(20); ++page) {
        SCOPED_TRACE(page);
        w.box("txtQuestions")->setText(QString::number(2 + page % 39));
        w->Generate();
        w->Answers();
        std::set<long long> wholes;
        checkAddSubPage(w, set, &wholes);
        // This is asked of each page, even the first with 2 questions. If both are differences,
        // only their two first whole parts are collected, and these must then be 8 and 9.
        EXPECT_EQ(wholes, (std::set<long long>{8, 9}));
        if (HasFailure())
            return;
    }
}

// Six option sets on three papers make 18 cases, each named after its set and paper so that a
// failure can be picked out and run by name.
INSTANTIATE_TEST_SUITE_P(EveryOptionSetAndPaper, AddSubSweep,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSets))),
                                            ::testing::Values(int(Letter), int(A4), int(Legal))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return sweepName(kSets[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

}  // namespace

}  // namespace test_fractions_addsub
