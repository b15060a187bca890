// The Exponents worksheet: its powers and unit-fraction answers against exact integer
// powers computed here, its options, its layout of raised exponents and stacked fractions,
// and seeded pages of every kind of option in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "worksheets/numeration/frmExponents.h"

#include <set>

namespace test_exponents {

using namespace tv;
using namespace tv::test;

namespace {

using ExponentsWindow = FormWindow<frmExponents>;

const QStringList kQuestionArrays = {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"),
                                     QStringLiteral("lblExp"),    QStringLiteral("lblEql"),
                                     QStringLiteral("lblAnswer"), QStringLiteral("ALine"),
                                     QStringLiteral("lblNum1"),   QStringLiteral("lin1"),
                                     QStringLiteral("lblDen1")};

void setExponents(ExponentsWindow& w, const std::set<int>& exponents)
{
    App().IsLoading = true;  // set the boxes without a generation for each
    for (int k = 1; k <= 10; ++k) {
        const int e = k <= 5 ? k : -(k - 5);
        w.check(QStringLiteral("chkExponents"), k)->setValue(exponents.count(e) ? vbChecked : vbUnchecked);
    }
    App().IsLoading = false;
}

// Checks question i's answer against the base and exponent shown: b^e, or 1 over b^|e|
// stacked for a negative exponent unless that is 1; with the answers shown, only the
// right parts visible and the answer line under the answer or the denominator.
void checkQuestion(ExponentsWindow& w, int i, const NumberLocale& loc)
{
    const QString baseText = w.label(QStringLiteral("lblFirstNum"), i)->caption();
    const unsigned long long base = QString(baseText).remove(loc.groupSeparator).toULongLong();
    ASSERT_EQ(GroupedDigits(base, loc), baseText);
    bool ok = false;
    const int e = w.label(QStringLiteral("lblExp"), i)->caption().toInt(&ok);
    ASSERT_TRUE(ok && e != 0 && e >= -5 && e <= 5) << e;
    ASSERT_FALSE(base == 0 && e < 0) << "no power of 0 with a negative exponent";
    unsigned long long p = 1;
    for (int k = 0; k < std::abs(e); ++k)
        p *= base;
    const bool fraction = e < 0 && p != 1;
    const Label* answer = w.label(QStringLiteral("lblAnswer"), i);
    const Label* den = w.label(QStringLiteral("lblDen1"), i);
    EXPECT_EQ(GetTagValue(w.label(QStringLiteral("lblNumber"), i), QStringLiteral("Fraction")) == QLatin1String("True"),
              fraction);
    if (fraction) {
        EXPECT_EQ(w.label(QStringLiteral("lblNum1"), i)->caption(), QStringLiteral("1"));
        EXPECT_EQ(den->caption(), GroupedDigits(p, loc));
    } else {
        EXPECT_EQ(answer->caption(), GroupedDigits(p, loc)) << baseText.toStdString() << "^" << e;
    }
    if (!answer->visible() && !den->visible())
        return;  // answers not shown
    EXPECT_EQ(answer->visible(), !fraction);
    EXPECT_EQ(den->visible(), fraction);
    EXPECT_EQ(w.line(QStringLiteral("lin1"), i)->visible(), fraction);
    const Label* under = fraction ? den : answer;
    EXPECT_DOUBLE_EQ(w.line(QStringLiteral("ALine"), i)->y1(), under->top() + under->height());
}

}  // namespace

TEST(Exponents, NewWindowShowsTheDesignedOptions)
{
    SeededRandom seed(31);
    ExponentsWindow w("frmExponents");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w->maxQuestions(), 40);
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("10"));
    for (int k = 1; k <= 10; ++k) {
        CheckBox* box = w.check(QStringLiteral("chkExponents"), k);
        EXPECT_EQ(box->caption(), QString::number(k <= 5 ? k : -(k - 5)));
        EXPECT_EQ(box->value(), k == 2 || k == 3 ? vbChecked : vbUnchecked) << k;
        EXPECT_EQ(box->toolTipText(), QStringLiteral("Sets Exponents"));
    }
    // Two rows: 1 to 5 above, -1 to -5 below.
    EXPECT_LT(w.check(QStringLiteral("chkExponents"), 1)->top(), w.check(QStringLiteral("chkExponents"), 6)->top());
    EXPECT_DOUBLE_EQ(w.check(QStringLiteral("chkExponents"), 1)->left(), w.check(QStringLiteral("chkExponents"), 6)->left());
    std::set<QString> exponents;
    for (int i = 1; i <= 20; ++i) {
        checkQuestion(w, i, NumberLocale::english());
        exponents.insert(w.label(QStringLiteral("lblExp"), i)->caption());
        const int base = w.label(QStringLiteral("lblFirstNum"), i)->caption().toInt();
        EXPECT_TRUE(base >= 1 && base <= 10) << base;
        // The exponent: raised, top-aligned with its base at 0.6 of its size.
        const Label* b = w.label(QStringLiteral("lblFirstNum"), i);
        const Label* e = w.label(QStringLiteral("lblExp"), i);
        EXPECT_DOUBLE_EQ(e->top(), b->top());
        EXPECT_DOUBLE_EQ(e->font().size, 0.6 * b->font().size);
        EXPECT_DOUBLE_EQ(e->left(), b->left() + b->width() + 0.75);
    }
    EXPECT_EQ(exponents, (std::set<QString>{QStringLiteral("2"), QStringLiteral("3")}));
}

// 7 to the -2 is 1 over 49 stacked; 1 to the -3 is the whole number 1; 10 to the 5th is
// 100,000; 0 never takes a negative exponent, not even from a range of 0 alone.
TEST(Exponents, AnswersForChosenBasesAndExponents)
{
    const struct {
        const char* low;
        const char* high;
        int exponent;
        const char* base;
        const char* answer;  // nullptr: 1 over den
        const char* den;
    } cases[] = {
        {"7", "7", -2, "7", nullptr, "49"},
        {"1", "1", -3, "1", "1", nullptr},
        {"10", "10", 5, "10", "100,000", nullptr},
        {"999", "999", 5, "999", "995,009,990,004,999", nullptr},
        {"0", "0", 3, "0", "0", nullptr},
        {"0", "0", -1, "1", "1", nullptr},
        {"3", "0", -4, "3", nullptr, "81"},  // a range 0 to 3 of which only 3 is drawn here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " " + std::to_string(c.exponent));
        SeededRandom seed(32);
        ExponentsWindow w("frmExponents");
        setExponents(w, {c.exponent});
        SetCountAndRange(w, 3, c.low, c.high);
        w->Generate();
        w->Answers();
        for (int i = 1; i <= 3; ++i) {
            if (std::string(c.low) == "3" && w.label(QStringLiteral("lblFirstNum"), i)->caption() != QLatin1String("3"))
                continue;
            EXPECT_EQ(w.label(QStringLiteral("lblFirstNum"), i)->caption(), QString::fromLatin1(c.base));
            if (c.answer) {
                EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(), QString::fromLatin1(c.answer));
            } else {
                EXPECT_EQ(w.label(QStringLiteral("lblDen1"), i)->caption(), QString::fromLatin1(c.den));
                EXPECT_TRUE(w.line(QStringLiteral("lin1"), i)->visible());
            }
            checkQuestion(w, i, NumberLocale::english());
        }
        w->ClearAnswers();
        for (const char* name : {"lblAnswer", "lblNum1", "lblDen1"})
            EXPECT_FALSE(w.label(QString::fromLatin1(name), 1)->visible()) << name;
        EXPECT_FALSE(w.line(QStringLiteral("lin1"), 1)->visible());
    }
}

namespace {
struct OptionSet {
    const char* name;
    std::set<int> exponents;
    const char* low;
    const char* high;
};
}  // namespace

const OptionSet kOptionSets[] = {
    {"Defaults", {2, 3}, "1", "10"},
    {"EveryExponentFromZero", {1, 2, 3, 4, 5, -1, -2, -3, -4, -5}, "0", "20"},
    {"NegativeLargeBases", {-1, -2, -3, -4, -5}, "1", "999"},
    {"PositiveLargeBases", {4, 5}, "100", "999"},
};

class ExponentsSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each option set, paper and locale: together more
// than a thousand pages per option set, every answer an exact power of the shown base, and
// each page with its answers shown kept apart and inside the question area.
TEST_P(ExponentsSweep, AnswersAreExactPowers)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(4000 + 10 * setIndex + paper + (comma ? 500 : 0));
    ExponentsWindow w("frmExponents", paper);
    setExponents(w, set.exponents);
    SetCountAndRange(w, 40, set.low, set.high);
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 40);
        w->Answers();
        for (int i = 1; i <= 40; ++i) {
            SCOPED_TRACE(i);
            checkQuestion(w, i, loc);
            ASSERT_TRUE(set.exponents.count(w.label(QStringLiteral("lblExp"), i)->caption().toInt()));
        }
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, ExponentsSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

// Pictures of pages with their answers shown, for looking at them as a teacher would;
// written only when TV_RENDER_DIR names a folder.
TEST(ExponentsRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (const auto& [file, paper, set] : {std::tuple{"exponents_defaults_letter", int(Letter), 0},
                                           std::tuple{"exponents_mixed_a4", int(A4), 1},
                                           std::tuple{"exponents_negative_letter", int(Letter), 2}}) {
        const OptionSet& s = kOptionSets[set];
        SeededRandom seed(7);
        ExponentsWindow w("frmExponents", paper);
        setExponents(w, s.exponents);
        SetCountAndRange(w, 40, s.low, s.high);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_exponents
