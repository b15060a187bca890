// The Rounding Numbers worksheet: its answers against rounding done here on the decimal
// digits of the shown numbers, the window's options, the in-place editor, a file round trip
// and seeded pages of every kind of option in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Utilities.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/PanelImage.h"
#include "platform/page/Pictures.h"
#include "worksheets/numeration/frmRounding.h"


#include <set>

namespace test_rounding_numbers {

using namespace tv;
using namespace tv::test;

namespace {

using RoundingWindow = FormWindow<frmRounding>;

// The label arrays the sweep hands to QuestionsApartAndInside, so that a page's layout is checked
// with its answers and answer lines included.
const QStringList kQuestionArrays = {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"),
                                     QStringLiteral("lblEqualSign"), QStringLiteral("lblAnswer"),
                                     QStringLiteral("ALine")};

// A shown number as whole digits and a count of decimals: -1,234.5 is -12345 and 1.
struct Digits {
    // Stays false until readShown has accepted the whole text, so a caller must test it before
    // using the other two fields.
    bool ok = false;
    // The number with its decimal point taken out. Integers keep the checks exact where a double
    // could not hold 1.005.
    long long units = 0;
    int decimals = 0;
};

// Reads a caption strictly: the sign or currency form comes off first, then the grouping and the
// digits are checked, and any mismatch returns with ok still false. In the English locale
// "-1,234.5" gives units -12345 and decimals 1, while "1234" is refused because its thousands are
// not grouped.
Digits readShown(QString text, const NumberLocale& loc, bool currency)
{
    Digits d;
    bool negative = false;
    if (currency) {
        // In the locale's currency forms the character 0xA4 stands for the symbol and the letter n
        // for the amount.
        const QString positive = QString(loc.currencyPositive).replace(QChar(0xA4), loc.currencySymbol);
        const QString negativeForm = QString(loc.currencyNegative).replace(QChar(0xA4), loc.currencySymbol);
        const qsizetype at = negativeForm.indexOf(QLatin1Char('n'));
        // The negative form is tried first. It must have something before its n, since an empty
        // prefix would match the start of positive amounts too.
        if (text.startsWith(negativeForm.left(at)) && text.endsWith(negativeForm.mid(at + 1)) &&
            !negativeForm.left(at).isEmpty()) {
            negative = true;
            // The form's length less one, for the n, is what surrounds the amount. With a form
            // such as "-$n", "-$0.05" keeps 6 - 3 + 1 = 4 characters from position 2, which is
            // "0.05".
            text = text.mid(at, text.size() - negativeForm.size() + 1);
        } else {
            const qsizetype p = positive.indexOf(QLatin1Char('n'));
            if (!text.startsWith(positive.left(p)) || !text.endsWith(positive.mid(p + 1)))
                return d;
            text = text.mid(p, text.size() - positive.size() + 1);
        }
    } else if (text.startsWith(loc.negativeSign)) {
        negative = true;
        text = text.mid(loc.negativeSign.size());
    }
    const QStringList halves = text.split(loc.decimalSeparator);
    if (halves.size() > 2)
        return d;
    // The first group may have one to three digits and each later one must have exactly three, so
    // a missing or misplaced separator fails the read.
    const QStringList groups = halves[0].split(loc.groupSeparator);
    QString digits;
    for (int g = 0; g < groups.size(); ++g) {
        if (groups[g].isEmpty() || groups[g].size() > 3 || (g > 0 && groups[g].size() != 3))
            return d;
        digits += groups[g];
    }
    if (halves.size() == 2) {
        if (halves[1].isEmpty())
            return d;
        digits += halves[1];
        // Trailing zeros count here: "12.30" has two decimals, which is how the sweep can insist
        // on two for currency.
        d.decimals = int(halves[1].size());
    }
    // Also refuses a second sign or a stray currency symbol left inside the number.
    for (QChar c : digits)
        if (!c.isDigit())
            return d;
    d.units = digits.toLongLong() * (negative ? -1 : 1);
    d.ok = true;
    return d;
}

// Ten to the power k, or 1 when k is zero or negative; callers make sure that k is not negative.
long long power10(int k)
{
    long long p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The digits rounded to `keep` decimals (negative: tens, hundreds ...): halves up towards
// plus infinity, or to the even neighbour; the result keeps the shown number's decimals.
Digits roundDigits(Digits d, int keep, bool bankers)
{
    // Nothing lies beyond the kept place, so the number is already round. This also keeps the
    // exponent below above zero.
    if (keep >= d.decimals)
        return d;
    // The rounding step counted in the last shown decimal. For 12.35 to tenths it is 10: q is 123
    // and r is 5, a tie, so q becomes 124 and the result is 1240 with two decimals, 12.40.
    const long long unit = power10(d.decimals - keep);
    // Division truncates towards zero, so -45 by 10 first gives q -4 and r -5; the floor step
    // makes them -5 and 5, and the tie then goes up to -40.
    long long q = d.units / unit, r = d.units % unit;
    if (r < 0)
        q -= 1, r += unit;  // floor, so that the rest is never negative
    // Comparing 2 * r with the unit finds a tie without fractions. The test for odd is != 0 and
    // not == 1, because an odd negative q leaves -1: for -3.5 to ones q is -4, already even, and
    // stays.
    if (2 * r > unit || (2 * r == unit && (!bankers || q % 2 != 0)))
        q += 1;
    d.units = q * unit;
    return d;
}

// Digits written as the page writes them: grouped, decimals without trailing zeros (or
// exactly `fixed` of them), in the locale's number or currency form.
QString writeDigits(Digits d, const NumberLocale& loc, int fixed = -1)
{
    const bool negative = d.units < 0;
    QString digits = QString::number(negative ? -d.units : d.units);
    // Pads with zeros until at least one digit stands before the decimals: 5 with two decimals
    // becomes "005", giving "0" and "05".
    while (digits.size() <= d.decimals)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - d.decimals), fraction = digits.right(d.decimals);
    // 1.005 rounded to hundredths arrives as 1010 with three decimals; its fraction "010" loses
    // the last zero and the text is "1.01". A fraction of zeros vanishes together with its
    // separator.
    if (fixed < 0) {
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    } else {
        // Cuts without rounding, so the digits must have been rounded before they come here.
        fraction = fraction.left(fixed).leftJustified(fixed, QLatin1Char('0'));
    }
    QString grouped;
    for (qsizetype k = 0; k < whole.size(); ++k) {
        // A separator goes in wherever the digits still to come are a multiple of three: "100000"
        // gets one at k = 3 and none at the front.
        if (k > 0 && (whole.size() - k) % 3 == 0)
            grouped += loc.groupSeparator;
        grouped += whole.at(k);
    }
    QString amount = fraction.isEmpty() ? grouped : grouped + loc.decimalSeparator + fraction;
    // Cutting to `fixed` decimals can leave nothing but zeros of a negative number: -0.004 with
    // two decimals has to read as plain zero, without a minus.
    const bool zero = QString(whole + fraction).count(QLatin1Char('0')) == whole.size() + fraction.size();
    if (fixed >= 0)
        return QString(negative && !zero ? loc.currencyNegative : loc.currencyPositive)
            .replace(QChar(0xA4), loc.currencySymbol)
            .replace(QLatin1Char('n'), amount);
    return negative && !zero ? loc.negativeSign + amount : amount;
}

// Leaves the new options in force but does not call Generate; a caller that needs a page drawn
// under them does so itself. The editor test relies on this to change the rule while keeping its
// number.
void setOptions(RoundingWindow& w, const std::set<int>& decimals, bool currency, int place, bool bankers)
{
    SetDecimals(w, decimals, 4);
    App().IsLoading = true;  // set the options without a generation for each
    w.check(QStringLiteral("chkCurrency"))->setValue(currency ? vbChecked : vbUnchecked);
    w.get<ComboBox>(QStringLiteral("cboRoundToNearest"))->setListIndex(place);
    w.get<OptionButton>(QStringLiteral("optRoundingRule"), bankers ? 1 : 0)->setValue(true);
    App().IsLoading = false;
}

// The order is that of the entries in cboRoundToNearest, as the values serve as list indexes. The
// sweep also derives the kept decimals from them as 3 - place, so an entry added or moved here
// shifts both.
enum Place { Thousandth, Hundredth, Tenth, One, Ten, Hundred, Thousand, TenThousand, HundredThousand, Million,
             TenMillion, HundredMillion };

}  // namespace

// Checks the rounding function alone against answers written out by hand, so the ties, carries and
// signs here do not depend on roundDigits being right.
TEST(RoundingNumbers, RoundedTexts)
{
    const struct {
        bool comma;
        const char* shown;
        int place;
        bool bankers;
        bool currency;
        const char* answer;
    } cases[] = {
        {false, "45", Ten, false, false, "50"},
        {false, "44", Ten, false, false, "40"},
        {false, "95", Ten, false, false, "100"},
        {false, "57", Tenth, false, false, "57"},
        {false, "1,250", Hundred, false, false, "1,300"},
        {false, "1,250", Hundred, true, false, "1,200"},
        {false, "-45", Ten, false, false, "-40"},  // halves go up, towards plus infinity
        {false, "-45", Ten, true, false, "-40"},
        {false, "-2.5", One, false, false, "-2"},
        {false, "-3.5", One, true, false, "-4"},
        {false, "2.5", One, true, false, "2"},
        {false, "3.5", One, true, false, "4"},
        {false, "3.45", One, true, false, "3"},  // the whole remainder counts, not its rounded digit
        {false, "1.005", Hundredth, false, false, "1.01"},
        {false, "1.005", Hundredth, true, false, "1"},
        {false, "0.0449", Hundredth, false, false, "0.04"},
        {false, "149,999,999.9999", HundredMillion, false, false, "100,000,000"},
        {false, "150,000,000", HundredMillion, true, false, "200,000,000"},
        {false, "$12.34", Ten, false, true, "$10.00"},
        {false, "$12.35", Tenth, false, true, "$12.40"},
        {false, "-$0.05", Tenth, false, true, "$0.00"},
        {false, "x", Ten, false, false, "0"},
        {true, "1.250", Hundred, false, false, "1.300"},
        {true, "1,005", Hundredth, false, false, "1,01"},
        {true, "12,34 \u20AC", Ten, false, true, "10,00 \u20AC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The locale has to be in place before the call, as the text is both read and written in
        // it; "1.250" is 1250 in the German one.
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        EXPECT_EQ(frmRounding::RoundedText(QString::fromUtf8(c.shown), c.place, c.bankers, c.currency),
                  QString::fromUtf8(c.answer));
    }
}

TEST(RoundingNumbers, NewWindowShowsTheDesignedOptions)
{
    SeededRandom seed(21);
    RoundingWindow w("frmRounding");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w->maxQuestions(), 40);
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("100"));
    auto* places = w.get<ComboBox>(QStringLiteral("cboRoundToNearest"));
    ASSERT_EQ(places->listCount(), 12);
    EXPECT_EQ(places->text(), QStringLiteral("Ten"));
    EXPECT_EQ(places->toolTipText(), QStringLiteral("Selects the place value to round to."));
    EXPECT_EQ(w.check(QStringLiteral("chkCurrency"))->caption(), QStringLiteral("Currency $"));
    EXPECT_EQ(w.check(QStringLiteral("chkCurrency"))->value(), vbUnchecked);
    for (int k = 0; k <= 4; ++k)
        EXPECT_EQ(w.check(QStringLiteral("chkDecimals"), k)->value(), k == 0 ? vbChecked : vbUnchecked);
    EXPECT_TRUE(w.get<OptionButton>(QStringLiteral("optRoundingRule"), 0)->value());
    EXPECT_EQ(w.get<OptionButton>(QStringLiteral("optRoundingRule"), 1)->caption(), QStringLiteral("Banker's Rounding"));
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(w.get<PanelImage>(QStringLiteral("imgPosNeg"), k)->vectorPicture(), FindPicture(pictures::PosNeg));
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    for (int i = 1; i <= 20; ++i) {
        const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
        const int v = shown.toInt();
        EXPECT_TRUE(v >= 10 && v <= 100) << shown.toStdString();
        // Whole-number rounding with halves up: 44 gives 49 / 10 * 10 = 40 and 45 gives 50. It
        // holds because the default range has no negative numbers, for which the division would
        // truncate upwards.
        EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption().toInt(), (v + 5) / 10 * 10);
        EXPECT_FALSE(w.label(QStringLiteral("lblAnswer"), i)->visible());
    }
    // A minus goes into the range boxes, first only.
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    low->setText(QString());
    // Typed key by key, unlike setText, so that the box can refuse the second minus while keeping
    // the 0 after it.
    low->typeText(QStringLiteral("-5-0"));
    EXPECT_EQ(low->text(), QStringLiteral("-50"));
}

// Every option draws a new page; a range whose low is above its high is taken the other
// way round, and negative ranges give negative numbers.
TEST(RoundingNumbers, OptionsGenerateAndRangesSwap)
{
    SeededRandom seed(22);
    RoundingWindow w("frmRounding");
    auto numbers = [&] {
        QStringList s;
        for (int i = 1; i <= 20; ++i)
            s << w.label(QStringLiteral("lblFirstNum"), i)->caption();
        return s;
    };
    // The changes add up, each made on top of the one before. No Generate is called, so a new page
    // has to come from the control's own handler.
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { w.get<ComboBox>(QStringLiteral("cboRoundToNearest"))->choose(Hundred); },
             [&] { w.check(QStringLiteral("chkCurrency"))->click(); },
             [&] { w.check(QStringLiteral("chkDecimals"), 2)->click(); },
             [&] { w.get<OptionButton>(QStringLiteral("optRoundingRule"), 1)->click(); }}) {
        const QStringList before = numbers();
        change();
        EXPECT_NE(numbers(), before);
    }
    // Puts back whole, plain numbers after the changes above; toInt could not read a grouped or
    // currency caption.
    setOptions(w, {0}, false, Ten, false);
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("-20"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("-90"));
    w->Generate();
    bool negative = false;
    for (const QString& shown : numbers()) {
        const int v = shown.toInt();
        // A caption that toInt cannot read yields 0, which is outside the range and fails here
        // too.
        EXPECT_TRUE(v >= -90 && v <= -20) << shown.toStdString();
        negative = negative || v < 0;
    }
    EXPECT_TRUE(negative);
}

// The editor opens over a number; a number typed into it is shown grouped and its answer
// follows by the rule in force; any other text changes nothing but closes the editor.
TEST(RoundingNumbers, EditedNumbersTakeTheirAnswers)
{
    RoundingWindow w("frmRounding");
    setOptions(w, {0}, true, Hundred, false);
    w->Generate();
    Label* number = w.label(QStringLiteral("lblFirstNum"), 2);
    // The rows depend on their order: "abc" must leave the 1,250 of the row before it. The answer
    // still follows the rule set in each pass, $1,300.00 and then $1,200.00. -1349.5 is no tie,
    // being 49.5 from -1300, so both rules agree.
    for (const auto& [typed, shown, regular, bankers] :
         {std::tuple{"1250", "1,250", "$1,300.00", "$1,200.00"}, std::tuple{"abc", "1,250", "$1,300.00", "$1,200.00"},
          std::tuple{"-1349.5", "-1,349.5", "-$1,300.00", "-$1,300.00"}}) {
        SCOPED_TRACE(typed);
        for (bool b : {false, true}) {
            setOptions(w, {0}, true, Hundred, b);
            w->canvas()->onLabelClicked(number);
            ASSERT_TRUE(w->picChange()->visible());
            EXPECT_EQ(w->txtChange()->maxLength(), 9);
            w->txtChange()->setText(QString::fromLatin1(typed));
            w->cmdChange()->click();
            EXPECT_FALSE(w->picChange()->visible());
            EXPECT_EQ(number->caption(), QString::fromLatin1(shown));
            EXPECT_EQ(w.label(QStringLiteral("lblAnswer"), 2)->caption(), QString::fromLatin1(b ? bankers : regular));
        }
    }
    // Answers and ClearAnswers put the editor away.
    w->canvas()->onLabelClicked(number);
    w->Answers();
    EXPECT_FALSE(w->picChange()->visible());
    EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 2)->visible());
}

// A saved page comes back with its numbers, answers and the chosen place in the list.
TEST(RoundingNumbers, OpenedPageKeepsItsPlaceAndAnswers)
{
    SeededRandom seed(23);
    RoundingWindow w("frmRounding");
    w.get<ComboBox>(QStringLiteral("cboRoundToNearest"))->choose(Tenth);
    w.check(QStringLiteral("chkDecimals"), 2)->click();
    // The round trip is made through a record in memory, and the page is loaded into a second
    // window while the first stays open for comparison.
    WorksheetFileRecord record = BuildWorksheetRecord(w->host(), w->WS());
    frmRounding opened(w->typeInfo());
    LoadWindowFromRecord(opened, record);
    opened.Form_Activate();
    const auto* places = opened.host().get<ComboBox>(QStringLiteral("cboRoundToNearest"), 0);
    // Still twelve entries, so opening has neither emptied the list nor filled it twice.
    EXPECT_EQ(places->listCount(), 12);
    EXPECT_EQ(places->text(), QStringLiteral("Tenth"));
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(opened.host().get<Label>(QStringLiteral("lblFirstNum"), i)->caption(),
                  w.label(QStringLiteral("lblFirstNum"), i)->caption());
        EXPECT_EQ(opened.host().get<Label>(QStringLiteral("lblAnswer"), i)->caption(),
                  w.label(QStringLiteral("lblAnswer"), i)->caption());
    }
}

namespace {
// One row of the sweep. The low and high texts go into the range boxes and are also read back as
// whole numbers for the range check, so they carry no group separators.
struct OptionSet {
    const char* name;
    std::set<int> decimals;
    bool currency;
    int place;
    bool bankers;
    const char* low;
    const char* high;
};
}  // namespace

// Ranges count drawn whole numbers before the decimal point is moved; on a currency page they are
// cents, so 1000000 means $10,000.00. Positions matter, as the seeds and the picture test use the
// index: add new sets at the end.
const OptionSet kOptionSets[] = {
    {"Defaults", {0}, false, Ten, false, "10", "100"},
    {"DecimalsToHundredths", {0, 1, 2, 3, 4}, false, Hundredth, false, "1", "100000"},
    {"DecimalsBankers", {1, 2, 3, 4}, false, Tenth, true, "1", "100000"},
    {"CurrencyToTen", {0}, true, Ten, false, "1", "1000000"},
    {"NegativeBankers", {0, 1}, false, Hundred, true, "-5000", "5000"},
    {"LargeNumbers", {0, 4}, false, HundredMillion, false, "1", "99999999999"},
    {"NegativeCurrencyBankers", {0}, true, One, true, "-100000", "100000"},
};

class RoundingSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each option set, paper and locale: together more
// than a thousand pages per option set, every number in its range with the decimals the
// options allow and every answer rounded right, each page with its answers shown kept apart
// and inside the question area.
TEST_P(RoundingSweep, AnswersAgreeWithTheShownNumbers)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    // Built from the case's own parameters, so a failing case draws the same pages when run again
    // by itself.
    SeededRandom seed(3000 + 10 * setIndex + paper + (comma ? 500 : 0));
    RoundingWindow w("frmRounding", paper);
    setOptions(w, set.decimals, set.currency, set.place, set.bankers);
    SetCountAndRange(w, 40, set.low, set.high);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    // Decimals kept for the place: Thousandth gives 3, One gives 0, Ten gives -1 and
    // HundredMillion -8.
    const int keep = 3 - set.place;
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 40);
        for (int i = 1; i <= 40; ++i) {
            const QString shown = w.label(QStringLiteral("lblFirstNum"), i)->caption();
            const Digits d = readShown(shown, loc, set.currency);
            ASSERT_TRUE(d.ok) << shown.toStdString();
            // A drawn whole number (cents on a currency page) moved by a checked number of places.
            bool fromRange = false;
            // Undoes the move of the decimal point for each allowed count of places. The page
            // drops trailing zeros, so 12.3 may have been drawn as 123 with one place or 1230 with
            // two; one fitting reading is enough.
            for (int k : set.currency ? std::set<int>{2} : set.decimals) {
                // More decimals than k cannot come from a move by k places, and skipping them
                // keeps power10's argument from going negative.
                if (k < d.decimals || (set.currency && d.decimals != 2))
                    continue;
                const long long drawn = d.units * power10(k - d.decimals);
                fromRange = fromRange || (drawn >= low && drawn <= high);
            }
            ASSERT_TRUE(fromRange) << shown.toStdString();
            // The expected answer is worked out from the shown caption alone, never from the
            // window's own value, so a number displayed wrongly cannot hide behind a matching
            // answer.
            const QString expected = writeDigits(roundDigits(d, keep, set.bankers), loc, set.currency ? 2 : -1);
            ASSERT_EQ(w.label(QStringLiteral("lblAnswer"), i)->caption(), expected) << shown.toStdString();
        }
        // The answers are hidden after Generate, so they are shown before the layout check to have
        // it cover the fullest page.
        w->Answers();
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
}

// The number of cases follows the size of kOptionSets, so a new set joins the sweep without a
// change here.
INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, RoundingSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

// Pictures of pages with their answers shown, for looking at them as a teacher would;
// written only when TV_RENDER_DIR names a folder.
TEST(RoundingNumbersRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    // The last value of each tuple is an index into kOptionSets: 6 is NegativeCurrencyBankers and
    // 5 is LargeNumbers.
    for (const auto& [file, paper, set] : {std::tuple{"rounding_defaults_letter", int(Letter), 0},
                                           std::tuple{"rounding_decimals_a4", int(A4), 1},
                                           std::tuple{"rounding_currency_letter", int(Letter), 6},
                                           std::tuple{"rounding_large_a4", int(A4), 5}}) {
        const OptionSet& s = kOptionSets[set];
        // Seeded anew for each picture, so one picture's numbers do not depend on those drawn
        // before it.
        SeededRandom seed(6);
        RoundingWindow w("frmRounding", paper);
        setOptions(w, s.decimals, s.currency, s.place, s.bankers);
        SetCountAndRange(w, 40, s.low, s.high);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_rounding_numbers
