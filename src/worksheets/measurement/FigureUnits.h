#pragma once
// The units of the figure worksheets (Perimeter and Area, Circles): the option frame that
// chooses them and the draws that put them on a figure.

#include <QString>
#include <functional>

namespace tv {

class Element;
class WorksheetForm;

// Fills the "Units" frame: the unit boxes chkUnits(0..7) "mm", "cm", "m", "km" (metric) and
// "in", "ft", "yd", "mi" (US/Imperial), "mm" checked; the caption "Size" over the options
// optNumbers(0..2) "Small", "Medium", "Large", "Small" selected; the box chkDecimals(0)
// "Decimals". A click on any of them makes a new page (not while the window loads).
void AddFigureUnitsFrame(WorksheetForm& form, Element* frame);

// The unit text of box k (" mm" .. " mi", each with its leading blank); "" out of range.
QString FigureUnitText(int box);
// A unit text drawn among the checked boxes (checked(k) for k = 0..7); "" when none is.
QString DrawFigureUnitText(const std::function<bool(int)>& checked);
// Decimal places of a figure's numbers: 0 without decimals, else 1 (two draws in three) or
// 2, drawn once per figure.
int DrawFigureDecimalPlaces(bool decimals);

}  // namespace tv
