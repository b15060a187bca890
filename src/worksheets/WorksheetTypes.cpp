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

void RegisterWorksheetTypes(Catalogue& catalogue)
{
    catalogue.setFactory(QStringLiteral("frmAlgebraEquations"), [](const WorksheetTypeInfo& t) { return new frmAlgebraEquations(t); });
    catalogue.setFactory(QStringLiteral("frmNumberProblems"), [](const WorksheetTypeInfo& t) { return new frmNumberProblems(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsCompare"), [](const WorksheetTypeInfo& t) { return new frmFractionsCompare(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsEquivalent"), [](const WorksheetTypeInfo& t) { return new frmFractionsEquivalent(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsSimple"), [](const WorksheetTypeInfo& t) { return new frmFractionsSimple(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsDecimals"), [](const WorksheetTypeInfo& t) { return new frmFractionsDecimals(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsAddSub"), [](const WorksheetTypeInfo& t) { return new frmFractionsAddSub(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsMultDiv"), [](const WorksheetTypeInfo& t) { return new frmFractionsMultDiv(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsWholeNum"), [](const WorksheetTypeInfo& t) { return new frmFractionsWholeNum(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsWholeDiv"), [](const WorksheetTypeInfo& t) { return new frmFractionsWholeDiv(t); });
    catalogue.setFactory(QStringLiteral("frmFractionsMixedOps"), [](const WorksheetTypeInfo& t) { return new frmFractionsMixedOps(t); });
    catalogue.setFactory(QStringLiteral("frmAngles"), [](const WorksheetTypeInfo& t) { return new frmAngles(t); });
    catalogue.setFactory(QStringLiteral("frmPolygons"), [](const WorksheetTypeInfo& t) { return new frmPolygons(t); });
    catalogue.setFactory(QStringLiteral("frmGraphPaper"), [](const WorksheetTypeInfo& t) { return new frmGraphPaper(t); });
    catalogue.setFactory(QStringLiteral("frmGraphPaper4"), [](const WorksheetTypeInfo& t) { return new frmGraphPaper4(t); });
    catalogue.setFactory(QStringLiteral("frmCircles"), [](const WorksheetTypeInfo& t) { return new frmCircles(t); });
    catalogue.setFactory(QStringLiteral("frmMeasuringLines"), [](const WorksheetTypeInfo& t) { return new frmMeasuringLines(t); });
    catalogue.setFactory(QStringLiteral("frmMeasuringShapes"), [](const WorksheetTypeInfo& t) { return new frmMeasuringShapes(t); });
    catalogue.setFactory(QStringLiteral("frmPerimeterArea"), [](const WorksheetTypeInfo& t) { return new frmPerimeterArea(t); });
    catalogue.setFactory(QStringLiteral("frmMetricMeasure"), [](const WorksheetTypeInfo& t) { return new frmMetricMeasure(t); });
    catalogue.setFactory(QStringLiteral("frmUSMeasure"), [](const WorksheetTypeInfo& t) { return new frmUSMeasure(t); });
    catalogue.setFactory(QStringLiteral("frmBeforeAfter"), [](const WorksheetTypeInfo& t) { return new frmBeforeAfter(t); });
    catalogue.setFactory(QStringLiteral("frmCounting"), [](const WorksheetTypeInfo& t) { return new frmCounting(t); });
    catalogue.setFactory(QStringLiteral("frmComparing"), [](const WorksheetTypeInfo& t) { return new frmComparing(t); });
    catalogue.setFactory(QStringLiteral("frmOrdering"), [](const WorksheetTypeInfo& t) { return new frmOrdering(t); });
    catalogue.setFactory(QStringLiteral("frmExpandedNotation"), [](const WorksheetTypeInfo& t) { return new frmExpandedNotation(t); });
    catalogue.setFactory(QStringLiteral("frmFactors"), [](const WorksheetTypeInfo& t) { return new frmFactors(t); });
    catalogue.setFactory(QStringLiteral("frmPrimeNumbers"), [](const WorksheetTypeInfo& t) { return new frmPrimeNumbers(t); });
    catalogue.setFactory(QStringLiteral("frmMultiples"), [](const WorksheetTypeInfo& t) { return new frmMultiples(t); });
    catalogue.setFactory(QStringLiteral("frmNumberLines"), [](const WorksheetTypeInfo& t) { return new frmNumberLines(t); });
    catalogue.setFactory(QStringLiteral("frmFractionLines"), [](const WorksheetTypeInfo& t) { return new frmFractionLines(t); });
    catalogue.setFactory(QStringLiteral("frmPlaceValue"), [](const WorksheetTypeInfo& t) { return new frmPlaceValue(t); });
    catalogue.setFactory(QStringLiteral("frmRounding"), [](const WorksheetTypeInfo& t) { return new frmRounding(t); });
    catalogue.setFactory(QStringLiteral("frmRomanNumerals"), [](const WorksheetTypeInfo& t) { return new frmRomanNumerals(t); });
    catalogue.setFactory(QStringLiteral("frmRoots"), [](const WorksheetTypeInfo& t) { return new frmRoots(t); });
    catalogue.setFactory(QStringLiteral("frmExponents"), [](const WorksheetTypeInfo& t) { return new frmExponents(t); });
    catalogue.setFactory(QStringLiteral("frmScNotation"), [](const WorksheetTypeInfo& t) { return new frmScNotation(t); });
    catalogue.setFactory(QStringLiteral("frmQuickFacts"), [](const WorksheetTypeInfo& t) { return new frmQuickFacts(t); });
    catalogue.setFactory(QStringLiteral("frmBasicOps"), [](const WorksheetTypeInfo& t) { return new frmBasicOps(t); });
    catalogue.setFactory(QStringLiteral("frmBasicOpsMatching"), [](const WorksheetTypeInfo& t) { return new frmBasicOpsMatching(t); });
    catalogue.setFactory(QStringLiteral("frmAddSubRegroup"), [](const WorksheetTypeInfo& t) { return new frmAddSubRegroup(t); });
    catalogue.setFactory(QStringLiteral("frmAddition"), [](const WorksheetTypeInfo& t) { return new frmAddition(t); });
    catalogue.setFactory(QStringLiteral("frmAdvancedOps"), [](const WorksheetTypeInfo& t) { return new frmAdvancedOps(t); });
    catalogue.setFactory(QStringLiteral("frmAdvancedOpsCurrency"), [](const WorksheetTypeInfo& t) { return new frmAdvancedOpsCurrency(t); });
    catalogue.setFactory(QStringLiteral("frmMultipleOperations"), [](const WorksheetTypeInfo& t) { return new frmMultipleOperations(t); });
    catalogue.setFactory(QStringLiteral("frmTables"), [](const WorksheetTypeInfo& t) { return new frmTables(t); });
    catalogue.setFactory(QStringLiteral("frmTableDrills"), [](const WorksheetTypeInfo& t) { return new frmTableDrills(t); });
    catalogue.setFactory(QStringLiteral("frmTableDrillsAM"), [](const WorksheetTypeInfo& t) { return new frmTableDrillsAM(t); });
    catalogue.setFactory(QStringLiteral("frmCircleDrills"), [](const WorksheetTypeInfo& t) { return new frmCircleDrills(t); });
    catalogue.setFactory(QStringLiteral("frmHundredTable"), [](const WorksheetTypeInfo& t) { return new frmHundredTable(t); });
    catalogue.setFactory(QStringLiteral("frmPercentNumbers"), [](const WorksheetTypeInfo& t) { return new frmPercentNumbers(t); });
    catalogue.setFactory(QStringLiteral("frmPercentConversions"), [](const WorksheetTypeInfo& t) { return new frmPercentConversions(t); });
    catalogue.setFactory(QStringLiteral("frmTime1"), [](const WorksheetTypeInfo& t) { return new frmTime1(t); });
    catalogue.setFactory(QStringLiteral("frmTime2"), [](const WorksheetTypeInfo& t) { return new frmTime2(t); });
    catalogue.setFactory(QStringLiteral("frmMoneyCoinCount"), [](const WorksheetTypeInfo& t) { return new frmMoneyCoinCount(t); });
    catalogue.setFactory(QStringLiteral("frmMoneyWords"), [](const WorksheetTypeInfo& t) { return new frmMoneyWords(t); });
    catalogue.setFactory(QStringLiteral("frmMoneyShopping"), [](const WorksheetTypeInfo& t) { return new frmMoneyShopping(t); });
    catalogue.setFactory(QStringLiteral("frmMagicSquares"), [](const WorksheetTypeInfo& t) { return new frmMagicSquares(t); });
    catalogue.setFactory(QStringLiteral("frmPatterns"), [](const WorksheetTypeInfo& t) { return new frmPatterns(t); });
    catalogue.setFactory(QStringLiteral("frmAcrossDowns"), [](const WorksheetTypeInfo& t) { return new frmAcrossDowns(t); });
    catalogue.setFactory(QStringLiteral("frmSecretTrail"), [](const WorksheetTypeInfo& t) { return new frmSecretTrail(t); });
}

}  // namespace tv
