#pragma once
// The printer's current page as the page renderer sees it: coordinates and sizes in
// points (1/72 inch) from the top-left corner of the printable area, a movable horizontal
// origin, a text position and font, pen widths in device pixels.
//
// Pen widths and arc boxes are given in device pixels, so the surface fixes its device
// resolution at kPrinterDpi whatever the real device has: a pen of 5 is 5/300 inch on
// every printer, in a PDF and in a picture alike.
//
// Two implementations: PainterSurface draws with a QPainter (printer, PDF, image);
// RecordingSurface keeps every drawing call for exact tests.

#include "platform/page/Drawing.h"
#include "platform/page/TextMetrics.h"
#include "platform/page/Pictures.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

class QPainter;

namespace tv {

inline constexpr double kPrinterDpi = 300.0;
// The printed pen of a line without a PrintWidth of its own, in device pixels.
inline constexpr int kDefaultPrintWidth = 5;
// The printed pen of the ring round a question's number, in device pixels.
inline constexpr int kNumberRingPrintWidth = 2;

class PrinterSurface : public GraphicsSurface {
public:
    // Paper and printable area: the paper width in twips, the printable size in points.
    PrinterSurface(double paperWidthTwips, QSizeF printableSize);

    double paperWidthTwips() const { return m_paperWidthTwips; }
    double printableWidth() const { return m_printable.width(); }
    double printableHeight() const { return m_printable.height(); }

    // The x value given to the printable area's left edge (0 unless moved): a point at x
    // prints x - originX points from that edge.
    double originX() const { return m_originX; }
    void setOriginX(double x) { m_originX = x; }

    // Font of the next text: size in points.
    void setFont(const PageFont& font) { m_font = font; }
    const PageFont& font() const { return m_font; }
    void setTextColor(VbColor c) { m_textColor = c; }
    VbColor textColor() const { return m_textColor; }
    void setPenWidth(int devicePixels) { m_penWidth = devicePixels; }
    int penWidth() const { return m_penWidth; }

    // Height of a text in the current font (lines x line height), in points.
    double textHeight(const QString& text) const;
    // Prints the text with its top-left corner at (x, y) in origin coordinates; every
    // further line of a text with line breaks starts at x = 0, one line height lower.
    void printText(double x, double y, const QString& text);

    // Lines and circles in origin coordinates with the current pen width.
    void drawLine(double x1, double y1, double x2, double y2, VbColor color) override;
    void drawCircle(double cx, double cy, double radius, VbColor color);
    void drawArc(const QRectF& box, double startDeg, double sweepDeg, VbColor color) override;
    // A picture stretched into a rectangle (origin coordinates).
    void paintPicture(const QImage& picture, const QRectF& rect);
    // A drawing of the picture provider in a rectangle, drawn as vectors.
    void paintPicture(const VectorPicture& picture, const QRectF& rect);
    // The device side: device pixels of the printable area (kPrinterDpi), origin not applied.
    void drawDeviceArc(const QRect& box, QPoint start, QPoint end, int penWidth, VbColor color) override;
    QPointF toDevice(QPointF points) const override;

    // Device pixels as points.
    static double pixelsToPoints(double px) { return px * 72.0 / kPrinterDpi; }

protected:
    // The primitives, in absolute points of the printable area.
    virtual void lineAt(QPointF a, QPointF b, VbColor color, double penPoints) = 0;
    virtual void arcAt(const QRectF& box, double startDeg, double sweepDeg, VbColor color, double penPoints) = 0;
    virtual void textAt(QPointF topLeft, const QString& line, const PageFont& font, VbColor color) = 0;
    virtual void pictureAt(const QImage& picture, const QRectF& rect) = 0;
    virtual void drawingAt(const VectorPicture& picture, const QRectF& rect) = 0;

private:
    double m_paperWidthTwips;
    QSizeF m_printable;
    double m_originX = 0;
    PageFont m_font;
    VbColor m_textColor = 0;
    int m_penWidth = 1;
};

// Draws with a QPainter whose device is a printer, a PDF writer or an image. The painter
// must be active; its origin is the printable area's top-left corner.
class PainterSurface : public PrinterSurface {
public:
    // `dpi` is the device's resolution (painter units per inch).
    PainterSurface(QPainter& painter, double dpi, double paperWidthTwips, QSizeF printableSize);
    ~PainterSurface() override;

protected:
    void lineAt(QPointF a, QPointF b, VbColor color, double penPoints) override;
    void arcAt(const QRectF& box, double startDeg, double sweepDeg, VbColor color, double penPoints) override;
    void textAt(QPointF topLeft, const QString& line, const PageFont& font, VbColor color) override;
    void pictureAt(const QImage& picture, const QRectF& rect) override;
    void drawingAt(const VectorPicture& picture, const QRectF& rect) override;

private:
    QPainter& m_p;
};

// One recorded drawing call, in absolute points of the printable area.
struct PrintOp {
    enum class Kind { Line, Arc, Text, Picture };
    Kind kind = Kind::Line;
    QPointF p1, p2;      // Line: end points; Text: top-left
    QRectF rect;         // Arc: ellipse box; Picture: target rectangle
    double startDeg = 0, sweepDeg = 0;
    double penPoints = 0;  // Line, Arc
    VbColor color = 0;     // Line, Arc, Text
    QString text;          // Text: one line; Picture: the drawing's name ("" for pixels)
    PageFont font;         // Text
    QSize pictureSize;     // Picture: the size in pixels (empty for a drawing)
};

class RecordingSurface : public PrinterSurface {
public:
    using PrinterSurface::PrinterSurface;
    std::vector<PrintOp> ops;

protected:
    void lineAt(QPointF a, QPointF b, VbColor color, double penPoints) override;
    void arcAt(const QRectF& box, double startDeg, double sweepDeg, VbColor color, double penPoints) override;
    void textAt(QPointF topLeft, const QString& line, const PageFont& font, VbColor color) override;
    void pictureAt(const QImage& picture, const QRectF& rect) override;
    void drawingAt(const VectorPicture& picture, const QRectF& rect) override;

private:
    PrintOp& record(PrintOp::Kind kind, VbColor color);
};

}  // namespace tv
