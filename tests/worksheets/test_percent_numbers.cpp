// Percent of Numbers: percents, numbers and answers checked against exact arithmetic of the
// test's own over seeded pages in a point-decimal and a comma-decimal locale, the hidden
// terms and their marks, the percent modes' panels, editing in place and the file.

#include <gtest/gtest.h>

#include <set>

#include "layout_check.h"
#include "numeration_sweep.h"

#include "app/AppState.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "worksheets/fractions/frmPercentNumbers.h"

namespace test_percent_numbers {

using namespace tv;
using namespace tv::test;

namespace {

using PercentWindow = FormWindow<frmPercentNumbers>;

const QStringList kArrays = {"lblNumber", "lblFirstNum", "lblOperand", "lblSecondNum", "lblEqualSign",
                             "lblAnswer", "ALine",       "shpHide"};

// An exact decimal read by the test: digits / 10^scale.
struct Exact {
    __int128 digits = 0;
    int scale = 0;
};

// A caption read the test's own way: the currency symbol, blanks and digit groups of the
// locale dropped, its decimal separator the point.
bool readCaption(QString text, const NumberLocale& loc, Exact& out)
{
    text.remove(loc.currencySymbol).remove(QChar(0x00A0)).remove(' ').remove('%');
    text.remove(loc.groupSeparator);
    const qsizetype point = text.indexOf(loc.decimalSeparator);
    out = {};
    if (text.isEmpty())
        return false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (k == point)
            continue;
        if (!text[k].isDigit())
            return false;
        out.digits = out.digits * 10 + text[k].digitValue();
    }
    out.scale = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    return true;
}

__int128 pow10(int k)
{
    __int128 p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// value = num / den rounded half up (not negative) to `places` decimals, as the count of
// 10^-places.
__int128 roundedTo(__int128 num, __int128 den, int places)
{
    const __int128 scaled = num * pow10(places);
    return (2 * scaled + den) / (2 * den);
}

// Units and decimals as text: the decimals trimmed of trailing zeros down to `least`.
QString numberText(__int128 count, int places, int least, const NumberLocale& loc)
{
    const __int128 unit = pow10(places);
    // The whole part in digit groups, also past 64 bits (twelve-figure percents of
    // twelve-figure numbers).
    QString text;
    for (__int128 whole = count / unit; text.isEmpty() || whole > 0; whole /= 10)
        text.prepend(QChar('0' + static_cast<int>(whole % 10)));
    for (qsizetype k = text.size() - 3; k > 0; k -= 3)
        text.insert(k, loc.groupSeparator);
    QString decimals;
    __int128 rest = count % unit;
    for (int k = 0; k < places; ++k) {
        decimals.prepend(QChar('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    }
    while (decimals.size() > least && decimals.endsWith('0'))
        decimals.chop(1);
    return decimals.isEmpty() ? text : text + loc.decimalSeparator + decimals;
}

QString currencyText(__int128 cents, const NumberLocale& loc)
{
    return QString(loc.currencyPositive).replace(QChar(0x00A4), loc.currencySymbol).replace("n", numberText(cents, 2, 2, loc));
}

// The answer the test expects for P% of N: exact when whole, else rounded at the third
// decimal with one to three shown; currency in cents.
QString expectedAnswer(const Exact& p, const Exact& n, bool currency, const NumberLocale& loc)
{
    const __int128 num = p.digits * n.digits;
    const __int128 den = pow10(p.scale + n.scale) * 100;
    if (currency)
        return currencyText(roundedTo(num, den, 2), loc);
    if (num % den == 0)
        return numberText(num / den, 0, 0, loc);
    return numberText(roundedTo(num, den, 3), 3, 1, loc);
}

struct PercentSet {
    const char* name;
    int mode;                   // 0 range, 1 select, 2 easy
    std::vector<int> decimals;  // checked decimal boxes
    std::vector<int> presets;   // checked preset boxes
    bool currency;
    int hide;    // list index
    int marker;  // 0 lines, 1 boxes, 2 blank
    // The range boxes, both ends drawn (the designed ones unless given).
    long long percentLow = 10, percentHigh = 20, numberLow = 10, numberHigh = 100;
};
const PercentSet kSets[] = {
    {"Defaults", 0, {0}, {1}, false, 0, 0},
    {"TwoDecimalsFirstHidden", 0, {2}, {1}, false, 1, 1},
    {"CurrencySecondHidden", 0, {0}, {1}, true, 2, 0},
    {"SelectEveryPresetRandom", 1, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, 3, 2},
    {"SelectThreeHundred", 1, {1}, {9}, false, 0, 1},
    {"EasyRandom", 2, {0}, {1}, false, 3, 1},
    {"EasyCurrency", 2, {0}, {1}, true, 0, 0},
};
constexpr int kPresetValues[] = {5, 10, 15, 20, 25, 50, 75, 150, 200, 300};

void configure(PercentWindow& w, const PercentSet& set)
{
    App().IsLoading = true;
    w.box("txtPercentRange", 0)->setText(QString::number(set.percentLow));
    w.box("txtPercentRange", 1)->setText(QString::number(set.percentHigh));
    w.box("txtRange", 0)->setText(QString::number(set.numberLow));
    w.box("txtRange", 1)->setText(QString::number(set.numberHigh));
    w.get<OptionButton>("optPercent", set.mode)->setValue(true);
    for (int k = 0; k < 5; ++k)
        w.check("chkDecimals", k)->setValue(vbChecked);
    for (int k = 0; k < 5; ++k)
        if (std::find(set.decimals.begin(), set.decimals.end(), k) == set.decimals.end())
            w.check("chkDecimals", k)->setValue(vbUnchecked);
    for (int k = 0; k < 10; ++k)
        w.check("chkPercent", k)->setValue(vbChecked);
    for (int k = 0; k < 10; ++k)
        if (std::find(set.presets.begin(), set.presets.end(), k) == set.presets.end())
            w.check("chkPercent", k)->setValue(vbUnchecked);
    w.check("chkCurrency")->setValue(set.currency ? vbChecked : vbUnchecked);
    w.get<ComboBox>("cboHideValues", 0)->setListIndex(set.hide);
    w.get<OptionButton>("optLineBox", set.marker)->setValue(true);
    App().IsLoading = false;
}

// Checks a generated page before and after Answers. `drawn` collects the percents and the
// whole numbers (before their decimals) that the ranges gave.
struct Drawn {
    std::set<long long> percents, numbers;
};
void checkPage(PercentWindow& w, const PercentSet& set, const NumberLocale& loc, std::set<int>& hiddenSeen,
               Drawn* drawn = nullptr)
{
    const int n = w->WS().Page().intQuestions;
    const long long answerColour = GetAnswerColor(App().OptionSettings.AnswerColor);
    const QString names[] = {"lblAnswer", "lblFirstNum", "lblSecondNum"};
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const QString pText = w.label("lblFirstNum", i)->caption(), nText = w.label("lblSecondNum", i)->caption();
        ASSERT_TRUE(pText.endsWith('%')) << pText.toStdString();
        Exact p, num;
        ASSERT_TRUE(readCaption(pText, loc, p)) << pText.toStdString();
        ASSERT_TRUE(readCaption(nText, loc, num)) << nText.toStdString();
        ASSERT_EQ(p.scale, 0);
        const long long percent = static_cast<long long>(p.digits);
        // The percent by its mode, the number by its range and decimals.
        if (set.mode == 0) {
            EXPECT_TRUE(percent >= set.percentLow && percent <= set.percentHigh) << percent;
            if (drawn)
                drawn->percents.insert(percent);
        } else if (set.mode == 1) {
            bool preset = false;
            for (int k : set.presets)
                preset = preset || kPresetValues[k] == percent;
            EXPECT_TRUE(preset) << percent;
        } else {
            EXPECT_TRUE(percent == 50 || percent == 25 || percent == 20 || percent == 10) << percent;
        }
        if (set.currency) {
            ASSERT_EQ(num.scale, 2) << nText.toStdString();
            EXPECT_EQ(nText, currencyText(num.digits, loc));
            if (set.mode != 2)
                EXPECT_TRUE(num.digits >= set.numberLow && num.digits <= set.numberHigh) << nText.toStdString();
            else
                EXPECT_EQ(num.digits % 100, 0) << "whole amounts: " << nText.toStdString();
        } else if (set.mode != 2) {
            // N = a whole number of the range scaled by a checked power of ten.
            bool fits = false;
            for (int k : set.decimals)
                if (num.scale <= k) {
                    const __int128 whole = num.digits * pow10(k - num.scale);
                    if (whole >= set.numberLow && whole <= set.numberHigh) {
                        fits = true;
                        if (drawn && set.decimals.size() == 1)
                            drawn->numbers.insert(static_cast<long long>(whole));
                    }
                }
            EXPECT_TRUE(fits) << nText.toStdString();
            EXPECT_EQ(nText, numberText(num.digits, num.scale, 0, loc)) << "no trailing zero, grouped";
        }
        const QString answer = w.label("lblAnswer", i)->caption();
        EXPECT_EQ(answer, expectedAnswer(p, num, set.currency, loc)) << pText.toStdString() << " of " << nText.toStdString();
        if (set.mode == 2) {
            // A whole answer from 1 to 20.
            const __int128 a = p.digits * num.digits;
            const __int128 den = pow10(num.scale) * 100;
            EXPECT_EQ(a % den, 0);
            EXPECT_TRUE(a / den >= 1 && a / den <= 20);
        }
        // The hidden term: hidden, in the answer colour, marked as chosen.
        const int hidden = GetTagValue(w.label("lblAnswer", i), "Hidden").toInt();
        hiddenSeen.insert(hidden);
        if (set.hide < 3) {
            EXPECT_EQ(hidden, set.hide);
        }
        for (int k = 0; k < 3; ++k) {
            const Label* l = w.label(names[k], i);
            EXPECT_EQ(l->visible(), k != hidden);
            EXPECT_EQ(l->foreColor(), k == hidden ? answerColour : w->WS().Font().lngColor);
        }
        EXPECT_EQ(w.line("ALine", i)->visible(), set.marker == 0);
        EXPECT_EQ(w.get<Shape>("shpHide", i)->visible(), set.marker == 1);
        EXPECT_TRUE(w.label("lblOperand", i)->visible() && w.label("lblEqualSign", i)->visible());
    }
    w->Answers();
    for (int i = 1; i <= n; ++i)
        for (const QString& name : names)
            EXPECT_TRUE(w.label(name, i)->visible());
    EXPECT_TRUE(QuestionsApartAndInside(*w, kArrays));
    w->ClearAnswers();
    for (int i = 1; i <= n; ++i) {
        const int hidden = GetTagValue(w.label("lblAnswer", i), "Hidden").toInt();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.label(names[k], i)->visible(), k != hidden);
    }
}

class PercentSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(PercentSweep, AnswersAreExact)
{
    const auto [index, paper, comma] = GetParam();
    const PercentSet& set = kSets[index];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(3300 + 10 * index + paper + (comma ? 5 : 0));
    PercentWindow w("frmPercentNumbers", paper);
    configure(w, set);
    std::set<int> hidden;
    const int pages = Sweep(1000) / 6 + 1;
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        w.box("txtQuestions")->setText(QString::number(p % 4 == 0 ? 50 : 1 + p % 50));
        w->Generate();
        checkPage(w, set, loc, hidden);
        if (HasFailure())
            return;
    }
    EXPECT_EQ(hidden.size(), set.hide == 3 ? 3u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSet, PercentSweep, SweepCases(7),
                         [](const auto& info) { return SweepCaseName(kSets, info); });

// Both ends of both ranges are drawn, each answer exact: 19% and 20% of 99 and 100.
TEST(PercentNumbers, PercentsAndNumbersRunFromLowToHighBothIncluded)
{
    PercentSet set{"TopEnds", 0, {0}, {1}, false, 0, 0};
    set.percentLow = 19, set.percentHigh = 20, set.numberLow = 99, set.numberHigh = 100;
    ScopedNumberLocale locale(NumberLocale::english());
    SeededRandom seed(3390);
    PercentWindow w("frmPercentNumbers");
    configure(w, set);
    std::set<int> hidden;
    for (int p = 0; p < Sweep(20); ++p) {
        SCOPED_TRACE(p);
        w.box("txtQuestions")->setText(QString::number(2 + p % 49));
        w->Generate();
        Drawn drawn;
        checkPage(w, set, NumberLocale::english(), hidden, &drawn);
        EXPECT_EQ(drawn.percents, (std::set<long long>{19, 20}));
        EXPECT_EQ(drawn.numbers, (std::set<long long>{99, 100}));
        if (HasFailure())
            return;
    }
}

// Twelve-figure percents of twelve-figure numbers: where one line per question fits at no
// print size (fifty on Letter or A4), "= answer" goes on a second line; elsewhere every
// question keeps to one line. Either way the page keeps its questions apart, clear of the
// number rings and inside the question area, at no size below the smallest, and every
// answer stays exact.
TEST(PercentNumbers, LongTermsTakeASecondLineOnlyWhereOneLineFitsNowhere)
{
    constexpr long long kLow = 100000000000, kHigh = 999999999999;
    const struct {
        int paper, count;
        bool twelveFigures;
        int hide, marker;
        bool twoLines;
    } cases[] = {
        {Letter, 50, true, 0, 0, true}, {A4, 50, true, 3, 1, true},    {Letter, 10, true, 3, 0, false},
        {Legal, 50, false, 0, 0, false}, {Letter, 50, false, 3, 1, false},
    };
    ScopedNumberLocale locale(NumberLocale::english());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << ", " << c.count << " questions"
                                        << (c.twelveFigures ? ", twelve figures" : ""));
        SeededRandom seed(3391);
        PercentWindow w("frmPercentNumbers", c.paper);
        PercentSet set{"Long", 0, {0}, {1}, false, c.hide, c.marker};
        if (c.twelveFigures)
            set.percentLow = set.numberLow = kLow, set.percentHigh = set.numberHigh = kHigh;
        configure(w, set);
        w.box("txtQuestions")->setText(QString::number(c.count));
        w->Generate();
        std::set<int> hidden;
        checkPage(w, set, NumberLocale::english(), hidden);
        for (int i = 1; i <= c.count; ++i) {
            const Label* percent = w.label("lblFirstNum", i);
            EXPECT_GE(percent->font().size, FittingFontSizes(w->WS().Font().sngSize).back() - 1e-9);
            EXPECT_EQ(w.label("lblEqualSign", i)->top() > percent->top() + 1, c.twoLines) << "question " << i;
        }
    }
}

TEST(PercentNumbers, AnswersAreExactDecimals)
{
    struct Case {
        const char *percent, *number;
        bool currency, comma;
        const char* answer;
    } cases[] = {
        {"17%", "1,234,567", false, false, "209,876.39"},
        {"15%", "42", false, false, "6.3"},
        {"50%", "36", false, false, "18"},
        {"12.5", "8", false, false, "1"},
        {"12.5%", "7", false, false, "0.875"},
        {"33%", "0.0101", false, false, "0.003"},
        {"15%", "$0.37", true, false, "$0.06"},
        {"300%", "$1,234.56", true, false, "$3,703.68"},
        {"17%", "1.234.567", false, true, "209.876,39"},
        {"12,5%", "7", false, true, "0,875"},
        {"15%", "0,37 €", true, true, "0,06 €"},
        {"abc", "12", false, false, ""},
    };
    for (const Case& c : cases) {
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        EXPECT_EQ(frmPercentNumbers::AnswerText(QString::fromUtf8(c.percent), QString::fromUtf8(c.number), c.currency),
                  QString::fromUtf8(c.answer))
            << c.percent << " of " << c.number;
    }
}

TEST(PercentNumbers, PercentModesEnableTheirControls)
{
    PercentWindow w("frmPercentNumbers");
    EXPECT_EQ(w.get<Frame>("fraNumbers")->caption(), "Number Range");
    EXPECT_EQ(w.check("chkCurrency")->caption(), "Currency  $");
    EXPECT_EQ(w.get<ComboBox>("cboHideValues", 0)->listIndex(), 0);
    EXPECT_TRUE(w.get<OptionButton>("optLineBox", 0)->value());
    EXPECT_EQ(w.box("txtPercentRange", 0)->text(), "10");
    EXPECT_EQ(w.box("txtPercentRange", 1)->text(), "20");
    EXPECT_EQ(w.check("chkPercent", 1)->value(), vbChecked);
    EXPECT_EQ(w.label("lblLowHigh", 1)->caption(), "Low");
    auto enabled = [&](const char* name, int index) { return w->host().find(name, index)->enabled(); };
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        w.get<OptionButton>("optPercent", mode)->click();
        EXPECT_EQ(enabled("chkPercent", 4), mode == 1);
        EXPECT_EQ(enabled("txtPercentRange", 0), mode == 0);
        EXPECT_EQ(enabled("lblLowHigh", 0), mode == 0);
        EXPECT_EQ(enabled("txtRange", 1), mode != 2);
        EXPECT_EQ(enabled("chkDecimals", 3), mode != 2);
        EXPECT_EQ(enabled("fraDecimals", 0), mode != 2);
        EXPECT_TRUE(enabled("chkCurrency", 0));
    }
    // Bounds that are no number fall back before the draw; a blank one becomes 1.
    w.get<OptionButton>("optPercent", 0)->click();
    w.box("txtPercentRange", 0)->setText("");
    w.box("txtRange", 1)->setText("");
    w->Generate();
    EXPECT_EQ(w.box("txtPercentRange", 0)->text(), "1");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "1");
}

// Editing a percent to 12.5 recomputes every answer from the exact percent; an edited
// number keeps its typed text while the answer stays in currency.
TEST(PercentNumbers, EditedTermsRecomputeTheAnswers)
{
    SeededRandom seed(34);
    PercentWindow w("frmPercentNumbers");
    w.check("chkCurrency")->setValue(vbChecked);
    w->Generate();
    Label* percent = w.label("lblFirstNum", 1);
    w->canvas()->onLabelClicked(percent);
    ASSERT_TRUE(w->picChange()->visible());
    EXPECT_EQ(w->txtChange()->maxLength(), 4);
    w->txtChange()->setText("12.5");
    w->cmdChange()->click();
    EXPECT_EQ(percent->caption(), "12.5%");
    Label* number = w.label("lblSecondNum", 1);
    w->canvas()->onLabelClicked(number);
    EXPECT_EQ(w->txtChange()->maxLength(), 6);
    w->txtChange()->setText("80");
    w->cmdChange()->click();
    EXPECT_EQ(number->caption(), "80");
    EXPECT_EQ(w.label("lblAnswer", 1)->caption(), "$10.00");
    for (int i = 2; i <= 10; ++i) {
        const QString p = w.label("lblFirstNum", i)->caption();
        EXPECT_EQ(w.label("lblAnswer", i)->caption(),
                  frmPercentNumbers::AnswerText(p, w.label("lblSecondNum", i)->caption(), true));
    }
}

// "Random" chooses again at every layout; a page read from its file keeps the choices it
// was saved with, hidden, coloured and marked the same.
TEST(PercentNumbers, RandomHidingAndTheFile)
{
    SeededRandom seed(35);
    PercentWindow w("frmPercentNumbers");
    w.box("txtQuestions")->setText("50");
    w.get<ComboBox>("cboHideValues", 0)->setListIndex(3);
    w->Generate();
    auto choices = [](const frmPercentNumbers& f) {
        QString c;
        for (int i = 1; i <= 50; ++i)
            c += GetTagValue(f.host().find("lblAnswer", i), "Hidden");
        return c;
    };
    const QString before = choices(*w);
    w->AdjustLayout();
    EXPECT_NE(choices(*w), before) << "50 questions drawn again";

    const QString saved = choices(*w);
    const auto opened = w.saveAndOpen();
    EXPECT_EQ(choices(*opened), saved);
    const QString names[] = {"lblAnswer", "lblFirstNum", "lblSecondNum"};
    for (int i = 1; i <= 50; ++i) {
        const int hidden = GetTagValue(opened->host().find("lblAnswer", i), "Hidden").toInt();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(opened->host().find(names[k], i)->visible(), k != hidden) << i;
        EXPECT_TRUE(opened->host().find("ALine", i)->visible());
    }
}

}  // namespace

namespace {

// A page with answers, for looking at it as a teacher would; written only when
// TV_RENDER_DIR names a folder.
TEST(PercentNumbersRender, PagesToPictures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    for (int paper : {int(Letter), int(A4)}) {
        SeededRandom seed(36);
        PercentWindow w("frmPercentNumbers", paper);
        configure(w, kSets[3]);
        w.check("chkCurrency")->setValue(vbChecked);
        w.box("txtQuestions")->setText("50");
        w->Generate();
        w->Answers();
        w.savePage(dir, paper == Letter ? "percent_numbers_letter" : "percent_numbers_a4");
    }
}

}  // namespace

}  // namespace test_percent_numbers
