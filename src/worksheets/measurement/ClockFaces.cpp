#include "worksheets/measurement/ClockFaces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/page/Pictures.h"

namespace tv {

namespace {

const char* const kRomanHours[12] = {"I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// The numeral of hour h (1..12) on a face, "" where the face writes none.
QString numeral(int kind, int h)
{
    switch (kind) {
    case RomanFace:
        return QString::fromLatin1(kRomanHours[h - 1]);
    case ReducedHoursFace:
        return h % 3 == 0 ? QString::number(h) : QString();
    default:
        return QString::number(h);
    }
}

// The face in shares of its side, about its centre. The hands reach 0.36 of the side (the
// minute hand; the hour hand 0.27), so the numerals stand in a ring beyond them: clear of a
// printed hand's round tip and of the whole unit its length is rounded to, whatever time
// the hands show. The minute and hour marks stand inside the numerals, where the minute
// hand's tip points at them.
constexpr double kRimRadius = 0.495;
constexpr double kRimPen = 0.01;
constexpr double kNumeralsOuter = 0.483;
constexpr double kMarksOuter = 0.375;
constexpr double kMinuteMarkInner = 0.35;
constexpr double kHourMarkInner = 0.325;
constexpr double kMinuteMarkPen = 0.007;
constexpr double kHourMarkPen = 0.018;
constexpr double kPinRadius = 0.03;
// Neighbouring numerals keep apart by this share of their height at least.
constexpr double kNumeralGap = 0.25;

double unitX(double clockwiseDeg) { return std::sin(clockwiseDeg * M_PI / 180); }
double unitY(double clockwiseDeg) { return -std::cos(clockwiseDeg * M_PI / 180); }

// The least distance from the face's centre to the convex polygon (0 when it holds the
// centre), and the greatest to its corners.
double nearestTo(const QPolygonF& convex)
{
    if (convex.containsPoint(QPointF(0, 0), Qt::OddEvenFill))
        return 0;
    double least = 1e9;
    for (qsizetype k = 0; k < convex.size(); ++k) {
        const QPointF a = convex[k], b = convex[(k + 1) % convex.size()];
        const QPointF d = b - a;
        const double length2 = QPointF::dotProduct(d, d);
        const double t = length2 > 0 ? std::clamp(-QPointF::dotProduct(a, d) / length2, 0.0, 1.0) : 0.0;
        const QPointF p = a + t * d;
        least = std::min(least, std::hypot(p.x(), p.y()));
    }
    return least;
}

double farthestOf(const QPolygonF& convex)
{
    double most = 0;
    for (const QPointF& p : convex)
        most = std::max(most, std::hypot(p.x(), p.y()));
    return most;
}

// The convex hull of a path's outline (its curves flattened): where its ink comes nearest
// the face's centre and reaches farthest from it, the hull's do too.
QPolygonF hullOf(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (const QPolygonF& polygon : path.toFillPolygons())
        points.insert(points.end(), polygon.begin(), polygon.end());
    if (points.size() < 3)
        return QPolygonF(QList<QPointF>(points.begin(), points.end()));
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    const auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

struct Glyphs {
    int hour;
    QString text;
    QPainterPath path;  // at the font's own size
    QPolygonF hull;
};

// Where a numeral of the given height stands: its outline put on the ray of its hour, as
// near the centre as the inner edge of the ring lets its ink come (upright, or with its
// foot towards the centre on the Roman face).
QTransform placeNumeral(const Glyphs& g, double scale, bool radial, double inner)
{
    const QRectF box = g.path.boundingRect();
    const double angle = g.hour * 30.0;
    const auto at = [&](double d) {
        QTransform t;
        t.translate(d * unitX(angle), d * unitY(angle));
        if (radial)
            t.rotate(angle);
        t.scale(scale, scale);
        t.translate(-box.center().x(), -box.center().y());
        return t;
    };
    double lo = 0, hi = 1;
    for (int k = 0; k < 50; ++k) {
        const double mid = (lo + hi) / 2;
        (nearestTo(at(mid).map(g.hull)) < inner ? lo : hi) = mid;
    }
    return at(hi);
}

// The numerals of a face laid out once in a face of side 1 about its centre: all at one
// height, the largest at which each one's ink stands inside its ring and apart from its
// neighbours.
std::vector<ClockNumeral> layOutNumerals(int kind)
{
    QFont font(kind == RomanFace ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(1000);  // laid out large, drawn as paths scaled down
    font.setBold(kind == ReducedHoursFace);
    std::vector<Glyphs> glyphs;
    for (int h = 1; h <= 12; ++h) {
        const QString text = numeral(kind, h);
        if (text.isEmpty())
            continue;
        QPainterPath path;
        path.addText(0, 0, font, text);
        glyphs.push_back({h, text, path, hullOf(path)});
    }
    // One height for the figures (or capitals) of every numeral.
    QPainterPath reference;
    reference.addText(0, 0, font, kind == RomanFace ? QStringLiteral("IVX") : QStringLiteral("0123456789"));
    const double unit = reference.boundingRect().height();
    const bool radial = kind == RomanFace;
    const auto layout = [&](double height, bool& fits) {
        std::vector<QTransform> placed;
        std::vector<QPolygonF> spread;
        fits = true;
        for (const Glyphs& g : glyphs) {
            const QTransform t = placeNumeral(g, height / unit, radial, kClockNumeralsInner);
            const QRectF box = g.path.boundingRect();
            const double gap = kNumeralGap * unit / 2;
            fits = fits && farthestOf(t.map(g.hull)) <= kNumeralsOuter;
            placed.push_back(t);
            spread.push_back(t.map(QPolygonF(box.adjusted(-gap, -gap, gap, gap))));
        }
        for (std::size_t k = 0; k < spread.size(); ++k)
            fits = fits && !spread[k].intersects(spread[(k + 1) % spread.size()]);
        return placed;
    };
    double lo = 0.01, hi = 0.2;
    bool fits = false;
    for (int k = 0; k < 40; ++k) {
        const double mid = (lo + hi) / 2;
        layout(mid, fits);
        (fits ? lo : hi) = mid;
    }
    const std::vector<QTransform> placed = layout(lo, fits);
    std::vector<ClockNumeral> out;
    for (std::size_t k = 0; k < glyphs.size(); ++k)
        out.push_back({glyphs[k].text, placed[k].map(glyphs[k].path), radial ? glyphs[k].hour * 30.0 : 0.0});
    return out;
}

const std::vector<ClockNumeral>& unitNumerals(int kind)
{
    static const std::array<std::vector<ClockNumeral>, kClockFaceKinds> faces = {
        layOutNumerals(StandardFace), layOutNumerals(ReducedHoursFace), layOutNumerals(RomanFace)};
    return faces[std::size_t(kind)];
}

// One face in the square r: the rim, 60 minute marks (longer and bolder at the hours), the
// numerals beyond the marks and a pin at the centre; everything scales with the square.
void paintFace(QPainter& p, const QRectF& r, int kind)
{
    const double side = std::min(r.width(), r.height());
    p.translate(r.center());
    p.scale(side, side);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, kRimPen));
    p.drawEllipse(QPointF(0, 0), kRimRadius, kRimRadius);
    for (int k = 0; k < 60; ++k) {
        const bool hour = k % 5 == 0;
        const double a = k * 6;
        const double inner = hour ? kHourMarkInner : kMinuteMarkInner;
        p.setPen(QPen(Qt::black, hour ? kHourMarkPen : kMinuteMarkPen, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(inner * unitX(a), inner * unitY(a)), QPointF(kMarksOuter * unitX(a), kMarksOuter * unitY(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const ClockNumeral& n : unitNumerals(kind))
        p.drawPath(n.outline);
    p.drawEllipse(QPointF(0, 0), kPinRadius, kPinRadius);
}

}  // namespace

QString ClockFacePictureName(int kind)
{
    if (kind < 0 || kind >= kClockFaceKinds)
        return QString();
    const QString name = QStringLiteral("ClockFace%1").arg(kind);
    if (!FindPicture(name))
        RegisterPicture(name, QSizeF(72, 72), [kind](QPainter& p, const QRectF& r) { paintFace(p, r, kind); });
    return name;
}

int ClockFaceOfPicture(const QString& pictureName)
{
    for (int kind = 0; kind < kClockFaceKinds; ++kind)
        if (pictureName == QStringLiteral("ClockFace%1").arg(kind))
            return kind;
    return -1;
}

std::vector<ClockNumeral> ClockFaceNumerals(int kind, const QRectF& square)
{
    if (kind < 0 || kind >= kClockFaceKinds)
        return {};
    const double side = std::min(square.width(), square.height());
    QTransform t;
    t.translate(square.center().x(), square.center().y());
    t.scale(side, side);
    std::vector<ClockNumeral> out;
    for (const ClockNumeral& n : unitNumerals(kind))
        out.push_back({n.text, t.map(n.outline), n.turn});
    return out;
}

}  // namespace tv
