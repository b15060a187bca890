/*
 * Ties the class name of each worksheet window to code that can construct that window, so the
 * catalogue can open one knowing only its name. RegisterWorksheetTypes walks a fixed list, and
 * each entry goes through the add template, which turns a form type into a factory and hands it to
 * the catalogue together with a status. No window is constructed while the list runs; that happens
 * when a stored factory is called with its type information. The form headers are all included
 * because constructing a form needs its complete class, not just a declaration.
 */
#include "worksheets/WorksheetTypes.h"

#include "app/Catalogue.h"
#include "worksheets/fractions/frmFractionsAddSub.h"
#include "worksheets/fractions/frmFractionsCompare.h"
#include "worksheets/fractions/frmFractionsDecimals.h"
#include "worksheets/fractions/frmFractionsEquivalent.h"
#include "worksheets/fractions/frmFractionsMixedOps.h"
#include "worksheets/fractions/frmFractionsMultDiv.h"
#include "worksheets/fractions/frmFractionsSimple.h"
#include "worksheets/fractions/frmFractionsWholeDiv.h"
#include "worksheets/fractions/frmFractionsWholeNum.h"
#include "worksheets/fractions/frmPercentConversions.h"
#include "worksheets/fractions/frmPercentNumbers.h"
#include "worksheets/measurement/frmAngles.h"
#include "worksheets/measurement/frmCircles.h"
#include "worksheets/measurement/frmGraphPaper.h"
#include "worksheets/measurement/frmGraphPaper4.h"
#include "worksheets/measurement/frmMeasuringLines.h"
#include "worksheets/measurement/frmMeasuringShapes.h"
#include "worksheets/measurement/frmMetricMeasure.h"
#include "worksheets/measurement/frmPerimeterArea.h"
#include "worksheets/measurement/frmPolygons.h"
#include "worksheets/measurement/frmTime1.h"
#include "worksheets/measurement/frmTime2.h"
#include "worksheets/measurement/frmUSMeasure.h"
#include "worksheets/money/frmMoneyCoinCount.h"
#include "worksheets/money/frmMoneyShopping.h"
#include "worksheets/money/frmMoneyWords.h"
#include "worksheets/numeration/frmBeforeAfter.h"
#include "worksheets/numeration/frmComparing.h"
#include "worksheets/numeration/frmCounting.h"
#include "worksheets/numeration/frmExpandedNotation.h"
#include "worksheets/numeration/frmExponents.h"
#include "worksheets/numeration/frmFactors.h"
#include "worksheets/numeration/frmFractionLines.h"
#include "worksheets/numeration/frmMultiples.h"
#include "worksheets/numeration/frmNumberLines.h"
#include "worksheets/numeration/frmOrdering.h"
#include "worksheets/numeration/frmPlaceValue.h"
#include "worksheets/numeration/frmPrimeNumbers.h"
#include "worksheets/numeration/frmRomanNumerals.h"
#include "worksheets/numeration/frmRoots.h"
#include "worksheets/numeration/frmRounding.h"
#include "worksheets/numeration/frmScNotation.h"
#include "worksheets/operations/frmAddSubRegroup.h"
#include "worksheets/operations/frmAddition.h"
#include "worksheets/operations/frmAdvancedOps.h"
#include "worksheets/operations/frmAdvancedOpsCurrency.h"
#include "worksheets/operations/frmAlgebraEquations.h"
#include "worksheets/operations/frmBasicOps.h"
#include "worksheets/operations/frmBasicOpsMatching.h"
#include "worksheets/operations/frmMultipleOperations.h"
#include "worksheets/operations/frmNumberProblems.h"
#include "worksheets/operations/frmQuickFacts.h"
#include "worksheets/puzzles/frmAcrossDowns.h"
#include "worksheets/puzzles/frmMagicSquares.h"
#include "worksheets/puzzles/frmPatterns.h"
#include "worksheets/puzzles/frmSecretTrail.h"
#include "worksheets/tables/frmCircleDrills.h"
#include "worksheets/tables/frmHundredTable.h"
#include "worksheets/tables/frmTableDrills.h"
#include "worksheets/tables/frmTableDrillsAM.h"
#include "worksheets/tables/frmTables.h"

namespace tv {

namespace {

// Shortens the entries below, each of which still states its status explicitly, so that a single
// type can be changed without touching its neighbours.
constexpr TypeStatus Built = TypeStatus::Built;

// Registers one form class under a name. The class comes from the template argument and the name
// from the string, and the compiler does not compare them: add<frmTime1> with "frmTime2" would
// build and open the wrong window. Both have to be changed together when a form is renamed. Form
// must be constructible from a WorksheetTypeInfo alone, so any further constructor parameter needs
// a default value.
template <class Form>
void add(Catalogue& catalogue, const char* className, TypeStatus status)
{
    // The lambda captures nothing, because the form type is already fixed by the template, so the
    // factory depends on no state of this function and stays usable after it returns. Each call
    // makes a new window with a bare new and keeps no pointer to it, which leaves ownership to the
    // caller. The name is converted as Latin-1, which covers the plain ASCII class names used
    // here.
    catalogue.setFactory(QString::fromLatin1(className), [](const WorksheetTypeInfo& t) { return new Form(t); }, status);
}

}  // namespace

// Every window class of the catalogue with whether its questions are built. A placeholder
// shows the "not available yet" notice. When a type's questions are built, its line here
// says Built: from then on the tests that run over every built type take it in (the page
// check on every paper, the save and open round trip, the generate and file benchmarks).
void RegisterWorksheetTypes(Catalogue& catalogue)
{
    // Every class name occurs once in this list, so no entry replaces the factory of another. A
    // new window needs its header among the includes above and a line here.
    add<frmAlgebraEquations>(catalogue, "frmAlgebraEquations", Built);
    add<frmNumberProblems>(catalogue, "frmNumberProblems", Built);
    // These nine share the fractions folder with the two percent windows, which are registered
    // further down.
    add<frmFractionsCompare>(catalogue, "frmFractionsCompare", Built);
    add<frmFractionsEquivalent>(catalogue, "frmFractionsEquivalent", Built);
    add<frmFractionsSimple>(catalogue, "frmFractionsSimple", Built);
    add<frmFractionsDecimals>(catalogue, "frmFractionsDecimals", Built);
    add<frmFractionsAddSub>(catalogue, "frmFractionsAddSub", Built);
    add<frmFractionsMultDiv>(catalogue, "frmFractionsMultDiv", Built);
    add<frmFractionsWholeNum>(catalogue, "frmFractionsWholeNum", Built);
    add<frmFractionsWholeDiv>(catalogue, "frmFractionsWholeDiv", Built);
    add<frmFractionsMixedOps>(catalogue, "frmFractionsMixedOps", Built);
    // The two time windows also live in the measurement folder but have their own lines after the
    // percent windows.
    add<frmAngles>(catalogue, "frmAngles", Built);
    add<frmPolygons>(catalogue, "frmPolygons", Built);
    add<frmGraphPaper>(catalogue, "frmGraphPaper", Built);
    add<frmGraphPaper4>(catalogue, "frmGraphPaper4", Built);
    add<frmCircles>(catalogue, "frmCircles", Built);
    add<frmMeasuringLines>(catalogue, "frmMeasuringLines", Built);
    add<frmMeasuringShapes>(catalogue, "frmMeasuringShapes", Built);
    add<frmPerimeterArea>(catalogue, "frmPerimeterArea", Built);
    add<frmMetricMeasure>(catalogue, "frmMetricMeasure", Built);
    add<frmUSMeasure>(catalogue, "frmUSMeasure", Built);
    add<frmBeforeAfter>(catalogue, "frmBeforeAfter", Built);
    add<frmCounting>(catalogue, "frmCounting", Built);
    add<frmComparing>(catalogue, "frmComparing", Built);
    add<frmOrdering>(catalogue, "frmOrdering", Built);
    add<frmExpandedNotation>(catalogue, "frmExpandedNotation", Built);
    add<frmFactors>(catalogue, "frmFactors", Built);
    add<frmPrimeNumbers>(catalogue, "frmPrimeNumbers", Built);
    add<frmMultiples>(catalogue, "frmMultiples", Built);
    add<frmNumberLines>(catalogue, "frmNumberLines", Built);
    add<frmFractionLines>(catalogue, "frmFractionLines", Built);
    add<frmPlaceValue>(catalogue, "frmPlaceValue", Built);
    add<frmRounding>(catalogue, "frmRounding", Built);
    add<frmRomanNumerals>(catalogue, "frmRomanNumerals", Built);
    add<frmRoots>(catalogue, "frmRoots", Built);
    add<frmExponents>(catalogue, "frmExponents", Built);
    add<frmScNotation>(catalogue, "frmScNotation", Built);
    // The operations folder is split in this list: the algebra and number problem windows stand at
    // the top, and the other eight follow here.
    add<frmQuickFacts>(catalogue, "frmQuickFacts", Built);
    add<frmBasicOps>(catalogue, "frmBasicOps", Built);
    add<frmBasicOpsMatching>(catalogue, "frmBasicOpsMatching", Built);
    add<frmAddSubRegroup>(catalogue, "frmAddSubRegroup", Built);
    add<frmAddition>(catalogue, "frmAddition", Built);
    add<frmAdvancedOps>(catalogue, "frmAdvancedOps", Built);
    add<frmAdvancedOpsCurrency>(catalogue, "frmAdvancedOpsCurrency", Built);
    add<frmMultipleOperations>(catalogue, "frmMultipleOperations", Built);
    add<frmTables>(catalogue, "frmTables", Built);
    add<frmTableDrills>(catalogue, "frmTableDrills", Built);
    add<frmTableDrillsAM>(catalogue, "frmTableDrillsAM", Built);
    add<frmCircleDrills>(catalogue, "frmCircleDrills", Built);
    add<frmHundredTable>(catalogue, "frmHundredTable", Built);
    // The order of the list follows neither the folders nor the alphabet, so look a type up by its
    // class name rather than by its place.
    add<frmPercentNumbers>(catalogue, "frmPercentNumbers", Built);
    add<frmPercentConversions>(catalogue, "frmPercentConversions", Built);
    add<frmTime1>(catalogue, "frmTime1", Built);
    add<frmTime2>(catalogue, "frmTime2", Built);
    add<frmMoneyCoinCount>(catalogue, "frmMoneyCoinCount", Built);
    add<frmMoneyWords>(catalogue, "frmMoneyWords", Built);
    add<frmMoneyShopping>(catalogue, "frmMoneyShopping", Built);
    add<frmMagicSquares>(catalogue, "frmMagicSquares", Built);
    add<frmPatterns>(catalogue, "frmPatterns", Built);
    add<frmAcrossDowns>(catalogue, "frmAcrossDowns", Built);
    add<frmSecretTrail>(catalogue, "frmSecretTrail", Built);
}

}  // namespace tv
