// Comparing Fractions and Fractions and Decimals: signs, decimals and fractions checked
// against arithmetic of the test's own over seeded pages, in a point-decimal and a
// comma-decimal locale.

#include <gtest/gtest.h>

#include "fraction_fixture.h"
#include "layout_check.h"
#include "numeration_sweep.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "lib/runtime/NumberLocale.h"
#include "worksheets/fractions/frmFractionsCompare.h"
#include "worksheets/fractions/frmFractionsDecimals.h"

#include <set>

namespace test_fractions_compare_decimals {

using namespace tv;
using namespace tv::test;

namespace {

using CompareWindow = FormWindow<frmFractionsCompare>;
using DecimalsWindow = FormWindow<frmFractionsDecimals>;

// The control arrays that make up one comparing question. The sweep hands them to the layout check
// after each page, so an array left out here is not named to that check.
const QStringList kCompareArrays = {"lblNumber", "lblWholeNum1", "lblNum1", "lin1", "lblDen1", "shpBox", "lblEql",
                                    "lblWholeNum2", "lblNum2", "lin2", "lblDen2"};
const QStringList kDecimalsArrays = {"lblNumber", "lblNum1", "lin1", "lblDen1", "lblEql", "lblWhlNum1", "ALine"};

// A tag counts as set when its value is exactly the text "True"; the match is case-sensitive and
// other texts read as false.
bool tagged(const Element* e, const char* key) { return GetTagValue(e, key) == "True"; }

// Only the box of `denominator` checked in the panel.
template <class W>
void onlyDenominator(W& w, int box)
{
    quietly(w, [&] {
        // The wanted box is checked before the others are cleared, so at no step does the panel
        // stand without a checked box.
        w.check("chkDenominator", box)->setValue(vbChecked);
        // The panel has 29 boxes, numbered 0 to 28. The tests below use box 0 for halves and box
        // 28 for thousandths.
        for (int k = 0; k < 29; ++k)
            if (k != box)
                w.check("chkDenominator", k)->setValue(vbUnchecked);
    });
}

// ---- Comparing Fractions ----------------------------------------------------------------

struct CompareSet {
    const char* name;
    // These flags go to chkFractionOptions 0, 1 and 2 in this order. Each one that is set adds one
    // kind of value that the run must meet.
    bool equivalent, improper, mixed;
};
// The sweep picks a row by its index, and the suite below is built with SweepCases(5), so a new
// row needs that number raised as well.
const CompareSet kCompareSets[] = {
    {"PlainOnly", false, false, false}, {"Equivalent", true, false, false}, {"Improper", false, true, false},
    {"Mixed", false, false, true},      {"Everything", true, true, true},
};

// The kind a side shows: 0 plain, 1 equivalent (not in lowest terms), 2 improper, 3 mixed.
// Checks the page: each value within its kind's range and allowed by the options, each sign
// by cross-multiplication, the sign shown only with the answers, the square always.
void checkComparePage(CompareWindow& w, const CompareSet& set, std::set<int>& seenKinds)
{
    const int n = w->WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const Label* number = w.label("lblNumber", i);
        // Entry 0 stays unused so that k is 1 or 2, like the digit at the end of the control
        // names.
        Q values[3];
        for (int k = 1; k <= 2; ++k) {
            // The tag on the question's number label decides whether a side is mixed. The
            // whole-number caption cannot decide it, because a hidden label may still hold a
            // number.
            const bool mixed = tagged(number, k == 1 ? "MixedNumber1" : "MixedNumber2");
            const long long a = wholeOf(part(w, "lblNum", k, i)->caption());
            const long long b = wholeOf(part(w, "lblDen", k, i)->caption());
            const long long whole = mixed ? wholeOf(part(w, "lblWholeNum", k, i)->caption()) : 0;
            // A zero denominator must stop here, before it reaches Q::make and a % b. ASSERT
            // leaves this helper alone; the sweep ends its own loop through HasFailure.
            ASSERT_GT(b, 0);
            ASSERT_GT(a, 0);
            EXPECT_EQ(part(w, "lblWholeNum", k, i)->visible(), mixed);
            // A mixed value becomes one fraction: 1 2/3 gives 1 * 3 + 2 = 5, so 5/3. With whole at
            // 0 the same line gives a/b for the other kinds.
            values[k] = Q::make(whole * b + a, b);
            if (mixed) {
                EXPECT_TRUE(set.mixed);
                EXPECT_TRUE(whole >= 1 && whole <= 5) << whole;
                EXPECT_LT(a, b);
                seenKinds.insert(3);
            } else if (a > b) {
                EXPECT_TRUE(set.improper) << a << "/" << b;
                // An improper value lies below 3 and is not a whole number: 7/3 passes, since 7 <
                // 9 and 7 % 3 is 1, while 6/3 fails the next line and 10/3 this one.
                EXPECT_LT(a, 3 * b);
                EXPECT_NE(a % b, 0);
                seenKinds.insert(2);
            } else {
                // Only a equal to b can fail here, as a larger a took the branch above. A value of
                // exactly 1 belongs to no kind.
                ASSERT_LT(a, b);
                // A proper value whose denominator is none of the panel's was made
                // equivalent by a factor above 1.
                const bool listed = (b >= 2 && b <= 21) || b == 25 || b == 30 || b == 40 || b == 50 || b == 75 ||
                                    b == 100 || b == 200 || b == 500 || b == 1000;
                // The list holds 2 to 21 and nine larger numbers, 29 in all, one for each box. It
                // sorts by denominator alone: 11/22 counts as equivalent, while 2/4 counts as
                // plain because 4 is listed.
                EXPECT_TRUE(listed || set.equivalent) << a << "/" << b;
                seenKinds.insert(listed ? 0 : 1);
            }
        }
        // Cross-multiplying keeps the comparison in whole numbers, with no rounding that could
        // turn close values into equal ones. For 2/3 and 5/8 it gives 16 and 15, so the sign is
        // ">". Both denominators are above 0, so the direction holds.
        const long long left = values[1].n * values[2].d, right = values[2].n * values[1].d;
        const QString sign = left > right ? ">" : left < right ? "<" : "=";
        EXPECT_EQ(w.label("lblEql", i)->caption(), sign);
        EXPECT_TRUE(w.label("lblEql", i)->visible());
        EXPECT_TRUE(w.get<Shape>("shpBox", i)->visible());
        EXPECT_EQ(GetTagValue(w.get<Shape>("shpBox", i), "Print"), "Rectangle");
    }
}

// Each case carries the row of the option table, the paper and whether the locale writes a decimal
// comma.
class CompareSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(CompareSweep, SignsAreTheExactComparison)
{
    const auto [index, paper, comma] = GetParam();
    const CompareSet& set = kCompareSets[index];
    // The locale is set before the window is built, and as locals are destroyed in reverse order
    // it also outlasts the window.
    ScopedNumberLocale locale(comma ? NumberLocale::german() : NumberLocale::english());
    // The seed is built from the case's own parameters, so a case does not depend on which cases
    // ran before it.
    SeededRandom seed(3100 + 10 * index + paper + (comma ? 5 : 0));
    CompareWindow w("frmFractionsCompare", paper);
    // The check of plain values accepts each denominator of the panel, so the whole panel is
    // switched on to let them all be drawn.
    checkEveryDenominator(w, 29);
    quietly(w, [&] {
        w.check("chkFractionOptions", 0)->setValue(set.equivalent ? vbChecked : vbUnchecked);
        w.check("chkFractionOptions", 1)->setValue(set.improper ? vbChecked : vbUnchecked);
        w.check("chkFractionOptions", 2)->setValue(set.mixed ? vbChecked : vbUnchecked);
    });
    std::set<int> kinds;
    // With 1000 from Sweep this is 1000 / 6 + 1 = 167 pages. The added 1 keeps at least one page
    // when Sweep returns less than 6.
    const int pages = Sweep(1000) / 6 + 1;
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        // Each fourth page, from the first on, has 40 questions. The others vary in size: pages 1,
        // 2 and 3 get 2, 3 and 4 questions, page 39 gets 40, and page 41 starts again at 2.
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40));
        w->Generate();
        for (int i = 1; i <= w->WS().Page().intQuestions; ++i)
            ASSERT_FALSE(w.label("lblEql", i)->visible()) << "a new page shows no signs";
        // The signs have to be looked at before this call, since it is what shows them; the helper
        // after it expects them visible.
        w->Answers();
        checkComparePage(w, set, kinds);
        ASSERT_TRUE(QuestionsApartAndInside(*w, kCompareArrays));
        // The helper's EXPECT failures do not stop the loop. Leaving at the first bad page keeps
        // one fault from being reported on each page that follows.
        if (HasFailure())
            return;
    }
    // The flags add as 0 or 1 to the plain kind, which no option switches off: "PlainOnly" expects
    // 1 kind and "Everything" 4. The count is taken over the whole run, since a short page need
    // not show each kind.
    const std::size_t expected = 1 + set.equivalent + set.improper + set.mixed;
    EXPECT_EQ(kinds.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSet, CompareSweep, SweepCases(5),
                         [](const auto& info) { return SweepCaseName(kCompareSets, info); });

TEST(FractionsCompare, DefaultsAndOnlyHalves)
{
    SeededRandom seed(31);
    CompareWindow w("frmFractionsCompare");
    EXPECT_EQ(w.get<Frame>("fraFractionOptions")->caption(), "Fraction Options");
    EXPECT_EQ(w.check("chkFractionOptions", 2)->caption(), "Include Whole Numbers");
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(w.check("chkFractionOptions", k)->value(), vbUnchecked);
    // A lookup that finds nothing is the expected result here, so the test fails as soon as the
    // form gains such a control.
    EXPECT_FALSE(w->host().find("chkAnswerLine", 0)) << "the type has no answer lines";
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    // Only halves: every plain value is 1/2, so every sign is "=", and the draw that cannot
    // find new fractions gives up without an error.
    onlyDenominator(w, 0);
    w->Generate();
    w->Answers();
    for (int i = 1; i <= 10; ++i) {
        // Two sides drawn from halves cannot differ, which makes this a page where the usual
        // search for a fresh fraction has nothing left to find.
        EXPECT_EQ(w.label("lblNum1", i)->caption() + "/" + w.label("lblDen1", i)->caption(), "1/2");
        EXPECT_EQ(w.label("lblEql", i)->caption(), "=");
    }
}

TEST(FractionsCompare, EqualValuesInOtherFormsAreEqual)
{
    SeededRandom seed(32);
    CompareWindow w("frmFractionsCompare");
    struct Case {
        const char *w1, *n1, *d1;
        bool mixed1;
        const char *w2, *n2, *d2;
        bool mixed2;
        // The fields are whole, numerator and denominator for each side, then the expected sign.
        // In the fourth row 7/3 is 14/6 and 2 1/2 is 15/6, hence "<". In the last row 1/2 is below
        // 2/3; counting the hidden 9 would turn the sign round.
        const char* sign;
    } cases[] = {
        {"1", "2", "3", true, "0", "5", "3", false, "="},   // 1 2/3 and 5/3
        {"0", "2", "4", false, "0", "1", "2", false, "="},  // 2/4 and 1/2
        {"1", "1", "6", true, "0", "5", "6", false, ">"},   // a mixed value beats a proper one
        {"0", "7", "3", false, "2", "1", "2", true, "<"},   // 7/3 and 2 1/2
        {"9", "1", "2", false, "0", "2", "3", false, "<"},  // a hidden whole number does not count
    };
    int i = 1;
    for (const Case& c : cases) {
        Label* number = w.label("lblNumber", i);
        // The opening page may have left its own tags on this label, so they are wiped first.
        // Otherwise an old MixedNumber1 could make a plain side count its whole number.
        number->setTag(QString());
        if (c.mixed1)
            SetTagValue(number, "MixedNumber1", "True");
        if (c.mixed2)
            SetTagValue(number, "MixedNumber2", "True");
        w.label("lblWholeNum1", i)->setCaption(c.w1);
        w.label("lblNum1", i)->setCaption(c.n1);
        w.label("lblDen1", i)->setCaption(c.d1);
        w.label("lblWholeNum2", i)->setCaption(c.w2);
        w.label("lblNum2", i)->setCaption(c.n2);
        w.label("lblDen2", i)->setCaption(c.d2);
        // Sign is asked directly, with no Generate in between, because a new page would draw other
        // values over the captions written above.
        EXPECT_EQ(w->Sign(i), c.sign) << "case " << i;
        ++i;
    }
}

// ---- Fractions and Decimals -------------------------------------------------------------

TEST(FractionsDecimals, DecimalTexts)
{
    struct Case {
        long long n, d;
        // The rounded text has three places, with a half going to the even digit: 1/16 is 0.0625
        // and gives 0.062, 3/16 is 0.1875 and gives 0.188. The exact text keeps each digit of a
        // decimal that ends, and cuts a repeating one after three places, so 2/3 is 0.666… and not
        // 0.667.
        const char *rounded, *exact;
    } cases[] = {
        {1, 2, "0.5", "0.5"},       {1, 4, "0.25", "0.25"},      {1, 3, "0.333", "0.333…"},
        {2, 3, "0.667", "0.666…"},  {1, 6, "0.167", "0.166…"},   {1, 7, "0.143", "0.142…"},
        {1, 16, "0.062", "0.0625"}, {3, 16, "0.188", "0.1875"},  {1, 8, "0.125", "0.125"},
        {3, 8, "0.375", "0.375"},   {1, 1000, "0.001", "0.001"}, {999, 1000, "0.999", "0.999"},
        {1, 30, "0.033", "0.033…"}, {1, 75, "0.013", "0.013…"},  {5, 16, "0.312", "0.3125"},
    };
    for (bool comma : {false, true}) {
        // The locale lives inside the loop body, so the first one is gone before the second is
        // set.
        ScopedNumberLocale locale(comma ? NumberLocale::german() : NumberLocale::english());
        for (const Case& c : cases) {
            QString rounded = c.rounded, exact = QString::fromUtf8(c.exact);
            // The expected texts are kept once, with a point, and turned for the comma locale. The
            // "…" is a single character and not three points, so replacing the points leaves it
            // whole.
            if (comma) {
                rounded.replace('.', ',');
                exact.replace('.', ',');
            }
            EXPECT_EQ(frmFractionsDecimals::RoundedDecimal(c.n, c.d), rounded) << c.n << "/" << c.d;
            EXPECT_EQ(frmFractionsDecimals::ExactDecimal(c.n, c.d), exact) << c.n << "/" << c.d;
        }
    }
}

// The test's own reading of a shown decimal: the exact value when it has no "…", else the
// three decimals shown and the check that n/d starts with them.
void checkDecimalGiven(const QString& shown, Q answer, const QString& sep)
{
    const bool repeats = shown.endsWith(QChar(0x2026));
    QString digits = shown;
    digits.chop(repeats ? 1 : 0);
    // This holds the shown value below 1 and also catches a decimal written with the other
    // locale's separator.
    ASSERT_TRUE(digits.startsWith("0" + sep)) << shown.toStdString();
    digits = digits.mid(1 + sep.size());
    // The digits are read as the fraction scaled / scale: "0.375" ends as 375 and 1000, and a
    // leading zero as in "0.062" still raises scale.
    long long scaled = 0, scale = 1;
    for (QChar c : digits) {
        ASSERT_TRUE(c.isDigit()) << shown.toStdString();
        scaled = scaled * 10 + c.digitValue();
        scale *= 10;
    }
    if (repeats) {
        EXPECT_EQ(digits.size(), 3);
        // n/d lies strictly between the truncation and the next thousandth, and its
        // decimal does not end (a denominator with a prime factor other than 2 and 5).
        EXPECT_LT(scaled * answer.d, answer.n * 1000) << shown.toStdString();
        EXPECT_GT((scaled + 1) * answer.d, answer.n * 1000) << shown.toStdString();
        // Dividing out 2 and 5 leaves 1 exactly when the decimal ends: 16 goes to 1, while 30 goes
        // to 15 and then 3. This needs n/d in lowest terms, as 3/6 would leave 3 although it is
        // 0.5; the caller passes a reduced Q.
        long long d = answer.d;
        while (d % 2 == 0)
            d /= 2;
        while (d % 5 == 0)
            d /= 5;
        EXPECT_NE(d, 1) << shown.toStdString();
    } else {
        // A decimal that ends must be written without padding, so "0.50" fails even though its
        // value would match.
        EXPECT_FALSE(digits.endsWith('0')) << shown.toStdString();
        EXPECT_TRUE(Q::make(scaled, scale) == answer) << shown.toStdString();
    }
}

// The test's own three-place rounding of n/d, a half to the even digit, as thousandths.
long long thousandthsOf(long long n, long long d)
{
    // Worked in whole numbers: 2/3 gives t = 666 with remainder 2, and 4 > 3 raises it to 667.
    // 1/16 gives 62 with remainder 8, an exact half, and the even 62 stays; 3/16 gives 187 with an
    // exact half, and the odd 187 becomes 188.
    long long t = n * 1000 / d;
    const long long twice = 2 * (n * 1000 % d);
    if (twice > d || (twice == d && t % 2 == 1))
        ++t;
    return t;
}

struct DecimalsSet {
    const char* name;
    // The index of the option button to choose. For 0 and 1 it is also the Format that each
    // question must carry; 2 lets both occur.
    int activity;
};
const DecimalsSet kDecimalsSets[] = {{"FractionsToDecimals", 0}, {"DecimalsToFractions", 1}, {"Mixed", 2}};

void checkDecimalsPage(DecimalsWindow& w, int activity, bool comma, std::set<int>& formats)
{
    const QString sep = comma ? "," : ".";
    // The expected colour is read from the current settings, so the check follows them and holds
    // no colour of its own.
    const long long answerColour = GetAnswerColor(App().OptionSettings.AnswerColor);
    const int n = w->WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        // Format 0 prints the fraction and asks for the decimal; 1 prints the decimal and asks for
        // the fraction. The rest of the loop turns on this value.
        const int format = formatOf(w.label("lblNumber", i));
        formats.insert(format);
        if (activity < 2) {
            EXPECT_EQ(format, activity);
        }
        const long long a = wholeOf(w.label("lblNum1", i)->caption()), b = wholeOf(w.label("lblDen1", i)->caption());
        // These bounds also protect the arithmetic below: b is not 0, and with a < b and b at most
        // 1000 the rounded thousandths run from 1 to 999.
        ASSERT_TRUE(b >= 2 && b <= 1000 && a >= 1 && a < b) << a << "/" << b;
        const Label* decimal = w.label("lblWhlNum1", i);
        std::vector<const Element*> answer, question;
        if (format == 0) {
            const long long t = thousandthsOf(a, b);
            QString expected = QString::number(t / 1000);
            if (t % 1000) {
                // The zeros in front must be kept and those at the end dropped: 62 is padded to
                // "062" and gives 0.062, while 500 becomes "5" and gives 0.5.
                QString frac = QString("%1").arg(t % 1000, 3, 10, QChar('0'));
                while (frac.endsWith('0'))
                    frac.chop(1);
                expected += sep + frac;
            }
            EXPECT_EQ(decimal->caption(), expected) << a << "/" << b;
            answer = {decimal};
            question = {w.label("lblNum1", i), w.line("lin1", i), w.label("lblDen1", i)};
        } else {
            ASSERT_EQ(format, 1);
            EXPECT_TRUE(Q::make(a, b) == (Q{a, b})) << "the answer is in lowest terms: " << a << "/" << b;
            // A given decimal has to lead back to one fraction, so it is checked as an exact or
            // visibly cut value. A plain 0.333 would mean 333/1000 and not 1/3.
            checkDecimalGiven(decimal->caption(), Q::make(a, b), sep);
            answer = {w.label("lblNum1", i), w.line("lin1", i), w.label("lblDen1", i)};
            question = {decimal};
        }
        // Both lists are checked after Answers, so question and answer parts are visible alike and
        // the tag is what tells them apart.
        for (const Element* e : answer) {
            EXPECT_TRUE(tagged(e, "AnswerColor"));
            EXPECT_TRUE(e->visible());
        }
        for (const Element* e : question) {
            EXPECT_FALSE(tagged(e, "AnswerColor"));
            EXPECT_TRUE(e->visible());
        }
        EXPECT_EQ(decimal->foreColor(), format == 0 ? answerColour : w->WS().Font().lngColor);
        // A fraction line has a border colour where a label has a text colour, so it is checked by
        // itself. Exactly one of the decimal and the line takes the answer colour in each
        // question.
        EXPECT_EQ(w.line("lin1", i)->borderColor(), format == 1 ? answerColour : w->WS().Font().lngColor);
    }
}

class DecimalsSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(DecimalsSweep, AnswersAreExact)
{
    const auto [index, paper, comma] = GetParam();
    const int activity = kDecimalsSets[index].activity;
    ScopedNumberLocale locale(comma ? NumberLocale::german() : NumberLocale::english());
    SeededRandom seed(3200 + 10 * index + paper + (comma ? 5 : 0));
    DecimalsWindow w("frmFractionsDecimals", paper);
    checkEveryDenominator(w, 29);
    quietly(w, [&] { w.get<OptionButton>("optActivities", activity)->setValue(true); });
    std::set<int> formats;
    const int pages = Sweep(1000) / 6 + 1;
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 40 : 1 + p % 40));
        w->Generate();
        const int n = w->WS().Page().intQuestions;
        for (int i = 1; i <= n; ++i) {
            // Before Answers exactly one side may show. The two checks are opposites, so a page
            // that shows both sides, or neither, fails.
            const bool fractionGiven = formatOf(w.label("lblNumber", i)) == 0;
            ASSERT_EQ(w.label("lblWhlNum1", i)->visible(), !fractionGiven) << "question " << i;
            ASSERT_EQ(w.label("lblNum1", i)->visible(), fractionGiven) << "question " << i;
        }
        w->Answers();
        checkDecimalsPage(w, activity, comma, formats);
        ASSERT_TRUE(QuestionsApartAndInside(*w, kDecimalsArrays));
        if (HasFailure())
            return;
    }
    // Both formats need to turn up somewhere in the run and not on each page, since a page of two
    // mixed questions may well hold one format twice.
    EXPECT_EQ(formats.size(), activity == 2 ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, DecimalsSweep, SweepCases(3),
                         [](const auto& info) { return SweepCaseName(kDecimalsSets, info); });

TEST(FractionsDecimals, ThousandthsAndAnswerLines)
{
    SeededRandom seed(33);
    DecimalsWindow w("frmFractionsDecimals");
    EXPECT_TRUE(w.template get<OptionButton>("optActivities", 0)->value());
    EXPECT_EQ(w.get<OptionButton>("optActivities", 1)->caption(), "Decimals to Fractions");
    EXPECT_EQ(w.check("chkAnswerLine")->value(), vbChecked);
    // Only thousandths: the decimals run from 0.001 to 0.999 and stand as they are.
    onlyDenominator(w, 28);
    w.box("txtQuestions")->setText("40");
    w->Generate();
    for (int i = 1; i <= 40; ++i) {
        const long long a = wholeOf(w.label("lblNum1", i)->caption());
        EXPECT_EQ(wholeOf(w.label("lblDen1", i)->caption()), 1000);
        // A number of thousandths ends within three places, so nothing is rounded away and the
        // exact text can stand as the expected one: 7/1000 is 0.007.
        EXPECT_EQ(w.label("lblWhlNum1", i)->caption(), frmFractionsDecimals::ExactDecimal(a, 1000));
        EXPECT_TRUE(w.line("ALine", i)->visible());
    }
    // The lines must vanish on the change of the box itself, as no Generate follows. The layout
    // run after it must not bring them back.
    w.check("chkAnswerLine")->setValue(vbUnchecked);
    for (int i = 1; i <= 40; ++i)
        EXPECT_FALSE(w.line("ALine", i)->visible());
    w->AdjustLayout();
    for (int i = 1; i <= 40; ++i)
        EXPECT_FALSE(w.line("ALine", i)->visible());
    // Answers then Clear Answers: the decimals hide again, the fractions stay.
    w->Answers();
    w->ClearAnswers();
    for (int i = 1; i <= 40; ++i) {
        EXPECT_FALSE(w.label("lblWhlNum1", i)->visible());
        EXPECT_TRUE(w.label("lblNum1", i)->visible());
    }
}

}  // namespace

namespace {

// Pictures of both pages with answers, for looking at them as a teacher would; written only
// when TV_RENDER_DIR names a folder.
TEST(FractionsCompareDecimalsRender, PagesToPictures)
{
    // This stands first because it supplies dir and ends the test before a window is built when no
    // folder is given.
    TV_RENDER_DIR_OR_SKIP(dir);
    for (int paper : {int(Letter), int(A4)}) {
        const QString suffix = paper == Letter ? "_letter" : "_a4";
        {
            // The inner block ends this window and its seed before the next pair is made, so the
            // second picture does not depend on how many numbers the first one drew.
            SeededRandom seed(41);
            CompareWindow w("frmFractionsCompare", paper);
            quietly(w, [&] {
                for (int k = 0; k < 3; ++k)
                    w.check("chkFractionOptions", k)->setValue(vbChecked);
            });
            checkEveryDenominator(w, 29);
            w.box("txtQuestions")->setText("40");
            w->Generate();
            w->Answers();
            w.savePage(dir, "fractions_compare" + suffix);
        }
        {
            SeededRandom seed(42);
            DecimalsWindow w("frmFractionsDecimals", paper);
            quietly(w, [&] { w.get<OptionButton>("optActivities", 2)->setValue(true); });
            checkEveryDenominator(w, 29);
            // The two papers get different counts, so the pictures show a crowded page as well as
            // a sparse one.
            w.box("txtQuestions")->setText(paper == Letter ? "40" : "16");
            w->Generate();
            w->Answers();
            w.savePage(dir, "fractions_decimals" + suffix);
        }
    }
}

}  // namespace

}  // namespace test_fractions_compare_decimals
