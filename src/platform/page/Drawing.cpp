/*
 * Places and draws the figures of a page. One group of functions moves existing elements (grid
 * lines, cells, labels, clock hands) into position; another draws lines and arcs on a
 * GraphicsSurface, with CanvasSurface passing them on to its box. Arcs given by a start and an end
 * point go through RadialsToAngles, which turns them into the start and sweep in degrees that the
 * box takes. The segment tests only compute and touch no element. Element arrays count from 1
 * here, except the header arrays of DrawTableGrid, which count from 0.
 */
#include "platform/page/Drawing.h"

#include "lib/MathGeneral.h"
#include "lib/runtime/Conversions.h"
#include "lib/runtime/VbError.h"
#include "platform/page/PagePainter.h"
#include "platform/page/PageElements.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {

double rounded(double v) { return RoundHalfEven(v); }

void showLine(Element& e, double x1, double y1, double x2, double y2)
{
    // Any other kind of element raises a type mismatch. A hidden line becomes visible once it has
    // its place.
    if (auto* line = dynamic_cast<Line*>(&e))
        line->setPoints(x1, y1, x2, y2);
    else
        RaiseVbError(vbErrTypeMismatch);
    e.setVisible(true);
}

// Lines of a grid: vertical line i at xs[i - 1], horizontal line i at ys[i - 1].
void placeGridLines(const std::vector<double>& xs, const std::vector<double>& ys, double width, double height,
                    double left, double top, const ElementArray<>& verticalLines, const ElementArray<>& horizontalLines)
{
    for (size_t i = 0; i < xs.size(); ++i)
        showLine(verticalLines[static_cast<int>(i) + 1], xs[i], top, xs[i], top + height);
    for (size_t i = 0; i < ys.size(); ++i)
        showLine(horizontalLines[static_cast<int>(i) + 1], left, ys[i], left + width, ys[i]);
}

// The rule heights of `rows` even rows from `top`.
std::vector<double> evenGridRules(double height, double top, int rows)
{
    // Gives rows + 1 heights, both outer edges included: height 90, top 10 and 3 rows give 10, 40,
    // 70 and 100. rows must not be 0.
    const double rh = height / rows;
    std::vector<double> ys;
    double y = top;
    for (int i = 1; i <= rows + 1; ++i) {
        ys.push_back(y);
        y += rh;
    }
    return ys;
}

}  // namespace

// ---- Surfaces -----------------------------------------------------------------------------

void CanvasSurface::drawLine(double x1, double y1, double x2, double y2, VbColor color)
{
    m_box.drawLine(x1, y1, x2, y2, color, m_penWidth);
}

void CanvasSurface::drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color)
{
    m_box.drawArc(box, startDeg, sweepDeg, color, m_penWidth);
}

void CanvasSurface::drawDeviceArc(const QRect& box, QPoint start, QPoint end, int penWidth, VbColor color)
{
    double startDeg = 0, sweepDeg = 0;
    // The angles can be taken in device pixels because scaling both axes alike does not change
    // them; only the box has to be converted to canvas units.
    RadialsToAngles(QRectF(box), QPointF(start), QPointF(end), startDeg, sweepDeg);
    const QRectF units(box.left() * kCanvasPixel, box.top() * kCanvasPixel, box.width() * kCanvasPixel,
                       box.height() * kCanvasPixel);
    // The pen width is the caller's, not the surface's own m_penWidth as in drawArc.
    m_box.drawArc(units, startDeg, sweepDeg, color, penWidth);
}

QPointF CanvasSurface::toDevice(QPointF p) const
{
    return p / kCanvasPixel;
}

// Finds the counter-clockwise arc between the directions from the box's centre to two points,
// which need not lie on the ellipse. With the centre at (0, 0), a start at (0, -10) is 90 degrees
// and an end at (10, 0) is 0, so the sweep is -90 + 360 = 270.
void RadialsToAngles(const QRectF& box, QPointF start, QPointF end, double& startDeg, double& sweepDeg)
{
    const QPointF c = box.center();
    // Angles as seen on the page: y grows downwards, so it is negated.
    auto angleOf = [&](QPointF p) {
        double a = std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / kPi15;
        return a < 0 ? a + 360.0 : a;
    };
    startDeg = angleOf(start);
    double sweep = angleOf(end) - startDeg;
    // Start and end in the same direction mean a full turn, not an empty arc; the small tolerance
    // lets rounding noise count as the same direction.
    while (sweep <= 1e-9)
        sweep += 360.0;
    sweepDeg = sweep;
}

// ---- Grids and tables -----------------------------------------------------------------------

void DrawGrid(double width, double height, double left, double top, int rows, int columns,
              const ElementArray<>& verticalLines, const ElementArray<>& horizontalLines, const ElementArray<>& cells)
{
    const double cw = width / columns;
    const double rh = height / rows;
    std::vector<double> xs;
    double x = left;
    for (int i = 1; i <= columns + 1; ++i) {
        xs.push_back(x);
        x += cw;
    }
    placeGridLines(xs, evenGridRules(height, top, rows), width, height, left, top, verticalLines, horizontalLines);
    // Without cells only the rules are placed, which DrawTableGrid relies on.
    if (!cells.bound())
        return;
    Element& first = cells[1];
    first.move(left, top, cw, rh);
    for (int i = 2; i <= rows * columns; ++i) {
        Element& cell = cells[i];
        cell.setWidth(first.width());
        cell.setHeight(first.height());
        // Cells run row by row, and each takes its place from one already placed, so the order
        // matters. With 3 columns, cell 2 goes right of cell 1 and cell 4 goes below cell 1.
        if (i <= columns) {
            const Element& prev = cells[i - 1];
            cell.move(prev.left() + cell.width(), first.top());
        } else {
            const Element& above = cells[i - columns];
            cell.move(above.left(), above.top() + cell.height());
        }
    }
}

void DrawGridColumns(double width, double height, double left, double top, int rows, int columns,
                     const std::vector<double>& widths, const ElementArray<>& verticalLines,
                     const ElementArray<>& horizontalLines, const ElementArray<>& cells,
                     const std::vector<double>& heights)
{
    // Checked before anything moves. Empty heights are allowed and mean even rows; otherwise there
    // must be a height for each row and a width for each column.
    if (columns < 1 || widths.size() < static_cast<size_t>(columns) ||
        (!heights.empty() && heights.size() < static_cast<size_t>(rows)))
        RaiseVbError(vbErrSubscript);
    std::vector<double> xs;
    double x = left;
    for (int i = 1; i <= columns + 1; ++i) {
        xs.push_back(x);
        if (i <= columns)
            x += widths[i - 1];
    }
    if (!heights.empty()) {
        // Rows of their own heights: each rule below the one above by its row's height, the
        // last on the table's foot.
        std::vector<double> ys{top};
        for (int r = 1; r < rows; ++r)
            ys.push_back(ys.back() + heights[r - 1]);
        // The last row takes what is left and its own height is not read: top 0, height 100 and
        // heights 30, 30, 50 give rules at 0, 30, 60 and 100, so that row is 40 high.
        ys.push_back(top + height);
        placeGridLines(xs, ys, width, height, left, top, verticalLines, horizontalLines);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                cells[(r - 1) * columns + c].move(xs[c - 1], ys[r - 1], widths[c - 1], ys[r] - ys[r - 1]);
        return;
    }
    placeGridLines(xs, evenGridRules(height, top, rows), width, height, left, top, verticalLines, horizontalLines);
    const double rh = height / rows;
    Element& first = cells[1];
    first.move(left, top, widths[0], rh);
    for (int i = 2; i <= rows * columns; ++i) {
        Element& cell = cells[i];
        if (i <= columns) {
            const Element& prev = cells[i - 1];
            cell.move(prev.left() + prev.width(), first.top(), widths[i - 1], first.height());
        } else {
            const Element& above = cells[i - columns];
            cell.move(above.left(), above.top() + first.height(), above.width(), first.height());
        }
    }
}

void DrawTableGrid(double width, double height, double left, double top, int rows, int columns,
                   const ElementArray<>& verticalLines, const ElementArray<>& horizontalLines,
                   const ElementArray<>& bodyCells, const ElementArray<>& headerRowCells,
                   const ElementArray<>& headerColumnCells)
{
    // rows and columns include the header row and header column, so the body is one smaller each
    // way.
    DrawGrid(width, height, left, top, rows, columns, verticalLines, horizontalLines);
    const double cw = width / columns;
    const double rh = height / rows;
    const int bodyColumns = columns - 1;
    Element& first = bodyCells[1];
    first.move(left + cw, top + rh, cw, rh);
    for (int i = 2; i <= (rows - 1) * bodyColumns; ++i) {
        Element& cell = bodyCells[i];
        cell.setWidth(cw);
        cell.setHeight(rh);
        // True for the first body row, as i < columns is the same as i <= bodyColumns. With 3
        // columns, body cell 2 goes right of cell 1 and cell 3 below cell 1.
        if (i < columns) {
            cell.move(bodyCells[i - 1].left() + cw, first.top());
        } else {
            const Element& above = bodyCells[i - bodyColumns];
            cell.move(above.left(), above.top() + rh);
        }
    }
    // Element 0 of both header arrays lands on the same corner cell.
    headerRowCells[0].move(left, top, cw, rh);
    for (int i = 1; i < columns; ++i)
        headerRowCells[i].move(headerRowCells[i - 1].left() + cw, headerRowCells[0].top(), cw, rh);
    headerColumnCells[0].move(left, top, cw, rh);
    for (int i = 1; i < rows; ++i)
        headerColumnCells[i].move(left, headerColumnCells[i - 1].top() + rh, cw, rh);
}

// Label i goes into cell i, always centred vertically. For a cell at 100 that is 60 wide and a
// label 20 wide, mode 1 puts the label's left at 106, mode 2 at 140 and any other mode at 120. The
// label's current size is used, so it must be final before the call.
void AlignLabelsInCells(const ElementArray<>& labels, const ElementArray<>& cells, int last, int first, int mode)
{
    for (int i = first; i <= last; ++i) {
        Element& label = labels[i];
        const Element& cell = cells[i];
        if (mode == 1)
            label.setLeft(cell.left() + 6);
        else if (mode == 2)
            label.setLeft(cell.left() + cell.width() - label.width());
        else
            label.setLeft(cell.left() + cell.width() / 2 - label.width() / 2);
        label.setTop(cell.top() + cell.height() / 2 - label.height() / 2);
    }
}

bool SegmentMeetsBox(QPointF a, QPointF b, const QRectF& box)
{
    // A segment wholly beyond one of the box's sides by more than the clipping below can
    // round misses it, as the clipping finds: the quick answer for the many far-off
    // segments that layouts searching for a free place ask about.
    constexpr double kBeyond = 1e-6;
    if (std::max(a.x(), b.x()) < box.left() - kBeyond || std::min(a.x(), b.x()) > box.right() + kBeyond ||
        std::max(a.y(), b.y()) < box.top() - kBeyond || std::min(a.y(), b.y()) > box.bottom() + kBeyond)
        return false;
    // Liang-Barsky clipping: the part of the segment inside each pair of the box's sides.
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    // A negative p means the segment enters across that side and raises t0; a positive one means
    // it leaves and lowers t1. From (0, 5) to (10, 5) with a box from x 4 to 6 and y 0 to 10, t0
    // becomes 0.4 and t1 0.6, so they meet.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side, so it can only be ruled out by lying beyond it.
        // A segment of no length is thus tested as a point.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equal values pass, so merely touching the box counts as meeting it.
        if (t0 > t1)
            return false;
    }
    return true;
}

double SegmentToBox(QPointF a, QPointF b, const QRectF& box)
{
    if (SegmentMeetsBox(a, b, box))
        return 0;
    const auto pointToBox = [&](QPointF p) {
        // On each axis the gap is 0 between the two sides: for a box from 0 to 10 both ways, the
        // point (13, 14) gives 3 and 4, hence 5.
        return std::hypot(std::max({box.left() - p.x(), 0.0, p.x() - box.right()}),
                          std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()}));
    };
    const QPointF d = b - a;
    const double length2 = QPointF::dotProduct(d, d);
    const auto pointToSegment = [&](QPointF p) {
        // The clamp keeps the nearest point between a and b; a segment of no length uses a and
        // avoids dividing by zero.
        const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / length2, 0.0, 1.0) : 0.0;
        const QPointF q = a + t * d - p;
        return std::hypot(q.x(), q.y());
    };
    // Apart, the nearest two points are an end of the segment and the box, or a corner of
    // the box and the segment.
    double distance = std::min(pointToBox(a), pointToBox(b));
    for (const QPointF& c : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()})
        distance = std::min(distance, pointToSegment(c));
    return distance;
}

// ---- Division bracket, clock hands, angle rays ----------------------------------------------

BracketGeometry DivisionBracketGeometry(double fontSize)
{
    const float size = static_cast<float>(fontSize);  // canvas sizes are single precision
    auto is = [&](double v) { return size == static_cast<float>(v); };
    if (is(12))
        return {12, 10, 6, 330, 30};
    if (is(11.25))
        return {11, 9, 5.5, 330, 30};
    if (is(9.75))
        return {10, 8.5, 5, 330, 30};
    if (is(9) || is(8.25))
        return {9, 8, 4.5, 330, 30};
    if (is(6.75))
        return {7, 6, 3.5, 330, 30};
    if (is(6) || is(5.25))
        return {6, 5, 3, 330, 30};
    if (is(4.5) || is(3.75))
        return {5, 4.5, 2.5, 330, 30};
    // Sizes must match exactly, with no search for the nearest, so 10 and 24 both end up here.
    return {8, 7, 4, 320, 30};
}

void DrawDivisionBracket(GraphicsSurface& surface, const Line& bar, double fontSize, int scale, VbColor color,
                         double xOffset)
{
    const BracketGeometry g = DivisionBracketGeometry(fontSize);
    // xOffset is taken off after scaling, so it is in scaled units, unlike the bar's coordinates.
    const double cx = (bar.x1() - g.dx) * scale - xOffset;
    const double cy = (bar.y1() + g.dy) * scale;
    const double r = g.radius * scale;
    // The arc passes through 0 degrees: from 330 to 30 the difference is -300, which becomes a
    // sweep of 60.
    double sweep = g.toDeg - g.fromDeg;
    if (sweep <= 0)
        sweep += 360;
    surface.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), g.fromDeg, sweep, color);
}

void SetClockHands(int hours, int minutes, const Image& clock, Line& hourHand, Line& minuteHand)
{
    const double cx = rounded(clock.left() + clock.width() / 2);
    const double cy = rounded(clock.top() + clock.height() / 2);
    // For a clock 100 wide the hour hand is 27 long and the minute hand 36.
    const double hourLength = rounded(clock.width() / 2 - 0.23 * clock.width());
    const double minuteLength = rounded(clock.width() / 2 - 0.14 * clock.width());
    // The tips stay where the time puts them: a tip rounded to a whole unit turns a short
    // hand by degrees, enough to read a neighbouring minute.
    auto place = [&](Line& hand, double length, double clockwiseDeg) {
        // With y growing downwards, 270 degrees points to 12 and larger angles turn clockwise. At
        // 3:30 the hour hand stands at 3 * 30 + 15 = 105 degrees from 12 and the minute hand at
        // 180. Hours past 12 need no reduction, as they only add full turns.
        const double a = (270.0 + clockwiseDeg) * kPi15 / 180.0;
        hand.setPoints(cx, cy, cx + length * std::cos(a), cy + length * std::sin(a));
    };
    place(hourHand, hourLength, hours * 30.0 + minutes * 0.5);
    place(minuteHand, minuteLength, minutes * 6.0);
}

std::function<void(double, double, double, double, qint32)> LineSurfaceOf(GraphicsSurface& surface)
{
    // The surface is captured by reference, so the returned function must not outlive it.
    return [&surface](double x1, double y1, double x2, double y2, qint32 color) {
        surface.drawLine(x1, y1, x2, y2, color);
    };
}

void DrawAngleFigure(GraphicsSurface& surface, double x, double y, double length, double base, double sweep)
{
    const LineSurface rays = LineSurfaceOf(surface);
    // Clamped before the cast because converting a value outside the 16-bit range is undefined.
    const auto whole = [](double v) { return static_cast<qint16>(std::clamp(RoundHalfEven(v), -32768.0, 32767.0)); };
    DrawLineAtAngle(rays, whole(x), whole(y), base, whole(length));
    DrawLineAtAngle(rays, whole(x), whole(y), base + sweep, whole(length));
    // The rays point at `base` measured from straight down towards the right; the arc
    // counts from 3 o'clock counter-clockwise, a quarter turn on.
    const double r = kAngleArcShare * RoundHalfEven(length);
    const QPointF vertex(RoundHalfEven(x), RoundHalfEven(y));
    // A base of 90 starts at 0 and a base of 30 at -60, which becomes 300; fmod keeps the sign,
    // hence the correction below.
    double start = std::fmod(base - 90, 360.0);
    if (start < 0)
        start += 360;
    surface.drawArc(QRectF(vertex.x() - r, vertex.y() - r, 2 * r, 2 * r), start, sweep, kVbBlack);
}

// ---- The arc drawer -------------------------------------------------------------------------

namespace {

template <class F>
void guarded(const char* routine, F&& body)
{
    // Errors are reported here and go no further, so the caller carries on. Since the arc routines
    // call one another and each has its own guard, a failure is reported once, under the name of
    // the innermost routine.
    try {
        body();
    } catch (const VbError& e) {
        ShowRoutineError(QString::fromLatin1(routine), e);
    } catch (const std::exception& e) {
        ShowRoutineError(QString::fromLatin1(routine), VbError(vbErrInvalidCall, QString::fromLocal8Bit(e.what())));
    }
}

}  // namespace

void clsCGDIArc::DrawArc(GraphicsSurface& dc, qint32 xStart, qint32 yStart, qint32 xEnd, qint32 yEnd)
{
    guarded("DrawArc", [&] {
        // A QRect built from two points includes both, so the 1 taken off makes the width Right -
        // Left: 10 and 20 give pixels 10 to 19.
        const QRect box(QPoint(Left, Top), QPoint(Right - 1, Bottom - 1));
        dc.drawDeviceArc(box, QPoint(xStart, yStart), QPoint(xEnd, yEnd), BorderWidth,
                         TranslateSystemColor(BorderColor));
    });
}

void clsCGDIArc::DrawArcByAngle(GraphicsSurface& dc, double startAngle, double endAngle)
{
    guarded("DrawArcByAngle", [&] { DrawArcByAngleSweep(dc, startAngle, endAngle - startAngle); });
}

void clsCGDIArc::DrawArcByAngleSweep(GraphicsSurface& dc, double startAngle, double sweep)
{
    guarded("DrawArcByAngleSweep", [&] {
        const double cx = rounded(Left + (Right - Left) / 2.0);
        const double cy = rounded(Top + (Bottom - Top) / 2.0);
        const double rx = rounded((Right - Left) / 2.0);
        const double ry = rounded((Bottom - Top) / 2.0);
        // The sweep only serves to find the end point, and DrawArc gets just the two points. On a
        // CanvasSurface the arc then runs counter-clockwise between them, so angles 350 and 10
        // draw the 20 degrees across 0.
        auto pointAt = [&](double deg) {
            const double a = deg * kPi15 / 180.0;
            return QPoint(CLng(cx + rx * std::cos(a)), CLng(cy - ry * std::sin(a)));
        };
        const QPoint s = pointAt(startAngle);
        const QPoint e = pointAt(startAngle + sweep);
        DrawArc(dc, s.x(), s.y(), e.x(), e.y());
    });
}

qint32 clsCGDIArc::TranslateSystemColor(qint32 color)
{
    // A set top bit makes the value negative and marks a system colour, whose index is in the
    // remaining bits: 0x80000005 asks for number 5. The result is packed with red in the lowest
    // byte, so red 255, green 128, blue 0 gives 33023.
    if (color >= 0)
        return color;
    const QColor c = systemColor(static_cast<int>(static_cast<quint32>(color) & 0x7FFFFFFFu));
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

}  // namespace tv
