#include "worksheets/measurement/GeometryPictures.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <vector>

namespace tv::geometry {

namespace {

// The blank border of every drawing, a share of its side, so that the outline's stroke
// stays inside the picture.
constexpr double kMargin = 0.07;

// ---- The figures in the unit square (x to the right, y down) -------------------------------

// The points scaled evenly (both ways alike) and centred into the unit square less its
// margin, so that equal sides and equal angles stay equal.
QPolygonF fitted(const std::vector<QPointF>& points)
{
    double x0 = points.front().x(), x1 = x0, y0 = points.front().y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    const double scale = (1 - 2 * kMargin) / std::max(x1 - x0, y1 - y0);
    const QPointF middle((x0 + x1) / 2, (y0 + y1) / 2);
    QPolygonF out;
    for (const QPointF& p : points)
        out << QPointF(0.5, 0.5) + (p - middle) * scale;
    return out;
}

// A regular figure of n sides standing on a level side.
QPolygonF regular(int n)
{
    std::vector<QPointF> points;
    const double first = std::numbers::pi / 2 + std::numbers::pi / n;
    for (int k = 0; k < n; ++k) {
        const double a = first + 2 * std::numbers::pi * k / n;
        points.emplace_back(std::cos(a), std::sin(a));
    }
    return fitted(points);
}

// The irregular figures: convex, their sides of clearly different lengths, their corners of
// clearly different angles, and every corner turning far enough to be seen as one.
QPolygonF irregular(int sides)
{
    static const std::vector<std::vector<QPointF>> corners = {
        {{0.070, 0.845}, {0.170, 0.363}, {0.802, 0.134}, {0.930, 0.866}},
        {{0.072, 0.921}, {0.070, 0.308}, {0.563, 0.079}, {0.930, 0.406}, {0.790, 0.852}},
        {{0.301, 0.930}, {0.070, 0.611}, {0.224, 0.206}, {0.735, 0.070}, {0.930, 0.582}, {0.692, 0.922}},
        {{0.345, 0.902}, {0.107, 0.609}, {0.165, 0.303}, {0.527, 0.070}, {0.876, 0.390}, {0.893, 0.705},
         {0.629, 0.930}},
        {{0.318, 0.930}, {0.071, 0.655}, {0.096, 0.360}, {0.405, 0.070}, {0.761, 0.098}, {0.912, 0.257},
         {0.929, 0.583}, {0.759, 0.816}},
        {{0.321, 0.862}, {0.135, 0.682}, {0.094, 0.439}, {0.185, 0.239}, {0.471, 0.070}, {0.771, 0.170},
         {0.906, 0.382}, {0.876, 0.744}, {0.701, 0.930}},
        {{0.414, 0.916}, {0.149, 0.810}, {0.070, 0.512}, {0.176, 0.260}, {0.384, 0.101}, {0.638, 0.084},
         {0.817, 0.196}, {0.930, 0.472}, {0.868, 0.675}, {0.656, 0.867}},
    };
    return fitted(corners[static_cast<std::size_t>(sides - 4)]);
}

// Figure id's corners in order.
QPolygonF outline(int id)
{
    switch (id) {
    case EquilateralTriangle:
        return fitted({{0, 0}, {1, 0}, {0.5, -std::sqrt(3.0) / 2}});
    case IsoscelesTriangle:
        return fitted({{0, 0}, {0.56, 0}, {0.28, -0.86}});
    case RightTriangle:
        return fitted({{0, 0}, {0.9, 0}, {0, -0.74}});
    case ScaleneTriangle:
        return fitted({{0, 0}, {1, 0}, {0.394, -0.638}});
    case Square:
        return fitted({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    case Rectangle:
        return fitted({{0, 0}, {0.86, 0}, {0.86, 0.46}, {0, 0.46}});
    case Trapezoid:
        return fitted({{0, 0.48}, {0.86, 0.48}, {0.63, 0}, {0.23, 0}});
    case Parallelogram:
        return fitted({{0, 0.44}, {0.61, 0.44}, {0.86, 0}, {0.25, 0}});
    case Rhombus:
        return fitted({{0.29, 0}, {0.58, 0.43}, {0.29, 0.86}, {0, 0.43}});
    case IrregularQuadrilateral:
        return irregular(4);
    default:
        break;
    }
    const int sides = PolygonSides(id);
    return id % 2 == 0 ? regular(sides) : irregular(sides);
}

// ---- Marks --------------------------------------------------------------------------------

// The small square in corner k of the outline: the mark of a right angle.
void rightAngleMark(QPainter& p, const QPolygonF& f, int k, double size)
{
    const int n = static_cast<int>(f.size());
    const QPointF c = f[k];
    const auto toward = [&](int j) {
        const QPointF d = f[(j + n) % n] - c;
        return d / std::hypot(d.x(), d.y()) * size;
    };
    const QPointF a = toward(k + 1), b = toward(k - 1);
    p.drawPolyline(QPolygonF{c + a, c + a + b, c + b});
}

// A short stroke across the middle of side k (from corner k to corner k + 1): the mark of
// sides of equal length.
void tickMark(QPainter& p, const QPolygonF& f, int k, double size)
{
    const QPointF a = f[k], b = f[(k + 1) % static_cast<int>(f.size())];
    const QPointF m = (a + b) / 2;
    const QPointF d = b - a;
    const QPointF across = QPointF(-d.y(), d.x()) / std::hypot(d.x(), d.y()) * (size / 2);
    p.drawLine(m - across, m + across);
}

void paintPolygon(QPainter& p, const QRectF& r, int id)
{
    const double side = std::min(r.width(), r.height());
    const QPointF origin(r.center().x() - side / 2, r.center().y() - side / 2);
    QPolygonF f = outline(id);
    for (QPointF& pt : f)
        pt = origin + pt * side;

    QPen pen(Qt::black, 0.018 * side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(0xE4, 0xEE, 0xF8));
    p.drawPolygon(f);

    pen.setWidthF(0.011 * side);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double mark = 0.07 * side;
    switch (id) {
    case RightTriangle:
        rightAngleMark(p, f, 0, mark);
        break;
    case Square:
    case Rectangle:
        for (int k = 0; k < 4; ++k)
            rightAngleMark(p, f, k, mark);
        break;
    case EquilateralTriangle:
        for (int k = 0; k < 3; ++k)
            tickMark(p, f, k, mark);
        break;
    case IsoscelesTriangle:
        tickMark(p, f, 1, mark);
        tickMark(p, f, 2, mark);
        break;
    case Rhombus:
        for (int k = 0; k < 4; ++k)
            tickMark(p, f, k, mark);
        break;
    default:
        break;
    }
}

// ---- Circles ----------------------------------------------------------------------------

void paintCircle(QPainter& p, const QRectF& r, int measure)
{
    const double side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const double radius = side * kCircleRadiusShare;
    QPen pen(Qt::black, 0.011 * side, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius, radius);

    const QPointF left(c.x() - radius, c.y()), right(c.x() + radius, c.y());
    pen.setWidthF(0.009 * side);
    p.setPen(pen);
    if (measure == RadiusLeft)
        p.drawLine(c, left);
    else if (measure == RadiusRight)
        p.drawLine(c, right);
    else
        p.drawLine(left, right);

    // The centre, and the ends of the marked length on the circle.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const double dot = 0.014 * side;
    p.drawEllipse(c, dot, dot);
    if (measure != RadiusRight)
        p.drawEllipse(left, dot * 0.8, dot * 0.8);
    if (measure != RadiusLeft)
        p.drawEllipse(right, dot * 0.8, dot * 0.8);
}

const QSizeF kDesignSize(36, 36);

QString circleName(int measure)
{
    static const std::array<QString, 3> names = {QStringLiteral("CircleRadiusLeft"), QStringLiteral("CircleRadiusRight"),
                                                 QStringLiteral("CircleDiameter")};
    return names[static_cast<std::size_t>(measure)];
}

void registerAll()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int id = 0; id < kPolygonCount; ++id)
            RegisterPicture(QStringLiteral("Polygon%1").arg(id), kDesignSize,
                            [id](QPainter& p, const QRectF& r) { paintPolygon(p, r, id); });
        for (int m = RadiusLeft; m <= Diameter; ++m)
            RegisterPicture(circleName(m), kDesignSize,
                            [m](QPainter& p, const QRectF& r) { paintCircle(p, r, m); });
    });
}

}  // namespace

int PolygonSides(int id)
{
    if (id < 0 || id >= kPolygonCount)
        return 0;
    if (id <= ScaleneTriangle)
        return 3;
    if (id <= IrregularQuadrilateral)
        return 4;
    return 5 + (id - RegularPentagon) / 2;
}

QString PolygonPictureName(int id)
{
    if (id < 0 || id >= kPolygonCount)
        return QString();
    registerAll();
    return QStringLiteral("Polygon%1").arg(id);
}

QString CirclePictureName(int measure)
{
    if (measure < RadiusLeft || measure > Diameter)
        return QString();
    registerAll();
    return circleName(measure);
}

}  // namespace tv::geometry
