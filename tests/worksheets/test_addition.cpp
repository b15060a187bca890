// Multiple Addends: answers checked against an independent sum of the captions over many
// draws, numbers within their range, questions apart and inside the question area on every
// paper, the option rules, the in-place editor and the layout geometry.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "addition_fixture.h"
#include "support/sweep.h"
#include "layout_check.h"
#include "app/Layout.h"
#include "app/PageSetup.h"
#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFileMapping.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"

namespace test_addition {

using namespace tv;
using namespace tv::test;

namespace {

// A caption read without the program's number routines: sign, "$", grouping commas and
// decimals, as a whole number of hundred-thousandths.
struct Amount {
    bool ok = false;
    bool currency = false;
    int decimals = 0;
    long long scaled = 0;  // value x 100000
};

Amount readCaption(QString t)
{
    Amount a;
    static const QRegularExpression shape(QStringLiteral("^-?\\$?\\d{1,3}(,\\d{3})*(\\.\\d{1,5})?$"));
    if (!shape.match(t).hasMatch())
        return a;
    a.currency = t.contains(QLatin1Char('$'));
    const bool negative = t.startsWith(QLatin1Char('-'));
    t.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char('-'));
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    a.decimals = int(frac.size());
    a.scaled = (dot < 0 ? t : t.left(dot)).toLongLong() * 100000 + frac.leftJustified(5, QLatin1Char('0')).toLongLong();
    if (negative)
        a.scaled = -a.scaled;
    a.ok = true;
    return a;
}

long long pow10(int k)
{
    long long p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

enum class Kind { Whole, Decimals, Currency };

// The arrays of one question (the answer bank stands below the question area by design).
QStringList questionParts()
{
    QStringList parts = frmAddition::questionArrays();
    parts.removeAll(QStringLiteral("lblAnswerBank"));
    return parts;
}

}  // namespace

// Over a thousand draws for each addend count and number format, alternating orientation
// and paper: each answer is the exact sum of its shown captions, each addend's number lies
// in its range with the decimals its format promises, and the page keeps the questions apart
// and inside the question area. Each count and format is its own case with its own seed.
class AdditionGeneratorDraws : public ::testing::TestWithParam<std::tuple<int, Kind>> {};

TEST_P(AdditionGeneratorDraws, AnswersAreExactSumsOfCaptionsAndNumbersStayInRange)
{
    const auto [k, kind] = GetParam();
    ScopedNumberLocale us(NumberLocale::english());
    SeededRandom seeded(20261213 + 10 * k + int(kind));
    std::vector<std::unique_ptr<AdditionWindow>> windows;
    for (int paper : {1, 9, 5})
        windows.push_back(std::make_unique<AdditionWindow>(paper));
    struct Range {
        const char* low;
        const char* high;
        int questions;
    };
    const Range ranges[] = {{"10", "100", 10}, {"-20", "20", 16}, {"-999", "9999", 10}, {"10", "100", 25}};

    for (int g = 0; g < Sweep(1000); ++g) {
        AdditionWindow& w = *windows[g % 3];
        const bool across = g % 2 == 1;
        const Range& range = ranges[g % 4];
        w.configure(kind == Kind::Decimals ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{0}, {k},
                    kind == Kind::Currency, across, range.questions, range.low, range.high);
        w->Generate();
        const long long low = QString::fromLatin1(range.low).toLongLong();
        const long long high = QString::fromLatin1(range.high).toLongLong();
        const QString context = QStringLiteral("k=%1 kind=%2 draw %3").arg(k).arg(int(kind)).arg(g);
        for (int i = 1; i <= range.questions; ++i) {
            ASSERT_EQ(w->AddendCount(i), k);
            long long sum = 0;
            const std::vector<Label*> shown = w->ShownAddends(i);
            const Amount first = readCaption(shown.front()->caption());
            for (std::size_t j = 0; j < 6; ++j) {
                const Label* slot = w.label(frmAddition::addendSlots()[qsizetype(j)], i);
                const Amount a = readCaption(slot->caption());
                ASSERT_TRUE(a.ok) << qPrintable(context) << " caption " << qPrintable(slot->caption());
                const int d = kind == Kind::Currency ? 2 : a.decimals;
                ASSERT_EQ(a.scaled % pow10(5 - d), 0);
                const long long drawn = a.scaled / pow10(5 - d);
                ASSERT_TRUE(drawn >= low && drawn <= high) << qPrintable(context) << " " << qPrintable(slot->caption());
                if (kind == Kind::Whole) {
                    ASSERT_EQ(a.decimals, 0);
                }
                if (kind == Kind::Currency) {
                    ASSERT_EQ(a.decimals, 2);
                    ASSERT_EQ(a.currency, across || j == 0) << qPrintable(slot->caption());
                } else if (!across) {
                    ASSERT_EQ(a.decimals, first.decimals) << "a vertical question keeps one number of decimals";
                }
            }
            for (const Label* addend : shown)
                sum += readCaption(addend->caption()).scaled;
            const QString answerText = w.label("lblAnswer", i)->caption();
            const Amount answer = readCaption(answerText);
            ASSERT_TRUE(answer.ok) << qPrintable(context) << " answer " << qPrintable(answerText);
            ASSERT_EQ(answer.scaled, sum) << qPrintable(context) << " answer " << qPrintable(answerText);
            if (kind == Kind::Currency)
                ASSERT_TRUE(answer.currency && answer.decimals == 2) << qPrintable(answerText);
            else if (!across)
                ASSERT_EQ(answer.decimals, first.decimals) << qPrintable(answerText);
            else if (sum % 100000 == 0)
                ASSERT_EQ(answer.decimals, 0) << qPrintable(answerText);
            else
                ASSERT_FALSE(answerText.endsWith(QLatin1Char('0'))) << qPrintable(answerText);
        }
        if (g % 10 < 4) {
            w->Answers();
            ASSERT_TRUE(QuestionsApartAndInside(*w, questionParts())) << qPrintable(context);
        }
    }
}

std::string drawsCaseName(const ::testing::TestParamInfo<std::tuple<int, Kind>>& info)
{
    static const char* const kinds[] = {"Whole", "Decimals", "Currency"};
    return std::to_string(std::get<0>(info.param)) + "Addends" + kinds[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryCountAndFormat, AdditionGeneratorDraws,
                         ::testing::Combine(::testing::Range(2, 7),
                                            ::testing::Values(Kind::Whole, Kind::Decimals, Kind::Currency)),
                         drawsCaseName);

// The horizontal answer shows decimals only when the exact sum has a fraction; a vertical
// answer keeps the first addend's decimals; sums never carry binary noise.
TEST(AdditionGenerator, AnswerTextFollowsTheExactSum)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdditionWindow w;
    struct Case {
        bool across;
        QStringList addends;  // the shown ones: first ... last
        const char* answer;
    };
    const Case cases[] = {
        {true, {"0.7", "0.1", "0.2"}, "1"},
        {true, {"0.1", "0.2"}, "0.3"},
        {true, {"1,234.5", "0.00001", "-2"}, "1,232.50001"},
        {false, {"0.7", "0.1", "0.2"}, "1.0"},
        {false, {"0.10", "0.20"}, "0.30"},
        {false, {"999,999", "999,999", "999,999", "999,999", "999,999", "999,999"}, "5,999,994"},
    };
    for (const Case& c : cases) {
        w.configure({0}, {2}, false, c.across, 1);
        w->Generate();
        const int k = int(c.addends.size());
        SetTagValue(w.label("lblNumber", 1), "Addends", QString::number(k));
        for (int j = 0; j < k; ++j)
            w.label(frmAddition::addendSlots()[j == k - 1 ? 5 : j], 1)->setCaption(c.addends[j]);
        w->ComputeAnswers();
        EXPECT_EQ(w.label("lblAnswer", 1)->caption(), QString::fromLatin1(c.answer)) << qPrintable(c.addends.join(" + "));
    }

    // In a comma-decimal setting the captions and the answer use the user's separators.
    ScopedNumberLocale de(NumberLocale::german());
    w.configure({2}, {3}, false, false, 5);
    w->Generate();
    for (int i = 1; i <= 5; ++i) {
        const QString answer = w.label("lblAnswer", i)->caption();
        EXPECT_TRUE(answer.contains(QLatin1Char(','))) << qPrintable(answer);
        EXPECT_EQ(answer.section(QLatin1Char(','), 1).size(), 2) << qPrintable(answer);
    }
}

// Answers shows exactly the answer labels of the questions in the answer colour, and the
// answer-key mark; Clear Answers hides them again; the answer bank stays in both states.
TEST(AdditionAnswers, AnswersShowOnlyTheAnswerLabelsAndClearHidesThem)
{
    AdditionWindow w;
    w.configure({0}, {2, 4}, false, false, 12);
    w.check("chkAnswerBank")->setValue(1);  // generates
    auto visible = [&] {
        std::set<const Element*> shown;
        for (const Element* e : w->host().elements())
            if (e->isPageElement() && e->visible())
                shown.insert(e);
        return shown;
    };
    const std::set<const Element*> before = visible();
    w->Answers();
    const std::set<const Element*> after = visible();
    std::set<const Element*> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(added, added.end()));
    // The answer-key mark: beside the header picture when it shows, else at the header's end.
    std::set<const Element*> expected{w->imgAnswerKey1()->visible() ? static_cast<const Element*>(w->imgAnswerKey1())
                                                                   : w->imgAnswerKey2()};
    for (int i = 1; i <= 12; ++i) {
        const Label* answer = w.label("lblAnswer", i);
        expected.insert(answer);
        EXPECT_EQ(answer->foreColor(), GetAnswerColor(App().OptionSettings.AnswerColor));
        EXPECT_NE(answer->foreColor(), w.label("lblFirstNum", i)->foreColor());
    }
    EXPECT_EQ(added, expected);
    EXPECT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()));

    w->ClearAnswers();
    EXPECT_EQ(visible(), before);
    EXPECT_TRUE(w.label("lblAnswerBank", 12)->visible());
}

// A click on an addend opens the editor above it; a number typed there becomes the caption
// and the question's answer follows; a text that is no number changes nothing.
TEST(AdditionEditing, EditedAddendChangesItsAnswer)
{
    ScopedNumberLocale us(NumberLocale::english());
    for (bool across : {false, true}) {
        AdditionWindow w;
        w.configure({0}, {3}, false, across, 10);
        w->Generate();
        Label* second = w.label("lblSecondNum", 4);
        w->canvas()->onLabelClicked(second);
        ASSERT_TRUE(w->picChange()->visible());
        EXPECT_EQ(w->mlblSelected, second);
        EXPECT_EQ(w->txtChange()->text(), second->caption());
        EXPECT_EQ(w->txtChange()->maxLength(), 6);

        const long long others = readCaption(w.label("lblFirstNum", 4)->caption()).scaled +
                                 readCaption(w.label("lblLastNum", 4)->caption()).scaled;
        w->txtChange()->setText("1000");
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
        EXPECT_EQ(second->caption(), "1000");
        EXPECT_EQ(readCaption(w.label("lblAnswer", 4)->caption()).scaled, others + 1000 * 100000LL);

        w->canvas()->onLabelClicked(second);
        w->txtChange()->setText("12a");
        w->cmdChange()->click();
        EXPECT_EQ(second->caption(), "1000");
        EXPECT_FALSE(w->picChange()->visible());

        // Number labels and answers are not editable.
        w->canvas()->onLabelClicked(w.label("lblNumber", 4));
        EXPECT_FALSE(w->picChange()->visible());
    }
}

// The window as it opens, and the option rules: at least one box of each group stays
// checked (and a new set is drawn), counts are clamped, range boxes fall back, keys are
// filtered.
TEST(AdditionOptions, DefaultsAndOptionRules)
{
    AdditionWindow w;
    EXPECT_EQ(w->WS().Page().intQuestions, 10);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 4);
    EXPECT_EQ(w->WS().Page().intRowsPerPage, 3);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(w->AddendCount(i), 2);
        EXPECT_TRUE(w.label("lblFirstNum", i)->visible() && w.label("lblLastNum", i)->visible());
        EXPECT_FALSE(w.label("lblSecondNum", i)->visible());
        EXPECT_FALSE(w.label("lblAnswer", i)->visible());
        EXPECT_TRUE(w.get<Line>("ALine", i)->visible());
        const int v = w.label("lblFirstNum", i)->caption().toInt();
        EXPECT_TRUE(v >= 10 && v <= 100);
    }
    EXPECT_FALSE(w.label("lblNumber", 11)->visible());
    EXPECT_EQ(w.check("chkCurrency")->caption(), "Currency $");
    EXPECT_EQ(w.check("chkAddends", 6)->toolTipText(), "Number of addends in each question.");
    EXPECT_EQ(w.get<OptionButton>("optLayout", 1)->caption(), "Horizontal");
    EXPECT_TRUE(w.get<OptionButton>("optLayout", 0)->value());
    EXPECT_TRUE(w.check("chkDecimals", 0)->value() == 1 && w.check("chkDecimals", 5)->value() == 0);

    // Unchecking the only addends box keeps it checked and draws a new set.
    const QString before = w.label("lblFirstNum", 1)->caption() + w.label("lblLastNum", 1)->caption() +
                           w.label("lblFirstNum", 2)->caption() + w.label("lblLastNum", 2)->caption();
    w.check("chkAddends", 2)->click();
    EXPECT_EQ(w.check("chkAddends", 2)->value(), 1);
    const QString after = w.label("lblFirstNum", 1)->caption() + w.label("lblLastNum", 1)->caption() +
                          w.label("lblFirstNum", 2)->caption() + w.label("lblLastNum", 2)->caption();
    EXPECT_NE(before, after);
    w.check("chkDecimals", 0)->click();
    EXPECT_EQ(w.check("chkDecimals", 0)->value(), 1);

    // Counts and ranges.
    auto* count = w.get<TextBox>("txtQuestions");
    count->setText("30");
    EXPECT_EQ(count->text(), "25");
    count->setText("0");
    EXPECT_EQ(count->text(), "1");
    auto* low = w.get<TextBox>("txtRange", 0);
    auto* high = w.get<TextBox>("txtRange", 1);
    low->setText("abc");
    high->setText("1e");
    w->ReadRangeLimits();
    EXPECT_EQ(low->text(), "100");
    EXPECT_EQ(high->text(), "1000");
    low->setText("-");
    high->setText("");
    w->Generate();
    EXPECT_EQ(low->text(), "1");
    EXPECT_EQ(high->text(), "1");
    EXPECT_EQ(w.label("lblFirstNum", 1)->caption(), "1");
    EXPECT_EQ(w.label("lblAnswer", 1)->caption(), "2");

    low->setText("");
    low->typeText("-1x2345678");
    EXPECT_EQ(low->text(), "-12345");
    auto* perRow = w.get<TextBox>("txtQuestionsPerRow");
    perRow->setText("");
    perRow->typeText("-78");
    // One figure: the minus sign is dropped and each figure typed takes the place of the one
    // before it.
    EXPECT_EQ(perRow->text(), "8");
    count->setSelStart(0);
    count->setSelLength(9);
    count->typeText("3x0");
    EXPECT_EQ(count->text(), "25");
}

// Questions per row and rows, manual setting, answer bank and answer-line rules.
TEST(AdditionLayout, QuestionsPerRowRowsAndAnswerAids)
{
    AdditionWindow w;
    struct Case {
        int questions;
        bool across;
        const char* manual;  // nullptr: box unchecked
        int perRow;
        int rows;
    };
    const Case cases[] = {
        {10, false, nullptr, 4, 3}, {9, false, nullptr, 3, 3}, {17, false, nullptr, 5, 4}, {12, false, "0", 4, 3},
        {12, false, "7", 7, 2},     {12, true, "3", 3, 4},     {8, true, nullptr, 1, 8},
    };
    for (const Case& c : cases) {
        w.configure({0}, {2}, false, c.across, c.questions);
        App().IsLoading = true;
        w.check("chkQuestionsPerRow")->setValue(c.manual ? 1 : 0);
        w.get<TextBox>("txtQuestionsPerRow")->setText(c.manual ? c.manual : "2");
        App().IsLoading = false;
        w->Generate();
        EXPECT_EQ(w->WS().Page().intQuestionsPerRow, c.perRow) << c.questions;
        EXPECT_EQ(w->WS().Page().intRowsPerPage, c.rows) << c.questions;
    }
    // Seven questions across a row cannot stand side by side on Letter even in the smallest
    // size: the row takes as many as fit, and they stay apart.
    w.configure({0}, {2}, false, true, 12);
    App().IsLoading = true;
    w.check("chkQuestionsPerRow")->setValue(1);
    w.get<TextBox>("txtQuestionsPerRow")->setText("7");
    App().IsLoading = false;
    w->Generate();
    EXPECT_LT(w->WS().Page().intQuestionsPerRow, 7);
    EXPECT_GT(w->WS().Page().intQuestionsPerRow, 1);
    w->Answers();
    EXPECT_TRUE(QuestionsApartAndInside(*w, questionParts()));
    w->ClearAnswers();
    w.check("chkQuestionsPerRow")->setValue(0);

    // With the answer bank the rows stand above the bank's rule.
    w.configure({0}, {2, 3}, false, false, 25);
    const double openHeight = (w->Generate(), w->WS().Page().sngWrkSpcHeight);
    w.check("chkAnswerBank")->setValue(1);
    const Line* rule = w.get<Line>("linAnswerBank", 1);
    ASSERT_TRUE(rule->visible());
    EXPECT_LT(w->WS().Page().sngWrkSpcHeight, openHeight);
    // The question area ends a point of paper above the rule.
    EXPECT_NEAR(w->WS().Page().sngWrkSpcTop + w->WS().Page().sngWrkSpcHeight, rule->y1() - TextRoomFromRule(*rule), 0.01);
    for (int i = 1; i <= 25; ++i)
        EXPECT_LT(w.get<Line>("ALine", i)->y1(), rule->y1());
    w->Answers();
    EXPECT_TRUE(QuestionsApartAndInside(*w, questionParts()));
    w->ClearAnswers();

    // Answer lines follow their box at once and stay hidden through a new layout.
    w.check("chkAnswerLine")->click();
    EXPECT_FALSE(w.get<Line>("ALine", 3)->visible());
    w->FinalLayout();
    EXPECT_FALSE(w.get<Line>("ALine", 3)->visible());
    w.check("chkAnswerLine")->click();
    EXPECT_TRUE(w.get<Line>("ALine", 3)->visible());

    // Also while the window loads (an opened sheet setting the box) the lines follow at once.
    App().IsLoading = true;
    w.check("chkAnswerLine")->setValue(0);
    EXPECT_FALSE(w.get<Line>("ALine", 3)->visible());
    w.check("chkAnswerLine")->setValue(1);
    EXPECT_TRUE(w.get<Line>("ALine", 3)->visible());
    App().IsLoading = false;
}

// Vertical questions: every addend, the sum rule and the answer end on one right edge, and
// a two-addend question stands one unit lower than a three-addend one in its row.
// Horizontal six-addend rows widen the gaps before signs at print size "24".
TEST(AdditionLayout, VerticalColumnsAlignAndHorizontalGaps)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdditionWindow w;
    w.configure({0}, {2, 3}, false, false, 2, "10", "100");
    w.check("chkQuestionsPerRow")->setValue(1);
    w.get<TextBox>("txtQuestionsPerRow")->setText("2");
    w->Generate();
    SetTagValue(w.label("lblNumber", 1), "Addends", "3");
    SetTagValue(w.label("lblNumber", 2), "Addends", "2");
    w.label("lblFirstNum", 1)->setCaption("7");
    w.label("lblSecondNum", 1)->setCaption("12,345");
    w.label("lblLastNum", 1)->setCaption("88");
    w->ComputeAnswers();
    w->Answers();
    w->FinalLayout();
    const double right = w.label("lblSecondNum", 1)->left() + w.label("lblSecondNum", 1)->width();
    for (const char* name : {"lblFirstNum", "lblLastNum", "lblAnswer"})
        EXPECT_NEAR(w.label(name, 1)->left() + w.label(name, 1)->width(), right, 1e-9) << name;
    EXPECT_NEAR(w.get<Line>("linLine", 1)->x2(), right, 1e-9);
    EXPECT_EQ(w.label("lblAnswer", 1)->caption(), "12,440");
    EXPECT_DOUBLE_EQ(w.label("lblFirstNum", 2)->top() - w.label("lblNumber", 2)->top(),
                     w.label("lblFirstNum", 1)->top() - w.label("lblNumber", 1)->top() + 1);
    EXPECT_FALSE(w.label("lblEqualSign", 1)->visible());
    EXPECT_FALSE(w.label("lblOperand2", 1)->visible());

    // Six short addends across, at print sizes "16" (8.25) and "24" (12).
    auto signGap = [&] {
        w.configure({0}, {6}, false, true, 1, "1", "9");
        w->Generate();
        EXPECT_TRUE(w.label("lblOperand5", 1)->visible() && w.label("lblEqualSign", 1)->visible());
        EXPECT_FALSE(w.get<Line>("linLine", 1)->visible());
        const Label* first = w.label("lblFirstNum", 1);
        return w.label("lblOperand", 1)->left() - first->left() - first->width();
    };
    const double u16 = w.label("lblSpacer", 0)->width();
    EXPECT_NEAR(signGap(), u16, 1e-9);
    w->WS().Font().sngSize = 12;
    ApplyFontSettings(*w);
    const double u24 = w.label("lblSpacer", 0)->width();
    EXPECT_NEAR(signGap(), u24 + 2, 1e-9);
    const Label* second = w.label("lblSecondNum", 1);
    EXPECT_NEAR(second->left() - w.label("lblOperand", 1)->left() - w.label("lblOperand", 1)->width(), u24, 1e-9);
}

// Six five-place addends across on A4: a row too long for the page keeps a quarter of its
// gaps at least and takes a smaller size, so no figure, sign or question number runs into
// the next, and the row ends inside the question area.
TEST(AdditionLayout, LongRowsKeepAQuarterOfTheirGaps)
{
    ScopedNumberLocale us(NumberLocale::english());
    SeededRandom seeded(5);
    AdditionWindow w(A4);
    w.configure({5}, {6}, false, true, 25, "100000", "999999");
    w->Generate();
    w->Answers();
    const auto& page = w->WS().Page();
    const double u = w.label("lblSpacer", 0)->width();
    EXPECT_LT(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        const Label* number = w.label("lblNumber", i);
        std::vector<const Label*> row = {w.label("lblFirstNum", i)};
        const char* rest[] = {"lblOperand",  "lblSecondNum", "lblOperand2", "lblThirdNum",  "lblOperand3", "lblFourthNum",
                              "lblOperand4", "lblFifthNum",  "lblOperand5", "lblLastNum",   "lblEqualSign"};
        for (const char* name : rest)
            row.push_back(w.label(name, i));
        EXPECT_GE(row.front()->left(), number->left() + number->width() + 1);
        for (std::size_t e = 1; e < row.size(); ++e)
            EXPECT_GE(row[e]->left() - row[e - 1]->left() - row[e - 1]->width(), u / 4 - 1e-9) << e;
        const Label* answer = w.label("lblAnswer", i);
        EXPECT_LE(answer->left() + answer->width(), page.sngWrkSpcLeft + page.sngWrkSpcWidth + 1e-9);
    }
}

// A saved sheet comes back with exactly its questions: options, captions, tags and places,
// answers hidden.
TEST(AdditionFile, SavedSheetComesBackWithTheSameQuestions)
{
    ScopedNumberLocale us(NumberLocale::english());
    AdditionWindow saved;
    saved.configure({1, 3}, {3, 5}, false, true, 14, "-50", "500");
    saved.check("chkAnswerLine")->setValue(0);
    saved->Generate();
    saved->Answers();
    const QByteArray bytes = writeWorksheetFileRecord(BuildWorksheetRecord(saved->host(), saved->WS()));

    AdditionWindow opened;
    const WorksheetFileReadResult read = readWorksheetFileRecord(bytes);
    ASSERT_TRUE(read.ok());
    App().IsLoading = true;
    ApplyRecordSettings(read.record, opened->WS(), {QStringLiteral("Arial")}, QStringLiteral("Arial"), 25);
    RestoreOptionElements(read.record, opened->host(), opened->picWorksheet());
    RestorePageElements(read.record, opened->host(), opened->picWorksheet());
    App().IsLoading = false;
    opened->FinalLayout();
    opened->ClearAnswers();
    saved->ClearAnswers();

    EXPECT_TRUE(opened.get<OptionButton>("optLayout", 1)->value());
    EXPECT_EQ(opened.check("chkDecimals", 3)->value(), 1);
    EXPECT_EQ(opened.check("chkAddends", 2)->value(), 0);
    EXPECT_EQ(opened.get<TextBox>("txtRange", 0)->text(), "-50");
    for (const QString& name : frmAddition::questionArrays()) {
        if (name == QLatin1String("lblAnswerBank"))
            continue;
        for (int i = 1; i <= 25; ++i) {
            const Element* a = saved->host().find(name, i);
            const Element* b = opened->host().find(name, i);
            EXPECT_EQ(a->visible(), b->visible()) << qPrintable(name) << i;
            EXPECT_EQ(a->tag(), b->tag()) << qPrintable(name) << i;
            if (const auto* la = dynamic_cast<const Label*>(a)) {
                EXPECT_EQ(la->caption(), static_cast<const Label*>(b)->caption()) << qPrintable(name) << i;
                EXPECT_DOUBLE_EQ(la->left(), b->left()) << qPrintable(name) << i;
                EXPECT_DOUBLE_EQ(la->top(), b->top()) << qPrintable(name) << i;
            }
        }
    }
    EXPECT_FALSE(opened.label("lblAnswer", 1)->visible());
    EXPECT_FALSE(opened.get<Line>("ALine", 1)->visible());
}

// Every option mix on Letter, A4 and Legal, each way up, over seeded draws: the questions
// (answers shown) stay apart and inside the question area, and every label keeps a print
// size, "8" (that of the numbers) at the least.
TEST(AdditionLayout, QuestionsStayApartOnEveryPaper)
{
    ScopedNumberLocale us(NumberLocale::english());
    SeededRandom seeded(7);
    struct Mix {
        std::vector<int> decimals, addends;
        bool currency;
        const char* low;
        const char* high;
    };
    const Mix mixes[] = {
        {{0}, {2, 3, 4, 5, 6}, false, "10", "100"},
        {{0}, {6}, false, "-99999", "999999"},
        {{5}, {6}, false, "10", "999999"},
        {{0, 1, 2, 3, 4, 5}, {2, 4, 6}, false, "-999", "9999"},
        {{0}, {6}, true, "10", "999999"},
        {{0}, {2, 3}, true, "-999", "99999"},
    };
    const char* manual[] = {nullptr, nullptr, "1", "9"};
    int draw = 0;
    for (int paper : {Letter, A4, Legal}) {
        for (bool landscape : {false, true}) {
            AdditionWindow w(paper, landscape);
            for (const Mix& m : mixes) {
                for (bool across : {false, true}) {
                    for (int round = 0; round < 4; ++round, ++draw) {
                        const int questions = round == 1 ? 17 : 25;
                        w.configure(m.decimals, m.addends, m.currency, across, questions, m.low, m.high);
                        App().IsLoading = true;
                        w.check("chkAnswerBank")->setValue(round % 2);
                        w.check("chkQuestionsPerRow")->setValue(manual[round] ? 1 : 0);
                        w.box("txtQuestionsPerRow")->setText(manual[round] ? manual[round] : "2");
                        w.get<OptionButton>("optNumbering", draw % 3)->setValue(true);
                        App().IsLoading = false;
                        w->WS().Page().intNumbering = draw % 3;
                        w->Generate();
                        w->Answers();
                        const QString context = QStringLiteral("paper %1%2 mix %3 %4 round %5")
                                                    .arg(paper)
                                                    .arg(landscape ? " landscape" : "")
                                                    .arg(&m - mixes)
                                                    .arg(across ? "across" : "down")
                                                    .arg(round);
                        ASSERT_TRUE(QuestionsApartAndInside(*w, questionParts())) << qPrintable(context);
                        const double size = w.label("lblFirstNum", 1)->fontSize();
                        ASSERT_GE(size, GetScreenFontSize("8")) << qPrintable(context);
                        ASSERT_EQ(GetScreenFontSize(GetPrintFontSize(float(size))), float(size)) << qPrintable(context);
                        for (const char* name : {"lblLastNum", "lblAnswer", "lblOperand"})
                            ASSERT_EQ(w.label(name, 25)->fontSize(), size) << name;
                    }
                }
            }
        }
    }
}

// The rule in its steps: a page that fits keeps its evenly spaced rows and its size; a page
// of mixed two- to six-addend questions takes rows as tall as their questions; a page of
// twenty-five six-addend money questions too long for the page in its size is set in a
// smaller one, and a change of size starts from the worksheet size again.
TEST(AdditionLayout, RowsFollowTheirHeightAndSmallerSizeOnlyWhenNeeded)
{
    ScopedNumberLocale us(NumberLocale::english());
    SeededRandom seeded(11);
    AdditionWindow w(Letter);
    const auto& page = w->WS().Page();
    auto rowTops = [&] {
        std::vector<double> tops;
        for (int i = 1; i <= page.intQuestions; i += page.intQuestionsPerRow)
            tops.push_back(w.label("lblNumber", i)->top());
        return tops;
    };

    w.configure({0}, {2}, false, false, 10);
    w->Generate();
    std::vector<double> tops = rowTops();
    EXPECT_GT(tops[0], page.sngWrkSpcTop);  // the block lowered into the middle of the area
    for (std::size_t r = 0; r < tops.size(); ++r)
        EXPECT_NEAR(tops[r], tops[0] + r * page.sngWrkSpcHeight / page.intRowsPerPage, 1e-9);
    EXPECT_EQ(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);

    // Mixed heights: some row is set apart from the next by more than an even share, some
    // by less, and the size is kept.
    w.configure({0}, {2, 3, 4, 5, 6}, false, false, 25);
    bool uneven = false;
    for (int tries = 0; tries < 20 && !uneven; ++tries) {
        w->Generate();
        tops = rowTops();
        for (std::size_t r = 1; r < tops.size(); ++r)
            uneven |= std::abs(tops[r] - tops[r - 1] - page.sngWrkSpcHeight / page.intRowsPerPage) > 0.5;
    }
    EXPECT_TRUE(uneven);
    EXPECT_EQ(page.intQuestionsPerRow, 5);
    EXPECT_EQ(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);
    w->Answers();
    EXPECT_TRUE(QuestionsApartAndInside(*w, questionParts()));

    // Too long for the page at "16": a smaller print size, the numbers keep theirs.
    w.configure({0}, {6}, true, false, 25, "100000", "999999");
    w->Generate();
    w->Answers();
    EXPECT_TRUE(QuestionsApartAndInside(*w, questionParts()));
    EXPECT_LT(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);
    EXPECT_EQ(w.label("lblNumber", 1)->fontSize(), 3.75);
    EXPECT_EQ(w.label("lblSpacer", 0)->fontSize(), w.label("lblFirstNum", 1)->fontSize());

    // Two addends again: the worksheet size comes back.
    w.configure({0}, {2}, false, false, 10);
    w->Generate();
    EXPECT_EQ(w.label("lblFirstNum", 1)->fontSize(), w->WS().Font().sngSize);
    EXPECT_EQ(w.label("lblAnswer", 7)->fontSize(), w->WS().Font().sngSize);
}

}  // namespace test_addition
