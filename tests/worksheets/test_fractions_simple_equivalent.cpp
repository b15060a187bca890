// Simplifying Fractions and Equivalent Fractions: their kinds of question, answers and
// blanks checked against fraction arithmetic of the test's own over seeded pages.

#include <gtest/gtest.h>

#include "fraction_fixture.h"
#include "layout_check.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "worksheets/fractions/frmFractionsEquivalent.h"
#include "worksheets/fractions/frmFractionsSimple.h"

#include <set>

namespace test_fractions_simple_equivalent {

using namespace tv;
using namespace tv::test;

namespace {

using SimpleWindow = FormWindow<frmFractionsSimple>;
using EquivalentWindow = FormWindow<frmFractionsEquivalent>;

// Names of the control arrays that QuestionsApartAndInside gets for a simplifying page. The sweep
// passes them after Answers, so the answer labels take part in the layout check as well.
const QStringList kSimpleArrays = {"lblNumber", "lblNum1", "lin1", "lblDen1", "lblNum2", "lin2",
                                   "lblDen2",   "lblEql",  "lblWholeNum1", "ALine"};
// The same for an equivalent page, up to its fourth fraction, since one list serves rows of two,
// three and four.
const QStringList kEquivalentArrays = {"lblNumber", "lblNum1", "lin1", "lblDen1", "lblNum2", "lin2", "lblDen2", "lblEql1",
                                       "lblNum3",   "lin3",    "lblDen3", "lblEql2", "lblNum4", "lin4", "lblDen4", "lblEql3"};

// Compares with the exact text "True", so any other tag text reads as not set.
bool tagged(const Label* l, const char* key) { return GetTagValue(l, key) == "True"; }

// Checks a Simplifying Fractions page: each answer is the question's value in lowest terms
// in the form its tags say, shown by Answers as they say.
void checkSimplePage(SimpleWindow& w, int kind)
{
    // `kind` is 1, 2 or 3 when the page may hold just that kind, or 0 to accept a mixture. Answers
    // must have been called first, because the visibility checks below expect the answers to be
    // showing.
    const int n = w->WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const Label* number = w.label("lblNumber", i);
        const long long qn = wholeOf(w.label("lblNum1", i)->caption()), qd = wholeOf(w.label("lblDen1", i)->caption());
        // The arithmetic below divides by qd, so a bad denominator has to end the helper here.
        // ASSERT returns from this function alone, which is why the sweep asks HasFailure
        // afterwards.
        ASSERT_GT(qd, 0);
        EXPECT_LE(qd, 10000);
        EXPECT_LE(qn, 29990);
        const Q value = Q::make(qn, qd);
        const bool line = tagged(number, "LineVisible"), mixed = tagged(number, "MixedNumber");
        // The two tags give the form of the answer: a line alone is 1, a line with a whole part is
        // 2, a whole part alone is 3. Neither tag gives 0, which the next check refuses. For
        // example 12/8 is 3/2, so it must be kind 2 and read 1 1/2.
        const int seenKind = line && !mixed ? 1 : line && mixed ? 2 : !line && mixed ? 3 : 0;
        ASSERT_NE(seenKind, 0);
        if (kind) {
            EXPECT_EQ(seenKind, kind);
        }
        // Kind 1 is below 1, kind 2 between 1 and 3, kind 3 a whole number from 1 to 9.
        const long long whole = value.n / value.d, rest = value.n % value.d;
        // Comparing two truth values checks both directions: a value below 1 must be kind 1, and a
        // kind 1 question must be below 1.
        EXPECT_EQ(whole == 0, seenKind == 1);
        EXPECT_EQ(rest == 0, seenKind == 3);
        // Written as "not this kind, or the bound holds", so questions of other kinds pass
        // untouched.
        EXPECT_TRUE(seenKind != 2 || (whole >= 1 && whole <= 2));
        EXPECT_TRUE(seenKind != 3 || (whole >= 1 && whole <= 9));
        // Expanded: never already in lowest terms, except a whole number over its base.
        EXPECT_TRUE(seenKind == 3 || qd != value.d) << qn << "/" << qd;
        // The caption of the whole part is compared just for answers that have one; for the others
        // the visibility check below has to suffice.
        if (mixed) {
            EXPECT_EQ(w.label("lblWholeNum1", i)->caption(), QString::number(whole));
        }
        // A whole answer such as 12/4 = 3 leaves no fraction, so both captions must be empty and
        // not "0" over "1".
        if (line) {
            EXPECT_EQ(w.label("lblNum2", i)->caption(), QString::number(rest));
            EXPECT_EQ(w.label("lblDen2", i)->caption(), QString::number(value.d));
        } else {
            EXPECT_EQ(w.label("lblNum2", i)->caption(), "");
            EXPECT_EQ(w.label("lblDen2", i)->caption(), "");
        }
        EXPECT_EQ(w.line("lin2", i)->visible(), line);
        EXPECT_EQ(w.label("lblWholeNum1", i)->visible(), mixed);
        EXPECT_TRUE(w.label("lblNum1", i)->visible() && w.line("lin1", i)->visible() && w.label("lblEql", i)->visible());
    }
}

}  // namespace

TEST(FractionsSimple, DefaultsAndTheExamples)
{
    // The seed is set before the window is built because the new window already holds a page: this
    // test reads questions without calling Generate.
    SeededRandom seed(1);
    SimpleWindow w("frmFractionsSimple");
    // A null box is expected here, as this window has no range to type.
    EXPECT_FALSE(w->txtRange(0));
    EXPECT_EQ(w.get<OptionButton>("optImproperFractions", 2)->caption(), "Improper Fractions with No Remainders");
    EXPECT_EQ(w.get<Frame>("fraFractions")->caption(), "Fractions");
    EXPECT_TRUE(w.check("chkDenominator", 28));
    w->Answers();
    checkSimplePage(w, 1);
    for (int i = 1; i <= 10; ++i) {
        const long long d = wholeOf(w.label("lblDen1", i)->caption());
        const long long answer = wholeOf(w.label("lblDen2", i)->caption());
        EXPECT_LE(answer, 6);
        bool multiple = false;
        // Each question's denominator must be a base from 2 to 6 times an expansion from 2 to 10.
        // So 14 passes as 2 x 7, while 7 and 22 fail.
        for (long long b = 2; b <= 6; ++b)
            for (long long m = 2; m <= 10; ++m)
                multiple = multiple || d == b * m;
        EXPECT_TRUE(multiple) << d;
    }
    w->ClearAnswers();
    for (int i = 1; i <= 10; ++i)
        for (const char* a : {"lblNum2", "lblDen2", "lblWholeNum1"})
            EXPECT_FALSE(w.label(a, i)->visible());
}

// The parameters are the index of the option button and the paper.
class SimpleSweep : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Over a thousand seeded pages per kind (and "Mixed"), every denominator checked.
TEST_P(SimpleSweep, AnswersAreTheQuestionsInLowestTerms)
{
    const auto [option, paper] = GetParam();
    // The seed comes from both parameters, so a failing combination draws the same pages when it
    // is run again.
    SeededRandom seed(300 + 10 * option + paper);
    SimpleWindow w("frmFractionsSimple", paper);
    checkEveryDenominator(w, 29);
    quietly(w, [&] { w.get<OptionButton>("optImproperFractions", option)->setValue(true); });
    std::set<int> kinds;
    for (int p = 0; p < Sweep(334); ++p) {
        SCOPED_TRACE(p);
        // Every fourth page is a full one of 40 questions and the others vary: p = 0, 1, 2, 3, 4
        // asks for 40, 2, 3, 4, 40.
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40));
        w->Generate();
        w->Answers();
        // Options 0 to 2 stand for kinds 1 to 3. Option 3 mixes them, so it passes 0 and any kind
        // is accepted.
        checkSimplePage(w, option < 3 ? option + 1 : 0);
        ASSERT_TRUE(QuestionsApartAndInside(*w, kSimpleArrays));
        // Stops at the first bad page; a failed ASSERT inside the helper does not end this loop by
        // itself.
        if (HasFailure())
            return;
    }
}

// Four options on three papers give twelve tests; the end of Range is not included.
INSTANTIATE_TEST_SUITE_P(EveryKindAndPaper, SimpleSweep,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Values(int(Letter), int(A4), int(Legal))));

namespace {

// The numbers of question i's fractions 1..count as they stand (hidden or not).
std::vector<std::pair<long long, long long>> fractionsOf(EquivalentWindow& w, int i, int count)
{
    // Fraction k of the row lands at index k - 1. Captions are read whatever their visibility, so
    // blanks can be checked without showing the answers.
    std::vector<std::pair<long long, long long>> f;
    for (int k = 1; k <= count; ++k)
        f.emplace_back(wholeOf(w.label(QString("lblNum%1").arg(k), i)->caption()),
                       wholeOf(w.label(QString("lblDen%1").arg(k), i)->caption()));
    return f;
}

// The hidden numbers of a page by name and question.
QStringList blanks(EquivalentWindow& w)
{
    // Goes by the AnswerColor tag and not by visibility, so the list is the same whether the
    // answers are showing or not. The order is fixed (question, fraction, numerator before
    // denominator), which lets two lists be compared directly. An entry looks like "lblNum2(1)".
    QStringList b;
    for (int i = 1; i <= w->WS().Page().intQuestions; ++i)
        for (int k = 1; k <= 4; ++k)
            for (const char* a : {"lblNum", "lblDen"}) {
                const Label* l = w.label(QString(a) + QString::number(k), i);
                if (tagged(l, "AnswerColor"))
                    b << QString("%1%2(%3)").arg(a).arg(k).arg(i);
            }
    return b;
}

// Checks an Equivalent Fractions page: equal fractions, distinct multipliers, the blanks
// of the hiding choice, and Answers then ClearAnswers.
void checkEquivalentPage(EquivalentWindow& w, int count, int hide)
{
    // Expects the page with its answers hidden, as Generate or a click on an option leaves it, and
    // leaves it hidden again. `count` is the number of fractions in a row; `hide` is 0 for
    // numerators, 1 for denominators, 2 for a mixture.
    const int n = w->WS().Page().intQuestions;
    const long long answerColour = GetAnswerColor(App().OptionSettings.AnswerColor);
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const auto f = fractionsOf(w, i, count);
        const Q first = Q::make(f[0].first, f[0].second);
        std::set<long long> denominators;
        for (const auto& [num, den] : f) {
            ASSERT_GT(den, 0);
            EXPECT_TRUE(Q::make(num, den) == first) << num << "/" << den;
            EXPECT_LE(den, 10000);
            // Equal fractions with equal denominators are the same fraction, so counting distinct
            // denominators finds repeats: 1/2, 2/4, 2/4 gives a set of 2 for 3 fractions.
            denominators.insert(den);
        }
        EXPECT_EQ(denominators.size(), f.size()) << "no fraction of a row repeats another";
        // Places past the row's last fraction must hold no numerator and show no line.
        for (int k = count + 1; k <= 4; ++k) {
            EXPECT_EQ(w.label(QString("lblNum%1").arg(k), i)->caption(), "");
            EXPECT_FALSE(w.line(QString("lin%1").arg(k), i)->visible());
        }
        int hidden = 0;
        for (int k = 1; k <= 4; ++k)
            for (bool numerator : {true, false}) {
                const Label* l = w.label(QString(numerator ? "lblNum%1" : "lblDen%1").arg(k), i);
                const bool blank = tagged(l, "AnswerColor");
                // A number shows only if it is not a blank and belongs to the row; unused places
                // stay hidden even without the tag.
                EXPECT_EQ(l->visible(), !blank && k <= count);
                EXPECT_EQ(l->foreColor(), blank ? answerColour : w->WS().Font().lngColor);
                // With a fixed choice the first fraction is always complete, and the tag is
                // expected on all later places, even unused ones. That is why the count of blanks
                // below stops at `count`.
                if (hide < 2) {
                    EXPECT_EQ(blank, k >= 2 && numerator == (hide == 0));
                }
                hidden += blank && k <= count;
            }
        // A mixed row must keep enough to be solved: one blank among two fractions, three among
        // four.
        if (hide == 2) {
            EXPECT_EQ(hidden, count - 1) << "blanks of a mixed row";
        }
    }
    // Taken before Answers, to prove that showing and hiding the answers leaves the choice of
    // blanks alone.
    const QStringList before = blanks(w);
    w->Answers();
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= count; ++k)
            EXPECT_TRUE(w.label(QString("lblNum%1").arg(k), i)->visible() && w.label(QString("lblDen%1").arg(k), i)->visible());
    // Checked while the answers show, when every number of the row takes up its room.
    ASSERT_TRUE(QuestionsApartAndInside(*w, kEquivalentArrays));
    w->ClearAnswers();
    EXPECT_EQ(blanks(w), before);
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= count; ++k)
            for (bool numerator : {true, false}) {
                const Label* l = w.label(QString(numerator ? "lblNum%1" : "lblDen%1").arg(k), i);
                EXPECT_EQ(l->visible(), !tagged(l, "AnswerColor"));
            }
}

}  // namespace

TEST(FractionsEquivalent, DefaultsHideOneNumberOfTwoEqualFractions)
{
    SeededRandom seed(2);
    EquivalentWindow w("frmFractionsEquivalent");
    EXPECT_FALSE(w->chkAnswerLine());
    EXPECT_EQ(w.get<OptionButton>("optEquivalentFractions", 0)->caption(), "1 ");
    EXPECT_TRUE(w.get<OptionButton>("optHide", 2)->value());
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    // No Generate comes before this, so the page checked is the one the window opened with.
    checkEquivalentPage(w, 2, 2);
}

// A new choice of blanks keeps the numbers; "1 " keeps one order on a sheet.
TEST(FractionsEquivalent, HidingMovesTheBlanksOnTheSameNumbers)
{
    SeededRandom seed(3);
    EquivalentWindow w("frmFractionsEquivalent");
    // Button 1 asks for three fractions in a row, hence the 3 in the checks below.
    w.get<OptionButton>("optEquivalentFractions", 1)->click();
    auto numbers = [&] {
        QStringList s;
        for (int i = 1; i <= 10; ++i)
            for (const auto& [n, d] : fractionsOf(w, i, 3))
                s << QString("%1/%2").arg(n).arg(d);
        return s;
    };
    // The numbers are compared as text in question order, so a redraw with new numbers or a
    // changed order would both show.
    const QStringList before = numbers();
    w.get<OptionButton>("optHide", 0)->click();
    checkEquivalentPage(w, 3, 0);
    w.get<OptionButton>("optHide", 1)->click();
    checkEquivalentPage(w, 3, 1);
    w.get<OptionButton>("optHide", 2)->click();
    checkEquivalentPage(w, 3, 2);
    EXPECT_EQ(numbers(), before);

    for (int sheet = 0; sheet < 20; ++sheet) {
        // Turned off first so that the click selects the button afresh instead of finding it
        // already on.
        w.get<OptionButton>("optEquivalentFractions", 0)->setValue(false);
        w.get<OptionButton>("optEquivalentFractions", 0)->click();
        std::set<bool> baseFirst;
        for (int i = 1; i <= 10; ++i) {
            const auto f = fractionsOf(w, i, 2);
            // True when the first fraction has the smaller denominator, as in 1/2 = 3/6. If all
            // ten rows agree, the set ends with one element; a row the other way round adds the
            // second.
            baseFirst.insert(f[0].second < f[1].second);
        }
        EXPECT_EQ(baseFirst.size(), 1u) << sheet;
    }
}

// The parameters are the fractions in a row, the hiding choice and the paper.
class EquivalentSweep : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

// Over a thousand seeded pages per option set (fractions in a row and hiding choice).
TEST_P(EquivalentSweep, ChainsAreEqualAndBlanksHideTheirNumbers)
{
    const auto [count, hide, paper] = GetParam();
    SeededRandom seed(500 + 100 * count + 10 * hide + paper);
    EquivalentWindow w("frmFractionsEquivalent", paper);
    checkEveryDenominator(w, 29);
    quietly(w, [&] {
        // Rows of 2, 3 and 4 fractions belong to buttons 0, 1 and 2.
        w.get<OptionButton>("optEquivalentFractions", count - 2)->setValue(true);
        w.get<OptionButton>("optHide", hide)->setValue(true);
    });
    for (int p = 0; p < Sweep(334); ++p) {
        SCOPED_TRACE(p);
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40));
        w->Generate();
        // Answers is not called here because the helper calls it itself, after the checks that
        // need the blanks hidden.
        checkEquivalentPage(w, count, hide);
        if (HasFailure())
            return;
    }
}

// Three row lengths, three hiding choices and three papers give 27 tests.
INSTANTIATE_TEST_SUITE_P(EveryOptionSetAndPaper, EquivalentSweep,
                         ::testing::Combine(::testing::Range(2, 5), ::testing::Range(0, 3),
                                            ::testing::Values(int(Letter), int(A4), int(Legal))));

// Pages painted for looking at them (TV_RENDER_DIR).
TEST(FractionsSimple, PagesToPictures)
{
    // An unset variable reads as empty, so ordinary runs skip the pictures.
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP();
    for (int paper : {int(Letter), int(A4)}) {
        // Seeded anew for each paper, so both papers start from the same random sequence.
        SeededRandom seed(8);
        SimpleWindow s("frmFractionsSimple", paper);
        checkEveryDenominator(s, 29);
        quietly(s, [&] { s.get<OptionButton>("optImproperFractions", 3)->setValue(true); });
        s.box("txtQuestions")->setText("40");
        s->Generate();
        s->Answers();
        s.savePage(dir, QStringLiteral("simple_%1").arg(paper));
        EquivalentWindow e("frmFractionsEquivalent", paper);
        checkEveryDenominator(e, 29);
        quietly(e, [&] { e.get<OptionButton>("optEquivalentFractions", 2)->setValue(true); });
        e.box("txtQuestions")->setText("40");
        e->Generate();
        e->Answers();
        e.savePage(dir, QStringLiteral("equivalent_%1").arg(paper));
        // One picture of the whole window is enough, so it is taken on the first paper alone.
        if (paper == Letter) {
            e->resize(e->sizeHint());
            e->grab().save(QString::fromLocal8Bit(dir) + "/equivalent_window.png");
        }
    }
}

}  // namespace test_fractions_simple_equivalent
