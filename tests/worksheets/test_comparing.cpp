// The Comparing Numbers worksheet: signs against an exact comparison done here on the
// digits of the shown texts, the window's boxes, the as-typed editor and seeded pages of
// every kind of option in a point-decimal and a comma-decimal locale.

#include <gtest/gtest.h>

#include <set>

#include "exact_numbers.h"
#include "layout_check.h"
#include "numeration_sweep.h"
#include "window_fixture.h"

#include "lib/runtime/NumberLocale.h"
#include "platform/controls/PageCanvas.h"
#include "worksheets/numeration/frmComparing.h"

namespace test_comparing {

using namespace tv;
using namespace tv::test;

namespace {

using ComparingWindow = FormWindow<frmComparing>;

const QStringList kArrays = {QStringLiteral("lblNumber"), QStringLiteral("lblFirstNum"), QStringLiteral("ALine"),
                             QStringLiteral("lblLastNum"), QStringLiteral("lblAnswer")};

QString sign(const Exact& a, const Exact& b)
{
    Exact x = a, y = b;
    while (x.scale < y.scale)
        x.m *= 10, ++x.scale;
    while (y.scale < x.scale)
        y.m *= 10, ++y.scale;
    return x.m > y.m ? QStringLiteral(">") : x.m < y.m ? QStringLiteral("<") : QStringLiteral("=");
}

// The text of x with exactly its own decimals, the whole part grouped when a mark is given.
QString fixedText(const Exact& x, QChar group, QChar point)
{
    const bool negative = x.m < 0;
    QString digits = plainText(Exact{negative ? -x.m : x.m, 0});
    while (digits.size() <= x.scale)
        digits.prepend(QLatin1Char('0'));
    QString whole = digits.left(digits.size() - x.scale);
    if (!group.isNull())
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, group);
    QString out = (negative ? QStringLiteral("-") : QString()) + whole;
    if (x.scale > 0)
        out += point + digits.right(x.scale);
    return out;
}

struct OptionSet {
    const char* name;
    std::set<int> decimals;
    const char* low;
    const char* high;
};

const OptionSet kOptionSets[] = {
    {"Defaults", {0}, "10", "100"},
    {"EveryDecimal", {0, 1, 2, 3, 4, 5}, "1", "999999"},
    {"ThreeDecimals", {3}, "990", "999999"},
    {"NegativeMixed", {0, 2}, "-5000", "5000"},
    {"NarrowRange", {0, 1}, "5", "7"},
    // The widest numbers: seven characters with grouping and decimals on both sides.
    {"Widest", {0, 1, 2}, "-99999", "999999"},
};

// The room left between a question's last number and the next question's number circle
// in its row, at the least: nearer, the number reads as if it ended the question before.
constexpr double kRoomBeforeNextNumber = 3;

// The least room, across the page, between a question's second number and the circle of
// the question after it in the same row.
double leastRoomBeforeNextNumber(ComparingWindow& w)
{
    const int n = w->WS().Page().intQuestions;
    const int perRow = w->WS().Page().intQuestionsPerRow;
    double least = 1e9;
    for (int i = 1; i < n; ++i) {
        if (i % perRow == 0)
            continue;  // the last of its row
        const Label* last = w.label(QStringLiteral("lblLastNum"), i);
        const Label* next = w.label(QStringLiteral("lblNumber"), i + 1);
        const double ringLeft = next->left() + next->width() / 2 - next->tagValue(u"Radius").toDouble();
        least = std::min(least, ringLeft - (last->left() + last->width()));
    }
    return least;
}

class ComparingSweep : public ::testing::TestWithParam<SweepCase> {};

}  // namespace

TEST(ComparingNumbers, SignsByValue)
{
    const struct {
        bool comma;
        const char* first;
        const char* last;
        const char* sign;
    } cases[] = {
        {false, "0.5", "0.50", "="},       {false, "1,234", "999.99", ">"}, {false, "0.001", "0.01", "<"},
        {false, "-2.5", "-2.45", "<"},     {false, "7.25", "7", ">"},       {true, "1.234", "999,99", ">"},
        {true, "0,5", "0,50", "="},        {false, "abc", "5", ""},         {false, "5", "", ""},
        {true, "12.345,6", "12.345,60", "="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        EXPECT_EQ(frmComparing::ComparisonSign(QString::fromLatin1(c.first), QString::fromLatin1(c.last)),
                  QString::fromLatin1(c.sign));
    }
}

TEST(ComparingNumbers, BoxesAndDesignedOptions)
{
    ComparingWindow w("frmComparing");
    EXPECT_EQ(w.box(QStringLiteral("txtQuestions"))->text(), QStringLiteral("20"));
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 2);
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(w.check(QStringLiteral("chkDecimals"), k)->value(), k == 0 ? vbChecked : vbUnchecked);
    // The count box takes a minus sign, which makes the count 1.
    TextBox* count = w.box(QStringLiteral("txtQuestions"));
    count->setText(QStringLiteral("-5"));
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    // Range boxes take any key, six characters; texts that are no number fall back to 100
    // and 1000 at the next Generate, a blank box to 1.
    TextBox* low = w.box(QStringLiteral("txtRange"), 0);
    TextBox* high = w.box(QStringLiteral("txtRange"), 1);
    EXPECT_EQ(low->maxLength(), 6);
    low->setText(QString());
    low->typeText(QStringLiteral("ab"));
    EXPECT_EQ(low->text(), QStringLiteral("ab"));
    high->setText(QStringLiteral("x"));
    count->setText(QStringLiteral("30"));
    w->Generate();
    EXPECT_EQ(low->text(), QStringLiteral("100"));
    EXPECT_EQ(high->text(), QStringLiteral("1000"));
    EXPECT_EQ(w->WS().Page().intQuestionsPerRow, 3);
    low->setText(QString());
    w->Generate();
    EXPECT_EQ(low->text(), QStringLiteral("1"));
}

// An edited number keeps the text as typed and Answers compares it by value; a text that
// is no number only closes the editor. A new layout empties the signs until Answers.
TEST(ComparingNumbers, EditedNumbersAndLayoutsOfTheSigns)
{
    ComparingWindow w("frmComparing");
    Label* first = w.label(QStringLiteral("lblFirstNum"), 3);
    Label* last = w.label(QStringLiteral("lblLastNum"), 3);
    Label* answer = w.label(QStringLiteral("lblAnswer"), 3);
    for (const auto& [typed, shown] : {std::pair{"7.25", "7.25"}, std::pair{"abc", "7.25"}, std::pair{"0007", "0007"}}) {
        w->canvas()->onLabelClicked(first);
        ASSERT_TRUE(w->picChange()->visible());
        EXPECT_EQ(w->txtChange()->maxLength(), 6);
        w->txtChange()->setText(QString::fromLatin1(typed));
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
        EXPECT_EQ(first->caption(), QString::fromLatin1(shown));
    }
    last->setCaption(QStringLiteral("7.0"));
    w->Answers();
    EXPECT_EQ(answer->caption(), QStringLiteral("="));
    EXPECT_TRUE(answer->visible());
    last->setCaption(QStringLiteral("7.001"));
    w->Answers();
    EXPECT_EQ(answer->caption(), QStringLiteral("<"));
    w->FinalLayout();
    EXPECT_EQ(answer->caption(), QString());
    // A damaged number gets no sign.
    last->setCaption(QStringLiteral("seven"));
    w->Answers();
    EXPECT_EQ(answer->caption(), QString());
}

// Seeded pages at the largest count: every number comes from the range moved by a checked
// count of decimals and written with its pattern, and every sign is right by an exact
// comparison; the page with its answers shown keeps its questions apart and inside.
TEST_P(ComparingSweep, SignsAgreeWithTheShownNumbers)
{
    const auto [setIndex, paper, comma] = GetParam();
    const OptionSet& set = kOptionSets[setIndex];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(4100 + 10 * setIndex + paper + (comma ? 500 : 0));
    ComparingWindow w("frmComparing", paper);
    SetDecimals(w, set.decimals, 5);
    SetCountAndRange(w, 40, set.low, set.high);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    std::set<QString> signsSeen;
    const int pages = Sweep(170);
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE(page);
        w->Generate();
        w->Answers();
        for (int i = 1; i <= 40; ++i) {
            Exact side[2];
            int s = 0;
            for (const char* name : {"lblFirstNum", "lblLastNum"}) {
                const QString shown = w.label(QString::fromLatin1(name), i)->caption();
                const std::optional<Exact> x = readExact(shown, loc.groupSeparator.at(0), loc.decimalSeparator.at(0));
                ASSERT_TRUE(x) << shown.toStdString();
                ASSERT_TRUE(set.decimals.count(x->scale)) << shown.toStdString();
                ASSERT_TRUE(x->m >= low && x->m <= high) << shown.toStdString();
                // Whole numbers up to two decimals are grouped, from three decimals on not.
                const QChar group = x->scale <= 2 ? loc.groupSeparator.at(0) : QChar();
                const QString expected = fixedText(*x, group, loc.decimalSeparator.at(0));
                ASSERT_EQ(shown, expected);
                side[s++] = *x;
            }
            const QString answer = w.label(QStringLiteral("lblAnswer"), i)->caption();
            ASSERT_EQ(answer, sign(side[0], side[1]));
            signsSeen.insert(answer);
        }
        ASSERT_TRUE(QuestionsApartAndInside(*w, kArrays));
        ASSERT_GE(leastRoomBeforeNextNumber(w), kRoomBeforeNextNumber - 1e-6);
    }
    if (QString::fromLatin1(set.name) == QLatin1String("NarrowRange")) {
        EXPECT_EQ(signsSeen.size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSetPaperAndLocale, ComparingSweep, SweepCases(int(std::size(kOptionSets))),
                         [](const auto& info) { return SweepCaseName(kOptionSets, info); });

TEST(ComparingNumbersRender, PagesToPictures)
{
    TV_RENDER_DIR_OR_SKIP(dir);
    for (const auto& [file, paper, set] : {std::tuple{"comparing_defaults_letter", int(Letter), 0},
                                           std::tuple{"comparing_decimals_a4", int(A4), 1}}) {
        SeededRandom seed(6);
        ComparingWindow w("frmComparing", paper);
        SetDecimals(w, kOptionSets[set].decimals, 5);
        SetCountAndRange(w, 40, kOptionSets[set].low, kOptionSets[set].high);
        w->Generate();
        w->Answers();
        w.savePage(dir, QString::fromLatin1(file));
    }
}

}  // namespace test_comparing
