#pragma once
// The drill-circle picture of the Circle Drills worksheet and the places on it: three
// concentric circles (the outer one touching the sides of its square, the middle one at
// 0.63 and the inner one at 0.26 of the outer radius) and ten spokes 36 degrees apart, one
// of them horizontal, from the inner to the outer circle. The spokes cut the band between
// the inner and the middle circle into the ten cells of the inner numbers and the band
// between the middle and the outer circle into the ten cells of the answers; cell 1 is at
// the top, the others follow clockwise. The disc inside the inner circle holds the target
// and the sign.

#include <QPointF>
#include <QRectF>
#include <QString>

namespace tv {

// The picture's name in the picture provider (registered on first use).
QString DrillCirclePictureName();

struct DrillCircleGeometry {
    QPointF centre;
    double outer = 0, middle = 0, inner = 0;  // radii
    double pen = 0;                           // the width of its lines
};

// The circles of the picture drawn into `square` (the square in the middle of it).
DrillCircleGeometry DrillCircleGeometryOf(const QRectF& square);

// Whether `box` lies inside ring cell `cell` (1..10) of the inner band (ring 0) or the
// outer band (ring 1), keeping `clearance` from both circles and both spokes of the cell.
bool BoxInRingCell(const DrillCircleGeometry& g, const QRectF& box, int ring, int cell, double clearance);
// Whether `box` lies inside the disc within the inner circle, `clearance` from it.
bool BoxInDisc(const DrillCircleGeometry& g, const QRectF& box, double clearance);

}  // namespace tv
