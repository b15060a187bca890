// Money in Words: the words of amounts against number words written out here (with the
// joiner options), the standard form in the user's separators, over many seeded pages per
// option set (each words text read back to its amount); the worked amounts, the layouts in
// both activities with wrapped texts kept apart on every paper, the answer lines, and saved
// pages with the pound and euro signs.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>

#include "app/AppState.h"
#include "layout_check.h"
#include "lib/runtime/NumberLocale.h"
#include "page_output.h"
#include "support/sweep.h"
#include "tables_fixture.h"
#include "worksheets/money/frmMoneyWords.h"

namespace test_money_words {

using namespace tv;
using namespace tv::test;

namespace {
using Window = TablesWindow<frmMoneyWords>;

// The label and line arrays of one question, handed to QuestionsApartAndInside in the layout test.
// An array left out here would not be measured there.
const QStringList kArrays = {"lblNumber", "lblQuestion", "lblAnswer", "ALine"};

// Reads number words back ("one hundred and twenty-three thousand four hundred five").
long long wordsValue(const QString& text)
{
    // Holds just the spellings the form is expected to print. Any other word fails the expectation
    // below, so a misspelt number cannot pass as some other value.
    static const std::map<QString, long long> small = {
        {"zero", 0},      {"one", 1},        {"two", 2},        {"three", 3},      {"four", 4},
        {"five", 5},      {"six", 6},        {"seven", 7},      {"eight", 8},      {"nine", 9},
        {"ten", 10},      {"eleven", 11},    {"twelve", 12},    {"thirteen", 13},  {"fourteen", 14},
        {"fifteen", 15},  {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18},  {"nineteen", 19},
        {"twenty", 20},   {"thirty", 30},    {"forty", 40},     {"fifty", 50},     {"sixty", 60},
        {"seventy", 70},  {"eighty", 80},    {"ninety", 90}};
    static const std::map<QString, long long> scales = {{"thousand", 1000}, {"million", 1000000}, {"billion", 1000000000}};
    // group collects the value since the last scale word and total the parts already scaled. For
    // "one hundred and twenty-three thousand four hundred five", group goes 1, 100, 120, 123;
    // "thousand" makes total 123000 and clears group, which then goes 4, 400, 405, giving 123405.
    long long total = 0, group = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // Joiners carry no value and are skipped wherever they stand, so their placement has to be
        // checked by the callers.
        if (word == "and")
            continue;
        if (word == "hundred") {
            // Multiplies only what this group holds so far, so the digit must come before
            // "hundred" and the tens after it.
            group *= 100;
        } else if (scales.count(word)) {
            total += group * scales.at(word);
            group = 0;
        } else {
            // "twenty-three" is split into 20 and 3, while a word without a hyphen is a single
            // part. An unknown part fails the test but counts as 0, so the rest of the text is
            // still read.
            for (const QString& part : word.split('-')) {
                EXPECT_TRUE(small.count(part)) << part.toStdString() << " in " << text.toStdString();
                group += small.count(part) ? small.at(part) : 0;
            }
        }
    }
    // The last group has no scale word after it and is added as it stands.
    return total + group;
}

// A words text read back: the amount in cents, with its unit words checked on the way.
long long moneyValue(const QString& text, int currency, bool centsAnd)
{
    // Indexed by the currency option, 0 to 2, with the singular first. The signs in standardValue
    // keep the same order.
    static const char* units[3][2] = {{"dollar", "dollars"}, {"pound", "pounds"}, {"euro", "euros"}};
    static std::map<int, QRegularExpression> patterns;
    // Gives each pair of currency and joiner its own key from 0 to 5, for example pounds with the
    // joiner 1 * 2 + 1 = 3. The pattern depends on both, so both must be in the key; it is built
    // once because the sweeps read many thousands of texts.
    const int key = currency * 2 + centsAnd;
    if (!patterns.count(key))
        patterns[key] = QRegularExpression(QStringLiteral("^(.+) (%1|%2)%3 (.+) (cent|cents|pence)$")
                                               .arg(units[currency][0], units[currency][1], centsAnd ? " and" : ""));
    const QRegularExpression& re = patterns[key];
    const auto m = re.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    // A fatal ASSERT needs a function returning void, so a mismatch is recorded above and -1
    // returned, which no amount in these tests equals.
    if (!m.hasMatch())
        return -1;
    const long long whole = wordsValue(m.captured(1)), cents = wordsValue(m.captured(3));
    // Singular exactly for one: "one dollar", but "zero dollars" and "two dollars".
    EXPECT_EQ(m.captured(2) == units[currency][0], whole == 1) << text.toStdString();
    // Pence has a single form, so "one pence" is expected too.
    if (currency == 1)
        EXPECT_EQ(m.captured(4), "pence");
    else
        EXPECT_EQ(m.captured(4) == "cent", cents == 1) << text.toStdString();
    // Without this, "one dollar and one hundred cents" would read back as a valid 200.
    EXPECT_LT(cents, 100);
    return whole * 100 + cents;
}

// "$1,234.05" read back.
long long standardValue(const QString& text, int currency)
{
    static const QString signs[] = {"$", QStringLiteral(u"\u00A3"), QStringLiteral(u"\u20AC")};
    static std::map<int, QRegularExpression> patterns;
    // The sign is escaped because a bare "$" means the end of the text in a pattern. The groups
    // demand a comma before every three digits, so "$1,234.05" matches and "$1234.05" does not;
    // the English number locale must therefore be in force.
    if (!patterns.count(currency))
        patterns[currency] = QRegularExpression(
            QStringLiteral("^%1(\\d{1,3}(,\\d{3})*)\\.(\\d\\d)$").arg(QRegularExpression::escape(signs[currency])));
    const QRegularExpression& re = patterns[currency];
    const auto m = re.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    // For "$1,234.05" the comma is dropped and 1234 * 100 + 5 gives 123405. A text that does not
    // match gives -1.
    return m.hasMatch() ? QString(m.captured(1)).remove(',').toLongLong() * 100 + m.captured(3).toLongLong() : -1;
}

// Runs f with the application's loading flag set. The flag is cleared afterwards, not put back to
// its earlier value, so calls must not be nested.
void quietly(const std::function<void()>& f)
{
    App().IsLoading = true;
    f();
    App().IsLoading = false;
}

// Tests fill this by position, as in {1, 1, false, false, "0", "999999", 30}, so the order of the
// fields matters. The defaults are those a new window shows. Activity 0 asks with the standard
// form and answers in words; activity 1 is the reverse.
struct Options {
    int currency = 0;
    int activity = 0;
    bool hundredsAnd = true;
    bool centsAnd = true;
    // Limits in cents, as typed into the range boxes: 100 to 10000 is $1.00 to $100.00.
    QString low = "100", high = "10000";
    int questions = 10;
};

// Sets the panel only; each caller generates the page afterwards.
void setOptions(Window& w, const Options& o)
{
    quietly([&] {
        w.get<OptionButton>("optCurrencyType", o.currency)->setValue(true);
        w.get<OptionButton>("optActivity", o.activity)->setValue(true);
        w.check("chkConjunction", 0)->setValue(o.hundredsAnd ? vbChecked : vbUnchecked);
        w.check("chkConjunction", 1)->setValue(o.centsAnd ? vbChecked : vbUnchecked);
    });
    w.box("txtRange", 0)->setText(o.low);
    w.box("txtRange", 1)->setText(o.high);
    w.box("txtQuestions")->setText(QString::number(o.questions));
}

// Reads both texts of every question back to cents by separate routes and compares them. The fatal
// checks end the sweep at the first bad question, which avoids a flood of repeated failures.
void sweep(const Options& o, std::uint64_t seed, int pages)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmMoneyWords", seed);
    setOptions(w, o);
    // Takes the limits in either order.
    const long long lo = std::min(o.low.toLongLong(), o.high.toLongLong());
    const long long hi = std::max(o.low.toLongLong(), o.high.toLongLong());
    w->Generate();
    for (int page = 0; page < Sweep(pages); ++page) {
        // New amounts for the same page (its layout is checked on its own below).
        if (page > 0)
            w->Questions();
        ASSERT_EQ(w.n(), o.questions);
        for (int i = 1; i <= w.n(); ++i) {
            // The activity decides which label holds which form; everything after this works on
            // the standard form and the words alone.
            const QString standard = w.caption(o.activity == 0 ? "lblQuestion" : "lblAnswer", i);
            const QString words = w.caption(o.activity == 0 ? "lblAnswer" : "lblQuestion", i);
            const long long cents = standardValue(standard, o.currency);
            // Also catches the -1 of an unreadable standard form, since no sweep uses a limit
            // below 0.
            ASSERT_GE(cents, lo);
            ASSERT_LE(cents, hi);
            ASSERT_EQ(moneyValue(words, o.currency, o.centsAnd), cents) << words.toStdString();
            // "and" after "hundred" exactly when asked for and something follows it.
            static const QRegularExpression andBeforeUnit("\\band (dollars|pounds|euros)\\b");
            // wordsValue skips every "and", so "one hundred and dollars" would read back
            // correctly; only this check rejects it.
            ASSERT_FALSE(words.contains(andBeforeUnit)) << words.toStdString();
            // Only the absence of the joiner is checked here. That it appears when asked for is
            // checked by the worked amounts.
            if (!o.hundredsAnd) {
                ASSERT_FALSE(words.contains("hundred and")) << words.toStdString();
            }
            // Answers has not been called, so the answer labels are hidden, though their captions
            // are already filled in and can be read.
            ASSERT_FALSE(w.shown("lblAnswer", i));
            ASSERT_TRUE(w.shown("lblQuestion", i));
        }
    }
    EXPECT_TRUE(w.messages.isEmpty());
}

}  // namespace

TEST(MoneyWords, DollarsOverManyPages) { sweep({}, 901, 1000); }
TEST(MoneyWords, PoundsWordsToStandardWithoutJoinersOverManyPages)
{
    // Starts at 0 so that amounts below one pound can be drawn, with 30 questions, the most the
    // questions box accepts.
    sweep({1, 1, false, false, "0", "999999", 30}, 902, 1000);
}
// Amounts from 1,000.00 to 9,999,999.99, which bring in both "thousand" and "million".
TEST(MoneyWords, EurosLargeAmountsOverManyPages) { sweep({2, 0, true, false, "100000", "999999999", 20}, 903, 1000); }

TEST(MoneyWords, WorkedAmounts)
{
    ScopedNumberLocale us(NumberLocale::english());
    const struct {
        long long cents;
        int currency;
        bool hundredsAnd, centsAnd;
        const char16_t* standard;
        const char* words;
    } cases[] = {
        {1234, 0, true, true, u"$12.34", "twelve dollars and thirty-four cents"},
        {100, 0, true, true, u"$1.00", "one dollar and zero cents"},
        {101, 0, true, true, u"$1.01", "one dollar and one cent"},
        {12345, 0, true, true, u"$123.45", "one hundred and twenty-three dollars and forty-five cents"},
        {12345, 0, false, true, u"$123.45", "one hundred twenty-three dollars and forty-five cents"},
        {10000, 0, true, true, u"$100.00", "one hundred dollars and zero cents"},
        {1234, 0, true, false, u"$12.34", "twelve dollars thirty-four cents"},
        {250, 1, true, true, u"\u00A32.50", "two pounds and fifty pence"},
        {101, 1, true, true, u"\u00A31.01", "one pound and one pence"},
        {250, 2, true, true, u"\u20AC2.50", "two euros and fifty cents"},
        {50, 0, true, true, u"$0.50", "zero dollars and fifty cents"},
        // Whole words only: "thousand" keeps its "and".
        {100000, 0, true, true, u"$1,000.00", "one thousand dollars and zero cents"},
        {100000, 1, true, false, u"\u00A31,000.00", "one thousand pounds zero pence"},
        {1000000, 2, false, true, u"\u20AC10,000.00", "ten thousand euros and zero cents"},
        {20000000, 0, true, true, u"$200,000.00", "two hundred thousand dollars and zero cents"},
    };
    // Both functions are static and are called without a window, so a failure here lies in the
    // wording, not in the page.
    for (const auto& c : cases) {
        EXPECT_EQ(frmMoneyWords::StandardText(c.cents, c.currency), QString::fromUtf16(c.standard));
        EXPECT_EQ(frmMoneyWords::WordsText(c.cents, c.currency, c.hundredsAnd, c.centsAnd), c.words) << c.cents;
    }
    // Replaces the English locale for the last check: point and comma change places while the sign
    // stays in front.
    ScopedNumberLocale de(NumberLocale::german());
    EXPECT_EQ(frmMoneyWords::StandardText(123456, 2), QStringLiteral(u"\u20AC1.234,56"));
}

TEST(MoneyWords, NewWindowPanelAndBoxes)
{
    ScopedNumberLocale us(NumberLocale::english());
    Window w("frmMoneyWords");
    EXPECT_EQ(w.n(), 10);
    EXPECT_EQ(w.box("txtRange", 0)->text(), "100");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "10000");
    EXPECT_TRUE(w.get<OptionButton>("optCurrencyType", 0)->value());
    EXPECT_TRUE(w.get<OptionButton>("optActivity", 0)->value());
    EXPECT_EQ(w.check("chkConjunction", 0)->value(), vbChecked);
    EXPECT_EQ(w.check("chkConjunction", 1)->value(), vbChecked);
    EXPECT_EQ(w.check("chkConjunction", 1)->caption(), "Use \"and\" between dollars and cents.");
    EXPECT_EQ(w.get<OptionButton>("optCurrencyType", 2)->caption(), QStringLiteral(u"\u20AC euro"));
    // The number of questions is held to 1 to 30 as soon as the text is set, and a blank box
    // counts as 1.
    for (auto [typed, kept] : std::vector<std::pair<QString, QString>>{{"0", "1"}, {"31", "30"}, {"", "1"}}) {
        w.box("txtQuestions")->setText(typed);
        EXPECT_EQ(w.box("txtQuestions")->text(), kept);
    }
    // A blank range box becomes 1 at the next generation.
    w.box("txtQuestions")->setText("5");
    w.box("txtRange", 0)->setText("");
    w->Generate();
    EXPECT_EQ(w.box("txtRange", 0)->text(), "1");
    // Option clicks make new amounts; the answer line option only shows or hides the lines.
    w.choose("optCurrencyType", 1);
    EXPECT_TRUE(w.caption("lblQuestion", 1).startsWith(QStringLiteral(u"\u00A3")));
    // Taken after the currency change, which draws new amounts, so that it can show that the line
    // option draws none.
    const QString before = w.caption("lblQuestion", 1);
    w.check("chkAnswerLine")->click();
    EXPECT_EQ(w.caption("lblQuestion", 1), before);
    EXPECT_FALSE(w.shown("ALine", 1));
    w.check("chkAnswerLine")->click();
    EXPECT_TRUE(w.shown("ALine", 1));
    // Answers show the answers and hide the lines; clearing them brings the lines back.
    w->Answers();
    EXPECT_TRUE(w.shown("lblAnswer", 1));
    EXPECT_FALSE(w.shown("ALine", 1));
    w->ClearAnswers();
    EXPECT_FALSE(w.shown("lblAnswer", 1));
    EXPECT_TRUE(w.shown("ALine", 1));
}

// Both activities, ten and thirty questions of long words on every paper: the texts wrap
// within the work space (ten of them at the worksheet's size; thirty in a smaller size where
// needed) and the questions stay apart and inside the question area.
TEST(MoneyWords, LayoutsKeepLongWordsApartOnEveryPaper)
{
    ScopedNumberLocale us(NumberLocale::english());
    for (int paper : {Letter, A4, Legal})
        for (int activity : {0, 1})
            for (int count : {10, 30}) {
            // Names the failing combination: activity 1 with 30 questions adds 130 to the paper's
            // thousands.
            SCOPED_TRACE(paper * 1000 + activity * 100 + count);
            Window w("frmMoneyWords", 7, paper);
            // Amounts from 7,777,777.77 to 9,999,999.99, whose words run through millions,
            // thousands and hundreds.
            setOptions(w, {0, activity, true, true, "777777777", "999999999", count});
            w->Generate();
            w->Answers();
            EXPECT_TRUE(QuestionsApartAndInside(*w.form, kArrays, count));
            const auto& page = w->WS().Page();
            bool wrapped = false;
            for (int i = 1; i <= count; ++i) {
                const Label* words = w.label(activity == 0 ? "lblAnswer" : "lblQuestion", i);
                const Label* standard = w.label(activity == 0 ? "lblQuestion" : "lblAnswer", i);
                EXPECT_LE(words->left() + words->width(), page.sngWrkSpcLeft + page.sngWrkSpcWidth + 1e-6);
                wrapped = wrapped || GetTagValue(words, "WrapText") == "True";
                // With the words as the question, their left edge is held to a fixed distance from
                // the answer's left edge, whatever the answer's width. In the other activity the
                // words start at least 9 after the end of the standard form.
                if (activity == 1)
                    EXPECT_GE(words->left(), standard->left() + 45 + 9 - 1e-6);
                else
                    EXPECT_GE(words->left(), standard->left() + standard->width() + 9 - 1e-6);
            }
            if (count == 10) {
                EXPECT_TRUE(wrapped);
            }
            if (paper == Letter)
                savePage(w, QStringLiteral("moneywords_%1_%2").arg(activity).arg(count));
        }
}

// A saved page comes back with the same texts, the pound and euro signs included, laid out
// by its activity with the answers hidden; a font change lays the same texts out again.
TEST(MoneyWords, SavedPagesKeepTheirSignsAndTexts)
{
    ScopedNumberLocale us(NumberLocale::english());
    for (int currency : {1, 2}) {
        Window w("frmMoneyWords", 31 + currency);
        setOptions(w, {currency, 1, true, true, "100", "10000", 12});
        w->Generate();
        // Shown before saving, so that the hidden labels checked below prove that opening the page
        // hides them.
        w->Answers();
        Open<frmMoneyWords>& opened = w.reopen();
        for (int i = 1; i <= 12; ++i) {
            EXPECT_EQ(opened.host().get<Label>("lblAnswer", i)->caption(), w.caption("lblAnswer", i));
            EXPECT_EQ(opened.host().get<Label>("lblQuestion", i)->caption(), w.caption("lblQuestion", i));
            EXPECT_FALSE(opened.host().get<Label>("lblAnswer", i)->visible());
            EXPECT_NEAR(opened.host().get<Label>("lblQuestion", i)->left(), w.label("lblQuestion", i)->left(), 0.5);
        }
        EXPECT_TRUE(opened.host().get<Label>("lblAnswer", 1)->caption().startsWith(currency == 1 ? QStringLiteral(u"\u00A3") : QStringLiteral(u"\u20AC")));
        const QString first = w.caption("lblQuestion", 1);
        // Only the size changes and Generate is not called, so the captions must survive
        // FinalLayout, which also leaves the answers hidden.
        w->WS().Font().sngSize *= 1.25;
        w->FinalLayout();
        EXPECT_EQ(w.caption("lblQuestion", 1), first);
        EXPECT_FALSE(w.shown("lblAnswer", 1));
    }
}

}  // namespace test_money_words
