// Table Drills and Table Drills: Addition and Multiplication: over many seeded pages per
// range set, every answer against a computation written here from the numbers the drill
// shows, every number within its range and the draw rules of each operation; the corner
// signs, the panels' boxes, the layout and open paths, and a saved page coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/Catalogue.h"
#include "support/sweep.h"
#include "tables_fixture.h"
#include "worksheets/tables/frmTableDrills.h"
#include "worksheets/tables/frmTableDrillsAM.h"

namespace test_table_drills {

using namespace tv;
using namespace tv::test;

namespace {

struct Drill {
    std::array<long long, 5> columns{}, rows{};
    QString sign;
};

template <class W>
Drill drillOf(const W& w, int d)
{
    Drill out;
    for (int k = 1; k <= 5; ++k) {
        bool ok1 = false, ok2 = false;
        out.columns[k - 1] = w.caption(DrillTableForm::columnArray(d), k).toLongLong(&ok1);
        out.rows[k - 1] = w.caption(DrillTableForm::rowArray(d), k).toLongLong(&ok2);
        EXPECT_TRUE(ok1 && ok2) << "drill " << d;
    }
    out.sign = w.caption(DrillTableForm::columnArray(d), 0);
    return out;
}

// The answer written out here: sum, difference, product, or quotient and remainder.
QString expectedAnswer(int op, long long row, long long column)
{
    switch (op) {
    case 0: return QString::number(row + column);
    case 1: return QString::number(column - row);
    case 2: return QString::number(row * column);
    default: {
        long long q = 0;
        while ((q + 1) * row <= column)
            ++q;
        return QStringLiteral("%1 r%2").arg(q).arg(column - q * row);
    }
    }
}

template <class W>
void expectAnswers(const W& w, int d, int op, const Drill& drill)
{
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            ASSERT_EQ(w.caption(DrillTableForm::answerArray(d), (r - 1) * 5 + c),
                      expectedAnswer(op, drill.rows[r - 1], drill.columns[c - 1]))
                << "drill " << d << " row " << r << " column " << c;
}

// The numbers Int(span x Rnd + low) gives: low..high, or high + 1..low when low is above.
std::pair<long long, long long> reach(long long low, long long high)
{
    return low <= high ? std::pair{low, high} : std::pair{high + 1, low};
}

bool distinct(const std::array<long long, 5>& v) { return std::set<long long>(v.begin(), v.end()).size() == 5; }

using Drills = TablesWindow<frmTableDrills>;
using DrillsAM = TablesWindow<frmTableDrillsAM>;

void setRange(Drills& w, int d, const QString& low, const QString& high)
{
    w.box(DrillTableForm::rangeArray(d), 0)->setText(low);
    w.box(DrillTableForm::rangeArray(d), 1)->setText(high);
}

void setOperation(Drills& w, int d, int op)
{
    App().IsLoading = true;
    w.template get<OptionButton>(DrillTableForm::operationArray(d), op)->setValue(true);
    App().IsLoading = false;
}

// One range set: drill d takes operation d - 1, all four the same range; over the pages,
// every answer and the draw rules.
void sweepTableDrills(long long low, long long high, std::uint64_t seed, int pages)
{
    SCOPED_TRACE(QStringLiteral("range %1 to %2").arg(low).arg(high).toStdString());
    Drills w("frmTableDrills", seed);
    for (int d = 1; d <= 4; ++d) {
        setRange(w, d, QString::number(low), QString::number(high));
        setOperation(w, d, d - 1);
    }
    const auto [lo, hi] = reach(low, high);
    const QString signs[] = {"+", App().MinusSign, App().TimesSign, App().DivisionSign};
    for (int page = 0; page < Sweep(pages); ++page) {
        w->Generate();
        for (int d = 1; d <= 4; ++d) {
            const int op = d - 1;
            const Drill drill = drillOf(w, d);
            ASSERT_EQ(drill.sign, signs[op]);
            expectAnswers(w, d, op, drill);
            ASSERT_FALSE(w.shown(DrillTableForm::answerArray(d), 1));
            if (op == 0 || op == 2) {
                for (long long v : drill.rows)
                    ASSERT_TRUE(v >= lo && v <= hi) << v;
                for (long long v : drill.columns)
                    ASSERT_TRUE(v >= lo && v <= hi) << v;
                if (hi - lo + 1 >= 10) {
                    ASSERT_TRUE(distinct(drill.rows));
                    ASSERT_TRUE(distinct(drill.columns));
                }
            } else if (op == 1) {
                // Rows from the range; columns from e + 1 to 2e (1 when no row is above 0).
                for (long long v : drill.rows)
                    ASSERT_TRUE(v >= lo && v <= hi) << v;
                const long long e = std::max(0LL, *std::max_element(drill.rows.begin(), drill.rows.end()));
                for (long long v : drill.columns) {
                    if (e == 0)
                        ASSERT_EQ(v, 1);
                    else
                        ASSERT_TRUE(v >= e + 1 && v <= 2 * e) << v << " e " << e;
                }
                for (int k = 0; k < 25; ++k)
                    ASSERT_GT(w.caption(DrillTableForm::answerArray(d), k + 1).toLongLong(), 0);
            } else {
                // Divisors of at least 1 (negatives turned round, 0 made 2); dividends a
                // number from e + 1 to 2e times 1, 2 or 3.
                for (long long v : drill.rows) {
                    ASSERT_GE(v, 1);
                    ASSERT_TRUE((v >= lo && v <= hi) || (-v >= lo && -v <= hi) || (v == 2 && lo <= 0 && hi >= 0)) << v;
                }
                const long long e = *std::max_element(drill.rows.begin(), drill.rows.end());
                for (long long v : drill.columns) {
                    bool fits = false;
                    for (int m = 1; m <= 3; ++m)
                        fits = fits || (v % m == 0 && v / m >= e + 1 && v / m <= 2 * e);
                    ASSERT_TRUE(fits) << v << " e " << e;
                    ASSERT_LE(v, 6 * e);
                }
                for (int k = 1; k <= 25; ++k)
                    ASSERT_TRUE(w.caption(DrillTableForm::answerArray(d), k).contains(" r"));
            }
        }
    }
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("; ").toStdString();
}

}  // namespace

// ---- Table Drills -------------------------------------------------------------------------

TEST(TableDrills, NewWindowIsFourAdditionDrillsFromOneToTen)
{
    Drills w("frmTableDrills");
    EXPECT_EQ(w.n(), 25);
    for (int d = 1; d <= 4; ++d) {
        const Drill drill = drillOf(w, d);
        EXPECT_EQ(drill.sign, "+");
        EXPECT_TRUE(distinct(drill.rows) && distinct(drill.columns));
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(drill.rows[k] >= 1 && drill.rows[k] <= 10 && drill.columns[k] >= 1 && drill.columns[k] <= 10);
        expectAnswers(w, d, 0, drill);
        for (int i = 1; i <= 25; ++i)
            EXPECT_FALSE(w.shown(DrillTableForm::answerArray(d), i));
        EXPECT_EQ(w.caption("lblNumber", d), QString::number(d));
        EXPECT_TRUE(w.shown("lblNumber", d));
        EXPECT_DOUBLE_EQ(w.label(DrillTableForm::columnArray(d), 0)->fontSize(), 12);
        EXPECT_TRUE(w.label(DrillTableForm::columnArray(d), 0)->fontBold());
        EXPECT_TRUE(w.label(DrillTableForm::rowArray(d), 3)->fontBold());
        EXPECT_FALSE(w.label(DrillTableForm::answerArray(d), 3)->fontBold());
        EXPECT_EQ(w.box(DrillTableForm::rangeArray(d), 0)->text(), "1");
        EXPECT_EQ(w.box(DrillTableForm::rangeArray(d), 1)->text(), "10");
        EXPECT_TRUE(w.template get<OptionButton>(DrillTableForm::operationArray(d), 0)->value());
    }
    w->Answers();
    for (int d = 1; d <= 4; ++d)
        for (int i = 1; i <= 25; ++i)
            EXPECT_TRUE(w.shown(DrillTableForm::answerArray(d), i));
    // Both keys open this type; files carry "TableDrills".
    EXPECT_EQ(Catalogue::findByKey("TableDrills")->className, "frmTableDrills");
    EXPECT_EQ(Catalogue::findByKey("Table Drills")->className, "frmTableDrills");
    EXPECT_EQ(w->WS().General().strWSName, "TableDrills");
}

// Choosing a drill's tab enables that drill's options and only those, in both types.
TEST(TableDrills, ADrillTabEnablesOnlyItsOwnOptions)
{
    auto check = [](auto& w) {
        auto* tabs = w.template get<TabControl>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int k : {2, 0, 3, 1}) {
            tabs->setTab(k);
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(w.template get<Frame>("fraTb", f)->enabled(), f == k) << "tab " << k << ", frame " << f;
        }
    };
    Drills drills("frmTableDrills");
    check(drills);
    DrillsAM addMult("frmTableDrillsAM");
    check(addMult);
}

// Each range set over many seeded pages, every operation on every page.
TEST(TableDrills, OneToTenOverManyPages) { sweepTableDrills(1, 10, 101, 1000); }
TEST(TableDrills, NegativeToPositiveOverManyPages) { sweepTableDrills(-3, 3, 102, 1000); }
TEST(TableDrills, NegativeRangeOverManyPages) { sweepTableDrills(-5, 0, 103, 1000); }
TEST(TableDrills, LowAboveHighOverManyPages) { sweepTableDrills(10, 1, 104, 1000); }
TEST(TableDrills, WideRangeOverManyPages) { sweepTableDrills(-99, 999, 105, 1000); }
TEST(TableDrills, NarrowRangesOverManyPages)
{
    sweepTableDrills(1, 3, 106, 500);
    sweepTableDrills(7, 7, 107, 500);
}

TEST(TableDrills, WorkedExamples)
{
    Drills w("frmTableDrills", 9);
    // Only three values: two of the five repeat; one value: all the same.
    setRange(w, 1, "1", "3");
    setRange(w, 2, "7", "7");
    setOperation(w, 3, 1);
    setRange(w, 4, "-5", "0");
    setOperation(w, 4, 1);
    w->Generate();
    const Drill narrow = drillOf(w, 1);
    EXPECT_EQ(std::set<long long>(narrow.columns.begin(), narrow.columns.end()).size(), 3u);
    for (long long v : drillOf(w, 2).rows)
        EXPECT_EQ(v, 7);
    // Subtraction from a range up to 0: e is 0 and every column number 1.
    for (long long v : drillOf(w, 4).columns)
        EXPECT_EQ(v, 1);
    // Division results: "3 r2" for 17 and 5, "3 r0" for 12 and 4.
    EXPECT_EQ(DrillAnswerText(DrillOperation::Division, 5, 17), "3 r2");
    EXPECT_EQ(DrillAnswerText(DrillOperation::Division, 4, 12), "3 r0");
    // The corner signs follow the preferences that hold at generation.
    App().MinusSign = "-";
    w->Generate();
    EXPECT_EQ(drillOf(w, 3).sign, "-");
    // The list of values drawn is empty between generations.
    EXPECT_EQ(w.template get<ListBox>("List1")->listCount(), 0);
}

// A range box takes three characters, digits and a leading minus; blank or "-" becomes "1",
// a text that is still no number the box's designed text, with no message.
TEST(TableDrills, RangeBoxes)
{
    Drills w("frmTableDrills");
    TextBox* low = w.box(DrillTableForm::rangeArray(2), 0);
    low->setText("");
    low->typeText("-1x23");
    EXPECT_EQ(low->text(), "-12");
    low->setText("");
    low->typeText("4-");
    EXPECT_EQ(low->text(), "4");
    EXPECT_EQ(low->toolTipText(), "Low number range.");
    setRange(w, 1, "", "-");
    setRange(w, 2, "1-2", "--");
    w->Generate();
    EXPECT_EQ(w.box(DrillTableForm::rangeArray(1), 0)->text(), "1");
    EXPECT_EQ(w.box(DrillTableForm::rangeArray(1), 1)->text(), "1");
    EXPECT_EQ(w.box(DrillTableForm::rangeArray(2), 0)->text(), "1");
    EXPECT_EQ(w.box(DrillTableForm::rangeArray(2), 1)->text(), "10");
    for (long long v : drillOf(w, 1).rows)
        EXPECT_EQ(v, 1);
    EXPECT_TRUE(w.messages.isEmpty());
    // An operation click generates; while the window loads it does not.
    const QString before = w.caption(DrillTableForm::columnArray(3), 0);
    w.template get<OptionButton>(DrillTableForm::operationArray(3), 2)->click();
    EXPECT_EQ(w.caption(DrillTableForm::columnArray(3), 0), App().TimesSign);
    EXPECT_NE(before, App().TimesSign);
}

TEST(TableDrills, LayoutPathsAndSavedPages)
{
    Drills w("frmTableDrills", 31);
    setOperation(w, 2, 3);
    setRange(w, 2, "2", "12");
    w->Generate();
    const Drill shown = drillOf(w, 2);
    // The grids fill the quarters of the question area, the four of them standing in its
    // middle: as much room above the upper grids as below the lower ones.
    const auto& page = w->WS().Page();
    const double gw = page.sngWrkSpcWidth / 2 - 12, gh = page.sngWrkSpcHeight / 2 - 12;
    const double top = page.sngWrkSpcTop + (page.sngWrkSpcHeight - (2 * gh + 16.5)) / 2;
    EXPECT_DOUBLE_EQ(w.template get<Line>("linVQuad1", 1)->x1(), page.sngWrkSpcLeft + 6);
    EXPECT_NEAR(w.template get<Line>("linVQuad4", 7)->x1(), page.sngWrkSpcLeft + 6 + 2 * gw + 16.5, 1e-9);
    EXPECT_NEAR(w.template get<Line>("linHQuad1", 1)->y1(), top, 1e-6);
    EXPECT_NEAR(w.template get<Line>("linHQuad3", 1)->y1(), top + gh + 16.5, 1e-6);
    EXPECT_NEAR(w.template get<Line>("linHQuad3", 7)->y1(), top + 2 * gh + 16.5, 1e-6);
    const Label* number = w.label("lblNumber", 2);
    EXPECT_NEAR(number->left() + number->width(), w.template get<Line>("linVQuad2", 1)->x1() - 1.5, 1e-9);
    // Every label centred in its cell and inside it.
    for (int i = 1; i <= 25; ++i) {
        const Label* l = w.label("lblThirdNum", i);
        const Element* c = w->host().find("Shape1B", i);
        EXPECT_NEAR(l->left() + l->width() / 2, c->left() + c->width() / 2, 1e-9);
        EXPECT_LE(l->width(), c->width() - 3 + 1e-9);
    }
    // Page setup keeps the numbers; a header/footer change draws new ones.
    w->WS().Page().sngLMargin = 36;
    w->ReloadWorksheet();
    EXPECT_EQ(drillOf(w, 2).columns, shown.columns);
    w->Answers();
    Open<frmTableDrills>& opened = w.reopen();
    for (int i = 1; i <= 25; ++i) {
        const Label* a = opened.host().get<Label>("lblThirdNum", i);
        EXPECT_EQ(a->caption(), w.caption("lblThirdNum", i));
        EXPECT_FALSE(a->visible());
    }
    EXPECT_TRUE(opened.host().get<OptionButton>("optOperationDrill2", 3)->value());
    // The panel's sign and plus-minus pictures come back by name.
    for (const auto& [name, index, picture] : {std::tuple{"imgSignDivision", 1, pictures::SignDivision},
                                               std::tuple{"imgSignAddition", 3, pictures::SignAddition},
                                               std::tuple{"imgPosNeg", 7, pictures::PosNeg}}) {
        const auto* img = opened.host().get<PanelImage>(name, index);
        ASSERT_TRUE(img && img->vectorPicture()) << name;
        EXPECT_EQ(img->vectorPicture()->name(), picture);
    }
    EXPECT_EQ(opened.host().get<TextBox>("txtRangeDrill2", 1)->text(), "12");
    opened.Answers();
    EXPECT_TRUE(opened.host().get<Label>("lblThirdNum", 25)->visible());
    EXPECT_EQ(opened.host().get<Label>("lblThirdNum", 25)->caption(), w.caption("lblThirdNum", 25));
    w->AdjustLayout();
    EXPECT_NE(drillOf(w, 2).columns, shown.columns);
    EXPECT_FALSE(w.shown("lblThirdNum", 1));
}

// A layout after the page was made (a font or line change from the main window) lays the
// sign of each drill in its corner cell as the grid stands, stood in the middle of the area:
// centred between the grid's first two lines, on either window.
template <class Form>
void expectSignsInTheirCorners(const char* className)
{
    TablesWindow<Form> w(className, 32);
    w->Generate();
    w->FinalLayout();
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(d);
        const QString grid = QStringLiteral("linHQuad%1").arg(d);
        const Label* sign = w.label(QStringLiteral("lblHQuad%1").arg(d), 0);
        const double middle = (w.template get<Line>(grid, 1)->y1() + w.template get<Line>(grid, 2)->y1()) / 2;
        EXPECT_NEAR(sign->top() + sign->height() / 2, middle, 1e-6);
    }
}

TEST(TableDrills, ALayoutAgainKeepsEachSignInItsCorner)
{
    expectSignsInTheirCorners<frmTableDrills>("frmTableDrills");
    expectSignsInTheirCorners<frmTableDrillsAM>("frmTableDrillsAM");
}

// ---- Table Drills: Addition and Multiplication --------------------------------------------

namespace {

void setRanges(DrillsAM& w, int d, const QStringList& texts)
{
    for (int i = 0; i < 4; ++i)
        w.box(DrillTableForm::rangeArray(d), i)->setText(texts[i]);
}

// Drills 1 and 3 add, 2 and 4 multiply, all with the given rows and columns ranges.
void sweepAddMult(const QStringList& ranges, std::uint64_t seed, int pages)
{
    SCOPED_TRACE(ranges.join(",").toStdString());
    DrillsAM w("frmTableDrillsAM", seed);
    App().IsLoading = true;
    for (int d = 1; d <= 4; ++d) {
        setRanges(w, d, ranges);
        w.template get<OptionButton>(DrillTableForm::operationArray(d), d % 2 == 0 ? 1 : 0)->setValue(true);
    }
    App().IsLoading = false;
    const long long rowLow = ranges[0].toLongLong(), rowHigh = ranges[1].toLongLong();
    const long long colLow = ranges[2].toLongLong(), colHigh = ranges[3].toLongLong();
    for (int page = 0; page < Sweep(pages); ++page) {
        w->Generate();
        w->Answers();
        for (int d = 1; d <= 4; ++d) {
            const Drill drill = drillOf(w, d);
            const int op = d % 2 == 0 ? 2 : 0;
            ASSERT_EQ(drill.sign, op == 0 ? "+" : App().TimesSign);
            expectAnswers(w, d, op, drill);
            for (long long v : drill.rows)
                ASSERT_TRUE(v >= rowLow && v <= rowHigh) << v;
            for (long long v : drill.columns)
                ASSERT_TRUE(v >= colLow && v <= colHigh) << v;
            if (rowHigh - rowLow >= 9) {
                ASSERT_TRUE(distinct(drill.rows));
            }
            if (colHigh - colLow >= 9) {
                ASSERT_TRUE(distinct(drill.columns));
            }
            ASSERT_TRUE(w.shown(DrillTableForm::answerArray(d), 25));
        }
    }
}

}  // namespace

TEST(TableDrillsAM, NewWindowIsFourAdditionDrillsFromOneToNine)
{
    DrillsAM w("frmTableDrillsAM");
    for (int d = 1; d <= 4; ++d) {
        const Drill drill = drillOf(w, d);
        EXPECT_EQ(drill.sign, "+");
        EXPECT_TRUE(distinct(drill.rows) && distinct(drill.columns));
        for (int k = 0; k < 5; ++k)
            EXPECT_TRUE(drill.rows[k] >= 1 && drill.rows[k] <= 9 && drill.columns[k] >= 1 && drill.columns[k] <= 9);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.box(DrillTableForm::rangeArray(d), i)->text(), i % 2 ? "9" : "1");
        EXPECT_FALSE(w.shown(DrillTableForm::answerArray(d), 1));
    }
    EXPECT_EQ(w->WS().General().strWSName, "TableDrillsAddMult");
}

TEST(TableDrillsAM, OneToNineOverManyPages) { sweepAddMult({"1", "9", "1", "9"}, 201, 1000); }
TEST(TableDrillsAM, MixedRangesOverManyPages) { sweepAddMult({"-9", "-1", "10", "99"}, 202, 1000); }
TEST(TableDrillsAM, WideRangesOverManyPages) { sweepAddMult({"-99", "999", "0", "12"}, 203, 1000); }

TEST(TableDrillsAM, WorkedExamples)
{
    DrillsAM w("frmTableDrillsAM", 17);
    setRanges(w, 1, {"1", "9", "10", "12"});  // three column values: two repeat
    setRanges(w, 2, {"2", "2", "1", "9"});    // every row number 2
    setRanges(w, 3, {"1", "100", "1", "9"});
    setRanges(w, 4, {"-9", "-1", "1", "9"});
    App().IsLoading = true;
    w.template get<OptionButton>("optOperationDrill4", 1)->setValue(true);
    App().IsLoading = false;
    int oneDigit = 0, rows = 0;
    for (int page = 0; page < 200; ++page) {
        w->Generate();
        const Drill a = drillOf(w, 1);
        ASSERT_EQ(std::set<long long>(a.columns.begin(), a.columns.end()).size(), 3u);
        for (long long v : drillOf(w, 2).rows)
            ASSERT_EQ(v, 2);
        for (long long v : drillOf(w, 3).rows) {
            oneDigit += v < 10;
            ++rows;
        }
        w->Answers();
        for (int i = 1; i <= 25; ++i)
            ASSERT_LT(w.caption("lblFifthNum", i).toLongLong(), 0);
    }
    // Short numbers come up far more often than the 9 in 100 of an even draw.
    EXPECT_GT(oneDigit, rows / 5);
}

// The answers belong to the numbers the page shows when they are shown: after a range
// change without Generate, and on a page opened from its file.
TEST(TableDrillsAM, AnswersFollowTheNumbersShown)
{
    DrillsAM w("frmTableDrillsAM", 23);
    const Drill before = drillOf(w, 1);
    setRanges(w, 1, {"50", "60", "50", "60"});
    w->Answers();
    expectAnswers(w, 1, 0, before);
    Open<frmTableDrillsAM>& opened = w.reopen();
    EXPECT_FALSE(opened.host().get<Label>("lblSecondNum", 1)->visible());
    opened.host().get<Label>("lblHQuad1", 1)->setCaption("40");
    opened.Answers();
    EXPECT_EQ(opened.host().get<Label>("lblSecondNum", 1)->caption(), QString::number(before.rows[0] + 40));
    EXPECT_TRUE(opened.host().get<Label>("lblSecondNum", 1)->visible());
    // A generation hides the answers and the key mark.
    w->Generate();
    EXPECT_FALSE(w.shown("lblSecondNum", 1));
    EXPECT_FALSE(w->imgAnswerKey1()->visible() || w->imgAnswerKey2()->visible());
}

}  // namespace test_table_drills
