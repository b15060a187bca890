// The Scientific Notation worksheet: its notations and numbers against decimal digits
// shifted here on their own, the carry of a mantissa that rounds up to 10, the notation
// shown with the answers only, and seeded pages of every kind of option in a point-decimal
// and a comma-decimal locale.

#include <gtest/gtest.h>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "worksheets/numeration/frmScNotation.h"

#include <set>

namespace test_scnotation {

using namespace tv;
using namespace tv::test;

namespace {

using ScWindow = FormWindow<frmScNotation>;

const QStringList kQuestionArrays = {QStringLiteral("lblNumber"),    QStringLiteral("lblFirstNum"),
                                     QStringLiteral("lblOp"),        QStringLiteral("lblTen"),
                                     QStringLiteral("lblEqualSign"), QStringLiteral("lblExp"),
                                     QStringLiteral("lblAnswer"),    QStringLiteral("ALine")};

// A number text as sign, digits without leading zeros and a power of ten: "-1,230" is
// ("-", "123", 1), "0.0045" is ("", "45", -4). Empty digits for 0.
struct Shifted {
    bool ok = false;
    bool negative = false;
    QString digits;
    int power = 0;
    bool operator==(const Shifted&) const = default;
};

Shifted readDecimal(QString text, const NumberLocale& loc, bool grouped)
{
    Shifted s;
    if (text.startsWith(loc.negativeSign)) {
        s.negative = true;
        text = text.mid(loc.negativeSign.size());
    }
    const QStringList halves = text.split(loc.decimalSeparator);
    if (halves.size() > 2 || (halves.size() == 2 && (halves[1].isEmpty() || halves[1].endsWith(QLatin1Char('0')))))
        return s;
    const QStringList groups = halves[0].split(grouped ? loc.groupSeparator : QStringLiteral("\x01"));
    QString whole;
    for (int g = 0; g < groups.size(); ++g) {
        if (groups[g].isEmpty() || (grouped && (groups[g].size() > 3 || (g > 0 && groups[g].size() != 3))))
            return s;
        whole += groups[g];
    }
    if (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        return s;
    QString digits = whole + (halves.size() == 2 ? halves[1] : QString());
    for (QChar c : digits)
        if (!c.isDigit())
            return s;
    s.power = -(halves.size() == 2 ? int(halves[1].size()) : 0);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1), ++s.power;
    s.digits = digits;
    if (digits.isEmpty())
        s.negative = false, s.power = 0;
    s.ok = true;
    return s;
}

// Checks that the mantissa and exponent shown are the notation of the number shown: the
// mantissa 0 or 1 to below 10 with at most two decimals, times 10 to the exponent, is the
// number digit for digit.
void checkNotation(const QString& mantissa, const QString& exponent, const QString& number, const NumberLocale& loc)
{
    SCOPED_TRACE(mantissa.toStdString() + " x 10^" + exponent.toStdString() + " = " + number.toStdString());
    const Shifted m = readDecimal(mantissa, loc, false);
    ASSERT_TRUE(m.ok);
    bool ok = false;
    const int e = exponent.toInt(&ok);
    ASSERT_TRUE(ok && QString::number(e) == exponent);
    const QString whole = mantissa.split(loc.decimalSeparator).front().remove(loc.negativeSign);
    ASSERT_EQ(whole.size(), 1);
    ASSERT_TRUE(m.digits.isEmpty() || whole != QLatin1String("0"));
    ASSERT_LE(mantissa.split(loc.decimalSeparator).value(1).size(), 2);
    ASSERT_LE(m.digits.size(), 3);
    Shifted expected = m;
    if (!expected.digits.isEmpty())
        expected.power += e;
    ASSERT_EQ(readDecimal(number, loc, true), expected);
}

void setOptions(ScWindow& w, int activity, const std::set<int>& decimals)
{
    App().IsLoading = true;  // set the options without a generation for each
    w.get<OptionButton>(QStringLiteral("optActivities"), activity)->setValue(true);
    App().IsLoading = false;
    SetDecimals(w, decimals, 6);
}

}  // namespace

TEST(ScNotation, SplitAndStandardForms)
{
    const struct {
        bool comma;
        double value;
        const char* mantissa;
        const char* exponent;
        const char* number;
    } cases[] = {
        {false, 123456, "1.23", "5", "123,000"},
        {false, 123.456, "1.23", "2", "123"},
        {false, 0.456789, "4.57", "-1", "0.457"},
        {false, 450, "4.5", "2", "450"},
        {false, 0.001, "1", "-3", "0.001"},
        {false, 9.995, "1", "1", "10"},      // the mantissa rounds up to 10 and carries
        {false, 99950, "1", "5", "100,000"},
        {false, -4560, "-4.56", "3", "-4,560"},
        {false, 0, "0", "0", "0"},
        {true, 123.456, "1,23", "2", "123"},
        {true, 0.000456, "4,56", "-4", "0,000456"},
        {true, 1234567, "1,23", "6", "1.230.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        const auto s = frmScNotation::SplitScientific(c.value);
        EXPECT_EQ(s.mantissa, QString::fromLatin1(c.mantissa));
        EXPECT_EQ(s.exponent, QString::fromLatin1(c.exponent));
        EXPECT_EQ(frmScNotation::StandardNumber(s.mantissa, s.exponent), QString::fromLatin1(c.number));
    }
}

TEST(ScNotation, NewWindowAndTheNotationShownWithItsAnswers)
{
    SeededRandom seed(51);
    ScWindow w("frmScNotation");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("1000"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("1000000"));
    EXPECT_TRUE(w.get<OptionButton>(QStringLiteral("optActivities"), 0)->value());
    EXPECT_EQ(w.get<OptionButton>(QStringLiteral("optActivities"), 1)->caption(), QStringLiteral("Number to Notation"));
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(w.check(QStringLiteral("chkDecimals"), k)->value(), k == 0 ? vbChecked : vbUnchecked);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(w.label(QStringLiteral("lblOp"), i)->caption(), QStringLiteral("\u00D7"));
        EXPECT_TRUE(w.label(QStringLiteral("lblTen"), i)->visible());
        EXPECT_TRUE(w.label(QStringLiteral("lblExp"), i)->visible());
        checkNotation(w.label(QStringLiteral("lblFirstNum"), i)->caption(), w.label(QStringLiteral("lblExp"), i)->caption(),
                      w.label(QStringLiteral("lblAnswer"), i)->caption(), NumberLocale::english());
        // The exponent raised: top-aligned with "10" at 0.6 of its size.
        const Label* ten = w.label(QStringLiteral("lblTen"), i);
        const Label* e = w.label(QStringLiteral("lblExp"), i);
        EXPECT_DOUBLE_EQ(e->top(), ten->top());
        EXPECT_DOUBLE_EQ(e->font().size, 0.6 * ten->font().size);
        EXPECT_DOUBLE_EQ(e->left(), ten->left() + ten->width() + 0.75);
    }
    // Number to Notation: the glyph, "10" and the exponent come with the answers, in the
    // answer colour, and go with them.
    w.get<OptionButton>(QStringLiteral("optActivities"), 1)->click();
    for (int i : {1, 20}) {
        EXPECT_EQ(GetTagValue(w.label(QStringLiteral("lblNumber"), i), QStringLiteral("Format")), QStringLiteral("1"));
        for (const char* name : {"lblOp", "lblTen", "lblExp", "lblAnswer"})
            EXPECT_FALSE(w.label(QString::fromLatin1(name), i)->visible()) << name;
    }
    w->Answers();
    for (int i : {1, 20}) {
        for (const char* name : {"lblOp", "lblTen", "lblExp", "lblAnswer"}) {
            EXPECT_TRUE(w.label(QString::fromLatin1(name), i)->visible()) << name;
            EXPECT_EQ(w.label(QString::fromLatin1(name), i)->foreColor(), w.label(QStringLiteral("lblAnswer"), i)->foreColor());
        }
        checkNotation(w.label(QStringLiteral("lblAnswer"), i)->caption(), w.label(QStringLiteral("lblExp"), i)->caption(),
                      w.label(QStringLiteral("lblFirstNum"), i)->caption(), NumberLocale::english());
    }
    EXPECT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    w->ClearAnswers();
    EXPECT_FALSE(w.label(QStringLiteral("lblTen"), 1)->visible());
}

namespace {
struct OptionSet {
    const char* name;
    int activity;
    std::set<int> decimals;
    const char* low;
    const char* high;
};
}  // namespace

const OptionSet kOptionSets[] = {
    {"Defaults", 0, {0}, "1000", "1000000"},
    {"ToNotationEveryDecimal", 1, {0, 1, 2, 3, 4, 5, 6}, "1", "1000000"},
    {"NegativeToNumber", 0, {0, 3, 6}, "-1000", "1000"},
    {"LargeToNotation", 1, {0, 2}, "-999999999999999", "999999999999999"},
};

class ScNotationSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each option set, paper and locale: together more
// than a thousand pages per option set, every notation and number the same value digit for
// digit, and each page with its answers shown kept apart and inside the question area.
TEST_P(ScNotationSweep, NotationAndNumberAgree)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(6000 + 10 * setIndex + paper + (comma ? 500 : 0));
    ScWindow w("frmScNotation", paper);
    setOptions(w, set.activity, set.decimals);
    SetCountAndRange(w, 40, set.low, set.high);
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 40);
        for (int i = 1; i <= 40; ++i) {
            const QString first = w.label(QStringLiteral("lblFirstNum"), i)->caption();
            const QString answer = w.label(QStringLiteral("lblAnswer"), i)->caption();
            const QString exponent = w.label(QStringLiteral("lblExp"), i)->caption();
            if (set.activity == 0)
                checkNotation(first, exponent, answer, loc);
            else
                checkNotation(answer, exponent, first, loc);
            ASSERT_FALSE(HasFailure()) << i;
        }
        w->Answers();
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, ScNotationSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

// Pictures of pages with their answers shown, for looking at them as a teacher would;
// written only when TV_RENDER_DIR names a folder.
TEST(ScNotationRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (const auto& [file, paper, set] : {std::tuple{"scnotation_defaults_letter", int(Letter), 0},
                                           std::tuple{"scnotation_tonotation_a4", int(A4), 1},
                                           std::tuple{"scnotation_large_letter", int(Letter), 3}}) {
        const OptionSet& s = kOptionSets[set];
        SeededRandom seed(9);
        ScWindow w("frmScNotation", paper);
        setOptions(w, s.activity, s.decimals);
        SetCountAndRange(w, 40, s.low, s.high);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_scnotation
