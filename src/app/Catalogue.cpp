/*
 * Holds the fixed tables of worksheet categories and types, keeps the factories that build their
 * windows, and opens new worksheet windows. LoadNewWorksheet ties these together: it finds the
 * type by key, takes the catalogue from the main window, counts a new number for the class, builds
 * the window through its factory, loads it and shows it. The tables are static, while the counts
 * and window slots live in App(). A type can be opened only after setFactory has registered its
 * class.
 */
#include "app/Catalogue.h"

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "app/WorksheetForm.h"

namespace tv {

// The table is built on the first call and kept for the whole run, so the returned reference stays
// valid. Each entry holds a number, a readable text and the key by which the rows in types() name
// their category.
const std::vector<CategoryInfo>& Catalogue::categories()
{
    // The key must be spelt exactly as in the type rows. It differs from the text in three
    // entries, NumberConcepts, NumberOperations and TablesDrills, while "Ratio and Percent" keeps
    // its blanks in both.
    static const std::vector<CategoryInfo> cats = {
        {1, QStringLiteral("Algebra"), QStringLiteral("Algebra")},
        {2, QStringLiteral("Fractions"), QStringLiteral("Fractions")},
        {3, QStringLiteral("Geometry"), QStringLiteral("Geometry")},
        {4, QStringLiteral("Graphing"), QStringLiteral("Graphing")},
        {5, QStringLiteral("Measurement"), QStringLiteral("Measurement")},
        {6, QStringLiteral("Numeration"), QStringLiteral("Numeration")},
        {7, QStringLiteral("Number Concepts"), QStringLiteral("NumberConcepts")},
        {8, QStringLiteral("Number Operations"), QStringLiteral("NumberOperations")},
        {9, QStringLiteral("Tables and Drills"), QStringLiteral("TablesDrills")},
        {10, QStringLiteral("Ratio and Percent"), QStringLiteral("Ratio and Percent")},
        {11, QStringLiteral("Time"), QStringLiteral("Time")},
        {12, QStringLiteral("Money"), QStringLiteral("Money")},
        {13, QStringLiteral("Puzzles"), QStringLiteral("Puzzles")},
    };
    return cats;
}

// Rows run in position order, 1 to 61, with the types of one category side by side. The lookups
// hand out pointers into this table, which stay valid because it is constant and built once. The
// key a window stores must be findable too: row 47 has the key "Table Drills" but stores
// "TableDrills", which findByKey accepts because that spelling is among its older keys. The class
// name must equal the one given to setFactory, character for character.
const std::vector<WorksheetTypeInfo>& Catalogue::types()
{
    // position, category key, leaf text, worksheet key, older keys, window class, window
    // title, key the window stores, help page, start print size
    static const std::vector<WorksheetTypeInfo> rows = {
        {1, QStringLiteral("Algebra"), QStringLiteral("Equations: Single Variable, One Side"), QStringLiteral("AlgebraEquations"), {}, QStringLiteral("frmAlgebraEquations"), QStringLiteral("Equations: Single Variable, One Side"), QStringLiteral("AlgebraEquations"), QStringLiteral("Equations.htm"), QStringLiteral("16")},
        {2, QStringLiteral("Algebra"), QStringLiteral("Number Problems"), QStringLiteral("NumberProblems"), {}, QStringLiteral("frmNumberProblems"), QStringLiteral("Number Problems"), QStringLiteral("NumberProblems"), QStringLiteral("Number Problems.htm"), QStringLiteral("14")},
        {3, QStringLiteral("Fractions"), QStringLiteral("Comparing Fractions"), QStringLiteral("FractionsCompare"), {}, QStringLiteral("frmFractionsCompare"), QStringLiteral("Comparing Fractions"), QStringLiteral("FractionsCompare"), QStringLiteral("Comparing Fractions.htm"), QStringLiteral("16")},
        {4, QStringLiteral("Fractions"), QStringLiteral("Equivalent Fractions"), QStringLiteral("FractionsEquivalent"), {}, QStringLiteral("frmFractionsEquivalent"), QStringLiteral("Equivalent Fractions"), QStringLiteral("FractionsEquivalent"), QStringLiteral("Equivalent Fractions.htm"), QStringLiteral("16")},
        {5, QStringLiteral("Fractions"), QStringLiteral("Simplifying Fractions"), QStringLiteral("FractionsSimple"), {}, QStringLiteral("frmFractionsSimple"), QStringLiteral("Simplifying Fractions"), QStringLiteral("FractionsSimple"), QStringLiteral("Simplifying Fractions.htm"), QStringLiteral("16")},
        {6, QStringLiteral("Fractions"), QStringLiteral("Fractions and Decimals"), QStringLiteral("FractionsDecimals"), {}, QStringLiteral("frmFractionsDecimals"), QStringLiteral("Fractions and Decimals"), QStringLiteral("FractionsDecimals"), QStringLiteral("Fractions and Decimals.htm"), QStringLiteral("16")},
        {7, QStringLiteral("Fractions"), QStringLiteral("Adding and Subtracting Fractions"), QStringLiteral("FractionsAddSub"), {}, QStringLiteral("frmFractionsAddSub"), QStringLiteral("Adding and Subtracting Fractions"), QStringLiteral("FractionsAddSub"), QStringLiteral("Adding and Subtracting Fractions.htm"), QStringLiteral("16")},
        {8, QStringLiteral("Fractions"), QStringLiteral("Multiplying and Dividing Fractions"), QStringLiteral("FractionsMultDiv"), {}, QStringLiteral("frmFractionsMultDiv"), QStringLiteral("Multiplying and Dividing Fractions"), QStringLiteral("FractionsMultDiv"), QStringLiteral("Multiplying and Dividing Fractions.htm"), QStringLiteral("16")},
        {9, QStringLiteral("Fractions"), QStringLiteral("Multiplying Fractions and Whole Numbers"), QStringLiteral("FractionsWholeNum"), {}, QStringLiteral("frmFractionsWholeNum"), QStringLiteral("Multiplying Fractions and Whole Numbers"), QStringLiteral("FractionsWholeNum"), QStringLiteral("Fractions of Whole Numbers.htm"), QStringLiteral("16")},
        {10, QStringLiteral("Fractions"), QStringLiteral("Dividing Fractions and Whole Numbers"), QStringLiteral("FractionsWholeDiv"), {}, QStringLiteral("frmFractionsWholeDiv"), QStringLiteral("Dividing Fractions and Whole Numbers"), QStringLiteral("FractionsWholeDiv"), QStringLiteral("Dividing Fractions and Whole Numbers.htm"), QStringLiteral("16")},
        {11, QStringLiteral("Fractions"), QStringLiteral("Mixed Operations with Fractions"), QStringLiteral("FractionsMixedOps"), {}, QStringLiteral("frmFractionsMixedOps"), QStringLiteral("Mixed Operations with Fractions"), QStringLiteral("FractionsMixedOps"), QStringLiteral("Mixed Operations with Fractions.htm"), QStringLiteral("16")},
        {12, QStringLiteral("Geometry"), QStringLiteral("Angles"), QStringLiteral("Angles"), {}, QStringLiteral("frmAngles"), QStringLiteral("Angles"), QStringLiteral("Angles"), QStringLiteral("Angles.htm"), QStringLiteral("16")},
        {13, QStringLiteral("Geometry"), QStringLiteral("Polygons"), QStringLiteral("Polygons"), {}, QStringLiteral("frmPolygons"), QStringLiteral("Polygons"), QStringLiteral("Polygons"), QStringLiteral("Polygons.htm"), QStringLiteral("12")},
        {14, QStringLiteral("Graphing"), QStringLiteral("Graph Paper"), QStringLiteral("GraphPaper"), {QStringLiteral("Graph Paper")}, QStringLiteral("frmGraphPaper"), QStringLiteral("Graph Paper"), QStringLiteral("GraphPaper"), QStringLiteral("Graph Paper.htm"), QStringLiteral("10")},
        {15, QStringLiteral("Graphing"), QStringLiteral("Graph Paper by 4"), QStringLiteral("GraphPaperX4"), {QStringLiteral("Graph Paper x 4")}, QStringLiteral("frmGraphPaper4"), QStringLiteral("Graph Paper by 4"), QStringLiteral("GraphPaperX4"), QStringLiteral("Graph Paper x 4.htm"), QStringLiteral("10")},
        {16, QStringLiteral("Measurement"), QStringLiteral("Circles"), QStringLiteral("Circles"), {}, QStringLiteral("frmCircles"), QStringLiteral("Circles"), QStringLiteral("Circles"), QStringLiteral("Circles.htm"), QStringLiteral("12")},
        {17, QStringLiteral("Measurement"), QStringLiteral("Measuring Lines"), QStringLiteral("MeasuringLines"), {QStringLiteral("Measuring Lines")}, QStringLiteral("frmMeasuringLines"), QStringLiteral("Measuring Lines"), QStringLiteral("MeasuringLines"), QStringLiteral("Measuring Lines.htm"), QStringLiteral("16")},
        {18, QStringLiteral("Measurement"), QStringLiteral("Measuring Rectangles"), QStringLiteral("MeasuringRectangles"), {QStringLiteral("Measuring Rectangles")}, QStringLiteral("frmMeasuringShapes"), QStringLiteral("Measuring Rectangles"), QStringLiteral("MeasuringRectangles"), QStringLiteral("Measuring Rectangles.htm"), QStringLiteral("12")},
        {19, QStringLiteral("Measurement"), QStringLiteral("Perimeter and Area"), QStringLiteral("PerimeterAndArea"), {QStringLiteral("Perimeter and Area")}, QStringLiteral("frmPerimeterArea"), QStringLiteral("Perimeter and Area"), QStringLiteral("PerimeterAndArea"), QStringLiteral("Perimeter and Area.htm"), QStringLiteral("16")},
        {20, QStringLiteral("Measurement"), QStringLiteral("Metric Weights and Measures"), QStringLiteral("MetricMeasure"), {QStringLiteral("Metric Measure")}, QStringLiteral("frmMetricMeasure"), QStringLiteral("Metric Weights and Measures"), QStringLiteral("MetricMeasure"), QStringLiteral("Metric Weights and Measures.htm"), QStringLiteral("16")},
        {21, QStringLiteral("Measurement"), QStringLiteral("US Weights and Measures"), QStringLiteral("USMeasure"), {QStringLiteral("US Measure")}, QStringLiteral("frmUSMeasure"), QStringLiteral("US Weights and Measures"), QStringLiteral("USMeasure"), QStringLiteral("US Weights and Measures.htm"), QStringLiteral("16")},
        {22, QStringLiteral("Numeration"), QStringLiteral("Before, After, Between"), QStringLiteral("BeforeAfterBetween"), {QStringLiteral("Before, After, Between")}, QStringLiteral("frmBeforeAfter"), QStringLiteral("Before, After, Between"), QStringLiteral("BeforeAfterBetween"), QStringLiteral("Before, After, Between.htm"), QStringLiteral("16")},
        {23, QStringLiteral("Numeration"), QStringLiteral("Counting Patterns"), QStringLiteral("CountingPatterns"), {QStringLiteral("Counting Patterns")}, QStringLiteral("frmCounting"), QStringLiteral("Counting Patterns"), QStringLiteral("CountingPatterns"), QStringLiteral("Counting.htm"), QStringLiteral("16")},
        {24, QStringLiteral("Numeration"), QStringLiteral("Comparing Numbers"), QStringLiteral("ComparingNumbers"), {QStringLiteral("Comparing Numbers")}, QStringLiteral("frmComparing"), QStringLiteral("Comparing Numbers"), QStringLiteral("ComparingNumbers"), QStringLiteral("Comparing Numbers.htm"), QStringLiteral("16")},
        {25, QStringLiteral("Numeration"), QStringLiteral("Ordering Numbers"), QStringLiteral("Ordering"), {}, QStringLiteral("frmOrdering"), QStringLiteral("Ordering Numbers"), QStringLiteral("Ordering"), QStringLiteral("Ordering Numbers.htm"), QStringLiteral("16")},
        {26, QStringLiteral("Numeration"), QStringLiteral("Expanded Notation"), QStringLiteral("ExpandedNotation"), {QStringLiteral("Expanded Notation")}, QStringLiteral("frmExpandedNotation"), QStringLiteral("Expanded Notation"), QStringLiteral("ExpandedNotation"), QStringLiteral("Expanded Notation.htm"), QStringLiteral("16")},
        {27, QStringLiteral("Numeration"), QStringLiteral("Factors"), QStringLiteral("Factors"), {}, QStringLiteral("frmFactors"), QStringLiteral("Factors"), QStringLiteral("Factors"), QStringLiteral("Factors.htm"), QStringLiteral("14")},
        {28, QStringLiteral("Numeration"), QStringLiteral("Prime Factors and Numbers"), QStringLiteral("PrimeNumbers"), {QStringLiteral("Prime Numbers")}, QStringLiteral("frmPrimeNumbers"), QStringLiteral("Prime Factors and Numbers"), QStringLiteral("PrimeNumbers"), QStringLiteral("Prime Numbers.htm"), QStringLiteral("16")},
        {29, QStringLiteral("Numeration"), QStringLiteral("Multiples"), QStringLiteral("Multiples"), {}, QStringLiteral("frmMultiples"), QStringLiteral("Multiples"), QStringLiteral("Multiples"), QStringLiteral("Multiples.htm"), QStringLiteral("14")},
        {30, QStringLiteral("Numeration"), QStringLiteral("Number Lines"), QStringLiteral("NumberLines"), {QStringLiteral("Number Lines")}, QStringLiteral("frmNumberLines"), QStringLiteral("Number Lines"), QStringLiteral("NumberLines"), QStringLiteral("Number Lines.htm"), QStringLiteral("16")},
        {31, QStringLiteral("Numeration"), QStringLiteral("Fraction Lines"), QStringLiteral("FractionLines"), {QStringLiteral("Fraction Lines")}, QStringLiteral("frmFractionLines"), QStringLiteral("Fraction Lines"), QStringLiteral("FractionLines"), QStringLiteral("Fraction Lines.htm"), QStringLiteral("16")},
        {32, QStringLiteral("Numeration"), QStringLiteral("Place Value"), QStringLiteral("PlaceValue"), {}, QStringLiteral("frmPlaceValue"), QStringLiteral("Place Value"), QStringLiteral("PlaceValue"), QStringLiteral("Place Value.htm"), QStringLiteral("18")},
        {33, QStringLiteral("Numeration"), QStringLiteral("Rounding Numbers"), QStringLiteral("RoundingNumbers"), {QStringLiteral("Rounding Numbers")}, QStringLiteral("frmRounding"), QStringLiteral("Rounding Numbers"), QStringLiteral("RoundingNumbers"), QStringLiteral("Rounding Numbers.htm"), QStringLiteral("16")},
        {34, QStringLiteral("NumberConcepts"), QStringLiteral("Roman Numerals"), QStringLiteral("RomanNumerals"), {QStringLiteral("Roman Numerals")}, QStringLiteral("frmRomanNumerals"), QStringLiteral("Roman Numerals"), QStringLiteral("RomanNumerals"), QStringLiteral("Roman Numerals.htm"), QStringLiteral("16")},
        {35, QStringLiteral("NumberConcepts"), QStringLiteral("Roots"), QStringLiteral("Roots"), {}, QStringLiteral("frmRoots"), QStringLiteral("Roots"), QStringLiteral("Roots"), QStringLiteral("Roots.htm"), QStringLiteral("16")},
        {36, QStringLiteral("NumberConcepts"), QStringLiteral("Exponents"), QStringLiteral("Exponents"), {}, QStringLiteral("frmExponents"), QStringLiteral("Exponents"), QStringLiteral("Exponents"), QStringLiteral("Exponents.htm"), QStringLiteral("16")},
        {37, QStringLiteral("NumberConcepts"), QStringLiteral("Scientific Notation"), QStringLiteral("ScNotation"), {}, QStringLiteral("frmScNotation"), QStringLiteral("Scientific Notation"), QStringLiteral("ScNotation"), QStringLiteral("Scientific Notation.htm"), QStringLiteral("16")},
        {38, QStringLiteral("NumberOperations"), QStringLiteral("Quick Facts"), QStringLiteral("QuickFacts"), {QStringLiteral("Quick Facts")}, QStringLiteral("frmQuickFacts"), QStringLiteral("Quick Facts"), QStringLiteral("QuickFacts"), QStringLiteral("Quick Facts.htm"), QStringLiteral("16")},
        {39, QStringLiteral("NumberOperations"), QStringLiteral("Basic Facts and Operations"), QStringLiteral("BasicOperations"), {QStringLiteral("Basic Facts and Operations")}, QStringLiteral("frmBasicOps"), QStringLiteral("Basic Facts and Operations"), QStringLiteral("BasicOperations"), QStringLiteral("Basic Facts and Operations.htm"), QStringLiteral("16")},
        {40, QStringLiteral("NumberOperations"), QStringLiteral("Basic Operations Match-Up"), QStringLiteral("BasicOperationsMatchUp"), {QStringLiteral("Basic Operations Match-Up")}, QStringLiteral("frmBasicOpsMatching"), QStringLiteral("Basic Operations Match-Up"), QStringLiteral("BasicOperationsMatchUp"), QStringLiteral("Basic Operations Match-Up.htm"), QStringLiteral("16")},
        {41, QStringLiteral("NumberOperations"), QStringLiteral("Addition and Subtraction: Regrouping and Borrowing"), QStringLiteral("AddSubRegroup"), {}, QStringLiteral("frmAddSubRegroup"), QStringLiteral("Addition and Subtraction: Regrouping and Borrowing"), QStringLiteral("AddSubRegroup"), QStringLiteral("Addition and Subtraction - Regrouping and Borrowing.htm"), QStringLiteral("16")},
        {42, QStringLiteral("NumberOperations"), QStringLiteral("Multiple Addends"), QStringLiteral("MultipleAddends"), {QStringLiteral("Multiple Addends")}, QStringLiteral("frmAddition"), QStringLiteral("Multiple Addends"), QStringLiteral("MultipleAddends"), QStringLiteral("Multiple Addends.htm"), QStringLiteral("16")},
        {43, QStringLiteral("NumberOperations"), QStringLiteral("Advanced Operations"), QStringLiteral("AdvancedOperations"), {QStringLiteral("Advanced Operations")}, QStringLiteral("frmAdvancedOps"), QStringLiteral("Advanced Operations"), QStringLiteral("AdvancedOperations"), QStringLiteral("Advanced Operations.htm"), QStringLiteral("16")},
        {44, QStringLiteral("NumberOperations"), QStringLiteral("Advanced Operations with Currency"), QStringLiteral("AdvancedOpsCurrency"), {}, QStringLiteral("frmAdvancedOpsCurrency"), QStringLiteral("Advanced Operations with Currency"), QStringLiteral("AdvancedOpsCurrency"), QStringLiteral("Advanced Operations with Currency.htm"), QStringLiteral("16")},
        {45, QStringLiteral("NumberOperations"), QStringLiteral("Multiple Operations"), QStringLiteral("MultipleOperations"), {}, QStringLiteral("frmMultipleOperations"), QStringLiteral("Multiple Operations"), QStringLiteral("MultipleOperations"), QStringLiteral("Multiple Operations.htm"), QStringLiteral("16")},
        {46, QStringLiteral("TablesDrills"), QStringLiteral("Tables"), QStringLiteral("Tables"), {QStringLiteral("MultiplicationTables")}, QStringLiteral("frmTables"), QStringLiteral("Tables"), QStringLiteral("Tables"), QStringLiteral("Tables.htm"), QStringLiteral("16")},
        {47, QStringLiteral("TablesDrills"), QStringLiteral("Table Drills"), QStringLiteral("Table Drills"), {QStringLiteral("TableDrills")}, QStringLiteral("frmTableDrills"), QStringLiteral("Table Drills"), QStringLiteral("TableDrills"), QStringLiteral("Table Drills.htm"), QStringLiteral("16")},
        {48, QStringLiteral("TablesDrills"), QStringLiteral("Table Drills: Addition and Multiplication"), QStringLiteral("TableDrillsAddMult"), {}, QStringLiteral("frmTableDrillsAM"), QStringLiteral("Table Drills: Addition and Multiplication"), QStringLiteral("TableDrillsAddMult"), QStringLiteral("Table Drills - Addition and Multiplication.htm"), QStringLiteral("16")},
        {49, QStringLiteral("TablesDrills"), QStringLiteral("Circle Drills"), QStringLiteral("CircleDrills"), {}, QStringLiteral("frmCircleDrills"), QStringLiteral("Circle Drills"), QStringLiteral("CircleDrills"), QStringLiteral("Circle Drills.htm"), QStringLiteral("16")},
        {50, QStringLiteral("TablesDrills"), QStringLiteral("Hundred Table"), QStringLiteral("HundredTable"), {}, QStringLiteral("frmHundredTable"), QStringLiteral("Hundred Table"), QStringLiteral("HundredTable"), QStringLiteral("Hundred Table.htm"), QStringLiteral("16")},
        {51, QStringLiteral("Ratio and Percent"), QStringLiteral("Percent of Numbers"), QStringLiteral("PercentOfNumbers"), {QStringLiteral("Percent of Numbers")}, QStringLiteral("frmPercentNumbers"), QStringLiteral("Percent of Numbers"), QStringLiteral("PercentOfNumbers"), QStringLiteral("Percent of Numbers.htm"), QStringLiteral("16")},
        {52, QStringLiteral("Ratio and Percent"), QStringLiteral("Percent Conversions"), QStringLiteral("PercentConversions"), {QStringLiteral("Percent Conversions")}, QStringLiteral("frmPercentConversions"), QStringLiteral("Percent Conversions"), QStringLiteral("PercentConversions"), QStringLiteral("Percent Conversions.htm"), QStringLiteral("12")},
        {53, QStringLiteral("Time"), QStringLiteral("Telling Time"), QStringLiteral("Time1"), {}, QStringLiteral("frmTime1"), QStringLiteral("Telling Time"), QStringLiteral("Time1"), QStringLiteral("Telling Time.htm"), QStringLiteral("16")},
        {54, QStringLiteral("Time"), QStringLiteral("Time Passages"), QStringLiteral("Time2"), {}, QStringLiteral("frmTime2"), QStringLiteral("Time Passages"), QStringLiteral("Time2"), QStringLiteral("Time Passages.htm"), QStringLiteral("16")},
        {55, QStringLiteral("Money"), QStringLiteral("Counting Coins"), QStringLiteral("MoneyCoinCount"), {}, QStringLiteral("frmMoneyCoinCount"), QStringLiteral("Counting Money"), QStringLiteral("MoneyCoinCount"), QStringLiteral("Counting Coins.htm"), QStringLiteral("16")},
        {56, QStringLiteral("Money"), QStringLiteral("Money in Words"), QStringLiteral("MoneyWords"), {}, QStringLiteral("frmMoneyWords"), QStringLiteral("Money in Words"), QStringLiteral("MoneyWords"), QStringLiteral("Money in Words.htm"), QStringLiteral("16")},
        {57, QStringLiteral("Money"), QStringLiteral("Money: Shopping"), QStringLiteral("MoneyShopping"), {}, QStringLiteral("frmMoneyShopping"), QStringLiteral("Money: Shopping"), QStringLiteral("MoneyShopping"), QStringLiteral("Money - Shopping.htm"), QStringLiteral("16")},
        {58, QStringLiteral("Puzzles"), QStringLiteral("Magic Squares"), QStringLiteral("MagicSquares"), {QStringLiteral("Magic Squares")}, QStringLiteral("frmMagicSquares"), QStringLiteral("Magic Squares"), QStringLiteral("MagicSquares"), QStringLiteral("Magic Squares.htm"), QStringLiteral("16")},
        {59, QStringLiteral("Puzzles"), QStringLiteral("Number Patterns"), QStringLiteral("NumberPatterns"), {QStringLiteral("Number Patterns")}, QStringLiteral("frmPatterns"), QStringLiteral("Number Patterns"), QStringLiteral("NumberPatterns"), QStringLiteral("Number Patterns.htm"), QStringLiteral("16")},
        {60, QStringLiteral("Puzzles"), QStringLiteral("Across-Downs"), QStringLiteral("AcrossDowns"), {QStringLiteral("Across-Downs")}, QStringLiteral("frmAcrossDowns"), QStringLiteral("Across-Downs"), QStringLiteral("AcrossDowns"), QStringLiteral("Across-Downs.htm"), QStringLiteral("16")},
        {61, QStringLiteral("Puzzles"), QStringLiteral("Secret Trails"), QStringLiteral("SecretTrails"), {QStringLiteral("Secret Trails")}, QStringLiteral("frmSecretTrail"), QStringLiteral("Secret Trails"), QStringLiteral("SecretTrails"), QStringLiteral("Secret Trails.htm"), QStringLiteral("16")},
    };
    return rows;
}

// Accepts a type's current key and its older ones, so "MultiplicationTables" still leads to row
// 46, whose key is now "Tables". The match is exact in case and blanks: "tables" finds nothing.
// Returns nullptr when no row fits.
const WorksheetTypeInfo* Catalogue::findByKey(const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    // The first hit wins, so a key or older key added to one row must not occur in another, or the
    // later row can no longer be reached by it.
    for (const auto& t : types()) {
        if (t.key == key || t.olderKeys.contains(key, Qt::CaseSensitive))
            return &t;
    }
    return nullptr;
}

// No two rows share a class name, so the first hit is the only one: "frmAddition" gives row 42,
// Multiple Addends. Class names and worksheet keys are separate sets of names, and findByKey does
// not accept a class name.
const WorksheetTypeInfo* Catalogue::findByClass(const QString& className)
{
    for (const auto& t : types()) {
        if (t.className == className)
            return &t;
    }
    return nullptr;
}

// Registers the function that builds windows of one class. The name is not checked against
// types(), so a misspelt one is stored all the same but is never asked for by a row. Registering a
// class again replaces its factory and its status.
void Catalogue::setFactory(const QString& className, WorksheetFactory factory, TypeStatus status)
{
    m_factories[className] = std::move(factory);
    // The set holds only the classes whose latest status is Built. The erase matters when a class
    // is registered again with another status; for a class that was not in the set it does
    // nothing.
    if (status == TypeStatus::Built)
        m_built.insert(className);
    else
        m_built.erase(className);
}

// Builds a window for the row by calling the factory stored under its class name. It does no
// counting and fills no slot; LoadNewWorksheet does both around this call. An exception from the
// factory passes through to the caller.
WorksheetForm* Catalogue::create(const WorksheetTypeInfo& type) const
{
    auto it = m_factories.find(type.className);
    // An empty function may have been registered, and calling one would throw
    // std::bad_function_call, so it is treated like a class without a factory.
    if (it == m_factories.end() || !it->second)
        return nullptr;
    return it->second(type);
}

// Gives the number of the latest window counted for the class, not how many are open, because
// closing a window does not lower it. The lookup uses find, so asking about an unknown class gives
// 0 and leaves no entry behind.
int WorksheetCount(const QString& className)
{
    auto it = App().WorksheetCount.find(className);
    return it == App().WorksheetCount.end() ? 0 : it->second;
}

// Asking for a class that has no windows yet adds an empty list for it, so there is always
// something to refer to. The reference follows later changes, but pointers and iterators to single
// slots can go stale when CountNewWorksheet resizes the list. Any slot may be null, since a
// QPointer clears itself when its window is destroyed.
const std::vector<QPointer<WorksheetForm>>& WorksheetInstances(const QString& className)
{
    return App().WorksheetInstances[className];
}

// Takes the next number for the class and makes room for its window; the slot stays null until
// SetWorksheetInstance fills it. For a new class the count goes from 0 to 1 and the list gets two
// slots, 0 and 1. The third window gets number 3 and a list of four slots.
int CountNewWorksheet(const QString& className)
{
    // A missing entry starts at zero, so the first number is 1 and slot 0 is left free.
    const int n = ++App().WorksheetCount[className];
    auto& list = App().WorksheetInstances[className];
    list.resize(static_cast<size_t>(n) + 1);  // slots 0 to n, content kept
    return n;
}

// Puts a window into a slot that CountNewWorksheet has made, or empties the slot when form is
// null. The list never grows here, so the count has to come first.
void SetWorksheetInstance(const QString& className, int slot, WorksheetForm* form)
{
    auto& list = App().WorksheetInstances[className];
    // Slot 0 and slots beyond the list are ignored without a message. This also covers a caller
    // whose counting failed and left it with number 0.
    if (slot > 0 && slot < static_cast<int>(list.size()))
        list[static_cast<size_t>(slot)] = form;
}

// Opens a new window of the type that key names and returns it. The result is nullptr when the key
// is unknown, when there is no main window, catalogue or factory, when no window could be built,
// or when the window refused its file. The order of the steps matters: number, window, slot,
// opening, caption, load, check for refusal, and only then display.
WorksheetForm* LoadNewWorksheet(const QString& key, WorksheetOpening* opening)
{
    // Read once, so all trace lines of this call follow the same setting even if the flag changes
    // while the window loads.
    const bool tracing = App().IsTracing;
    if (tracing)
        WriteTraceLog(QStringLiteral("LoadNewWorksheet"));
    // From here on the class name comes from the row, so an older key and the current one share
    // the same count and slots.
    const WorksheetTypeInfo* type = Catalogue::findByKey(key);
    if (!type)
        return nullptr;
    frmMenu* menu = frmMenu::instance();
    const Catalogue* catalogue = menu ? menu->catalogue() : nullptr;
    // Tested before a number is taken, so a type that cannot be built leaves no gap in the
    // numbering.
    if (!catalogue || !catalogue->hasFactory(type->className))
        return nullptr;
    // Only affects tracing: the numbered trace lines are written for this one class.
    const bool roman = type->className == QLatin1String("frmRomanNumerals");
    // Every step is guarded: a failing one is skipped and the next runs.
    auto guarded = [](const std::function<void()>& step) {
        // Whatever a step throws is swallowed and not logged, so the code after each step must
        // cope with its result being absent: n then stays 0 and form stays null.
        try {
            step();
        } catch (...) {
        }
    };
    if (tracing && roman)
        WriteTraceLog(QStringLiteral("LoadNewWorksheet 1"));
    // Remembered before the window is built, because loading it may make it the current one. A
    // refused window needs the earlier one put back. As a QPointer this copy turns null if that
    // earlier window is destroyed in the meantime.
    const QPointer<WorksheetForm> current = App().CurrentWorksheetForm;
    int n = 0;
    guarded([&] { n = CountNewWorksheet(type->className); });
    if (tracing && roman)
        WriteTraceLog(QStringLiteral("LoadNewWorksheet 2"));
    WorksheetForm* form = nullptr;
    guarded([&] { form = catalogue->create(*type); });
    // Covers both a factory that gave nothing and one that threw. The number counted above stays
    // used, and its slot stays null.
    if (!form)
        return nullptr;
    // Stored before the load, so code that runs during the load can already find the window by
    // class and number.
    guarded([&] { SetWorksheetInstance(type->className, n, form); });
    // Handed over before the caption and Form_Load, so it is in place when the window loads. The
    // pointer is passed on as it came, null included.
    form->setOpening(opening);
    // Setting the caption is the first touch of the new window: it loads.
    guarded([&] { form->setWindowTitle(type->title + QLatin1Char(' ') + QString::number(n)); });
    // If this throws, the window is kept and still shown, with whatever had been loaded by then.
    guarded([&] { form->Form_Load(); });
    // Asked only after Form_Load, when the window has had its chance to look at the file, and
    // before the display step, so a refused window is never seen.
    if (form->openRefused()) {
        // The file holds parts no window of the type has: the window goes before it shows,
        // storing nothing, and the next window of the type takes its number.
        App().CurrentWorksheetForm = current;
        // Empties the slot at once instead of leaving that to the QPointer, because the slot
        // itself may stay in the list when the number cannot be given back.
        SetWorksheetInstance(type->className, n, nullptr);
        // The number goes back only while it is still the latest. If another window of the class
        // was counted during the load, say number 4 while this one is 3, lowering the count would
        // give out number 4 a second time.
        if (WorksheetCount(type->className) == n) {
            // With n = 3 the count drops to 2 and the list shrinks from four slots to three, 0 to
            // 2, so count and list still agree and the next window becomes number 3 again.
            --App().WorksheetCount[type->className];
            App().WorksheetInstances[type->className].resize(static_cast<size_t>(n));
        }
        // Deleted directly and not through deleteLater, so the window is gone before the main
        // window's handler runs and before the caller goes on. Nothing may use form after this.
        delete form;
        // The timer's handler is called by hand once the earlier window is current again and the
        // refused one is gone, so it works on the restored state.
        if (menu)
            menu->tmrHideToolbar_Timer();
        return nullptr;
    }
    if (tracing && roman)
        WriteTraceLog(QStringLiteral("LoadNewWorksheet 3"));
    // Display comes last, when caption, slot and content are in place. A failure here is swallowed
    // like the others, and the caller still gets the window.
    guarded([&] {
        if (menu)
            menu->showWorksheetWindow(form);
        else
            form->show();
    });
    // A result other than nullptr means that the window exists, not that every step succeeded,
    // since the guarded ones may have been skipped.
    return form;
}

}  // namespace tv
