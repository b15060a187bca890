// Multiplying and Dividing Fractions and Whole Numbers: the examples, "No Remainders", the
// in-place editor with signed and decimal whole numbers, and seeded pages whose answers
// are checked against fraction arithmetic of the test's own.

#include <gtest/gtest.h>

#include "fraction_fixture.h"
#include "layout_check.h"

#include "app/AppState.h"
#include "worksheets/fractions/frmFractionsWholeDiv.h"
#include "worksheets/fractions/frmFractionsWholeNum.h"

#include <set>

namespace test_fractions_whole {

using namespace tv;
using namespace tv::test;

namespace {

// Adds public ways into the form's own steps, so tests can set a question and recompute it without
// drawing a page. The inherited constructors let FormWindow build it like the form itself. The
// calls need `this->` because the base is a template parameter, whose members are not looked up
// otherwise.
template <class Base>
struct Probe : Base {
    using Base::Base;
    void recompute() { this->ComputeAnswers(); }
    qint64 noRemainder(qint64 w, qint64 a, qint64 b, int f) const { return this->NoRemainder(w, a, b, f); }
    // Follows the path of a user's edit: the box opens over the question's whole number, gets the
    // text, and is committed. The order matters, as the text belongs to the label the box was
    // opened on.
    void edit(int i, const QString& text)
    {
        this->ShowChangeBox(this->host().template get<Label>(QStringLiteral("lblWhlNum1"), i), 5);
        this->txtChange()->setText(text);
        this->CommitChange();
    }
};
using NumWindow = FormWindow<Probe<frmFractionsWholeNum>>;
using DivWindow = FormWindow<Probe<frmFractionsWholeDiv>>;

// Names of the control arrays for the layout check, shared by both windows.
const QStringList kArrays = {"lblNumber", "lblNum1", "lin1", "lblDen1", "lblNum2", "lin2", "lblDen2",
                             "lblEql",    "lblOp",   "lblWhlNum1", "lblWhlNum2", "ALine"};

// The answer as a reader sees it with the answers shown: "6 2/3", "15", "1/2", "" for none.
template <class W>
QString shownAnswer(const W& w, int i)
{
    // Goes by what is visible, so a caption left in a hidden label does not count. The visibility
    // of the numerator stands for the whole fraction.
    QStringList parts;
    if (w.label("lblWhlNum2", i)->visible())
        parts << w.label("lblWhlNum2", i)->caption();
    if (w.label("lblNum2", i)->visible())
        parts << w.label("lblNum2", i)->caption() + "/" + w.label("lblDen2", i)->caption();
    return parts.join(' ');
}

template <class W>
void setQuestion(W& w, int i, int format, const char* a, const char* b, const char* whole)
{
    // Writes the question straight into its labels and its format into the tag. The answer stays
    // the old one until recompute or edit runs. In quotients, format 0 is the whole number divided
    // by the fraction and format 1 the fraction divided by the whole number.
    SetTagValue(w.label("lblNumber", i), "Format", QString::number(format));
    w.label("lblNum1", i)->setCaption(a);
    w.label("lblDen1", i)->setCaption(b);
    w.label("lblWhlNum1", i)->setCaption(whole);
}

}  // namespace

TEST(FractionsWholeNumbers, ExamplesGiveExactAnswers)
{
    // Quotients depend on the format: 6 ÷ 2/3 is 9 with format 0, while 2/3 ÷ 4 is 1/6 with format
    // 1. Captions may carry thousands separators, so "99,999" times 999/1000 has to give 99,899
    // 1/1000. The large quotients are expected without separators.
    struct Case {
        bool divide;
        int format;
        const char *a, *b, *whole, *answer;
    } cases[] = {
        {false, 0, "3", "4", "20", "15"},       {false, 0, "2", "3", "10", "6 2/3"}, {false, 0, "1", "6", "3", "1/2"},
        {false, 0, "1", "3", "3", "1"},         {false, 0, "7", "10", "90", "63"},   {false, 1, "3", "4", "1,000", "750"},
        {false, 1, "999", "1000", "99,999", "99,899 1/1000"},
        {true, 0, "2", "3", "6", "9"},          {true, 0, "2", "3", "5", "7 1/2"},   {true, 1, "2", "3", "4", "1/6"},
        {true, 0, "2", "5", "500", "1250"},     {true, 0, "1", "1000", "9,999", "9999000"},
    };
    SeededRandom seed(1);
    NumWindow num("frmFractionsWholeNum");
    DivWindow div("frmFractionsWholeDiv");
    // Each window numbers its own questions from 1, so the cases can stand in one table: seven go
    // to the products and five to the quotients, within the ten questions of a new page.
    int row[2] = {0, 0};
    for (const Case& c : cases) {
        if (c.divide)
            setQuestion(div, ++row[1], c.format, c.a, c.b, c.whole);
        else
            setQuestion(num, ++row[0], c.format, c.a, c.b, c.whole);
    }
    // Has to follow all the captions, since one call works out the answers of the page; Answers
    // then makes them visible for shownAnswer.
    num->recompute();
    div->recompute();
    num->Answers();
    div->Answers();
    // Counting starts again so that this pass pairs each case with the question it was written to.
    row[0] = row[1] = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(c.divide ? shownAnswer(div, ++row[1]) : shownAnswer(num, ++row[0]), c.answer);
    }
}

TEST(FractionsWholeNumbers, NewWindowsShowTheirDesignedOptions)
{
    // No Generate follows until the end of the test, so the labels checked are those of the page
    // each window opens with.
    SeededRandom seed(2);
    NumWindow num("frmFractionsWholeNum");
    EXPECT_EQ(num.box("txtRange", 0)->text(), "10");
    EXPECT_EQ(num.box("txtRange", 1)->text(), "100");
    EXPECT_EQ(num.box("txtRange", 1)->maxLength(), 5);
    EXPECT_EQ(num.check("chkNoRemainders")->toolTipText(), "No remainders.");
    EXPECT_EQ(num.check("chkDenominator", 28)->caption(), "1000");
    EXPECT_EQ(num.get<OptionButton>("optActivities", 1)->caption(), "Whole Numbers x Fractions");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(num.label("lblOp", i)->caption(), "of");
        const long long b = wholeOf(num.label("lblDen1", i)->caption());
        const long long w = wholeOf(num.label("lblWhlNum1", i)->caption());
        EXPECT_TRUE(b >= 2 && b <= 6);
        EXPECT_TRUE(w >= 10 && w < 100) << w;
        // The lone whole number stands after "of" and before "=".
        EXPECT_LT(num.label("lblOp", i)->left(), num.label("lblWhlNum1", i)->left());
        // Together with the check above, this fixes the order operator, whole number, equals sign.
        EXPECT_LT(num.label("lblWhlNum1", i)->left(), num.label("lblEql", i)->left());
    }
    DivWindow div("frmFractionsWholeDiv");
    EXPECT_EQ(div.box("txtRange", 1)->text(), "20");
    EXPECT_EQ(div.box("txtRange", 1)->maxLength(), 4);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(div.label("lblOp", i)->caption(), App().DivisionSign);
        // By default the whole number is the dividend, so it stands left of the sign.
        EXPECT_LT(div.label("lblWhlNum1", i)->left(), div.label("lblOp", i)->left());
    }
    // A range box emptied or below 1 becomes "1" at Generate.
    div.box("txtRange", 0)->setText("");
    // One box is emptied and the other set to 0 to cover both corrections, and the corrected text
    // must appear in the boxes themselves.
    div.box("txtRange", 1)->setText("0");
    div->Generate();
    EXPECT_EQ(div.box("txtRange", 0)->text(), "1");
    EXPECT_EQ(div.box("txtRange", 1)->text(), "1");
}

TEST(FractionsWholeNumbers, NoRemaindersAdjustTheWholeNumber)
{
    SeededRandom seed(3);
    DivWindow div("frmFractionsWholeDiv");
    // In the format 0 cases the whole number moves to the next multiple of the numerator above it:
    // 7 with 3/4 becomes 9, and 9 ÷ 3/4 = 12. The fraction is not reduced first, so 7 with 2/4
    // becomes 8, and a number that already fits still moves, 5 with 1/2 to 6. In the format 1
    // cases it goes to a multiple of the denominator, down from 9 to 8, but from 3 up to 4 and not
    // to 0.
    const struct {
        qint64 w, a, b;
        int format;
        qint64 expected;
    } cases[] = {{7, 3, 4, 0, 9}, {7, 2, 4, 0, 8}, {9, 3, 4, 1, 8}, {3, 3, 4, 1, 4}, {5, 1, 2, 0, 6}, {7, 999, 1000, 0, 999}};
    for (const auto& c : cases)
        EXPECT_EQ(div->noRemainder(c.w, c.a, c.b, c.format), c.expected) << c.w << " " << c.a << "/" << c.b;

    // Only 1000 checked with High 100: High becomes 1000 and every whole number 1000.
    NumWindow num("frmFractionsWholeNum");
    quietly(num, [&] {
        // Checked before the others are cleared, so at no moment is every denominator off.
        num.check("chkDenominator", 28)->setValue(vbChecked);
        for (int k = 0; k < 28; ++k)
            num.check("chkDenominator", k)->setValue(vbUnchecked);
    });
    // Clicked outside `quietly`, because the click itself must raise High and draw the new page;
    // there is no Generate here.
    num.check("chkNoRemainders")->click();
    EXPECT_EQ(num.box("txtRange", 1)->text(), "1000");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(num.label("lblWhlNum1", i)->caption(), "1,000");
        // A numerator of "0" means nothing is left over: any a/1000 of 1,000 is just a.
        EXPECT_FALSE(num.label("lblNum2", i)->caption() != "0");
    }
}

// The in-place editor: a number goes in as typed and every answer follows, signed and
// decimal numbers exactly; 0 divides nothing; other texts change nothing.
TEST(FractionsWholeNumbers, EditedWholeNumbersRecomputeTheAnswers)
{
    SeededRandom seed(4);
    NumWindow num("frmFractionsWholeNum");
    DivWindow div("frmFractionsWholeDiv");
    // The questions are fixed by hand so the expected answers can be: 2/3 of 10, then 1/2 ÷ 4 and
    // 6 ÷ 2/3 in the other window.
    setQuestion(num, 1, 0, "2", "3", "10");
    setQuestion(div, 1, 1, "1", "2", "4");
    setQuestion(div, 2, 0, "2", "3", "6");
    // The cases run in order on the same questions, so "abc" must leave the 2.5 typed before it.
    // Examples: 2/3 x 1234 = 2468/3 = 822 2/3, and 1.5 ÷ 2/3 = 9/4 = 2 1/4. Dividing by 0 gives no
    // answer at all, while 0 divided by 2/3 is 0.
    const struct {
        bool divide;
        int question;
        const char* typed;
        const char* caption;
        const char* answer;
    } cases[] = {
        {false, 1, "0", "0", "0"},     {false, 1, "1234", "1234", "822 2/3"}, {false, 1, "-2", "-2", "-1 1/3"},
        {false, 1, "2.5", "2.5", "1 2/3"}, {false, 1, "abc", "2.5", "1 2/3"},
        {true, 1, "0", "0", ""},       {true, 1, "-2", "-2", "-1/4"},        {true, 1, "0.5", "0.5", "1"},
        {true, 2, "0", "0", "0"},      {true, 2, "-4", "-4", "-6"},          {true, 2, "1.5", "1.5", "2 1/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Generic because the two windows are different types that share the same steps.
        auto check = [&](auto& w) {
            // The answers are shown before the edit so that hiding them again can be noticed.
            w->Answers();
            w->edit(c.question, c.typed);
            EXPECT_FALSE(w->picChange()->visible());
            EXPECT_EQ(w.label("lblWhlNum1", c.question)->caption(), c.caption);
            // A number hides the answers again; any other text changes nothing.
            EXPECT_EQ(w.label("lblWhlNum2", c.question)->visible() || w.label("lblNum2", c.question)->visible(),
                      QString(c.typed) == "abc");
            w->Answers();
            EXPECT_EQ(shownAnswer(w, c.question), c.answer);
            // A negative answer may carry its sign on one part of the fraction, not on both.
            EXPECT_FALSE(w.label("lblNum2", c.question)->caption().contains("-") &&
                         w.label("lblDen2", c.question)->caption().contains("-"));
        };
        if (c.divide)
            check(div);
        else
            check(num);
    }
}

namespace {

// One set of options for a sweep. `activity` 0 and 1 ask for that format alone and 2 mixes both;
// `low` and `high` are typed into the range boxes; `every` checks all denominators instead of
// keeping the window's own choice.
struct WholeSet {
    const char* name;
    bool divide;
    int activity;
    bool grouped, noRemainders;
    const char *low, *high;
    bool every;
};

// The position in this table is the test parameter and the name becomes part of the test's name,
// so names must differ and hold only letters, digits or underscores.
const WholeSet kSets[] = {
    {"NumDefaults", false, 0, false, false, "10", "100", false},
    {"NumMixedGroupedNoRemaindersWidest", false, 2, true, true, "1", "99999", true},
    {"NumTimesEvery", false, 1, false, false, "1", "20", true},
    {"DivDefaults", true, 0, false, false, "1", "20", false},
    {"DivMixedNoRemaindersWidest", true, 2, false, true, "1", "9999", true},
    {"DivFractionsByWholes", true, 1, false, false, "1", "20", true},
};

// `wholes` collects the whole numbers of the questions.
template <class W>
void wholeSweep(W& w, const WholeSet& set, int pages, std::set<long long>* wholes = nullptr)
{
    if (set.every)
        checkEveryDenominator(w, 29);
    quietly(w, [&] {
        w.template get<OptionButton>("optActivities", set.activity)->setValue(true);
        w.template get<OptionButton>("optQuestionMix", set.grouped ? 1 : 0)->setValue(true);
        w.check("chkNoRemainders")->setValue(set.noRemainders ? vbChecked : vbUnchecked);
    });
    w.box("txtRange", 0)->setText(set.low);
    w.box("txtRange", 1)->setText(set.high);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40));
        w->Generate();
        w->Answers();
        const int n = w->WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            const int f = formatOf(w.label("lblNumber", i));
            // A single activity fixes the format. A grouped mixture must put all of format 0
            // first; an ungrouped one may come in any order, so nothing is checked.
            if (set.activity < 2)
                EXPECT_EQ(f, set.activity);
            else if (set.grouped) {
                EXPECT_EQ(f, i <= FractionForm::GroupedFirstCount(n) ? 0 : 1);
            }
            const long long a = wholeOf(w.label("lblNum1", i)->caption()), b = wholeOf(w.label("lblDen1", i)->caption());
            const long long whole = wholeOf(w.label("lblWhlNum1", i)->caption());
            // Ends the helper before the division below: a numerator and a whole number of at
            // least 1 keep both quotients defined.
            ASSERT_TRUE(a >= 1 && a < b && whole >= 1) << a << "/" << b << " " << whole;
            if (wholes)
                wholes->insert(whole);
            const Q fraction = Q::make(a, b), wq = Q::make(whole, 1);
            Q expected;
            if (!set.divide)
                expected = fraction * wq;
            else
                expected = f == 0 ? wq / fraction : fraction / wq;
            expectAnswer(w, 2, i, expected, !set.divide);
            // A fraction divided by a whole number is left out, because a proper fraction over at
            // least 1 stays below 1 and can never be whole.
            if (set.noRemainders && (!set.divide || f == 0)) {
                EXPECT_EQ(expected.d, 1) << "a whole answer";
            }
            // The range is checked only without "No Remainders", since that option may move a
            // whole number beyond what was typed, as with High 100 raised to 1000.
            if (!set.noRemainders) {
                const long long high = QString(set.high).toLongLong();
                EXPECT_TRUE(whole >= QString(set.low).toLongLong() && whole <= high) << whole;
            }
            expectAnswerOnItsLine(w, 2, i);
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
        // Written in full because this is a free function and not a member of a test class.
        if (::testing::Test::HasFailure())
            return;
    }
}

// The parameters are the position in kSets and the paper.
class WholeSweep : public ::testing::TestWithParam<std::tuple<int, int>> {};

}  // namespace

// Over a thousand seeded pages per option set, spread over the three papers.
TEST_P(WholeSweep, AnswersAreExactAndQuestionsStayApart)
{
    const auto [index, paper] = GetParam();
    const WholeSet& set = kSets[index];
    SeededRandom seed(900 + 10 * index + paper);
    const int pages = Sweep(334);
    // The window's type depends on the set, so each branch builds its own and hands it to the
    // shared template.
    if (set.divide) {
        DivWindow w("frmFractionsWholeDiv", paper);
        wholeSweep(w, set, pages);
    } else {
        NumWindow w("frmFractionsWholeNum", paper);
        wholeSweep(w, set, pages);
    }
}

// Both ends of the whole-number range are drawn, each answer exact: 99 and 100 in products,
// 19 and 20 in quotients both ways.
TEST(FractionsWhole, WholeNumbersRunFromLowToHighBothIncluded)
{
    // A range of just two numbers makes the ends easy to judge: both must turn up somewhere on the
    // pages, and the sets are compared for equality, so a missing end or a number outside the
    // range fails.
    SeededRandom seed(960);
    const int pages = Sweep(20);
    {
        const WholeSet set{"NumTopOfDesigned", false, 2, false, false, "99", "100", false};
        NumWindow w("frmFractionsWholeNum");
        std::set<long long> wholes;
        wholeSweep(w, set, pages, &wholes);
        EXPECT_EQ(wholes, (std::set<long long>{99, 100}));
    }
    {
        const WholeSet set{"DivTopOfDesigned", true, 2, false, false, "19", "20", false};
        DivWindow w("frmFractionsWholeDiv");
        std::set<long long> wholes;
        wholeSweep(w, set, pages, &wholes);
        EXPECT_EQ(wholes, (std::set<long long>{19, 20}));
    }
}

// The size of kSets sets the range, so a set added to the table is swept without a change here;
// six sets on three papers give 18 tests.
INSTANTIATE_TEST_SUITE_P(EveryOptionSetAndPaper, WholeSweep,
                         ::testing::Combine(::testing::Range(0, int(std::size(kSets))),
                                            ::testing::Values(int(Letter), int(A4), int(Legal))),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return sweepName(kSets[std::get<0>(info.param)].name, std::get<1>(info.param));
                         });

// Pages painted for looking at them (TV_RENDER_DIR).
TEST(FractionsWholeNumbers, PagesToPictures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP();
    for (int paper : {int(Letter), int(A4)}) {
        // Seeded anew for each paper, so both start from the same random sequence.
        SeededRandom seed(8);
        NumWindow num("frmFractionsWholeNum", paper);
        quietly(num, [&] { num.template get<OptionButton>("optActivities", 2)->setValue(true); });
        // Five figures fill the box, which shows the widest whole numbers on a full page of 40.
        num.box("txtRange", 1)->setText("99999");
        num.box("txtQuestions")->setText("40");
        num->Generate();
        num->Answers();
        num.savePage(dir, QStringLiteral("wholenum_%1").arg(paper));
        DivWindow div("frmFractionsWholeDiv", paper);
        quietly(div, [&] { div.template get<OptionButton>("optActivities", 2)->setValue(true); });
        div->Generate();
        div->Answers();
        div.savePage(dir, QStringLiteral("wholediv_%1").arg(paper));
    }
}

}  // namespace test_fractions_whole
