#pragma once
// The worksheet types as the all-types harnesses take them (the page check in
// tests/worksheets/test_every_type_page.cpp, the benchmarks in bench/bench_every_type.cpp).
//
// A type joins them by being marked Built in RegisterWorksheetTypes: nothing else is needed.
// Each built type is taken at its default options and at its widest options, both with its
// maximum question count. The widest options, the settings under which the type's questions
// take the most room on the page, are stated per type in WidestOptions() below: one entry
// that sets the window's option controls (while the window counts as loading, so no click
// makes questions of its own). A type without an entry has no option that widens its
// questions beyond the maximum count. A type whose page elements do not belong to its
// questions by index (one picture per question, say) states that in QuestionOf().

#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/NumberLocale.h"
#include "lib/runtime/Random.h"
#include "platform/controls/Controls.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"
#include "worksheets/WorksheetTypes.h"
#include "worksheets/exact_numbers.h"
#include "worksheets/measurement/GraphPaperForm.h"
#include "worksheets/numeration/frmRoots.h"
#include "worksheets/window_fixture.h"
#include "worksheets/money/ShoppingLists.h"
#include "worksheets/operations/TemplateFiles.h"

namespace tv::test {

// Papers by their Page Setup numbers, with their canvas sizes (half points).
struct PaperSheet {
    int code;
    const char* name;
    float width, height;
};
inline const std::vector<PaperSheet>& Papers()
{
    static const std::vector<PaperSheet> papers = {{1, "Letter", 306, 396}, {9, "A4", 291.6f, 421.2f}, {5, "Legal", 306, 504}};
    return papers;
}

// The catalogue with every type's window bound, as the program builds it.
inline const Catalogue& ProgramCatalogue()
{
    static const Catalogue catalogue = [] {
        Catalogue c;
        RegisterWorksheetTypes(c);
        return c;
    }();
    return catalogue;
}

// The window classes of the types marked Built, in catalogue order.
inline std::vector<std::string> BuiltTypeClasses()
{
    std::vector<std::string> classes;
    for (const WorksheetTypeInfo& type : Catalogue::types())
        if (ProgramCatalogue().isBuilt(type.className))
            classes.push_back(type.className.toStdString());
    return classes;
}

// ---- What each type states -----------------------------------------------------------------

using OptionSetter = std::function<void(WorksheetForm&)>;

inline void check(WorksheetForm& f, const QString& name, int index, bool on = true)
{
    if (auto* c = f.host().get<CheckBox>(name, index))
        c->setValue(on ? vbChecked : vbUnchecked);
}
inline void text(WorksheetForm& f, const QString& name, int index, const QString& value)
{
    if (auto* t = f.host().get<TextBox>(name, index))
        t->setText(value);
}
inline void option(WorksheetForm& f, const QString& name, int index)
{
    if (auto* o = f.host().get<OptionButton>(name, index))
        o->setValue(true);
}
// Of a group of check boxes (indexes 0 to 20), only the last one checked.
inline void lastOnly(WorksheetForm& f, const QString& name)
{
    int last = -1;
    for (int k = 0; k <= 20; ++k)
        if (f.host().get<CheckBox>(name, k))
            last = k;
    for (int k = 0; k <= last; ++k)
        check(f, name, k, k == last);
}
// A pair of range boxes name(0) and name(1).
inline void range(WorksheetForm& f, const QString& name, const QString& low, const QString& high)
{
    text(f, name, 0, low);
    text(f, name, 1, high);
}
inline QString n(const char* s) { return QString::fromLatin1(s); }

// The widest options of each type that has any (see the top of this file).
inline const std::map<QString, OptionSetter>& WidestOptions()
{
    static const auto templates = [](WorksheetForm& f) {
        // Every template of the list, the long ones among them.
        if (ListGrid* grid = f.host().get<ListGrid>(n("fg"), 0))
            for (int r = 0; r < grid->rows(); ++r)
                grid->setCellChecked(r, 1, flexChecked);
        range(f, n("txtRange"), n("100"), n("999"));
        lastOnly(f, n("chkDecimals"));
        lastOnly(f, n("chkExponents"));
    };
    static const auto measures = [](WorksheetForm& f) {
        range(f, n("txtRange"), n("100000"), n("999999"));
        lastOnly(f, n("chkDecimals"));
        option(f, n("optDirection"), 2);
    };
    // Basic Operations and Matching: three-figure numbers in every operation, side by side.
    static const auto basicOps = [](WorksheetForm& f) {
        for (const char* op : {"A", "S", "M", "D"})
            for (const char* k : {"1", "2"})
                range(f, QStringLiteral("txt%1%2Range").arg(n(op), n(k)), n("100"), n("999"));
        option(f, n("optOrientation"), 1);
    };
    static const auto advancedOps = [](WorksheetForm& f) {
        for (const char* op : {"A", "S", "M", "D"}) {
            for (const char* k : {"1", "2"})
                range(f, QStringLiteral("txt%1%2Range").arg(n(op), n(k)), n("1000"), n("9999"));
            lastOnly(f, QStringLiteral("chk%1Decimals").arg(n(op)));
            lastOnly(f, QStringLiteral("chk%1BDecimals").arg(n(op)));
        }
        option(f, n("optOrientation"), 1);
    };
    // Drills of four: three-figure numbers, multiplying.
    static const auto drills = [](WorksheetForm& f) {
        for (int d = 1; d <= 4; ++d) {
            const QString box = QStringLiteral("txtRangeDrill%1").arg(d);
            for (int k = 0; k < 4; ++k)
                text(f, box, k, k % 2 ? n("999") : n("100"));
            const QString op = QStringLiteral("optOperationDrill%1").arg(d);
            option(f, op, f.host().find(op, 2) ? 2 : 1);
            text(f, n("txtTarget"), d - 1, n("9999"));
        }
    };
    // Fraction types: whole numbers from `low` to `high`, both activities mixed (where the
    // type has a choice of them).
    static const auto wholeParts = [](const char* low, const char* high) -> OptionSetter {
        return [low, high](WorksheetForm& f) {
            range(f, n("txtRange"), n(low), n(high));
            option(f, n("optActivities"), 2);
        };
    };
    static const std::map<QString, OptionSetter> table = {
        {n("frmAlgebraEquations"), templates},
        {n("frmMultipleOperations"), templates},
        {n("frmNumberProblems"), [](WorksheetForm& f) { range(f, n("txtRange"), n("100"), n("999")); }},
        {n("frmFractionsAddSub"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("90"), n("99"));
             option(f, n("optOrientation"), 1);
         }},
        {n("frmMetricMeasure"), measures},
        {n("frmUSMeasure"), measures},
        {n("frmPlaceValue"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("100000"), n("999999"));
             lastOnly(f, n("chkDecimals"));
         }},
        // Numbers of seven characters with grouping and decimals on both sides.
        {n("frmComparing"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("-99999"), n("999999"));
             for (int k = 0; k <= 5; ++k)
                 check(f, n("chkDecimals"), k, k <= 2);
         }},
        {n("frmOrdering"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("-999999"), n("9999999"));
             for (int k = 0; k <= 5; ++k)
                 check(f, n("chkDecimals"), k, k == 0 || k == 5);
         }},
        // Three four-figure numbers and two blanks in every question.
        {n("frmBeforeAfter"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("1000"), n("9999"));
             for (int k = 0; k < 4; ++k)
                 check(f, n("chkActivity"), k, k == 2);
         }},
        // Five-figure numbers in every square: from 9999 up by 999.
        {n("frmCounting"),
         [](WorksheetForm& f) {
             for (int k = 0; k < 10; ++k) {
                 text(f, n("txtCountBy"), k, n("999"));
                 text(f, n("txtFrom"), k, n("9999"));
                 option(f, n("optUp"), k);
             }
         }},
        // The longest numerals: every value up to 4000 shown as a numeral.
        {n("frmRomanNumerals"),
         [](WorksheetForm& f) {
             check(f, n("chkActivity"), 1);
             check(f, n("chkActivity"), 0, false);
             range(f, n("txtRange"), n("1"), n("4000"));
         }},
        {n("frmQuickFacts"),
         [](WorksheetForm& f) {
             for (int k = 0; k < 4; ++k)
                 check(f, n("chkOperations"), k);
             lastOnly(f, n("chkFirstNum"));
             lastOnly(f, n("chkSecondNum"));
             option(f, n("optOrientation"), 1);
         }},
        {n("frmBasicOps"), basicOps},
        {n("frmBasicOpsMatching"), basicOps},
        {n("frmAddSubRegroup"),
         [](WorksheetForm& f) {
             range(f, n("txtRangeA"), n("1000"), n("9999"));
             range(f, n("txtRangeS"), n("1000"), n("9999"));
             for (const char* g : {"chkRegroupA", "chkRegroupS", "chkZeros"})
                 for (int k = 0; k < 4; ++k)
                     check(f, n(g), k);
             option(f, n("optOrientation"), 1);
         }},
        {n("frmAddition"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("100000"), n("999999"));
             lastOnly(f, n("chkDecimals"));
             for (int k = 2; k <= 6; ++k)
                 check(f, n("chkAddends"), k, k == 6);
             option(f, n("optLayout"), 1);
         }},
        {n("frmAdvancedOps"), advancedOps},
        {n("frmAdvancedOpsCurrency"), advancedOps},
        {n("frmTables"), [](WorksheetForm& f) { option(f, n("optTable"), 1); }},
        {n("frmTableDrills"), drills},
        {n("frmTableDrillsAM"), drills},
        {n("frmCircleDrills"), drills},
        {n("frmHundredTable"),
         [](WorksheetForm& f) {
             text(f, n("txtStartAt"), 0, n("9999"));
             text(f, n("txtIncrementBy"), 0, n("9999"));
         }},
        {n("frmMagicSquares"),
         [](WorksheetForm& f) {
             for (int s = 0; s < 4; ++s)
                 text(f, n("txtStartNum"), s, n("99")), text(f, n("txtStep"), s, n("99"));
             option(f, n("optSquareSize"), 1);
         }},
        // Perimeter and Area: both answers, every figure, large decimal sides with a unit.
        {n("frmPerimeterArea"),
         [](WorksheetForm& f) {
             option(f, n("optActivity"), 2);
             for (int k = 0; k < 3; ++k)
                 check(f, n("chkShapes"), k);
             option(f, n("optNumbers"), 2);
             check(f, n("chkDecimals"), 0);
         }},
        // Polygons: every answer with its sides and vertices.
        {n("frmPolygons"), [](WorksheetForm& f) { option(f, n("optActivity"), 1); }},
        // Circles: both answers of large lengths with decimals and a unit.
        {n("frmCircles"),
         [](WorksheetForm& f) {
             option(f, n("optActivity"), 2);
             option(f, n("optNumbers"), 2);
             check(f, n("chkDecimals"), 0);
         }},
        // Across-Downs: three-figure numbers added, so the sums take four figures.
        {n("frmAcrossDowns"),
         [](WorksheetForm& f) {
             for (int p = 1; p <= 4; ++p) {
                 range(f, QStringLiteral("txtRangePuzzle%1").arg(p), n("100"), n("999"));
                 option(f, QStringLiteral("optOperationPuzzle%1").arg(p), 0);
             }
         }},
        {n("frmSecretTrail"),
         [](WorksheetForm& f) {
             for (int t = 1; t <= 4; ++t) {
                 range(f, QStringLiteral("txtRangeTrail%1").arg(t), n("100"), n("999"));
                 lastOnly(f, QStringLiteral("chkDecimals%1").arg(t));
             }
             option(f, n("optSquareSize"), 1);
         }},
        // Shopping: the longest problems (discount and tax, persons) with the longest rates in words.
        {n("frmMoneyShopping"),
         [](WorksheetForm& f) {
             if (auto* grid = f.host().get<ListGrid>(n("fg"), 0))
                 for (int row = 0; row < grid->rows(); ++row)
                     grid->setCellChecked(row, 1, grid->cellData(row, 2).toInt() >= 1014 ? flexChecked : flexUnchecked);
             text(f, n("txtTax"), 0, n("77"));
             text(f, n("txtDiscount"), 0, n("77"));
         }},
        // Graph papers: a coordinate plane at the most rows and columns, its labels inside the cells.
        {n("frmGraphPaper"),
         [](WorksheetForm& f) {
             option(f, n("optCoordinates"), 2);
             text(f, n("txtLines"), 0, n("40"));
             text(f, n("txtLines"), 1, n("40"));
         }},
        {n("frmGraphPaper4"),
         [](WorksheetForm& f) {
             option(f, n("optCoordinates"), 2);
             text(f, n("txtLines"), 0, n("25"));
             text(f, n("txtLines"), 1, n("25"));
         }},
        // Number lines: every line at the most units and ticks, with the longest numbers.
        {n("frmNumberLines"),
         [](WorksheetForm& f) {
             for (int k = 1; k <= 10; ++k)
                 text(f, n("txtUnits"), k, n("20")), text(f, n("txtStartAt"), k, n("9999")),
                     text(f, n("txtIncrement"), k, n("99"));
         }},
        {n("frmFractionLines"),
         [](WorksheetForm& f) {
             for (int k = 1; k <= 10; ++k)
                 text(f, n("txtUnits"), k, n("10")), text(f, n("txtStartAt"), k, n("-99")),
                     text(f, n("txtFraction"), k, n("12"));
         }},
        // The fraction types with whole parts: the longest whole numbers, both activities.
        {n("frmFractionsMultDiv"), wholeParts("90", "99")},
        {n("frmFractionsMixedOps"), wholeParts("90", "99")},
        {n("frmFractionsWholeNum"), wholeParts("10000", "99999")},
        {n("frmFractionsWholeDiv"), wholeParts("1000", "9999")},
        // Percent of Numbers: twelve-figure percents of twelve-figure numbers, the percents
        // taken from their range.
        {n("frmPercentNumbers"),
         [](WorksheetForm& f) {
             option(f, n("optPercent"), 0);
             range(f, n("txtRange"), n("100000000000"), n("999999999999"));
             range(f, n("txtPercentRange"), n("100000000000"), n("999999999999"));
         }},
        // Percent Conversions: twelve-figure percents, every cell given in full in the key.
        {n("frmPercentConversions"), [](WorksheetForm& f) { range(f, n("txtRange"), n("100000000000"), n("999999999999")); }},
        // The answer tables: pairs of the largest numbers, the longest lists.
        {n("frmFactors"),
         [](WorksheetForm& f) {
             option(f, n("optActivity"), 1);
             range(f, n("txtRange"), n("1000"), n("9999"));
         }},
        {n("frmMultiples"),
         [](WorksheetForm& f) {
             option(f, n("optActivity"), 1);
             range(f, n("txtRange"), n("100"), n("999"));
         }},
        {n("frmPrimeNumbers"), [](WorksheetForm& f) { range(f, n("txtRange"), n("100000"), n("999999")); }},
        // Twelve-figure numbers in place-value form, the longest of the written forms.
        {n("frmExpandedNotation"),
         [](WorksheetForm& f) {
             option(f, n("optActivity"), 4);
             range(f, n("txtRange"), n("100000000000"), n("999999999999"));
         }},
        // Three-figure bases to every exponent: fifteen-figure powers and their unit fractions.
        {n("frmExponents"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("100"), n("999"));
             for (int k = 1; k <= 10; ++k)
                 check(f, n("chkExponents"), k);
         }},
        // Fifteen-figure numbers, the most the boxes take, under every root, the answers
        // unrounded: fifteen figures each.
        {n("frmRoots"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("100000000000000"), n("999999999999999"));
             for (int k = 0; k <= 4; ++k)
                 check(f, n("chkRoots"), k);
         }},
        // Six-figure currency amounts with four decimals.
        {n("frmRounding"),
         [](WorksheetForm& f) {
             range(f, n("txtRange"), n("100000"), n("999999"));
             lastOnly(f, n("chkDecimals"));
             check(f, n("chkCurrency"), 0);
         }},
        // Nine-figure numbers of both signs written out in full.
        {n("frmScNotation"), [](WorksheetForm& f) { range(f, n("txtRange"), n("-999999999"), n("999999999")); }},
    };
    return table;
}

// The question (1, 2, ...) a page element belongs to, 0 for the page's own elements (header
// and footer, answer bank, a table's heads and rules), kJoinsQuestions for the lines of an
// answer key that join one question to another (they cross the others by design; they are
// only kept inside the question area). By default an element belongs to the
// question its index names, and an element of an array named for a question (lblInner2,
// linVQuad3) to that one. Types whose elements belong otherwise say so here.
inline constexpr int kJoinsQuestions = -1;

using QuestionRule = std::function<int(WorksheetForm&, const Element&)>;

inline int QuestionByIndex(WorksheetForm&, const Element& e)
{
    static const QStringList pageOwn = {QStringLiteral("lblHdrFtr"),      QStringLiteral("linHdrFtr"),
                                        QStringLiteral("lblAnswerBank"),  QStringLiteral("linAnswerBank"),
                                        QStringLiteral("picImageContainer"),
                                        QStringLiteral("LineHorizontal"), QStringLiteral("LineVertical"),
                                        QStringLiteral("lblFactorH"),     QStringLiteral("lblFactorV")};
    static const QStringList perQuestion = {QStringLiteral("lblInner"), QStringLiteral("lblOuter"),
                                            QStringLiteral("lblHQuad"), QStringLiteral("lblVQuad"),
                                            QStringLiteral("linHQuad"), QStringLiteral("linVQuad"),
                                            QStringLiteral("BuildLine")};
    if (pageOwn.contains(e.name()))
        return 0;
    for (const QString& family : perQuestion)
        if (e.name().startsWith(family))
            return e.name().mid(family.size()).toInt();
    return e.inArray() ? std::max(e.index(), 0) : 0;
}

// Template questions: the number labels count the token labels lbl1 of each question in turn.
inline QuestionRule TokenQuestions(const char* countKey)
{
    return [key = QString::fromLatin1(countKey)](WorksheetForm& f, const Element& e) {
        if (e.name() != QLatin1String("lbl1"))
            return QuestionByIndex(f, e);
        int end = 0;
        for (int q = 1; const Element* number = f.host().find(QStringLiteral("lblNumber"), q); ++q) {
            end += GetTagValue(number, key).toInt();
            if (e.index() <= end)
                return q;
        }
        return 0;
    };
}

// Puzzles of four grids: the numbers of grid k are the array named for it (lblFirstNum ...
// lblFourthNum), its cells the shapes Shape<k>.
inline int GridQuestions(WorksheetForm& f, const Element& e)
{
    static const QStringList grids = {QStringLiteral("lblFirstNum"), QStringLiteral("lblSecondNum"),
                                      QStringLiteral("lblThirdNum"), QStringLiteral("lblFourthNum")};
    const int grid = int(grids.indexOf(e.name()));
    if (grid >= 0)
        return grid + 1;
    if (e.name().startsWith(QLatin1String("Shape")))
        return e.name().mid(5).toInt();
    return QuestionByIndex(f, e);
}

// Matching: the key's line linHoriz(i) joins question i to the row of its answer.
inline int MatchingQuestions(WorksheetForm& f, const Element& e)
{
    return e.name() == QLatin1String("linHoriz") ? kJoinsQuestions : QuestionByIndex(f, e);
}

// Multiplication tables: each cell lblMultiple is a question; heads and rules are the page's.
inline int CellQuestions(WorksheetForm&, const Element& e)
{
    return e.name() == QLatin1String("lblMultiple") ? e.index() : 0;
}

// Perimeter and Area: a figure's edges linVQuad1(q) to linVQuad6(q) are numbered by edge
// (top, bottom, left, right, the L's inner upright and level), not by question; like every
// other element of the figure they belong to the question their index names.
inline int FigureEdgeQuestions(WorksheetForm& f, const Element& e)
{
    if (e.name().startsWith(QLatin1String("linVQuad")))
        return e.inArray() ? std::max(e.index(), 0) : 0;
    return QuestionByIndex(f, e);
}

// Across-Downs: puzzle n is the arrays named for it (lblLetter<n>, shpSquare<n>, the cell
// edges linSquare<n>L/R/T/B), its nine grey squares imgGraySquare 9(n-1)+1 to 9n and its
// number lblNumber(n); the index of a cell element is the cell's, not the puzzle's.
inline int PuzzleQuestions(WorksheetForm& f, const Element& e)
{
    for (const char* family : {"lblLetter", "shpSquare", "linSquare"})
        if (e.name().startsWith(QLatin1String(family)))
            return e.name().mid(int(std::strlen(family)), 1).toInt();
    if (e.name() == QLatin1String("imgGraySquare"))
        return (std::max(e.index(), 1) - 1) / 9 + 1;
    return QuestionByIndex(f, e);
}

// Shopping: the price box across the top of the page (its cells Shape1, rules linVertical
// and linHorizontal and item labels lblItem) serves every problem, like an answer bank.
inline int PriceBoxQuestions(WorksheetForm& f, const Element& e)
{
    static const QStringList box = {QStringLiteral("Shape1"), QStringLiteral("linVertical"),
                                    QStringLiteral("linHorizontal"), QStringLiteral("lblItem")};
    return box.contains(e.name()) ? 0 : QuestionByIndex(f, e);
}

// Percent Conversions, and the answer tables of Factors, Multiples and Prime Factors and
// Numbers: the table's rules, cells and column heads are the page's own; each row's cells
// belong to the row their index names.
inline int ConversionTableQuestions(WorksheetForm& f, const Element& e)
{
    static const QStringList table = {QStringLiteral("Shape1"), QStringLiteral("linVertical"),
                                      QStringLiteral("linHorizontal"), QStringLiteral("lblHeader")};
    return table.contains(e.name()) ? 0 : QuestionByIndex(f, e);
}

// Counting Patterns: row r is its caption lblCountBy(r) and its ten cells 10(r-1)+1 to 10r
// (the labels lblLetter1, squares shpSquare and edges linSquare1T/B/L/R).
inline int CountingRowQuestions(WorksheetForm& f, const Element& e)
{
    for (const char* family : {"lblLetter1", "shpSquare", "linSquare1"})
        if (e.name().startsWith(QLatin1String(family)))
            return e.inArray() ? (std::max(e.index(), 1) - 1) / 10 + 1 : 0;
    return QuestionByIndex(f, e);
}

// Graph papers: each grid is a question (Graph Paper by 4: quadrant n is question n, its
// lines linHQuad<n> and linVQuad<n> and dots imgDot<n>), and each axis label shown is one of
// its own after them, numbered in the page's order.
inline int GraphPaperQuestions(WorksheetForm& f, const Element& e)
{
    static const QStringList labelFamilies = {QStringLiteral("lblYCoord"), QStringLiteral("lblXCoord"),
                                              QStringLiteral("lblHQuad"), QStringLiteral("lblVQuad")};
    auto isLabel = [](const Element& x) {
        return std::any_of(labelFamilies.begin(), labelFamilies.end(),
                           [&](const QString& family) { return x.name().startsWith(family); });
    };
    const bool quadrants = f.typeInfo().className == QLatin1String("frmGraphPaper4");
    if (!isLabel(e)) {
        if (e.name() == QLatin1String("LineHorizontal") || e.name() == QLatin1String("LineVertical") ||
            e.name() == QLatin1String("imgDot"))
            return 1;
        for (const char* family : {"linHQuad", "linVQuad", "imgDot"})
            if (quadrants && e.name().startsWith(QLatin1String(family)))
                return e.name().mid(int(std::strlen(family))).toInt();
        return QuestionByIndex(f, e);
    }
    int rank = quadrants ? 4 : 1;
    for (const Element* x : f.host().elements()) {
        if (x->visible() && x->container() == e.container() && isLabel(*x))
            ++rank;
        if (x == &e)
            return rank;
    }
    return 0;
}

// Number and fraction lines: the ticks linVertical and their numbers lblLineUnit are
// numbered across all lines; each belongs to the line it stands on, the nearest one.
inline int LineQuestions(WorksheetForm& f, const Element& e)
{
    if (e.name() != QLatin1String("linVertical") && e.name() != QLatin1String("lblLineUnit"))
        return QuestionByIndex(f, e);
    const auto* tick = dynamic_cast<const Line*>(&e);
    const double y = tick ? (tick->y1() + tick->y2()) / 2 : e.top();
    int nearest = 0;
    double best = 1e18;
    for (int k = 1; const auto* line = f.host().get<Line>(QStringLiteral("linHorizontal"), k); ++k) {
        if (line->visible() && std::abs(line->y1() - y) < best)
            best = std::abs(line->y1() - y), nearest = k;
    }
    return nearest;
}

inline int QuestionOf(WorksheetForm& form, const Element& e)
{
    static const std::map<QString, QuestionRule> rules = {
        {QStringLiteral("frmAlgebraEquations"), TokenQuestions("NUMBEROFITEMS")},
        {QStringLiteral("frmMultipleOperations"), TokenQuestions("COUNT")},
        {QStringLiteral("frmBasicOpsMatching"), MatchingQuestions},
        {QStringLiteral("frmMagicSquares"), GridQuestions},
        {QStringLiteral("frmSecretTrail"), GridQuestions},
        {QStringLiteral("frmTables"), CellQuestions},
        {QStringLiteral("frmPerimeterArea"), FigureEdgeQuestions},
        {QStringLiteral("frmAcrossDowns"), PuzzleQuestions},
        {QStringLiteral("frmMoneyShopping"), PriceBoxQuestions},
        {QStringLiteral("frmPercentConversions"), ConversionTableQuestions},
        {QStringLiteral("frmCounting"), CountingRowQuestions},
        {QStringLiteral("frmFactors"), ConversionTableQuestions},
        {QStringLiteral("frmMultiples"), ConversionTableQuestions},
        {QStringLiteral("frmPrimeNumbers"), ConversionTableQuestions},
        {QStringLiteral("frmGraphPaper"), GraphPaperQuestions},
        {QStringLiteral("frmGraphPaper4"), GraphPaperQuestions},
        {QStringLiteral("frmNumberLines"), LineQuestions},
        {QStringLiteral("frmFractionLines"), LineQuestions},
    };
    const auto it = rules.find(form.typeInfo().className);
    return it != rules.end() ? it->second(form, e) : QuestionByIndex(form, e);
}

// ---- Side numbers ----------------------------------------------------------------------------

// A number written beside a side of a figure, a length to work with: the sides it names (a
// rectangle's height names either upright side) and the figure's other sides. The page check
// asks that it stands nearer a side of its own than any other.
struct SideNumber {
    int question = 0;
    const Label* number = nullptr;
    std::vector<const Line*> own, others;
};

// Perimeter and Area: question q's numbers lblFirstNum(q) to lblFourthNum(q) name edges
// among linVQuad1(q) to linVQuad6(q). A rectangle's first number is its height (an upright
// side), its second its width (a level side); a triangle's are its height (its upright side,
// or the upright line from an isosceles triangle's apex), its base (level) and a slanting
// side; an L's are its whole height and width (its longest upright and level sides) and its
// notch's height and width, the inner upright linVQuad5(q) and the inner level linVQuad6(q).
inline std::vector<SideNumber> FigureSideNumbers(WorksheetForm& f)
{
    static const char* names[] = {"lblFirstNum", "lblSecondNum", "lblThirdNum", "lblFourthNum"};
    std::vector<SideNumber> sides;
    for (int q = 1; q <= f.WS().Page().intQuestions; ++q) {
        std::vector<const Line*> edges;
        for (int k = 1; k <= 6; ++k)
            if (const Line* e = f.host().get<Line>(QStringLiteral("linVQuad%1").arg(k), q); e && e->visible())
                edges.push_back(e);
        std::vector<const Label*> numbers;
        for (const char* name : names)
            if (const Label* l = f.host().get<Label>(QString::fromLatin1(name), q); l && l->visible() && !l->caption().isEmpty())
                numbers.push_back(l);
        const auto upright = [](const Line* e) { return e->x1() == e->x2(); };
        const auto level = [](const Line* e) { return e->y1() == e->y2(); };
        const auto length = [](const Line* e) { return std::hypot(e->x2() - e->x1(), e->y2() - e->y1()); };
        const auto longest = [&](auto&& kind) {
            double most = 0;
            for (const Line* e : edges)
                if (kind(e))
                    most = std::max(most, length(e));
            return [&, most, kind](const Line* e) { return kind(e) && length(e) == most; };
        };
        const bool lShape = numbers.size() == 4;
        const auto named = [&](const char* name) {
            return [name, q](const Line* e) { return e->name() == QLatin1String(name) && e->index() == q; };
        };
        std::vector<std::function<bool(const Line*)>> own;
        if (lShape)
            own = {longest(upright), longest(level), named("linVQuad5"), named("linVQuad6")};
        else
            own = {upright, level, [&](const Line* e) { return !upright(e) && !level(e); }};
        for (std::size_t k = 0; k < numbers.size() && k < own.size(); ++k) {
            SideNumber side{q, numbers[k], {}, {}};
            for (const Line* e : edges)
                (own[k](e) ? side.own : side.others).push_back(e);
            sides.push_back(side);
        }
    }
    return sides;
}

// What the rule of the form's type gives, from a table of rules by type class; an empty
// list for a type the table does not name.
template <class Item>
std::vector<Item> ByTypeRule(const std::map<QString, std::vector<Item> (*)(WorksheetForm&)>& rules,
                             WorksheetForm& form)
{
    const auto it = rules.find(form.typeInfo().className);
    return it != rules.end() ? it->second(form) : std::vector<Item>{};
}

// The side numbers of the page (none on a type that writes none).
inline std::vector<SideNumber> SideNumbers(WorksheetForm& form)
{
    static const std::map<QString, std::vector<SideNumber> (*)(WorksheetForm&)> rules = {
        {QStringLiteral("frmPerimeterArea"), FigureSideNumbers},
    };
    return ByTypeRule(rules, form);
}

// ---- Numbered axes ---------------------------------------------------------------------------

// The labels along one axis, in order from one end to the other (shown or not), and its
// origin: the index of its 0 (-1 where it has none). The page check asks that the labels an
// axis shows stand at one regular step from its origin (from its first label shown where it
// has none) and reach within a step of both its ends; that its 0 shows, unless
// `originElsewhere` (a coordinate plane numbers its 0 once, on the Y axis).
struct NumberedAxis {
    QString name;
    std::vector<const Label*> labels;
    int origin = -1;
    bool originElsewhere = false;
};

// Graph papers: along each grid's left and bottom edges (mirrored along the right and top)
// one label per line ("Line") or per row and column ("Bar"); a coordinate plane's beside its
// axes, one per line but the bottom and left ones (its X axis's 0 left to the Y axis), or
// along the edges where its numbers do not fit in the cells.
inline std::vector<NumberedAxis> GraphPaperAxes(WorksheetForm& f)
{
    const auto* form = dynamic_cast<const GraphPaperForm*>(&f);
    int mode = -1;
    for (int k = 0; k < 3; ++k)
        if (const auto* o = f.host().get<OptionButton>(QStringLiteral("optCoordinates"), k); o && o->value())
            mode = k;
    if (!form || mode < 0 || form->rows() < 1 || form->columns() < 1)
        return {};
    const int rows = form->rows(), columns = form->columns();
    const bool quadrants = form->gridCount() > 1;
    std::vector<NumberedAxis> axes;
    for (int g = 1; g <= form->gridCount(); ++g) {
        const QString n = QString::number(g);
        const QString y = quadrants ? QStringLiteral("lblHQuad") + n : QStringLiteral("lblYCoord");
        const QString x = quadrants ? QStringLiteral("lblVQuad") + n : QStringLiteral("lblXCoord");
        auto label = [&](const QString& array, int k) { return f.host().get<Label>(array, k); };
        auto axis = [&](const QString& array, int first, int last, int originLine, bool elsewhere) {
            NumberedAxis a{QStringLiteral("%1(%2..%3)").arg(array).arg(first).arg(last), {}, -1, elsewhere};
            for (int k = first; k <= last; ++k) {
                const Label* l = label(array, k);
                if (!l)
                    return;
                if (originLine > 0 ? k == originLine : l->caption() == QLatin1String("0"))
                    a.origin = static_cast<int>(a.labels.size());
                a.labels.push_back(l);
            }
            axes.push_back(a);
        };
        if (mode == 2) {
            const int yAxis = rows / 2 + 1, xAxis = columns / 2 + 1;
            // Along the edges the X axis shows its 0, and the Y axis's stands on its line.
            const Label* xZero = label(x, xAxis);
            const Label* yZero = label(y, yAxis);
            const double yLine = f.host().get<Line>(quadrants ? QStringLiteral("linHQuad") + n : QStringLiteral("LineHorizontal"), yAxis)->y1();
            const bool atEdges = (xZero && xZero->visible()) ||
                                 (yZero && yZero->visible() && std::abs(yZero->top() + yZero->height() / 2 - yLine) < 1e-3);
            axis(y, 1, atEdges ? rows + 1 : rows, yAxis, false);
            axis(x, atEdges ? 1 : 2, columns + 1, xAxis, !atEdges);
            continue;
        }
        const int nY = mode == 1 ? rows : rows + 1, nX = mode == 1 ? columns : columns + 1;
        axis(y, 1, nY, 0, false);
        axis(x, 1, nX, 0, false);
        axis(y + QStringLiteral("Mirror"), 1, nY, 0, false);
        axis(x + QStringLiteral("Mirror"), 1, nX, 0, false);
    }
    return axes;
}

// The numbered axes of the page, by the types that have them.
inline std::vector<NumberedAxis> NumberedAxes(WorksheetForm& form)
{
    static const std::map<QString, std::vector<NumberedAxis> (*)(WorksheetForm&)> rules = {
        {QStringLiteral("frmGraphPaper"), GraphPaperAxes},
        {QStringLiteral("frmGraphPaper4"), GraphPaperAxes},
    };
    return ByTypeRule(rules, form);
}

// ---- Exact answers ---------------------------------------------------------------------------

// An answer the key must print to its last digit as worked out here, apart from the
// program's own number routines: the element that prints it and its text.
struct ExactAnswer {
    const Element* answer = nullptr;
    QString text;
};

// A shown whole number of the page (grouped in the locale's way); empty for anything else.
inline std::optional<i128> ShownWhole(const WorksheetForm& f, const QString& array, int i)
{
    const Label* l = f.host().get<Label>(array, i);
    const NumberLocale& loc = NumberLocale::current();
    const auto x = l ? readExact(l->caption(), loc.groupSeparator.at(0), loc.decimalSeparator.at(0)) : std::nullopt;
    if (!x || x->scale != 0)
        return std::nullopt;
    return x->m;
}

inline QString LocaleText(const Exact& x)
{
    const NumberLocale& loc = NumberLocale::current();
    return exactText(x, loc.groupSeparator.at(0), loc.decimalSeparator.at(0));
}

inline i128 WholePower(i128 base, int exponent)
{
    i128 p = 1;
    for (int k = 0; k < exponent; ++k)
        p *= base;
    return p;
}

// Roots: the root of the shown number, a perfect power's base whole; any other root rounded
// half up to the chosen decimals, or unrounded to ten within fifteen figures. Worked out in
// long double with a Newton step; a root within a hundredth of the last place shown of a
// rounding boundary is left to the Roots test.
inline std::vector<ExactAnswer> RootsExactAnswers(WorksheetForm& f)
{
    std::vector<ExactAnswer> answers;
    const auto* round = f.host().get<ComboBox>(QStringLiteral("cboRoundDecimals"), 0);
    const int decimals = round ? std::max(round->listIndex(), 0) : 0;
    for (int i = 1; i <= f.WS().Page().intQuestions; ++i) {
        const auto x = ShownWhole(f, QStringLiteral("lblFirstNum"), i);
        const int degree = GetTagValue(f.host().get<Label>(QStringLiteral("lblNumber"), i), QStringLiteral("Root")).toInt();
        if (!x || *x < 0 || *x > (i128(1) << 53) || degree < 2 || degree > 6)
            continue;
        const long double xl = static_cast<long double>(*x);
        long double y = std::pow(xl, 1.0L / degree);
        if (y > 0)
            y -= (std::pow(y, degree) - xl) / (degree * std::pow(y, degree - 1));
        const auto base = static_cast<i128>(std::llround(y));
        const Element* answer = f.host().get<Label>(QStringLiteral("lblAnswer"), i);
        if (WholePower(base, degree) == *x) {
            answers.push_back({answer, LocaleText(Exact{base, 0})});
            continue;
        }
        const int figures = int(QString::number(static_cast<long long>(std::floor(y))).size());
        const int places = decimals > 0 ? decimals : std::min(10, 15 - figures);
        const long double scaled = y * std::pow(10.0L, places) + 0.5L;
        const long double n = std::floor(scaled);
        if (scaled - n < 0.01L || scaled - n > 0.99L)
            continue;
        answers.push_back({answer, LocaleText(Exact{static_cast<i128>(n), places})});
    }
    return answers;
}

// Exponents: the power of the shown base, whole; for a negative exponent the denominator of
// its unit fraction (a power of 1 stays whole).
inline std::vector<ExactAnswer> ExponentsExactAnswers(WorksheetForm& f)
{
    std::vector<ExactAnswer> answers;
    for (int i = 1; i <= f.WS().Page().intQuestions; ++i) {
        const auto base = ShownWhole(f, QStringLiteral("lblFirstNum"), i);
        const auto* exp = f.host().get<Label>(QStringLiteral("lblExp"), i);
        bool ok = false;
        const int exponent = exp ? exp->caption().toInt(&ok) : 0;
        if (!base || !ok || *base < 0)
            continue;
        const i128 p = WholePower(*base, std::abs(exponent));
        const QString array = exponent < 0 && p != 1 ? QStringLiteral("lblDen1") : QStringLiteral("lblAnswer");
        answers.push_back({f.host().get<Label>(array, i), LocaleText(Exact{p, 0})});
    }
    return answers;
}

// The answers of the page the types state exactly (none of a type that states none). The
// key check holds each printed answer to its text here; every other answer of every type
// is held to carrying no residue of a floating computation.
inline std::vector<ExactAnswer> ExactAnswers(WorksheetForm& form)
{
    static const std::map<QString, std::vector<ExactAnswer> (*)(WorksheetForm&)> rules = {
        {QStringLiteral("frmRoots"), RootsExactAnswers},
        {QStringLiteral("frmExponents"), ExponentsExactAnswers},
    };
    return ByTypeRule(rules, form);
}

// ---- Ranged numbers --------------------------------------------------------------------------

// A number a question shows that its type draws from the range of its boxes: from low to high,
// both included, and with `power` above 1 the power-th power of a whole number. The rule holds
// on a page Generate has just made from the boxes as they stand: a page kept through a refusal,
// or one whose boxes were typed into since, may have been drawn from another range.
struct RangedNumber {
    const Label* number = nullptr;
    i128 low = 0, high = 0;
    int power = 1;
};

// The whole number of a range box, its decimals dropped and held within least..largest;
// nothing for a text that is no number.
inline std::optional<i128> WholeRangeEnd(const WorksheetForm& f, int k, i128 least, i128 largest)
{
    const TextBox* box = f.host().get<TextBox>(QStringLiteral("txtRange"), k);
    const NumberLocale& loc = NumberLocale::current();
    const auto x = box ? readExact(box->text().trimmed(), loc.groupSeparator.at(0), loc.decimalSeparator.at(0))
                       : std::nullopt;
    if (!x)
        return std::nullopt;
    i128 whole = x->m / pow10(x->scale);
    if (x->m < 0 && x->m % pow10(x->scale) != 0)
        --whole;
    return std::clamp(whole, least, largest);
}

// Roots: the numbers under the signs lie in the range, its ends whole and of at most fifteen
// figures, a low end above the high taken the other way round; with "No Decimals" each is a
// power of a whole number by its root's degree.
inline std::vector<RangedNumber> RootsRangedNumbers(WorksheetForm& f)
{
    const auto largest = static_cast<i128>(frmRoots::kLargestNumber);
    const auto low = WholeRangeEnd(f, 0, 0, largest), high = WholeRangeEnd(f, 1, 0, largest);
    if (!low || !high)
        return {};
    const auto* perfect = f.host().get<CheckBox>(QStringLiteral("chkNoDecimals"), 0);
    std::vector<RangedNumber> numbers;
    for (int i = 1; i <= f.WS().Page().intQuestions; ++i) {
        const int degree = GetTagValue(f.host().get<Label>(QStringLiteral("lblNumber"), i), QStringLiteral("Root")).toInt();
        numbers.push_back({f.host().get<Label>(QStringLiteral("lblFirstNum"), i), std::min(*low, *high),
                           std::max(*low, *high), perfect && perfect->value() == vbChecked ? degree : 1});
    }
    return numbers;
}

// The numbers of the page drawn from its range boxes (none of a type that states none).
inline std::vector<RangedNumber> RangedNumbers(WorksheetForm& form)
{
    static const std::map<QString, std::vector<RangedNumber> (*)(WorksheetForm&)> rules = {
        {QStringLiteral("frmRoots"), RootsRangedNumbers},
    };
    return ByTypeRule(rules, form);
}

// ---- A window of one type -------------------------------------------------------------------

// A window of one type on a fresh program state: its settings in a temporary store, the
// chosen paper, the random source seeded (so every page repeats from run to run), and any
// message box answered and kept in `messages`.
class TypeWindow {
public:
    QStringList messages;

    explicit TypeWindow(const QString& className, int paper = 1, std::uint64_t seed = kWindowSeed) : m_random(seed)
    {
        App() = AppState{};
        App().DefaultFontName = QStringLiteral("Arial");
        setSettingsFile(m_store.filePath(QStringLiteral("store.ini")));
        m_oldSink = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return vbOK;
        });
        auto& ps = App().PrintSettings;
        for (const PaperSheet& p : Papers())
            if (p.code == paper)
                ps.PaperSize = p.code, ps.PaperWidth = p.width, ps.PaperHeight = p.height;
        // The program's own folder holds the template files it ships.
        setProgramFolder(QStringLiteral(TV_SOURCE_DIR "/assets"));
        for (TemplateKind kind : {TemplateKind::Operations, TemplateKind::Equations})
            TemplateOptionPath(kind) = DefaultTemplatePath(kind);
        // ... and the item and name lists, as the program finds them at start-up.
        App().OptionSettings.ListItemsPath = DefaultItemListPath();
        App().OptionSettings.ListNamesPath = DefaultNameListPath();
        const WorksheetTypeInfo* type = Catalogue::findByClass(className);
        if (type)
            m_form.reset(ProgramCatalogue().create(*type));
        if (m_form) {
            m_form->Form_Load();
            m_form->Form_Activate();
        }
    }
    ~TypeWindow()
    {
        m_form.reset();
        setProgramFolder(QString());
        setMsgBoxSink(m_oldSink);
        setSettingsFile(QString());
        App() = AppState{};
    }
    TypeWindow(const TypeWindow&) = delete;
    TypeWindow& operator=(const TypeWindow&) = delete;

    WorksheetForm* form() const { return m_form.get(); }

    // The options set as `widest` says (nothing for the default options), the question count
    // at the type's maximum, with `perRow` (above 0) "Questions Per Row:" checked and set to
    // it, then a new set of questions.
    void generateAtMaximum(bool widest, int perRow = 0)
    {
        {
            App().IsLoading = true;
            struct Done {
                ~Done() { App().IsLoading = false; }
            } done;
            if (widest) {
                auto it = WidestOptions().find(m_form->typeInfo().className);
                if (it != WidestOptions().end())
                    it->second(*m_form);
            }
            setMaximumCount(*m_form);
            if (perRow > 0)
                askPerRow(*m_form, perRow);
        }
        m_form->Generate();
    }

    // Whether the type has the "Questions Per Row:" option.
    static bool hasPerRowBox(const WorksheetForm& f) { return f.host().find(n("chkQuestionsPerRow"), 0) != nullptr; }
    // "Questions Per Row:" checked and set to `perRow`, as the teacher types it (no new
    // questions while the window counts as loading).
    static void askPerRow(WorksheetForm& f, int perRow)
    {
        check(f, n("chkQuestionsPerRow"), 0);
        text(f, n("txtQuestionsPerRow"), 0, QString::number(perRow));
    }

    // The count box at the type's maximum; a type that counts each operation in its own box
    // shares the maximum out among them.
    static void setMaximumCount(WorksheetForm& f)
    {
        const int max = f.maxQuestions();
        if (max <= 0)
            return;
        if (TextBox* count = f.txtQuestions()) {
            count->setText(QString::number(max));
            return;
        }
        std::vector<TextBox*> boxes;
        for (int k = 0; auto* b = f.host().get<TextBox>(QStringLiteral("txtNumQuestions"), k); ++k)
            boxes.push_back(b);
        for (std::size_t k = 0; k < boxes.size(); ++k)
            boxes[k]->setText(QString::number(max / int(boxes.size()) + (int(k) < max % int(boxes.size()) ? 1 : 0)));
    }

private:
    WindowRandom m_random;
    QTemporaryDir m_store;
    MsgBoxSink m_oldSink;
    std::unique_ptr<WorksheetForm> m_form;
};

}  // namespace tv::test
