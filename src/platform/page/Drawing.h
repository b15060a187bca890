#pragma once
// Drawing helpers that worksheet layouts and the printer share: ruled grids and tables
// built from line and cell elements, the curved bracket of a long division, the hands of
// a clock face and the arc drawer of angle figures.
//
// The bracket and the arcs draw on a GraphicsSurface: the page canvas (the drawn graphics
// of a picture box, in page units) or the printer (in points). Arcs of the arc drawer are
// given in device pixels, as on a device context: the surface says how its coordinates
// map to its pixels.

#include "platform/page/Element.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace tv {

class ElementHost;
class Image;
class Line;
class PictureBox;

// ---- Surfaces ---------------------------------------------------------------------------

class GraphicsSurface {
public:
    virtual ~GraphicsSurface() = default;
    // A straight line in the surface's units with the current pen width.
    virtual void drawLine(double x1, double y1, double x2, double y2, VbColor color) = 0;
    // An arc of the ellipse in `box` (surface units) from startDeg over sweepDeg, degrees
    // counter-clockwise from 3 o'clock as seen on the page, with the current pen width.
    virtual void drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color) = 0;
    // The device side: an arc of the ellipse in `box` (device pixels) from the radial
    // through `start` counter-clockwise to the radial through `end` (the whole ellipse when
    // both radials coincide), with its own pen of `penWidth` device pixels.
    virtual void drawDeviceArc(const QRect& box, QPoint start, QPoint end, int penWidth, VbColor color) = 0;
    // Surface units to device pixels.
    virtual QPointF toDevice(QPointF p) const = 0;
};

// The page canvas's surface: what is drawn goes into the picture box's drawn-graphics list
// (page units). Its device pixels are those of the reference 96-dpi screen, 0.75 page unit
// each, the unit of every on-screen pen width.
class CanvasSurface : public GraphicsSurface {
public:
    explicit CanvasSurface(PictureBox& box, int penWidth = 1) : m_box(box), m_penWidth(penWidth) {}
    void setPenWidth(int w) { m_penWidth = w; }
    int penWidth() const { return m_penWidth; }

    void drawLine(double x1, double y1, double x2, double y2, VbColor color) override;
    void drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color) override;
    void drawDeviceArc(const QRect& box, QPoint start, QPoint end, int penWidth, VbColor color) override;
    QPointF toDevice(QPointF p) const override;

private:
    PictureBox& m_box;
    int m_penWidth;
};

// Start angle and counter-clockwise sweep (degrees, 0 < sweep <= 360) of the arc of an
// ellipse box from the radial through `start` to the radial through `end`.
void RadialsToAngles(const QRectF& box, QPointF start, QPointF end, double& startDeg, double& sweepDeg);

// ---- Grids and tables -----------------------------------------------------------------------
// Every routine only moves, sizes and shows elements the caller has loaded.

// An even grid: columns + 1 vertical lines (1..), rows + 1 horizontal lines (1..) and, when
// `cells` is given, rows x columns cells in row order from (left, top).
void DrawGrid(double width, double height, double left, double top, int rows, int columns,
              const ElementArray<>& verticalLines, const ElementArray<>& horizontalLines,
              const ElementArray<>& cells = {});
// A grid of given column widths: widths[c - 1] is the width of column c; a table with
// fewer than `columns` widths raises error 9 before anything moves. The rows share the
// height evenly, or, when `heights` is given, row r is heights[r - 1] high (the last row
// takes what the others leave of `height`; fewer heights than rows raise error 9).
void DrawGridColumns(double width, double height, double left, double top, int rows, int columns,
                     const std::vector<double>& widths, const ElementArray<>& verticalLines,
                     const ElementArray<>& horizontalLines, const ElementArray<>& cells,
                     const std::vector<double>& heights = {});
// A table with a header row and a header column: body cells (1..) start one cell right
// and one cell down; header-row cells 0..columns - 1 and header-column cells 0..rows - 1
// share the corner cell.
void DrawTableGrid(double width, double height, double left, double top, int rows, int columns,
                   const ElementArray<>& verticalLines, const ElementArray<>& horizontalLines,
                   const ElementArray<>& bodyCells, const ElementArray<>& headerRowCells,
                   const ElementArray<>& headerColumnCells);
// Places labels first..last in the cells of the same index: mode 1 six units from the
// cell's left, 2 flush right, any other centred; always centred vertically.
void AlignLabelsInCells(const ElementArray<>& labels, const ElementArray<>& cells, int last, int first, int mode);

// Whether the segment a-b meets the box (touching counts).
bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box);
// How far the segment a-b passes from the box: 0 where it meets it.
double SegmentToBox(QPointF a, QPointF b, const QRectF& box);

// ---- Division bracket, clock hands, angle rays ---------------------------------------------

// The circle arc of the bracket for a canvas font size: radius, centre offset left of and
// below the bar's start, and the start and end angles (counter-clockwise).
struct BracketGeometry {
    double radius, dx, dy, fromDeg, toDeg;
};
BracketGeometry DivisionBracketGeometry(double fontSize);
// Draws the curved part of a long-division bracket beside the bar's start (x1, y1) at
// `scale`, shifted left by `xOffset`, in `color` with the surface's current pen width.
void DrawDivisionBracket(GraphicsSurface& surface, const Line& bar, double fontSize, int scale, VbColor color,
                         double xOffset);

// Places the hour and minute hands over the clock picture for h:m: both start at the
// picture's centre (whole units); the tips are exact, not rounded, so each hand points
// at its time.
void SetClockHands(int hours, int minutes, const Image& clock, Line& hourHand, Line& minuteHand);

// The line routines of the general mathematics library (DrawLineAtAngle) on a surface.
std::function<void(double, double, double, double, qint32)> LineSurfaceOf(GraphicsSurface& surface);

// The arc of an angle figure has this share of the ray length as its radius.
inline constexpr double kAngleArcShare = 0.4;
// An angle figure, the same on the page canvas and on paper: from the vertex (x, y), two
// rays of `length` (surface units, vertex and length taken to whole units) at `base` and at
// base + sweep (DrawLineAtAngle's directions: 0 down, 90 right), and between them the arc
// of radius kAngleArcShare x length counter-clockwise from the first ray, with the
// surface's current pen.
void DrawAngleFigure(GraphicsSurface& surface, double x, double y, double length, double base, double sweep);

// ---- The arc drawer -------------------------------------------------------------------------

// Draws arcs of the ellipse in its box (device pixels) on a surface's device side. Angles
// are degrees counter-clockwise from 3 o'clock. A failure shows a box titled with the
// routine's name ("Error: <number>. <description>") and ends the routine.
class clsCGDIArc {
public:
    qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
    qint32 BorderColor = 0;  // RGB long; below 0 a system colour
    qint32 BorderWidth = 1;
    qint32 PenStyle = 0;            // solid
    qint32 ForegroundMixMode = 13;  // copy pen

    void DrawArc(GraphicsSurface& dc, qint32 xStart, qint32 yStart, qint32 xEnd, qint32 yEnd);
    void DrawArcByAngle(GraphicsSurface& dc, double startAngle, double endAngle);
    void DrawArcByAngleSweep(GraphicsSurface& dc, double startAngle, double sweep);
    qint32 TranslateSystemColor(qint32 color);
};

}  // namespace tv
