/*
 * Draws the drill circle and answers whether a box fits into one of its cells or its disc. Both
 * sides take their radii and pen width from DrillCircleGeometryOf, so a fit test agrees with the
 * drawing as long as it is given the same square. Asking for the picture's name is what registers
 * the drawing function.
 */
#include "worksheets/tables/DrillCircle.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/page/Drawing.h"
#include "platform/page/Pictures.h"

namespace tv {

namespace {

constexpr double kMiddle = 0.63;  // of the outer radius
constexpr double kInner = 0.26;
constexpr double kPenShare = 0.007;  // the lines' width, of the square's side

// The unit vector `degrees` clockwise from straight up (y grows downwards).
QPointF direction(double degrees)
{
    // Sine and negated cosine make 0 degrees (0, -1), straight up, and 90 degrees (1, 0), to the
    // right.
    const double a = degrees * std::numbers::pi / 180.0;
    return {std::sin(a), -std::cos(a)};
}

// The spokes stand between the cells: 18 degrees past each cell's middle.
double spokeAngle(int k) { return 18.0 + 36.0 * k; }

void drawDrillCircle(QPainter& p, const QRectF& target)
{
    const double side = std::min(target.width(), target.height());
    const DrillCircleGeometry g =
        DrillCircleGeometryOf(QRectF(target.center().x() - side / 2, target.center().y() - side / 2, side, side));
    p.setPen(QPen(Qt::black, g.pen, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    for (double r : {g.outer, g.middle, g.inner})
        p.drawEllipse(g.centre, r, r);
    for (int k = 0; k < 10; ++k) {
        const QPointF u = direction(spokeAngle(k));
        p.drawLine(g.centre + u * g.inner, g.centre + u * g.outer);
    }
}

// The nearest and the farthest distance of the box's points from c.
std::pair<double, double> reachOf(const QRectF& box, QPointF c)
{
    const double nx = std::clamp(c.x(), box.left(), box.right()) - c.x();
    const double ny = std::clamp(c.y(), box.top(), box.bottom()) - c.y();
    const double fx = std::max(std::abs(box.left() - c.x()), std::abs(box.right() - c.x()));
    const double fy = std::max(std::abs(box.top() - c.y()), std::abs(box.bottom() - c.y()));
    return {std::hypot(nx, ny), std::hypot(fx, fy)};
}

}  // namespace

QString DrillCirclePictureName()
{
    // The static initialiser runs once, so repeated calls return the name without registering
    // again.
    static const QString name = [] {
        const QString n = QStringLiteral("DrillCircle");
        RegisterPicture(n, QSizeF(120, 120), drawDrillCircle);
        return n;
    }();
    return name;
}

DrillCircleGeometry DrillCircleGeometryOf(const QRectF& square)
{
    DrillCircleGeometry g;
    const double side = std::min(square.width(), square.height());
    g.centre = square.center();
    g.pen = kPenShare * side;
    // Half the pen is taken off so that the line's outer edge, not its middle, touches the square.
    // A side of 120 gives a pen of 0.84 and an outer radius of 59.58.
    g.outer = side / 2 - g.pen / 2;
    g.middle = kMiddle * g.outer;
    g.inner = kInner * g.outer;
    return g;
}

bool BoxInRingCell(const DrillCircleGeometry& g, const QRectF& box, int ring, int cell, double clearance)
{
    // Distances are measured to the middle of the lines, so half the pen width is added to the
    // clearance.
    const double edge = g.pen / 2 + clearance;
    const double lo = (ring == 0 ? g.inner : g.middle) + edge;
    const double hi = (ring == 0 ? g.middle : g.outer) - edge;
    const auto [nearest, farthest] = reachOf(box, g.centre);
    if (nearest < lo || farthest > hi)
        return false;
    // The box's middle lies within the cell's 36 degrees, and neither spoke crosses it.
    const QPointF m = box.center() - g.centre;
    double angle = std::atan2(m.x(), -m.y()) * 180.0 / std::numbers::pi;  // clockwise from up
    const double mid = 36.0 * (cell - 1);
    // Wraps the difference into -180 to 180; the 540 keeps fmod's argument positive. For cell 10
    // (mid 324) and an angle of -40 this is fmod(176, 360) - 180 = -4.
    double off = std::fmod(angle - mid + 540.0, 360.0) - 180.0;
    // Without this test a box in another cell of the same band would pass, since it meets neither
    // of this cell's spokes.
    if (std::abs(off) > 18.0)
        return false;
    // Growing the box by `edge` lets a plain line test cover the pen and the clearance. The grown
    // corners reach further than `edge`, so the test is slightly strict there.
    const QRectF grown = box.adjusted(-edge, -edge, edge, edge);
    for (double spoke : {mid - 18.0, mid + 18.0}) {
        const QPointF u = direction(spoke);
        if (SegmentMeetsBox(g.centre + u * g.inner, g.centre + u * g.outer, grown))
            return false;
    }
    return true;
}

bool BoxInDisc(const DrillCircleGeometry& g, const QRectF& box, double clearance)
{
    return reachOf(box, g.centre).second <= g.inner - g.pen / 2 - clearance;
}

}  // namespace tv
