// Before, After, Between: every question's texts, kind and answers against the numbers
// worked out here from the question's own first number, over seeded pages of each kind of
// option in a point-decimal and a comma-decimal locale; the boxes, the range fall-backs,
// the activity group, and a page saved and opened again.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "app/Appliers.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "worksheets/numeration/frmBeforeAfter.h"

namespace test_before_after {

using namespace tv;
using namespace tv::test;

namespace {

using BeforeAfterWindow = FormWindow<frmBeforeAfter>;

const QStringList kArrays = {QStringLiteral("lblNumber"),   QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"),
                             QStringLiteral("lblThirdNum"), QStringLiteral("Line1"),       QStringLiteral("Line2")};
const QString kActivity = QStringLiteral("chkActivity");
const QString kAfterBlank = QStringLiteral(",  ");
const QString kBeforeBlank = QStringLiteral(" ,  ");

// A whole number as the page writes it: sign, then the digits grouped by threes.
QString grouped(long long n, const NumberLocale& loc)
{
    return (n < 0 ? QStringLiteral("-") : QString()) + GroupedDigits(static_cast<unsigned long long>(n < 0 ? -n : n), loc);
}

// The number a grouped text writes (no separators other than the group mark allowed).
std::optional<long long> readGrouped(QString text, const NumberLocale& loc)
{
    text.remove(loc.groupSeparator);
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    return ok ? std::optional<long long>(v) : std::nullopt;
}

// Checks exactly the activities `kinds` names (0 Before ... 3 Between) without generating.
void SetActivities(BeforeAfterWindow& w, const std::set<int>& kinds) { SetChecks(w, kActivity, kinds, 3); }

const char* const kKinds[] = {"Before", "After", "BeforeAfter", "Between"};

// The texts each kind shows for base n, with which of them are the answers.
struct Expected {
    QString texts[3];
    bool answer[3];
    int shownNumbers;  // how many numbers the question holds
};
Expected expectedFor(const QString& kind, long long n, const NumberLocale& loc)
{
    const QString a = grouped(n, loc), b = grouped(n + 1, loc), c = grouped(n + 2, loc);
    if (kind == QLatin1String("Before"))
        return {{a, kAfterBlank + b, QString()}, {true, false, false}, 2};
    if (kind == QLatin1String("After"))
        return {{a + kBeforeBlank, b, QString()}, {false, true, false}, 2};
    if (kind == QLatin1String("BeforeAfter"))
        return {{a, kAfterBlank + b + kBeforeBlank, c}, {true, false, true}, 3};
    return {{a + kBeforeBlank, b, kAfterBlank + c}, {false, true, false}, 3};
}

// The first number of question i as the page shows it: the first label's number.
long long baseOf(BeforeAfterWindow& w, int i, const NumberLocale& loc)
{
    QString first = w.label(QStringLiteral("lblFirstNum"), i)->caption();
    first.remove(kBeforeBlank);
    const std::optional<long long> v = readGrouped(first, loc);
    EXPECT_TRUE(v) << first.toStdString();
    return v.value_or(0);
}

struct OptionSet {
    const char* name;
    std::set<int> kinds;
    const char* low;
    const char* high;
};

const OptionSet kOptionSets[] = {
    {"Defaults", {0}, "10", "100"},
    {"After", {1}, "1", "50"},
    {"BeforeAndAfter", {2}, "900", "9999"},
    {"Between", {3}, "-999", "999"},
    {"EveryKind", {0, 1, 2, 3}, "-50", "9999"},
    {"NarrowBetween", {3}, "10", "12"},
};

class BeforeAfterSweep : public ::testing::TestWithParam<SweepCase> {};

const char* kLabels[] = {"lblFirstNum", "lblSecondNum", "lblThirdNum"};

}  // namespace

TEST(BeforeAfterBetween, PanelAndDesignedOptions)
{
    BeforeAfterWindow w("frmBeforeAfter");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w->WS().Page().intQuestions, 20);
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    const char* captions[] = {"Before", "After", "Before and After", "Between"};
    const char* tips[] = {"What comes before the given number.", "What comes after the given number.",
                          "What comes before and after the given number.", "What comes between the given numbers."};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.check(kActivity, k)->caption(), QString::fromLatin1(captions[k]));
        EXPECT_EQ(w.check(kActivity, k)->toolTipText(), QString::fromLatin1(tips[k]));
        EXPECT_EQ(w.check(kActivity, k)->value(), k == 0 ? vbChecked : vbUnchecked);
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(w.box(QStringLiteral("txtRange"), k)->maxLength(), 4);
        EXPECT_NE(w->host().find(QStringLiteral("imgPosNeg"), 16 + k), nullptr);
    }
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 0)->text(), QStringLiteral("10"));
    EXPECT_EQ(w.box(QStringLiteral("txtRange"), 1)->text(), QStringLiteral("100"));
    // The count stays within 1 to 30.
    TextBox* count = w.box(QStringLiteral("txtQuestions"));
    count->setText(QStringLiteral("31"));
    EXPECT_EQ(count->text(), QStringLiteral("30"));
    // The range boxes take a minus sign in front, nothing else but digits.
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    low->setText(QString());
    low->typeText(QStringLiteral("-5x"));
    EXPECT_EQ(low->text(), QStringLiteral("-5"));
}

// Range fall-backs at Generate: blank or "-" becomes 1, other text that is no number 0
// (Low) or 100 (High); a Low above the High is taken the other way round.
TEST(BeforeAfterBetween, RangeFallBacks)
{
    BeforeAfterWindow w("frmBeforeAfter");
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    TextBox* high = w.box(QStringLiteral("txtRange"), 1);
    const struct {
        const char* low;
        const char* high;
        const char* lowAfter;
        const char* highAfter;
    } cases[] = {{"", "-", "1", "1"}, {"ab", "x", "0", "100"}, {"-", "1-2", "1", "100"}, {"80", "20", "80", "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "|" + c.high);
        low->setText(QString::fromLatin1(c.low));
        high->setText(QString::fromLatin1(c.high));
        w->Generate();
        EXPECT_EQ(low->text(), QString::fromLatin1(c.lowAfter));
        EXPECT_EQ(high->text(), QString::fromLatin1(c.highAfter));
        const long long lo = std::min(low->text().toLongLong(), high->text().toLongLong());
        const long long hi = std::max(low->text().toLongLong(), high->text().toLongLong());
        for (int i = 1; i <= w->WS().Page().intQuestions; ++i) {
            const long long n = baseOf(w, i, NumberLocale::english());
            if (hi - lo >= 1)
                EXPECT_TRUE(n >= lo && n + 1 <= hi) << n;
            else
                EXPECT_EQ(n, lo);
        }
    }
}

// With Low 10, High 12 and only Between, every question is 10 ,  blank,  12; unchecking the
// last activity leaves it checked and still makes a new sheet.
TEST(BeforeAfterBetween, NarrowRangeAndTheActivityGroup)
{
    BeforeAfterWindow w("frmBeforeAfter");
    SetCountAndRange(w, 30, "10", "12");
    SetActivities(w, {3});
    w->Generate();
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(w.label(QStringLiteral("lblFirstNum"), i)->caption(), QStringLiteral("10 ,  "));
        EXPECT_EQ(w.label(QStringLiteral("lblSecondNum"), i)->caption(), QStringLiteral("11"));
        EXPECT_EQ(w.label(QStringLiteral("lblThirdNum"), i)->caption(), QStringLiteral(",  12"));
    }
    SetRange(w, "10", "9999");
    w->Generate();
    const QString before = w.label(QStringLiteral("lblFirstNum"), 1)->caption() + w.label(QStringLiteral("lblFirstNum"), 2)->caption();
    w.check(kActivity, 3)->click();
    EXPECT_EQ(w.check(kActivity, 3)->value(), vbChecked);
    EXPECT_NE(w.label(QStringLiteral("lblFirstNum"), 1)->caption() + w.label(QStringLiteral("lblFirstNum"), 2)->caption(), before);
    // Another box ticked generates too, and the new kinds come from the ticked boxes.
    w.check(kActivity, 1)->click();
    std::set<QString> kinds;
    for (int i = 1; i <= 30; ++i)
        kinds.insert(w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1"));
    EXPECT_EQ(kinds, (std::set<QString>{QStringLiteral("After"), QStringLiteral("Between")}));
}

// A Between question with base 999 reads 999 ,  blank,  1,001; the layouts keep the numbers;
// the answers stand in the answer colour over their blanks and the given numbers keep the
// question colour.
TEST(BeforeAfterBetween, LayoutsKeepTheNumbersAndColourTheAnswers)
{
    BeforeAfterWindow w("frmBeforeAfter");
    SetCountAndRange(w, 12, "999", "1001");
    SetActivities(w, {3});
    w->Generate();
    EXPECT_EQ(w.label(QStringLiteral("lblFirstNum"), 1)->caption(), QStringLiteral("999 ,  "));
    EXPECT_EQ(w.label(QStringLiteral("lblThirdNum"), 1)->caption(), QStringLiteral(",  1,001"));
    SetRange(w, "-20", "3000");
    SetActivities(w, {0, 1, 2, 3});
    w->Generate();
    QStringList before;
    for (int i = 1; i <= 12; ++i)
        for (const char* name : kLabels)
            before << w.label(QString::fromLatin1(name), i)->caption();
    w.get<OptionButton>(QStringLiteral("optNumbering"), 2)->click();
    w->AdjustLayout();
    w->FinalLayout();
    w->ReloadWorksheet();
    QStringList after;
    for (int i = 1; i <= 12; ++i)
        for (const char* name : kLabels)
            after << w.label(QString::fromLatin1(name), i)->caption();
    EXPECT_EQ(after, before);
    w->Answers();
    const VbColor answer = GetAnswerColor(App().OptionSettings.AnswerColor, w->WS().Font().lngColor);
    ASSERT_NE(answer, w->WS().Font().lngColor);
    for (int i = 1; i <= 12; ++i) {
        const QString kind = w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1");
        const Expected e = expectedFor(kind, 0, NumberLocale::english());
        for (int k = 0; k < 3; ++k) {
            const Label* l = w.label(QString::fromLatin1(kLabels[k]), i);
            if (e.texts[k].isEmpty())
                continue;
            EXPECT_TRUE(l->visible());
            EXPECT_EQ(l->foreColor(), e.answer[k] ? answer : w->WS().Font().lngColor) << kind.toStdString() << k;
        }
        // Each answer stands centred over its blank, the blank under the answer's foot.
        const Line* line1 = w.line(QStringLiteral("Line1"), i);
        const Label* onLine1 = w.label(QString::fromLatin1(e.answer[0] ? kLabels[0] : kLabels[1]), i);
        EXPECT_NEAR(onLine1->left() + onLine1->width() / 2, (line1->x1() + line1->x2()) / 2, 1e-6);
        EXPECT_NEAR(line1->x2() - line1->x1(), 30, 1e-9);
        EXPECT_EQ(w.line(QStringLiteral("Line2"), i)->visible(), kind == QLatin1String("BeforeAfter"));
    }
    ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
    w->ClearAnswers();
    for (int i = 1; i <= 12; ++i) {
        const Expected e = expectedFor(w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1"), 0,
                                       NumberLocale::english());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.label(QString::fromLatin1(kLabels[k]), i)->visible(), !e.texts[k].isEmpty() && !e.answer[k]);
    }
}

// A saved page opens with its numbers and kinds; its answers come out by those kinds.
TEST(BeforeAfterBetween, SavedPageOpensWithItsKindsAndAnswers)
{
    BeforeAfterWindow w("frmBeforeAfter");
    SetCountAndRange(w, 30, "-99", "9999");
    SetActivities(w, {0, 1, 2, 3});
    w->Generate();
    auto opened = w.saveAndOpen();
    ASSERT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(u' ').toStdString();
    EXPECT_EQ(opened->WS().Page().intQuestions, 30);
    opened->Answers();
    w->Answers();
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(opened->host().get<Label>(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1"),
                  w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1"));
        for (const char* name : kLabels) {
            const Label* a = w.label(QString::fromLatin1(name), i);
            const Label* b = opened->host().get<Label>(QString::fromLatin1(name), i);
            EXPECT_EQ(b->caption(), a->caption());
            EXPECT_EQ(b->visible(), a->visible());
            EXPECT_EQ(b->foreColor(), a->foreColor());
        }
    }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(opened->host().get<CheckBox>(kActivity, k)->value(), vbChecked);
}

// Seeded pages at the largest count: every question's texts follow from its first number by
// its kind, the numbers lie in the range, the first numbers do not repeat while the range
// has room, the kinds come from the ticked boxes, and the page with its answers shown keeps
// its questions apart and inside.
TEST_P(BeforeAfterSweep, QuestionsFollowTheirFirstNumber)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(7100 + 10 * setIndex + paper + (comma ? 500 : 0));
    BeforeAfterWindow w("frmBeforeAfter", paper);
    SetActivities(w, set.kinds);
    SetCountAndRange(w, 30, set.low, set.high);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    const bool roomy = high - low > 200;
    std::map<QString, int> kindsSeen;
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        std::set<long long> bases;
        for (int i = 1; i <= 30; ++i) {
            const QString kind = w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1");
            const int kindIndex = int(std::find(std::begin(kKinds), std::end(kKinds), kind.toStdString()) - std::begin(kKinds));
            ASSERT_TRUE(set.kinds.count(kindIndex)) << kind.toStdString();
            ++kindsSeen[kind];
            const long long n = baseOf(w, i, loc);
            const Expected e = expectedFor(kind, n, loc);
            if (high - low >= e.shownNumbers - 1)
                ASSERT_TRUE(n >= low && n + e.shownNumbers - 1 <= high) << n;
            else
                ASSERT_EQ(n, low);
            bases.insert(n);
            for (int k = 0; k < 3; ++k) {
                const Label* l = w.label(QString::fromLatin1(kLabels[k]), i);
                ASSERT_EQ(l->caption(), e.texts[k]) << kind.toStdString() << " " << k;
                ASSERT_EQ(l->visible(), !e.texts[k].isEmpty() && !e.answer[k]) << kind.toStdString() << " " << k;
            }
        }
        if (roomy) {
            ASSERT_EQ(bases.size(), 30u);
        }
        w->Answers();
        for (int i = 1; i <= 30; ++i) {
            const Expected e = expectedFor(w.label(QStringLiteral("lblFirstNum"), i)->tagValue(u"Setting1"), 0, loc);
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(w.label(QString::fromLatin1(kLabels[k]), i)->visible(), !e.texts[k].isEmpty());
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
    }
    EXPECT_EQ(kindsSeen.size(), set.kinds.size());
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, BeforeAfterSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

TEST(BeforeAfterBetweenRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    SeededRandom seed(6);
    BeforeAfterWindow w("frmBeforeAfter", Letter);
    SetActivities(w, {0, 1, 2, 3});
    SetCountAndRange(w, 30, "900", "9999");
    w->Generate();
    w->Answers();
    w.savePage(dir, QStringLiteral("before_after_every_kind_letter"));
}

}  // namespace test_before_after
