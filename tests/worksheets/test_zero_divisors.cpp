// Every type that divides, with its divisor range (or target) at 0 to 0, in each orientation
// and division form: no question divides by 0 (0 ÷ 0 has no one answer), every division has
// its answer on the page and on the printed answer key, and that answer is the quotient of
// the numbers the question shows.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "platform/controls/Controls.h"
#include "support/sweep.h"
#include "worksheets/tables/DrillTableForm.h"
#include "worksheets/tables/frmCircleDrills.h"

namespace test_zero_divisors {

using namespace tv;
using namespace tv::test;

namespace {

// One division of a page: the numbers as shown, the answer as the key gives it, and the
// labels the answer key prints it with.
struct Division {
    QString dividend, divisor, answer;
    // The labels belong to the window's form, so a Division must not outlive the window it was
    // read from. Most collectors store one label; a mixed-number answer stores up to three.
    std::vector<const Label*> key;
};

using Window = FormWindow<WorksheetForm>;

// One row of the parameterised table. The test runs options once on a freshly loaded window, then
// calls divisions on each page after it has been generated and answered.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    std::string name;
    // Looked up in the catalogue by FormWindow, which uses the result directly, so it must be the
    // class of a registered worksheet type.
    const char* className;
    // Sets the options (while the window counts as loading: no click generates).
    std::function<void(Window&)> options;
    std::function<std::vector<Division>(const Window&)> divisions;
};

void setText(const Window& w, const QString& name, int index, const QString& text) { w.box(name, index)->setText(text); }
void choose(const Window& w, const QString& name, int index) { w.get<OptionButton>(name, index)->setValue(true); }
// Sets each box from first to last, on or off, so the outcome does not depend on what the window
// had ticked when it loaded.
void checkOnly(const Window& w, const QString& name, int first, int last, const std::vector<int>& on)
{
    for (int k = first; k <= last; ++k)
        w.check(name, k)->setValue(std::count(on.begin(), on.end(), k) ? vbChecked : vbUnchecked);
}
QString caption(const Window& w, const QString& name, int i) { return w.label(name, i)->caption(); }

// The value a caption shows: grouped digits with decimals, a currency amount, a fraction
// "n/d" or a whole number and a fraction "w n/d".
std::optional<double> valueOf(QString text)
{
    text.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    text = text.trimmed();
    // The whole part is optional: "2 3/4" captures 2, 3 and 4, while "3/4" leaves the first
    // capture empty and counts as 0 and three quarters.
    static const QRegularExpression mixed(QStringLiteral("^(?:(-?\\d+) )?(-?\\d+)/(\\d+)$"));
    if (const auto m = mixed.match(text); m.hasMatch()) {
        const double whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toDouble();
        const double part = m.captured(2).toDouble() / m.captured(3).toDouble();
        // The sign stands on the whole part but applies to the fraction too, so "-2 1/2" is -2.5
        // and not -1.5.
        return whole < 0 ? whole - part : whole + part;
    }
    // An empty caption or one with other text fails the conversion and gives nullopt, which fault
    // reports instead of treating it as 0.
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Empty when the division's answer is right, else what is wrong with it.
QString fault(const Division& d)
{
    const auto a = valueOf(d.dividend);
    const auto b = valueOf(d.divisor);
    if (!a || !b)
        return QStringLiteral("numbers that cannot be read");
    // Tested before the answer is looked at, so a zero divisor is reported as such even where the
    // answer is blank, and the quotient below is not computed with it.
    if (*b == 0)
        return QStringLiteral("a division by 0");
    if (d.answer.isEmpty())
        return QStringLiteral("no answer");
    // "14 r2": the whole quotient and the remainder.
    static const QRegularExpression remainder(QStringLiteral("^(-?[\\d,]+) r(-?\\d+)$"));
    // Must come before valueOf reads the answer, since "14 r2" is not a number to it. For 44 / 3,
    // 14 * 3 + 2 gives 44 and 2 is less than 3. "13 r5" also adds up to 44 but fails, because its
    // remainder is not smaller than the divisor.
    if (const auto m = remainder.match(d.answer); m.hasMatch()) {
        const double q = *valueOf(m.captured(1));
        const double r = m.captured(2).toDouble();
        return q * *b + r == *a && std::abs(r) < std::abs(*b) ? QString() : QStringLiteral("a wrong quotient");
    }
    const auto q = valueOf(d.answer);
    if (!q)
        return QStringLiteral("an answer that is no number");
    // A quotient shown to some places is the true one rounded to them.
    const qsizetype point = d.answer.indexOf(QLatin1Char('.'));
    // A fraction is exact, so it gets only a rounding margin for doubles and no allowance for
    // decimal places.
    const bool fraction = d.answer.contains(QLatin1Char('/'));
    const double places = point < 0 || fraction ? 0 : double(d.answer.size() - point - 1);
    // Half a unit in the last place shown. For 10 / 3 answered "3.33" there are two places, so the
    // limit is about 0.005: the answer is 0.0033 off and passes, while "3.34" is 0.0067 off and
    // fails. An answer without a point has no places and a limit of 0.5.
    const double tolerance = fraction ? 1e-9 : 0.5 * std::pow(10.0, -places) + 1e-9;
    return std::abs(*q - *a / *b) <= tolerance * std::max(1.0, fraction ? std::abs(*q) : 1.0)
               ? QString()
               : QStringLiteral("a wrong quotient");
}

// The one-step arithmetic types: dividend, divisor and answer labels, and the label whose
// Operation tag marks a division.
std::vector<Division> arithmeticDivisions(const Window& w, const QString& tagged, const QString& answers)
{
    std::vector<Division> out;
    for (int i = 1; i <= w->WS().Page().intQuestions; ++i) {
        // The tag, not the caption, tells the operation, so questions of another operation are
        // passed over. If none is a division the result is empty, which the test treats as a
        // failure.
        if (GetTagValue(w.label(tagged, i), QStringLiteral("Operation")) != QLatin1String("Division"))
            continue;
        const Label* answer = w.label(answers, i);
        out.push_back({caption(w, "lblFirstNum", i), caption(w, "lblLastNum", i), answer->caption(), {answer}});
    }
    return out;
}

// Divisions only, as many as the type holds, divisors from 0 to 0.
std::function<void(Window&)> basicOps(int orientation, int style, int maximum)
{
    // Captures by value because the returned function runs long after this builder's parameters
    // are gone.
    return [=](Window& w) {
        // Index 3 is the division count; the other three operations are set to 0 so that they take
        // no room on the page.
        for (int k = 0; k < 4; ++k)
            setText(w, "txtNumQuestions", k, k == 3 ? QString::number(maximum) : QStringLiteral("0"));
        setText(w, "txtD1Range", 0, "0");
        setText(w, "txtD1Range", 1, "0");
        setText(w, "txtD2Range", 0, "0");
        setText(w, "txtD2Range", 1, "12");
        // A negative orientation means the choice is left alone, as the match-up case does.
        if (orientation >= 0)
            choose(w, "optOrientation", orientation);
        // This lives in the program state and not in a control. The FormWindow constructor resets
        // that state, so the style has to be set after the window is made.
        App().OptionSettings.VertDivisionStyle = style;
    };
}

std::function<void(Window&)> quickFacts(int orientation, int style)
{
    return [=](Window& w) {
        checkOnly(w, "chkOperations", 0, 3, {3});
        checkOnly(w, "chkFirstNum", 0, 20, {0});
        // With only 0 ticked among the first numbers, the wide choice here leaves the other number
        // free to vary.
        checkOnly(w, "chkSecondNum", 0, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        setText(w, "txtQuestions", 0, "100");
        choose(w, "optOrientation", orientation);
        App().OptionSettings.VertDivisionStyle = style;
    };
}

// The dividends pointer is captured, not its text, so callers must pass a string that lasts, such
// as a literal. A negative remainders value leaves the combo box untouched, as the currency cases
// need.
std::function<void(Window&)> advancedOps(int orientation, int remainders, const char* dividends)
{
    return [=](Window& w) {
        for (int k = 0; k < 4; ++k)
            setText(w, "txtNumQuestions", k, k == 3 ? QStringLiteral("50") : QStringLiteral("0"));
        setText(w, "txtD1Range", 0, "0");
        setText(w, "txtD1Range", 1, "0");
        setText(w, "txtD2Range", 0, "0");
        setText(w, "txtD2Range", 1, QString::fromLatin1(dividends));
        choose(w, "optOrientation", orientation);
        if (remainders >= 0)
            w.get<ComboBox>("cboRemainders")->setListIndex(remainders);
    };
}

std::vector<Division> matchUpDivisions(const Window& w)
{
    std::vector<Division> out;
    const int n = w->WS().Page().intQuestions;
    for (int i = 1; i <= n; ++i) {
        // The key's letter names the row of the right column that holds the answer.
        const Label* letter = w.label("lblAnswer", i);
        // Stays empty when no row carries the letter, so fault reports a missing answer. If
        // lblAnswer 2 shows "C" and lblThirdNum 5 shows "C", the answer is the caption of
        // lblFourthNum 5.
        QString answer;
        for (int m = 1; m <= n; ++m)
            if (caption(w, "lblThirdNum", m) == letter->caption())
                answer = caption(w, "lblFourthNum", m);
        // The label to find on the key is the letter, since that is what answers the question
        // there; the number is only used to check the quotient.
        out.push_back({caption(w, "lblFirstNum", i), caption(w, "lblLastNum", i), answer, {letter}});
    }
    return out;
}

std::vector<Division> tableDrillDivisions(const Window& w)
{
    std::vector<Division> out;
    for (int d = 1; d <= 4; ++d)
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                // The 25 answers of a drill are numbered row by row from 1: row 2, column 3 is (2
                // - 1) * 5 + 3 = 8.
                const Label* answer = w.label(DrillTableForm::answerArray(d), (r - 1) * 5 + c);
                // The column heading is the dividend and the row heading the divisor; swapping
                // them would check the inverse quotient.
                out.push_back({caption(w, DrillTableForm::columnArray(d), c), caption(w, DrillTableForm::rowArray(d), r),
                               answer->caption(), {answer}});
            }
    return out;
}

std::vector<Division> circleDrillDivisions(const Window& w)
{
    std::vector<Division> out;
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 10; ++i) {
            const Label* answer = w.label(frmCircleDrills::outerArray(k), i);
            // The ten inner numbers are the dividends and share the centre number as their
            // divisor.
            out.push_back({caption(w, frmCircleDrills::innerArray(k), i), caption(w, "lblCenter", k), answer->caption(),
                           {answer}});
        }
    return out;
}

std::vector<Division> fractionDivisions(const Window& w)
{
    std::vector<Division> out;
    for (int i = 1; i <= w->WS().Page().intQuestions; ++i) {
        const QString fraction = caption(w, "lblNum1", i) + QLatin1Char('/') + caption(w, "lblDen1", i);
        const QString whole = caption(w, "lblWhlNum1", i);
        // Format "0" puts the whole number first, as in 4 ÷ 2/3; with another value the fraction
        // is divided by the whole number.
        const bool wholeFirst = GetTagValue(w.label("lblNumber", i), QStringLiteral("Format")) == QLatin1String("0");
        // The answer as the key shows it: its whole part and its fraction, where shown.
        Division d{wholeFirst ? whole : fraction, wholeFirst ? fraction : whole, QString(), {}};
        QStringList parts;
        // Visibility decides which parts count, so the caption of a hidden part does not slip into
        // the answer.
        if (const Label* part = w.label("lblWhlNum2", i); part->visible()) {
            parts << part->caption();
            d.key.push_back(part);
        }
        if (const Label* num = w.label("lblNum2", i); num->visible()) {
            parts << num->caption() + QLatin1Char('/') + caption(w, "lblDen2", i);
            d.key.push_back(num);
            d.key.push_back(w.label("lblDen2", i));
        }
        // The space makes "1" and "1/2" into "1 1/2", the mixed form valueOf reads. With both
        // parts hidden the answer is empty and fault reports it.
        d.answer = parts.join(QLatin1Char(' '));
        out.push_back(d);
    }
    return out;
}

const std::vector<Case>& cases()
{
    // Built on first use, because the suite's instantiation below asks for the size during static
    // initialisation, before main runs. Later calls return the same list, so indices and
    // references stay valid.
    static const std::vector<Case> all = [] {
        std::vector<Case> c;
        const auto basic = [](const Window& w) { return arithmeticDivisions(w, "lblOperand", "lblAnswer"); };
        c.push_back({"BasicOpsBracket", "frmBasicOps", basicOps(0, 0, 100), basic});
        c.push_back({"BasicOpsLines", "frmBasicOps", basicOps(0, 1, 100), basic});
        c.push_back({"BasicOpsAcross", "frmBasicOps", basicOps(1, 0, 100), basic});
        c.push_back({"MatchUp", "frmBasicOpsMatching", basicOps(-1, 0, 30), matchUpDivisions});
        const auto quick = [](const Window& w) { return arithmeticDivisions(w, "lblFirstNum", "lblAnswer"); };
        c.push_back({"QuickFactsBracket", "frmQuickFacts", quickFacts(0, 0), quick});
        c.push_back({"QuickFactsLines", "frmQuickFacts", quickFacts(0, 1), quick});
        c.push_back({"QuickFactsAcross", "frmQuickFacts", quickFacts(1, 0), quick});
        // The order must follow the entries of cboRemainders, since the loop passes the position
        // in this array as the list index.
        const char* modes[] = {"Decimal", "Whole", "None"};
        for (int mode = 0; mode < 3; ++mode)
            for (int orientation = 0; orientation < 2; ++orientation)
                c.push_back({std::string("AdvancedOps") + modes[mode] + (orientation ? "Across" : "Stacked"),
                             "frmAdvancedOps", advancedOps(orientation, mode, "100"), basic});
        c.push_back({"CurrencyStacked", "frmAdvancedOpsCurrency", advancedOps(0, -1, "1000"), basic});
        c.push_back({"CurrencyAcross", "frmAdvancedOpsCurrency", advancedOps(1, -1, "1000"), basic});
        c.push_back({"TableDrills", "frmTableDrills",
                     [](Window& w) {
                         for (int d = 1; d <= 4; ++d) {
                             choose(w, QStringLiteral("optOperationDrill%1").arg(d), 3);
                             setText(w, QStringLiteral("txtRangeDrill%1").arg(d), 0, "0");
                             setText(w, QStringLiteral("txtRangeDrill%1").arg(d), 1, "0");
                         }
                     },
                     tableDrillDivisions});
        c.push_back({"CircleDrills", "frmCircleDrills",
                     [](Window& w) {
                         for (int d = 1; d <= 4; ++d) {
                             choose(w, QStringLiteral("optOperationDrill%1").arg(d), 3);
                             // The target boxes count from 0 while the drills count from 1, hence
                             // d - 1.
                             setText(w, "txtTarget", d - 1, "0");
                         }
                     },
                     circleDrillDivisions});
        c.push_back({"FractionsWholeDiv", "frmFractionsWholeDiv",
                     [](Window& w) {
                         setText(w, "txtRange", 0, "0");
                         setText(w, "txtRange", 1, "0");
                         choose(w, "optActivities", 2);
                         setText(w, "txtQuestions", 0, "40");
                     },
                     fractionDivisions});
        return c;
    }();
    return all;
}

// The parameter is an index into cases().
class ZeroDivisors : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ZeroDivisors, EveryDivisionHasItsQuotientOnTheKey)
{
    // Made before the window, so that captions are written with the point and comma that valueOf
    // expects.
    ScopedNumberLocale us(NumberLocale::english());
    const Case& c = cases()[GetParam()];
    Window w(c.className);
    App().IsLoading = true;
    c.options(w);
    App().IsLoading = false;
    int divisions = 0;
    for (int page = 1; page <= Sweep(6); ++page) {
        // The page number is the seed, so each round draws different questions and a failing page
        // comes out the same on the next run.
        SeededRandom random(static_cast<std::uint64_t>(page));
        w->Generate();
        // Answers must follow Generate and come before the divisions are read, since the
        // collectors take the answers from the labels it fills in.
        w->Answers();
        const std::vector<Division> found = c.divisions(w);
        // Without this, a page with no divisions would pass, because the loop below would have
        // nothing to check.
        ASSERT_FALSE(found.empty());
        const auto [sheet, key] = printBoth(*w.form);
        for (const Division& d : found) {
            const QString wrong = fault(d);
            ASSERT_TRUE(wrong.isEmpty()) << wrong.toStdString() << ": " << d.dividend.toStdString() << " / "
                                         << d.divisor.toStdString() << " answered \"" << d.answer.toStdString() << "\"";
            // A right answer on the form is not enough: each of its labels must also be found in
            // the printed key.
            for (const Label* label : d.key)
                ASSERT_TRUE(printsText(key, label)) << "the key leaves out " << d.answer.toStdString();
            ++divisions;
        }
    }
    EXPECT_TRUE(w->failedSteps().isEmpty()) << w->failedSteps().join(",").toStdString();
    EXPECT_GT(divisions, 0);
}

INSTANTIATE_TEST_SUITE_P(DivisionTypes, ZeroDivisors, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             // Names each test after its case, so a failure shows the type and
                             // form of division instead of a bare index.
                             return cases()[info.param].name;
                         });

}  // namespace
}  // namespace test_zero_divisors
