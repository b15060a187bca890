/*
 * Sets up a number line window that counts in a chosen increment; the options are passed to
 * NumberLineForm, and this class adds no behaviour of its own.
 */
#include "worksheets/numeration/frmNumberLines.h"

namespace tv {

namespace {

NumberLineForm::LineOptions numberLineOptions()
{
    NumberLineForm::LineOptions o;
    o.hourglassInGenerate = true;
    o.unitsTip = QStringLiteral("Number of units.");
    o.unitsDesigned = QStringLiteral("4");
    o.unitsMaxLength = 3;
    o.unitsMax = 20;
    o.startTip = QStringLiteral("Number to start at.");
    o.startMaxLength = 4;
    o.stepBox = QStringLiteral("txtIncrement");
    o.stepCaption = QStringLiteral("Increment");
    o.stepTip = QStringLiteral("Number increment.");
    o.stepDesigned = QStringLiteral("5");
    o.stepMaxLength = 2;
    o.stepMax = 99;
    // Twenty units need 21 ticks, so ten lines need 210, and as many labels because each tick can
    // be numbered.
    o.maxTicks = 210;
    o.maxLabels = 210;
    o.stepIsParts = false;
    o.signPictures = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    return o;
}

}  // namespace

frmNumberLines::frmNumberLines(const WorksheetTypeInfo& type, QWidget* parent)
    : NumberLineForm(type, numberLineOptions(), parent)
{
    BindWindowValues();
}

}  // namespace tv
