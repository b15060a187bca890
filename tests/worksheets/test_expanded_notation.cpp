// The Expanded Notation worksheet: the four forms of a number, the window's options and
// answer lines, and seeded pages of every activity read back here on their own (words
// parsed to numbers, expanded forms summed, place-value forms added up) in a point-decimal
// and a comma-decimal locale.

#include <gtest/gtest.h>

#include "platform/controls/MessageBox.h"
#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Utilities.h"
#include "lib/runtime/NumberLocale.h"
#include "worksheets/numeration/frmExpandedNotation.h"


#include <map>
#include <optional>

namespace test_expanded_notation {

using namespace tv;
using namespace tv::test;

namespace {

using ExpandedWindow = FormWindow<frmExpandedNotation>;

const QStringList kQuestionArrays = {QStringLiteral("lblNumber"), QStringLiteral("lblQuestion"),
                                     QStringLiteral("lblAnswer"), QStringLiteral("ALine")};

// ---- Reading the forms back, with tables of this test's own ----------------------------

// Digits grouped by threes with the locale's separator; empty when the text is not so.
std::optional<long long> readStandard(const QString& text, const NumberLocale& loc)
{
    const QStringList groups = text.split(loc.groupSeparator);
    long long n = 0;
    for (int g = 0; g < groups.size(); ++g) {
        const QString& part = groups[g];
        if (part.isEmpty() || part.size() > 3 || (g > 0 && part.size() != 3) || (g == 0 && part.size() > 1 && part[0] == '0'))
            return std::nullopt;
        for (QChar c : part)
            if (!c.isDigit())
                return std::nullopt;
        n = n * 1000 + part.toLongLong();
    }
    return n;
}

// English words of a number; "and" is taken only right after "hundred" and before tens or
// units, and only when `conjunction` (where it must then stand).
std::optional<long long> readWords(const QString& text, bool conjunction)
{
    static const std::map<QString, int> small = {
        {"zero", 0},     {"one", 1},        {"two", 2},        {"three", 3},     {"four", 4},
        {"five", 5},     {"six", 6},        {"seven", 7},      {"eight", 8},     {"nine", 9},
        {"ten", 10},     {"eleven", 11},    {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},
        {"fifteen", 15}, {"sixteen", 16},   {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
        {"twenty", 20},  {"thirty", 30},    {"forty", 40},     {"fifty", 50},    {"sixty", 60},
        {"seventy", 70}, {"eighty", 80},    {"ninety", 90}};
    static const std::map<QString, long long> scales = {
        {"thousand", 1000LL}, {"million", 1000000LL}, {"billion", 1000000000LL}};
    if (text != text.trimmed() || text.contains(QLatin1String("  ")))
        return std::nullopt;
    QStringList words;
    for (const QString& w : text.split(QLatin1Char(' '))) {
        const QStringList parts = w.split(QLatin1Char('-'));
        if (parts.size() == 2) {  // twenty-three: a tens word and a unit
            if (!small.count(parts[0]) || small.at(parts[0]) < 20 || small.at(parts[0]) % 10 ||
                !small.count(parts[1]) || small.at(parts[1]) < 1 || small.at(parts[1]) > 9)
                return std::nullopt;
        } else if (parts.size() != 1) {
            return std::nullopt;
        }
        words << parts;
    }
    long long total = 0, group = 0;
    for (int k = 0; k < words.size(); ++k) {
        const QString& w = words[k];
        const bool afterHundred = k > 0 && words[k - 1] == QLatin1String("hundred");
        const bool unitNext = k + 1 < words.size() && small.count(words[k + 1]) && small.at(words[k + 1]) > 0;
        if (w == QLatin1String("and")) {
            if (!conjunction || !afterHundred || !unitNext)
                return std::nullopt;
        } else if (conjunction && afterHundred && small.count(w)) {
            return std::nullopt;  // the "and" is missing
        } else if (w == QLatin1String("hundred")) {
            if (group < 1 || group > 9)
                return std::nullopt;
            group *= 100;
        } else if (scales.count(w)) {
            if (group == 0)
                return std::nullopt;
            total += group * scales.at(w);
            group = 0;
        } else if (small.count(w)) {
            group += small.at(w);
        } else {
            return std::nullopt;
        }
    }
    return total + group;
}

// Terms joined by " + ", each a non-zero digit times a place (the billions term a whole
// number of billions), the places falling from left to right.
std::optional<long long> readExpanded(const QString& text, const NumberLocale& loc)
{
    long long sum = 0, lastPlace = -1;
    for (const QString& term : text.split(QStringLiteral(" + "))) {
        const auto value = readStandard(term, loc);
        if (!value || *value == 0)
            return text == QLatin1String("0") ? std::optional<long long>(0) : std::nullopt;
        long long place = 1;
        while (place < 1000000000LL && *value % (place * 10) == 0)
            place *= 10;
        if (place < 1000000000LL && *value / place > 9)
            return std::nullopt;
        if (lastPlace >= 0 && place >= lastPlace)
            return std::nullopt;
        lastPlace = place;
        sum += *value;
    }
    return sum;
}

// Digit and place name pairs ("4 thousands 1 ten"), singular for a 1 only.
std::optional<long long> readPlaceValue(const QString& text)
{
    static const std::map<QString, long long> places = {
        {"ones", 1LL},         {"tens", 10LL},        {"hundreds", 100LL},         {"thousands", 1000LL},
        {"ten thousands", 10000LL}, {"hundred thousands", 100000LL}, {"millions", 1000000LL},
        {"ten millions", 10000000LL}, {"hundred millions", 100000000LL}, {"billions", 1000000000LL}};
    if (text == QLatin1String("0 ones"))
        return 0;
    const QStringList words = text.split(QLatin1Char(' '));
    long long sum = 0, lastPlace = -1;
    int k = 0;
    while (k < words.size()) {
        bool ok = false;
        const long long digit = words[k++].toLongLong(&ok);
        if (!ok || digit < 1)
            return std::nullopt;
        QString name;
        while (k < words.size() && !words[k].front().isDigit())
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + words[k++];
        const QString plural = digit == 1 ? name + QLatin1Char('s') : name;
        if (!places.count(plural) || (digit == 1) == name.endsWith(QLatin1Char('s')))
            return std::nullopt;
        const long long place = places.at(plural);
        if ((place < 1000000000LL && digit > 9) || (lastPlace >= 0 && place >= lastPlace))
            return std::nullopt;
        lastPlace = place;
        sum += digit * place;
    }
    return sum;
}

// The number a long form of the activity stands for.
std::optional<long long> readLongForm(int activity, const QString& text, bool conjunction, const NumberLocale& loc)
{
    switch (activity / 2) {
    case 0:
        return readWords(text, conjunction);
    case 1:
        return readExpanded(text, loc);
    default:
        return readPlaceValue(text);
    }
}

void choose(ExpandedWindow& w, int activity, bool conjunction)
{
    App().IsLoading = true;  // set the options without a generation for each
    w.get<OptionButton>(QStringLiteral("optActivity"), activity)->setValue(true);
    w.check(QStringLiteral("chkConjunction"))->setValue(conjunction ? vbChecked : vbUnchecked);
    App().IsLoading = false;
}

}  // namespace

TEST(ExpandedNotation, TheFormsOfANumber)
{
    const struct {
        long long n;
        const char* standard;
        const char* words;
        const char* wordsAnd;
        const char* expanded;
        const char* placeValue;
    } cases[] = {
        {4507, "4,507", "four thousand five hundred seven", "four thousand five hundred and seven", "4,000 + 500 + 7",
         "4 thousands 5 hundreds 7 ones"},
        {300, "300", "three hundred", "three hundred", "300", "3 hundreds"},
        {105, "105", "one hundred five", "one hundred and five", "100 + 5", "1 hundred 5 ones"},
        {1000, "1,000", "one thousand", "one thousand", "1,000", "1 thousand"},
        {1210, "1,210", "one thousand two hundred ten", "one thousand two hundred and ten", "1,000 + 200 + 10",
         "1 thousand 2 hundreds 1 ten"},
        {20006, "20,006", "twenty thousand six", "twenty thousand six", "20,000 + 6", "2 ten thousands 6 ones"},
        {90009, "90,009", "ninety thousand nine", "ninety thousand nine", "90,000 + 9", "9 ten thousands 9 ones"},
        {0, "0", "zero", "zero", "0", "0 ones"},
        {1000000001, "1,000,000,001", "one billion one", "one billion one", "1,000,000,000 + 1", "1 billion 1 one"},
        {12345678923, "12,345,678,923", "twelve billion three hundred forty-five million six hundred seventy-eight thousand nine hundred twenty-three",
         "twelve billion three hundred and forty-five million six hundred and seventy-eight thousand nine hundred and twenty-three",
         "12,000,000,000 + 300,000,000 + 40,000,000 + 5,000,000 + 600,000 + 70,000 + 8,000 + 900 + 20 + 3",
         "12 billions 3 hundred millions 4 ten millions 5 millions 6 hundred thousands 7 ten thousands 8 thousands 9 "
         "hundreds 2 tens 3 ones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(frmExpandedNotation::StandardForm(c.n), QString::fromLatin1(c.standard));
        EXPECT_EQ(frmExpandedNotation::WordForm(c.n, false), QString::fromLatin1(c.words));
        EXPECT_EQ(frmExpandedNotation::WordForm(c.n, true), QString::fromLatin1(c.wordsAnd));
        EXPECT_EQ(frmExpandedNotation::ExpandedForm(c.n), QString::fromLatin1(c.expanded));
        EXPECT_EQ(frmExpandedNotation::PlaceValueForm(c.n), QString::fromLatin1(c.placeValue));
    }
    ScopedNumberLocale comma(NumberLocale::german());
    EXPECT_EQ(frmExpandedNotation::ExpandedForm(4507), QStringLiteral("4.000 + 500 + 7"));
}

TEST(ExpandedNotation, NewWindowShowsTheDesignedOptions)
{
    SeededRandom seed(3);
    ExpandedWindow w("frmExpandedNotation");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("10"));
    EXPECT_EQ(w->maxQuestions(), 30);
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("1000"));
    const char* captions[] = {"Standard to Words",    "Words to Standard",      "Standard to Expanded",
                              "Expanded to Standard", "Standard to Place Value", "Place Value to Standard"};
    for (int k = 0; k < 6; ++k) {
        auto* opt = w.get<OptionButton>(QStringLiteral("optActivity"), k);
        EXPECT_EQ(opt->caption(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(opt->value(), k == 0);
    }
    EXPECT_EQ(w.get<Frame>(QStringLiteral("fraActivities"))->caption(), QStringLiteral("Activities"));
    EXPECT_EQ(w.check(QStringLiteral("chkConjunction"))->caption(), QStringLiteral("Use \"and\" between\nhundreds and tens."));
    EXPECT_EQ(w.check(QStringLiteral("chkConjunction"))->value(), vbUnchecked);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 1);
    EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 30)->tag().contains(QStringLiteral("ANSWERCOLOR=True")));
    for (int i = 1; i <= 10; ++i) {
        const auto n = readStandard(w.label(QStringLiteral("lblQuestion"), i)->caption(), NumberLocale::english());
        ASSERT_TRUE(n);
        EXPECT_TRUE(*n >= 10 && *n <= 1000);
        EXPECT_EQ(readWords(w.label(QStringLiteral("lblAnswer"), i)->caption(), false), n);
        EXPECT_FALSE(w.label(QStringLiteral("lblAnswer"), i)->visible());
    }
    EXPECT_FALSE(w.label(QStringLiteral("lblQuestion"), 11)->visible());
    // Selecting an activity or the conjunction draws a new page.
    w.get<OptionButton>(QStringLiteral("optActivity"), 3)->click();
    EXPECT_TRUE(readStandard(w.label(QStringLiteral("lblAnswer"), 1)->caption(), NumberLocale::english()));
    EXPECT_TRUE(readExpanded(w.label(QStringLiteral("lblQuestion"), 1)->caption(), NumberLocale::english()));
}

// A range whose low is above its high is taken the other way round; a low of 0 gives 0 in
// every form, never an empty one.
TEST(ExpandedNotation, RangesSwappedAndZero)
{
    SeededRandom seed(4);
    ExpandedWindow w("frmExpandedNotation");
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("500"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("20"));
    w->Generate();
    for (int i = 1; i <= 10; ++i) {
        const auto n = readStandard(w.label(QStringLiteral("lblQuestion"), i)->caption(), NumberLocale::english());
        ASSERT_TRUE(n);
        EXPECT_TRUE(*n >= 20 && *n <= 500) << *n;
    }
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("0"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("0"));
    for (int activity : {0, 2, 4, 5}) {
        choose(w, activity, false);
        w->Generate();
        const QString expected[] = {"zero", "", "0", "", "0 ones", "0 ones"};
        const QString shown = w.label(QString::fromLatin1(activity % 2 ? "lblQuestion" : "lblAnswer"), 1)->caption();
        EXPECT_EQ(shown, expected[activity]) << activity;
    }
}

// Answer lines: hidden while the long-form answers show, back when they are cleared; a new
// layout hides the answers.
TEST(ExpandedNotation, AnswerLinesAndLayoutsHideAnswers)
{
    for (int activity : {0, 1}) {
        SCOPED_TRACE(activity);
        ExpandedWindow w("frmExpandedNotation");
        choose(w, activity, false);
        w->Generate();
        w->Answers();
        EXPECT_TRUE(w.label(QStringLiteral("lblAnswer"), 1)->visible());
        EXPECT_EQ(w.line(QStringLiteral("ALine"), 1)->visible(), activity == 1);
        w->ClearAnswers();
        EXPECT_TRUE(w.line(QStringLiteral("ALine"), 1)->visible());
        w->Answers();
        w->optNumbering(2)->click();
        EXPECT_FALSE(w.label(QStringLiteral("lblAnswer"), 1)->visible());
        EXPECT_FALSE(w->imgAnswerKey1()->visible());
        EXPECT_TRUE(w.line(QStringLiteral("ALine"), 1)->visible());
        w.check(QStringLiteral("chkAnswerLine"))->click();
        w->Answers();
        w->ClearAnswers();
        EXPECT_FALSE(w.line(QStringLiteral("ALine"), 1)->visible());
    }
}

// A long text wraps within its question's cell, tagged for the printer, and stays inside
// the question area; a page laid out again with a shorter text drops the tag.
TEST(ExpandedNotation, LongTextsWrapInsideTheirCell)
{
    SeededRandom seed(9);
    ExpandedWindow w("frmExpandedNotation");
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("16"));
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("100000000000"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("999999999999"));
    w.check(QStringLiteral("chkQuestionsPerRow"))->setValue(vbChecked);
    w.box(QStringLiteral("txtQuestionsPerRow"))->setText(QStringLiteral("2"));
    for (int activity : {0, 1, 4}) {
        SCOPED_TRACE(activity);
        choose(w, activity, true);
        w->Generate();
        w->Answers();
        int wrapped = 0;
        for (int i = 1; i <= 16; ++i) {
            for (const char* name : {"lblQuestion", "lblAnswer"}) {
                const Label* l = w.label(QString::fromLatin1(name), i);
                const bool tagged = GetTagValue(l, QStringLiteral("WrapText")) == QLatin1String("True");
                EXPECT_EQ(tagged, l->wordWrap()) << name << i;
                wrapped += tagged;
            }
        }
        EXPECT_GT(wrapped, 0);
        EXPECT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("1"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("9"));
    w->Generate();
    for (int i = 1; i <= 16; ++i)
        EXPECT_TRUE(GetTagValue(w.label(QStringLiteral("lblQuestion"), i), QStringLiteral("WrapText")).isEmpty());
}

// A number per row typed far above what fits gives way to one at which every word of the
// long forms keeps whole on its line ("twenty-" over "seven" at the most, never "twent" over
// "y-six" nor a hyphen on a line of its own); one far above the count, where no number per
// row holds the page, still sets no question over the next.
TEST(ExpandedNotation, ANumberPerRowFarAboveWhatFitsKeepsWordsWholeAndQuestionsApart)
{
    SeededRandom seed(134286688098144u);
    ExpandedWindow w("frmExpandedNotation");
    choose(w, 1, true);
    w.box(QStringLiteral("txtQuestions"))->setText(QStringLiteral("30"));
    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("2"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("77"));
    w.check(QStringLiteral("chkQuestionsPerRow"))->setValue(vbChecked);
    w.box(QStringLiteral("txtQuestionsPerRow"))->setText(QStringLiteral("692"));
    w->Generate();
    for (int i = 1; i <= 30; ++i) {
        const Label* l = w.label(QStringLiteral("lblQuestion"), i);
        const std::vector<TextLine> lines = l->lines();
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
            const QString& line = lines[k].text;
            EXPECT_TRUE(line.endsWith(QLatin1Char('-')) || l->caption().contains(line + QLatin1Char(' ')))
                << i << ": \"" << l->caption().toStdString() << "\" broken after \"" << line.toStdString() << "\"";
        }
    }
    EXPECT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));

    w.box(QStringLiteral("txtRange"), 0)->setText(QStringLiteral("999999999999"));
    w.box(QStringLiteral("txtRange"), 1)->setText(QStringLiteral("999999999999"));
    w.box(QStringLiteral("txtQuestionsPerRow"))->setText(QStringLiteral("496199564"));
    // Thirty numbers in the billions in words fit no page at any size: the options are
    // refused with the message, and the page keeps the questions it had, apart.
    QStringList said;
    const auto oldSink = tv::setMsgBoxSink([&](const tv::MsgBoxRequest& r) {
        said << r.text;
        return tv::vbOK;
    });
    const int generations = w->generations();
    w->Generate();
    tv::setMsgBoxSink(oldSink);
    EXPECT_EQ(w->generations(), generations);
    EXPECT_EQ(said, QStringList{tv::WorksheetForm::FitsNowhereMessage()});
    for (int i = 2; i <= 30; ++i) {
        const QRectF a = w.label(QStringLiteral("lblQuestion"), i - 1)->ink();
        const QRectF b = w.label(QStringLiteral("lblQuestion"), i)->ink();
        EXPECT_FALSE(a.intersects(b)) << "questions " << i - 1 << " and " << i << " overlap";
    }
}

namespace {
struct OptionSet {
    const char* name;
    int activity;
    bool conjunction;
    const char* low;
    const char* high;
};
}  // namespace

const OptionSet kOptionSets[] = {
    {"Words", 0, false, "10", "1000"},
    {"WordsAnd", 0, true, "1", "999999999999"},
    {"FromWords", 1, false, "1", "999999999999"},
    {"FromWordsAnd", 1, true, "10", "1000"},
    {"Expanded", 2, false, "1", "999999999999"},
    {"FromExpanded", 3, false, "10", "1000"},
    {"PlaceValue", 4, false, "10", "1000"},
    {"FromPlaceValue", 5, false, "1", "999999999999"},
};

class ExpandedSweep : public ::testing::TestWithParam<SweepCase> {};

// Seeded pages at the largest count for each activity, paper and locale: together more than
// a thousand pages per option set, every question and answer read back to the same number
// in the range, and each page with its answers shown kept apart and inside the question area.
TEST_P(ExpandedSweep, EveryFormReadsBackToTheSameNumber)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(2000 + 10 * setIndex + paper + (comma ? 500 : 0));
    ExpandedWindow w("frmExpandedNotation", paper);
    choose(w, set.activity, set.conjunction);
    SetCountAndRange(w, 30, set.low, set.high);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 30);
        for (int i = 1; i <= 30; ++i) {
            const QString question = w.label(QStringLiteral("lblQuestion"), i)->caption();
            const QString answer = w.label(QStringLiteral("lblAnswer"), i)->caption();
            const QString& standard = set.activity % 2 ? answer : question;
            const QString& longForm = set.activity % 2 ? question : answer;
            const auto n = readStandard(standard, loc);
            ASSERT_TRUE(n) << standard.toStdString();
            ASSERT_TRUE(*n >= low && *n <= high) << *n;
            ASSERT_EQ(readLongForm(set.activity, longForm, set.conjunction, loc), n)
                << standard.toStdString() << " / " << longForm.toStdString();
        }
        w->Answers();
        ASSERT_TRUE(QuestionsApartAndInside(*w, kQuestionArrays));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryActivityPaperAndLocale, ExpandedSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

// Pictures of pages with their answers shown, for looking at them as a teacher would;
// written only when TV_RENDER_DIR names a folder.
TEST(ExpandedNotationRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    const struct {
        const char* file;
        int paper, activity, count;
        bool conjunction;
        const char* high;
    } cases[] = {
        {"expanded_words_letter", Letter, 0, 30, true, "999999999999"},
        {"expanded_fromwords_a4", A4, 1, 20, false, "99999999"},
        {"expanded_expanded_letter", Letter, 2, 10, false, "1000"},
        {"expanded_placevalue_a4", A4, 5, 30, false, "999999999"},
    };
    for (const auto& c : cases) {
        SeededRandom seed(5);
        ExpandedWindow w("frmExpandedNotation", c.paper);
        choose(w, c.activity, c.conjunction);
        w.box(QStringLiteral("txtQuestions"))->setText(QString::number(c.count));
        w.box(QStringLiteral("txtRange"), 1)->setText(QString::fromLatin1(c.high));
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(c.file));
    }
}

}  // namespace test_expanded_notation
