#pragma once
// The pictures of the geometry worksheets, drawn by our own code through the picture
// provider: the 22 figures of the Polygons worksheet and the three circles of the Circles
// worksheet. Each is a square drawing; an image stretched over a square shows it without
// distortion, and the printer draws it as vectors.
//
// A figure is its outline, one closed polygon (the figure's corners, in order), with a
// light fill; right angles carry the small square mark and the equal sides of the triangles
// and of the rhombus carry tick marks, both drawn as open lines.

#include <QPolygonF>
#include <QString>

#include "platform/page/Pictures.h"

namespace tv {

namespace geometry {

inline constexpr int kPolygonCount = 22;

// The figures by id, as the Polygons worksheet lists them.
enum PolygonId : int {
    EquilateralTriangle = 0,
    IsoscelesTriangle = 1,
    RightTriangle = 2,
    ScaleneTriangle = 3,
    Square = 4,
    Rectangle = 5,
    Trapezoid = 6,
    Parallelogram = 7,
    Rhombus = 8,
    IrregularQuadrilateral = 9,
    RegularPentagon = 10,
    IrregularPentagon = 11,
    RegularHexagon = 12,
    IrregularHexagon = 13,
    RegularHeptagon = 14,
    IrregularHeptagon = 15,
    RegularOctagon = 16,
    IrregularOctagon = 17,
    RegularNonagon = 18,
    IrregularNonagon = 19,
    RegularDecagon = 20,
    IrregularDecagon = 21,
};

// The number of sides (and corners) of figure id; 0 for an id out of range.
int PolygonSides(int id);
// The provider's name of figure id's picture ("Polygon0" .. "Polygon21"); the pictures are
// registered on the first call. "" for an id out of range.
QString PolygonPictureName(int id);

// The circle pictures: a radius drawn from the centre to the left, one to the right, a
// diameter across.
enum CircleMeasure : int { RadiusLeft = 0, RadiusRight = 1, Diameter = 2 };
// The circle's radius as a share of its picture's side.
inline constexpr double kCircleRadiusShare = 0.47;
// "CircleRadiusLeft", "CircleRadiusRight", "CircleDiameter"; registered on the first call.
QString CirclePictureName(int measure);

}  // namespace geometry

}  // namespace tv
