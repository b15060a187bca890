#pragma once
// The increments a ruler is read to on the measuring worksheets ("Measure to Nearest:"):
// centimetres, tenths of a centimetre, millimetres, inches and halves, quarters, eighths
// and sixteenths of an inch. Lengths on the page are in page units, 36 to the printed
// inch, so a length of n steps prints n steps long.

#include <QString>
#include <QStringList>
#include <array>

namespace tv {

class ComboBox;
class Element;
class ElementHost;

struct Increment {
    double units;     // page units per step
    int perInch;      // steps to the inch; 0 for the metric increments
    int tenths;       // 1 when a step is a tenth of the unit written (0.1 cm)
};

enum IncrementItem : int {
    NearestCm = 0,
    NearestTenthCm = 1,
    NearestMm = 2,
    NearestInch = 3,
    NearestHalf = 4,
    NearestQuarter = 5,
    NearestEighth = 6,
    NearestSixteenth = 7,
};

// The eight increments by item of cboNearest(0).
const std::array<Increment, 8>& Increments();
// The item texts: "cm", "fractional cm", "mm", then 1, 1/2, 1/4, 1/8 and 1/16 each
// followed by the inch sign.
QStringList NearestItems();
// The inch sign (character 34).
inline QString InchSign() { return QStringLiteral("\""); }

// The fraction of `rest` steps of 1/perInch inch in lowest terms: "1/2", "3/4", "3/16";
// "" for 0.
QString InchFraction(int rest, int perInch);

// The drop-down list cboNearest(0) "Measure to Nearest:" with the eight items (none
// selected yet), its caption above it; positions in twips in the container.
ComboBox* AddNearestBox(ElementHost& host, Element* container, int left, int top, int width);

}  // namespace tv
