/*
 * Turns the page renderer's drawing calls into lines, arcs, text and pictures in absolute points
 * of the printable area. The public calls of the base class subtract the movable origin, convert
 * pen widths from 300 dpi pixels to points and pass the result to protected virtual primitives.
 * One subclass draws these with a QPainter scaled so that one unit is a point; the other appends
 * them to a list in call order. Origin, font, text colour and pen width are state that stays until
 * set again, so they must be set before the call that needs them.
 */
#include "print/PrinterSurface.h"

#include "platform/page/PageElements.h"
#include "platform/page/PagePainter.h"

#include <QPainter>
#include <cmath>

namespace tv {

PrinterSurface::PrinterSurface(double paperWidthTwips, QSizeF printableSize)
    : m_paperWidthTwips(paperWidthTwips), m_printable(printableSize)
{
}

double PrinterSurface::textHeight(const QString& text) const
{
    // The last argument is the same 0 that printText hands to wrapText; keep the two alike so that
    // the measured height fits the printed lines.
    return measureText(text, m_font, 0).height;
}

void PrinterSurface::printText(double x, double y, const QString& text)
{
    const double lh = lineHeight(m_font);
    double lineX = x;
    for (const TextLine& line : wrapText(text, m_font, 0)) {
        // An empty line draws nothing but still moves y down. With an origin of 18 and x = 100 the
        // first line lands at 82 and the next ones at -18.
        if (!line.text.isEmpty())
            textAt(QPointF(lineX - m_originX, y), line.text, m_font, m_textColor);
        lineX = 0;
        y += lh;
    }
}

void PrinterSurface::drawLine(double x1, double y1, double x2, double y2, VbColor color)
{
    // The pen width becomes points here: the default 5 pixels give 5 * 72 / 300 = 1.2 points.
    lineAt(QPointF(x1 - m_originX, y1), QPointF(x2 - m_originX, y2), color, pixelsToPoints(m_penWidth));
}

void PrinterSurface::drawCircle(double cx, double cy, double radius, VbColor color)
{
    const QRectF box(cx - m_originX - radius, cy - radius, 2 * radius, 2 * radius);
    arcAt(box, 0, 360, color, pixelsToPoints(m_penWidth));
}

void PrinterSurface::drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color)
{
    arcAt(box.translated(-m_originX, 0), startDeg, sweepDeg, color, pixelsToPoints(m_penWidth));
}

void PrinterSurface::paintPicture(const QImage& picture, const QRectF& rect)
{
    pictureAt(picture, rect.translated(-m_originX, 0));
}

void PrinterSurface::paintPicture(const VectorPicture& picture, const QRectF& rect)
{
    drawingAt(picture, rect.translated(-m_originX, 0));
}

void PrinterSurface::drawDeviceArc(const QRect& box, QPoint start, QPoint end, int penWidth, VbColor color)
{
    double startDeg = 0, sweepDeg = 0;
    // The angles are taken from the pixel box and pixel points together, before scaling; they stay
    // right afterwards because both axes are scaled alike.
    RadialsToAngles(QRectF(box), QPointF(start), QPointF(end), startDeg, sweepDeg);
    const QRectF points(pixelsToPoints(box.left()), pixelsToPoints(box.top()), pixelsToPoints(box.width()),
                        pixelsToPoints(box.height()));
    // The pen comes from the argument, not from setPenWidth, and the origin is left out.
    arcAt(points, startDeg, sweepDeg, color, pixelsToPoints(penWidth));
}

QPointF PrinterSurface::toDevice(QPointF points) const
{
    // One inch, 72 points, becomes 300 pixels.
    return points * (kPrinterDpi / 72.0);
}

// ---- QPainter ------------------------------------------------------------------------------

PainterSurface::PainterSurface(QPainter& painter, double dpi, double paperWidthTwips, QSizeF printableSize)
    : PrinterSurface(paperWidthTwips, printableSize), m_p(painter)
{
    // The save is paired with the restore in the destructor, so the painter must outlive this
    // surface. At 600 dpi the scale is 600 / 72, about 8.33 device units to a point.
    m_p.save();
    m_p.scale(dpi / 72.0, dpi / 72.0);
    m_p.setRenderHint(QPainter::Antialiasing, true);
    m_p.setRenderHint(QPainter::TextAntialiasing, true);
    m_p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_p.setBackgroundMode(Qt::TransparentMode);
}

PainterSurface::~PainterSurface()
{
    m_p.restore();
}

namespace {

QPen printerPen(VbColor color, double penPoints)
{
    // The width is in points and grows with the painter's scale; Qt draws a width of 0 as one
    // device pixel instead.
    return QPen(vbToQColor(color), penPoints, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void PainterSurface::lineAt(QPointF a, QPointF b, VbColor color, double penPoints)
{
    m_p.setPen(printerPen(color, penPoints));
    m_p.drawLine(a, b);
}

void PainterSurface::arcAt(const QRectF& box, double startDeg, double sweepDeg, VbColor color, double penPoints)
{
    m_p.setPen(printerPen(color, penPoints));
    m_p.setBrush(Qt::NoBrush);
    // A full turn ignores the start angle. Qt counts arc angles in sixteenths of a degree, so 90
    // degrees is passed as 1440.
    if (sweepDeg >= 360)
        m_p.drawEllipse(box);
    else
        m_p.drawArc(box, static_cast<int>(std::lround(startDeg * 16)), static_cast<int>(std::lround(sweepDeg * 16)));
}

void PainterSurface::textAt(QPointF topLeft, const QString& line, const PageFont& font, VbColor color)
{
    paintTextLine(m_p, font, topLeft.x(), topLeft.y(), line, color);
}

void PainterSurface::pictureAt(const QImage& picture, const QRectF& rect)
{
    if (picture.isNull())
        return;
    // Into a PDF without loss (the platform would take JPEG, which bleeds flat colours into
    // each other), but for a photograph read from a JPEG file.
    m_p.save();
    m_p.setRenderHint(QPainter::LosslessImageRendering, !IsLossyPicture(picture));
    m_p.drawImage(rect, picture);
    m_p.restore();
}

void PainterSurface::drawingAt(const VectorPicture& picture, const QRectF& rect) { picture.paint(m_p, rect); }

// ---- Recording -----------------------------------------------------------------------------

PrintOp& RecordingSurface::record(PrintOp::Kind kind, VbColor color)
{
    // The reference points into the vector and is good only until the next record call, so the
    // caller fills it in at once.
    PrintOp& op = ops.emplace_back();
    op.kind = kind;
    op.color = color;
    return op;
}

void RecordingSurface::lineAt(QPointF a, QPointF b, VbColor color, double penPoints)
{
    PrintOp& op = record(PrintOp::Kind::Line, color);
    op.p1 = a;
    op.p2 = b;
    op.penPoints = penPoints;
}

void RecordingSurface::arcAt(const QRectF& box, double startDeg, double sweepDeg, VbColor color, double penPoints)
{
    PrintOp& op = record(PrintOp::Kind::Arc, color);
    op.rect = box;
    op.startDeg = startDeg;
    op.sweepDeg = sweepDeg;
    op.penPoints = penPoints;
}

void RecordingSurface::textAt(QPointF topLeft, const QString& line, const PageFont& font, VbColor color)
{
    PrintOp& op = record(PrintOp::Kind::Text, color);
    op.p1 = topLeft;
    op.text = line;
    op.font = font;
}

void RecordingSurface::pictureAt(const QImage& picture, const QRectF& rect)
{
    PrintOp& op = record(PrintOp::Kind::Picture, 0);
    op.rect = rect;
    op.pictureSize = picture.size();
}

void RecordingSurface::drawingAt(const VectorPicture& picture, const QRectF& rect)
{
    PrintOp& op = record(PrintOp::Kind::Picture, 0);
    op.rect = rect;
    op.text = picture.name();
}

}  // namespace tv
