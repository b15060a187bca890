/*
 * Sets up a number line window whose units are split into equal parts; the options are passed to
 * NumberLineForm, and this class adds no behaviour of its own.
 */
#include "worksheets/numeration/frmFractionLines.h"

namespace tv {

namespace {

NumberLineForm::LineOptions fractionLineOptions()
{
    NumberLineForm::LineOptions o;
    o.hourglassInGenerate = false;
    o.unitsTip = QStringLiteral("Number of whole number units in the line.");
    o.unitsDesigned = QStringLiteral("2");
    o.unitsMaxLength = 2;
    o.unitsMax = 10;
    o.startTip = QStringLiteral("Number line will start at.");
    o.startMaxLength = 3;
    o.stepBox = QStringLiteral("txtFraction");
    o.stepCaption = QStringLiteral("Fraction");
    o.stepTip = QStringLiteral("Fraction of whole number units.");
    o.stepDesigned = QStringLiteral("5");
    o.stepMaxLength = 2;
    o.stepMax = 12;
    // Ten units of 12 parts need 121 ticks, so ten lines need 1210; their 11 unit numbers each
    // make 110 labels.
    o.maxTicks = 1300;
    o.maxLabels = 110;
    o.stepIsParts = true;
    o.signPictures = {0, 1, 2, 3, 4, 5, 6, 7, 16, 17};
    return o;
}

}  // namespace

frmFractionLines::frmFractionLines(const WorksheetTypeInfo& type, QWidget* parent)
    : NumberLineForm(type, fractionLineOptions(), parent)
{
    BindWindowValues();
}

}  // namespace tv
