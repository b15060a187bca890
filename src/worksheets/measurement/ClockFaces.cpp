#include "worksheets/measurement/ClockFaces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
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

// One face in the square r: the rim, 60 minute marks (longer and bolder at the hours), the
// numerals inside the marks and a pin at the centre; everything scales with the square.
void paintFace(QPainter& p, const QRectF& r, int kind)
{
    const double side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const double radius = side / 2;
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, side * 0.03));
    p.drawEllipse(c, radius - side * 0.015, radius - side * 0.015);
    for (int k = 0; k < 60; ++k) {
        const bool hour = k % 5 == 0;
        const double a = k * 6 * M_PI / 180;
        const double outer = radius * 0.92;
        const double inner = radius * (hour ? 0.8 : 0.86);
        p.setPen(QPen(Qt::black, side * (hour ? 0.022 : 0.009), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + outer * std::sin(a), c.y() - outer * std::cos(a)));
    }
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(1000);  // measured large, drawn as paths scaled down
    font.setBold(kind == ReducedHoursFace);
    // Numeral heights and the ring they stand on, so that neighbours never touch.
    const double height = side * (kind == RomanFace ? 0.07 : kind == ReducedHoursFace ? 0.15 : 0.085);
    const double ring = radius * (kind == RomanFace ? 0.66 : kind == ReducedHoursFace ? 0.6 : 0.65);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int h = 1; h <= 12; ++h) {
        const QString text = numeral(kind, h);
        if (text.isEmpty())
            continue;
        QPainterPath path;
        path.addText(0, 0, font, text);
        const QRectF box = path.boundingRect();
        const double scale = height / box.height();
        const double a = h * 30 * M_PI / 180;
        const QPointF at(c.x() + ring * std::sin(a), c.y() - ring * std::cos(a));
        p.save();
        p.translate(at);
        p.scale(scale, scale);
        p.translate(-box.center());
        p.drawPath(path);
        p.restore();
    }
    p.drawEllipse(c, side * 0.03, side * 0.03);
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

}  // namespace tv
