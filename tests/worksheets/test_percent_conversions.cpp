// Percent Conversions: every row's percent, decimal, fraction and ratio checked against the
// test's own exact arithmetic over seeded pages in a point-decimal and a comma-decimal
// locale, the given cells of each choice, the table, editing a percent in place, the count
// a layout takes and the file.

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "numeration_sweep.h"
#include "support/every_type.h"

#include "app/AppState.h"
#include "app/Utilities.h"
#include "app/WorksheetFile.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/NumberLocale.h"
#include "platform/controls/Controls.h"
#include "platform/controls/PageCanvas.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "platform/page/TextMetrics.h"
#include "worksheets/fractions/frmPercentConversions.h"

namespace test_percent_conversions {

using namespace tv;
using namespace tv::test;

namespace {

using ConversionWindow = FormWindow<frmPercentConversions>;

const char* const kCellArrays[4][3] = {{"lblPercent"}, {"lblDecimal"}, {"lblNumerator", "linLine", "lblDenominator"}, {"lblRatio"}};

// The elements of row i's cell c (0 percent .. 3 ratio).
std::vector<Element*> cellOf(const ConversionWindow& w, int i, int c)
{
    std::vector<Element*> out;
    for (const char* name : kCellArrays[c])
        if (name)
            out.push_back(w->host().find(QString::fromLatin1(name), i));
    return out;
}

// The decimal of P% the test's own way: P / 100 with the locale's groups and separator,
// at least one decimal and no trailing zero beyond it.
QString decimalOf(long long p, const NumberLocale& loc)
{
    QString decimals = QStringLiteral("%1").arg(p % 100, 2, 10, QChar('0'));
    if (decimals.endsWith('0'))
        decimals.chop(1);
    return GroupedDigits(static_cast<unsigned long long>(p / 100), loc) + loc.decimalSeparator + decimals;
}

struct ConversionSet {
    const char* name;
    int show;  // optShowCell index
    const char *low, *high;
};
const ConversionSet kSets[] = {
    {"Mixed", 0, "10", "100"},
    {"PercentFromZero", 1, "0", "1000"},
    {"Decimal", 2, "10", "100"},
    {"Fraction", 3, "1", "1000"},
    {"RatioLargePercents", 4, "100", "100000"},
};

// Checks a generated page of n rows: the cells by the test's arithmetic, the given cells,
// the table, Answers and ClearAnswers. `seen` collects the given cells met.
void checkPage(ConversionWindow& w, const ConversionSet& set, int n, const NumberLocale& loc, std::set<int>& seen)
{
    ASSERT_EQ(w->WS().Page().intQuestions, n);
    const long long low = QString::fromLatin1(set.low).toLongLong(), high = QString::fromLatin1(set.high).toLongLong();
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE(i);
        const QString percent = w.label("lblPercent", i)->caption();
        ASSERT_TRUE(percent.endsWith('%')) << percent.toStdString();
        bool ok = false;
        const long long p = percent.chopped(1).toLongLong(&ok);
        ASSERT_TRUE(ok) << percent.toStdString();
        EXPECT_TRUE(p >= low && p <= high) << p;
        const long long g = std::gcd(p, 100LL);
        EXPECT_EQ(w.label("lblDecimal", i)->caption(), decimalOf(p, loc)) << p;
        EXPECT_EQ(w.label("lblNumerator", i)->caption(), QString::number(p / g)) << p;
        EXPECT_EQ(w.label("lblDenominator", i)->caption(), QString::number(100 / g)) << p;
        EXPECT_EQ(w.label("lblRatio", i)->caption(), QStringLiteral("%1 : %2").arg(p / g).arg(100 / g)) << p;

        // One cell given: shown and tagged; the others hidden and untagged.
        int given = -1;
        for (int c = 0; c < 4; ++c) {
            const std::vector<Element*> cell = cellOf(w, i, c);
            const bool shown = cell.front()->visible();
            for (const Element* e : cell) {
                EXPECT_EQ(e->visible(), shown);
                EXPECT_EQ(GetTagValue(e, "Show") == "True", shown);
            }
            if (shown) {
                EXPECT_EQ(given, -1) << "two given cells";
                given = c;
            }
        }
        ASSERT_NE(given, -1);
        seen.insert(given);
        if (set.show > 0) {
            EXPECT_EQ(given, set.show - 1);
        }

        // The fraction stands in its cell, the numerator's figures over the bar, the
        // denominator's under it.
        const Shape* cell = w.get<Shape>("Shape1", 4 * i + 3);
        const Line* bar = w.line("linLine", i);
        EXPECT_GT(bar->y1(), cell->top());
        EXPECT_LT(bar->y1(), cell->top() + cell->height());
        EXPECT_GE(std::min(bar->x1(), bar->x2()), cell->left());
        EXPECT_LE(std::max(bar->x1(), bar->x2()), cell->left() + cell->width());
        const Label* numerator = w.label("lblNumerator", i);
        const Label* denominator = w.label("lblDenominator", i);
        EXPECT_LT(numerator->top() + textInk(numerator->caption(), numerator->font()).bottom(), bar->y1());
        EXPECT_GT(denominator->top() + textInk(denominator->caption(), denominator->font()).top(), bar->y1());
    }
    // The table: n + 1 rows filling the work space, the rules of rows beyond n hidden.
    const auto& page = w->WS().Page();
    const double rowHeight = page.sngWrkSpcHeight / (n + 1);
    for (int k = 1; k <= 32; ++k)
        EXPECT_EQ(w.line("linHorizontal", k)->visible(), k <= n + 2) << k;
    EXPECT_NEAR(w.line("linHorizontal", 2)->y1() - w.line("linHorizontal", 1)->y1(), rowHeight, 1e-3);
    EXPECT_NEAR(w.line("linHorizontal", n + 2)->y1(), page.sngWrkSpcTop + page.sngWrkSpcHeight, 1e-3);
    for (int i = n + 1; i <= 31; ++i)
        for (int c = 0; c < 4; ++c)
            for (const Element* e : cellOf(w, i, c))
                EXPECT_FALSE(e->visible()) << i;

    w->Answers();
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 4; ++c)
            for (const Element* e : cellOf(w, i, c))
                EXPECT_TRUE(e->visible());
    w->ClearAnswers();
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c < 4; ++c)
            for (const Element* e : cellOf(w, i, c))
                EXPECT_EQ(e->visible(), GetTagValue(e, "Show") == "True");
}

class ConversionSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ConversionSweep, EveryCellIsExact)
{
    const auto [index, paper, comma] = GetParam();
    const ConversionSet& set = kSets[index];
    const NumberLocale loc = comma ? NumberLocale::german() : NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(3240 + 10 * index + paper + (comma ? 5 : 0));
    ConversionWindow w("frmPercentConversions", paper);
    App().IsLoading = true;
    w.get<OptionButton>("optShowCell", set.show)->setValue(true);
    App().IsLoading = false;
    SetRange(w, set.low, set.high);
    std::set<int> seen;
    const int pages = Sweep(1000) / 6 + 1;
    for (int p = 0; p < pages || (set.show == 0 && seen.size() < 4 && p < 1000); ++p) {
        SCOPED_TRACE(p);
        const int n = p % 3 == 0 ? 30 : 1 + p % 30;
        w.box("txtQuestions")->setText(QString::number(n));
        w->Generate();
        checkPage(w, set, n, loc, seen);
        if (HasFailure())
            return;
    }
    EXPECT_EQ(seen.size(), set.show == 0 ? 4u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryOptionSet, ConversionSweep, SweepCases(5),
                         [](const auto& info) { return SweepCaseName(kSets, info); });

// Both ends of the range are drawn: with Low 99 and High 100 every page of two rows or more
// holds 99% and 100%, and 100% reads 1.0, 1/1 and 1 : 1.
TEST(PercentConversions, PercentsRunFromLowToHighBothIncluded)
{
    const ConversionSet set{"TopEnds", 0, "99", "100"};
    const NumberLocale loc = NumberLocale::english();
    ScopedNumberLocale locale(loc);
    SeededRandom seed(3290);
    ConversionWindow w("frmPercentConversions");
    SetRange(w, set.low, set.high);
    std::set<int> seen;
    for (int p = 0; p < Sweep(20); ++p) {
        SCOPED_TRACE(p);
        const int n = 2 + p % 29;
        w.box("txtQuestions")->setText(QString::number(n));
        w->Generate();
        checkPage(w, set, n, loc, seen);
        std::set<QString> percents;
        for (int i = 1; i <= n; ++i)
            percents.insert(w.label("lblPercent", i)->caption());
        EXPECT_EQ(percents, (std::set<QString>{"99%", "100%"}));
        if (HasFailure())
            return;
    }
}

TEST(PercentConversions, RowsOfEditedAndGivenPercents)
{
    struct Case {
        const char* percent;
        bool comma;
        const char *shown, *decimal;
        qint64 numerator, denominator;
        const char* ratio;
    } cases[] = {
        {"25", false, "25%", "0.25", 1, 4, "1 : 4"},
        {"50%", false, "50%", "0.5", 1, 2, "1 : 2"},
        {"30", false, "30%", "0.3", 3, 10, "3 : 10"},
        {"100", false, "100%", "1.0", 1, 1, "1 : 1"},
        {"150", false, "150%", "1.5", 3, 2, "3 : 2"},
        {"0", false, "0%", "0.0", 0, 1, "0 : 1"},
        {"37", false, "37%", "0.37", 37, 100, "37 : 100"},
        {"12.5", false, "12.5%", "0.125", 1, 8, "1 : 8"},
        {"33.3", false, "33.3%", "0.333", 333, 1000, "333 : 1000"},
        {".5", false, ".5%", "0.005", 1, 200, "1 : 200"},
        {"123456", false, "123456%", "1,234.56", 30864, 25, "30864 : 25"},
        {"12,5", true, "12,5%", "0,125", 1, 8, "1 : 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        ScopedNumberLocale locale(c.comma ? NumberLocale::german() : NumberLocale::english());
        const auto row = frmPercentConversions::RowOf(QString::fromLatin1(c.percent));
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->percent, c.shown);
        EXPECT_EQ(row->decimal, c.decimal);
        EXPECT_EQ(row->fraction.numerator(), c.numerator);
        EXPECT_EQ(row->fraction.denominator(), c.denominator);
        EXPECT_EQ(row->ratio, c.ratio);
    }
    for (const char* text : {"", ".", "1.2.3", "abc", "-5"})
        EXPECT_FALSE(frmPercentConversions::RowOf(QString::fromLatin1(text)).has_value()) << text;
}

TEST(PercentConversions, PanelAndRangeFallbacks)
{
    ConversionWindow w("frmPercentConversions");
    EXPECT_EQ(w.box("txtQuestions")->text(), "15");
    EXPECT_EQ(w->WS().Page().intQuestions, 15);
    EXPECT_EQ(w.box("txtRange", 0)->text(), "10");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "100");
    EXPECT_EQ(w.get<Frame>("fraShowElements")->caption(), "Show Elements");
    const char* captions[] = {"Mixed", "Percent", "Decimal", "Fraction", "Ratio"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w.get<OptionButton>("optShowCell", k)->caption(), captions[k]);
    EXPECT_TRUE(w.get<OptionButton>("optShowCell", 0)->value());
    EXPECT_EQ(w.get<OptionButton>("optShowCell", 0)->toolTipText(),
              "Show a random mix of percent, decimals, fractions, and ratios.");
    // No per-row, numbering or answer-line options.
    EXPECT_EQ(w->host().find("chkQuestionsPerRow", 0), nullptr);
    EXPECT_EQ(w->host().find("optNumbering", 0), nullptr);
    EXPECT_EQ(w->host().find("chkAnswerLine", 0), nullptr);
    // The count box keeps 1..30.
    w.box("txtQuestions")->setText("31");
    EXPECT_EQ(w.box("txtQuestions")->text(), "30");
    w.box("txtQuestions")->setText("0");
    EXPECT_EQ(w.box("txtQuestions")->text(), "1");
    // A blank bound becomes 1, a bound that is no number falls back.
    w.box("txtQuestions")->setText("30");
    SetRange(w, "", "abc");
    w->Generate();
    EXPECT_EQ(w.box("txtRange", 0)->text(), "1");
    EXPECT_EQ(w.box("txtRange", 1)->text(), "100");
    for (int i = 1; i <= 30; ++i) {
        const long long p = w.label("lblPercent", i)->caption().chopped(1).toLongLong();
        EXPECT_TRUE(p >= 1 && p <= 100) << p;
    }
}

// Another choice of given cells keeps the numbers; "Mixed" again draws new given cells.
TEST(PercentConversions, ShowElementsKeepsTheNumbers)
{
    ConversionWindow w("frmPercentConversions");
    w.box("txtQuestions")->setText("30");
    w->Generate();
    auto captions = [&] {
        QStringList c;
        for (int i = 1; i <= 30; ++i)
            for (const char* name : {"lblPercent", "lblDecimal", "lblNumerator", "lblDenominator", "lblRatio"})
                c << w.label(name, i)->caption();
        return c;
    };
    auto given = [&] {
        QString g;
        for (int i = 1; i <= 30; ++i)
            for (int c = 0; c < 4; ++c)
                if (cellOf(w, i, c).front()->visible())
                    g += QString::number(c);
        return g;
    };
    const QStringList numbers = captions();
    const QString mixed = given();
    EXPECT_EQ(mixed.size(), 30);
    w.get<OptionButton>("optShowCell", 4)->click();
    EXPECT_EQ(given(), QString(30, '3'));
    EXPECT_EQ(captions(), numbers);
    w.get<OptionButton>("optShowCell", 0)->click();
    EXPECT_EQ(captions(), numbers);
    EXPECT_EQ(given().size(), 30);
    EXPECT_NE(given(), mixed) << "30 rows drawn again";
}

// A percent edited to 12.5 makes its row 0.125, 1/8 and 1 : 8; the given cell stays. An
// empty text, or one that is no number, changes nothing.
TEST(PercentConversions, EditedPercentRecomputesItsRow)
{
    ConversionWindow w("frmPercentConversions");
    App().IsLoading = true;
    w.get<OptionButton>("optShowCell", 3)->setValue(true);
    App().IsLoading = false;
    w->Generate();
    const QString row2 = w.label("lblRatio", 2)->caption();
    Label* percent = w.label("lblPercent", 1);
    w->canvas()->onLabelClicked(percent);
    ASSERT_TRUE(w->picChange()->visible());
    EXPECT_EQ(w->txtChange()->maxLength(), 4);
    w->txtChange()->setText("12.5");
    w->cmdChange()->click();
    EXPECT_FALSE(w->picChange()->visible());
    EXPECT_EQ(percent->caption(), "12.5%");
    EXPECT_EQ(w.label("lblDecimal", 1)->caption(), "0.125");
    EXPECT_EQ(w.label("lblNumerator", 1)->caption(), "1");
    EXPECT_EQ(w.label("lblDenominator", 1)->caption(), "8");
    EXPECT_EQ(w.label("lblRatio", 1)->caption(), "1 : 8");
    EXPECT_EQ(w.label("lblRatio", 2)->caption(), row2);
    EXPECT_TRUE(w.label("lblNumerator", 1)->visible());
    EXPECT_FALSE(percent->visible()) << "the fraction stays the given cell";
    for (const char* text : {"  ", "."}) {
        w->canvas()->onLabelClicked(percent);
        w->txtChange()->setText(text);
        w->cmdChange()->click();
        EXPECT_FALSE(w->picChange()->visible());
        EXPECT_EQ(percent->caption(), "12.5%");
        EXPECT_EQ(w.label("lblRatio", 1)->caption(), "1 : 8");
    }
}

// A layout takes the count of the page's questions, not the box's newer text; a header
// change (AdjustLayout) draws a new page at the box's count.
TEST(PercentConversions, LayoutKeepsTheGeneratedCount)
{
    ConversionWindow w("frmPercentConversions");
    w.box("txtQuestions")->setText("10");
    w->Generate();
    const QString first = w.label("lblPercent", 1)->caption();
    w.box("txtQuestions")->setText("25");
    for (bool reload : {false, true}) {
        if (reload)
            w->ReloadWorksheet();
        else
            w->FinalLayout();
        EXPECT_EQ(w->WS().Page().intQuestions, 10);
        EXPECT_TRUE(w.line("linHorizontal", 12)->visible());
        EXPECT_FALSE(w.line("linHorizontal", 13)->visible());
        EXPECT_FALSE(w.label("lblNumber", 11)->visible());
        EXPECT_EQ(w.label("lblPercent", 1)->caption(), first);
    }
    w->AdjustLayout();
    EXPECT_EQ(w->WS().Page().intQuestions, 25);
    EXPECT_TRUE(w.line("linHorizontal", 27)->visible());
    // One row: a table of two rows, each half the work space high.
    w.box("txtQuestions")->setText("1");
    w->Generate();
    const auto& page = w->WS().Page();
    EXPECT_NEAR(w.line("linHorizontal", 2)->y1() - page.sngWrkSpcTop, page.sngWrkSpcHeight / 2, 1e-3);
    EXPECT_FALSE(w.line("linHorizontal", 4)->visible());
}

// A page read from its file shows the same cells given, the others hidden.
TEST(PercentConversions, FileKeepsTheGivenCells)
{
    ConversionWindow w("frmPercentConversions");
    w.box("txtQuestions")->setText("30");
    w->Generate();
    const auto opened = w.saveAndOpen();
    EXPECT_EQ(opened->WS().Page().intQuestions, 30);
    for (int i = 1; i <= 30; ++i) {
        for (const char* name : {"lblPercent", "lblDecimal", "lblNumerator", "linLine", "lblDenominator", "lblRatio"}) {
            const Element* saved = w->host().find(name, i);
            const Element* back = opened->host().find(name, i);
            EXPECT_EQ(back->visible(), saved->visible()) << name << i;
            EXPECT_EQ(GetTagValue(back, "Show"), GetTagValue(saved, "Show")) << name << i;
            if (auto* l = dynamic_cast<const Label*>(back)) {
                EXPECT_EQ(l->caption(), static_cast<const Label*>(saved)->caption()) << name << i;
            }
        }
    }
}

// No text of the table is set below the smallest print size ("8"), the fractions above all,
// on any paper at the designed and the widest options, with the designed count and the
// most rows. (The page check keeps their ink clear of the rules.)
TEST(PercentConversionsPage, NoTextBelowTheSmallestPrintSize)
{
    const double smallest = GetScreenFontSize(QStringLiteral("8"));
    std::uint64_t seed = 3300;
    for (const PaperSheet& paper : Papers()) {
        for (bool widest : {false, true}) {
            for (int count : {15, 30}) {
                SCOPED_TRACE(std::string(paper.name) + (widest ? ", widest" : ", designed") + ", " + std::to_string(count) + " rows");
                TypeWindow w(QStringLiteral("frmPercentConversions"), paper.code, ++seed);
                w.generateAtMaximum(widest);
                ElementHost& host = w.form()->host();
                host.get<TextBox>(QStringLiteral("txtQuestions"), 0)->setText(QString::number(count));
                w.form()->Generate();
                for (int i = 1; i <= count; ++i)
                    for (const char* name : {"lblPercent", "lblDecimal", "lblNumerator", "lblDenominator", "lblRatio"})
                        EXPECT_GE(host.get<Label>(QString::fromLatin1(name), i)->fontSize(), smallest - 1e-6) << name << i;
                if (HasFailure())
                    return;
            }
        }
    }
}

}  // namespace

namespace {

// Pages with answers, for looking at them as a teacher would; written only when
// TV_RENDER_DIR names a folder.
TEST(PercentConversionsRender, PagesToPictures)
{
    const QByteArray dir = qgetenv("TV_RENDER_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    for (int paper : {int(Letter), int(A4)}) {
        for (int n : {15, 30}) {
            ConversionWindow w("frmPercentConversions", paper);
            w.box("txtQuestions")->setText(QString::number(n));
            SetRange(w, "1", "200");
            w->Generate();
            w.savePage(dir, QStringLiteral("percent_conversions_%1_%2").arg(paper == Letter ? "letter" : "a4").arg(n));
            w->Answers();
            w.savePage(dir, QStringLiteral("percent_conversions_%1_%2_key").arg(paper == Letter ? "letter" : "a4").arg(n));
        }
    }
}

}  // namespace

}  // namespace test_percent_conversions
