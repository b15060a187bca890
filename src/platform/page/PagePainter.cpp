/*
 * Draws a tree of page elements with QPainter and finds what lies under a point by walking the
 * same tree. Painting and hit testing both start by grouping the host's elements by container into
 * a map, then descend it from one container. A per-type painter draws each child; a picture box
 * moves the origin to its own corner, clips, and sends its children through the same path. The
 * scale is applied once at the top, inside a save and restore, so the code below works in page
 * units. List order is stacking order: later elements paint over earlier ones, and the hit search
 * keeps the last match.
 */
#include "platform/page/PagePainter.h"

#include "platform/page/TextMetrics.h"
#include "platform/page/PageElements.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <unordered_map>

namespace tv {

namespace {

using ChildMap = std::unordered_map<const Element*, std::vector<const Element*>>;

// Groups the elements by container, keeping the host's order within each group, which the stacking
// depends on. The map holds bare pointers and is built afresh for each paint or hit test, so it
// must not outlive the host's elements.
ChildMap childMap(const ElementHost& host)
{
    ChildMap map;
    for (const Element* e : host.elements())
        map[e->container()].push_back(e);
    return map;
}

const std::vector<const Element*>& childrenIn(const ChildMap& map, const Element* container)
{
    // A shared empty list lets the function return a reference even for a container with no
    // children, without adding an entry to the const map.
    static const std::vector<const Element*> none;
    auto it = map.find(container);
    return it == map.end() ? none : it->second;
}

Qt::PenStyle penStyle(LineStyle s)
{
    switch (s) {
    case LineStyle::Transparent: return Qt::NoPen;
    case LineStyle::Dash: return Qt::DashLine;
    case LineStyle::Dot: return Qt::DotLine;
    case LineStyle::DashDot: return Qt::DashDotLine;
    case LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case LineStyle::Solid:
    // Both solid styles share the plain pen. The inside placement is not a matter of pen style:
    // paintShape insets its outline for every style.
    case LineStyle::InsideSolid: break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle brushStyle(FillStyle s)
{
    switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

QPen makePen(VbColor color, int width, Qt::PenStyle style = Qt::SolidLine)
{
    // Widths count canvas pixels, so 3 becomes 2.25 page units. The minimum of 1 matters because
    // Qt draws a pen of width 0 one device pixel wide at every scale. Flat caps end a line exactly
    // at its end points.
    QPen pen(vbToQColor(color), std::max(width, 1) * kCanvasPixel, style, Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

}  // namespace

void paintTextLine(QPainter& p, const PageFont& font, double x, double y, const QString& text, VbColor color)
{
    if (text.isEmpty())
        return;
    p.save();
    p.translate(x, y);
    p.scale(1.0 / kMeasureScale, 1.0 / kMeasureScale);
    p.setFont(measuringFont(font));
    p.setPen(vbToQColor(color));
    // Qt places text by its baseline while y is the top of the line, so the ascent is added. It is
    // multiplied back up because the painter is now in the measuring font's units.
    p.drawText(QPointF(0, fontAscent(font) * kMeasureScale), text);
    p.restore();
}

namespace {

void drawTextLines(QPainter& p, const PageFont& font, const QRectF& box, const std::vector<TextLine>& lines,
                   Alignment align, VbColor color)
{
    const double lh = lineHeight(font);
    double y = box.top();
    for (const TextLine& line : lines) {
        double x = box.left();
        if (align == Alignment::Right)
            x = box.right() - line.width;
        else if (align == Alignment::Center)
            x = box.left() + (box.width() - line.width) / 2;
        paintTextLine(p, font, x, y, line.text, color);
        y += lh;
    }
}

// A 1-pixel frame just inside a box.
void drawFrame(QPainter& p, const QRectF& r, VbColor color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(makePen(color, 1));
    p.setBrush(Qt::NoBrush);
    // Qt centres a pen on its path, so a 0.75 pen on a path inset by 0.375 has its outer edge
    // exactly on the box edge.
    p.drawRect(r.adjusted(kCanvasPixel / 2, kCanvasPixel / 2, -kCanvasPixel / 2, -kCanvasPixel / 2));
    p.restore();
}

void paintLabel(QPainter& p, const Label& l)
{
    const QRectF box(l.left(), l.top(), l.width(), l.height());
    // Without an opaque back the label fills nothing, and whatever was painted before it shows
    // through.
    if (l.backStyle() == BackStyle::Opaque)
        p.fillRect(box, vbToQColor(l.backColor()));
    if (l.borderStyle() == BorderStyle::FixedSingle)
        drawFrame(p, box, kVbBlack);
    // The caption is not clipped to the box: the printer prints it whole, and the screen
    // shows what the paper will show.
    drawTextLines(p, l.font(), box, l.lines(), l.alignment(), l.foreColor());
}

void paintTextBox(QPainter& p, const PageTextBox& t)
{
    const QRectF box(t.left(), t.top(), t.width(), t.height());
    p.fillRect(box, vbToQColor(t.backColor()));
    if (t.borderStyle() == BorderStyle::FixedSingle)
        drawFrame(p, box, kVbBlack);
    // A wrap width of 0 turns wrapping off: the text breaks only at its own line breaks, and long
    // lines run past the box.
    drawTextLines(p, t.font(), box, wrapText(t.text(), t.font(), 0), Alignment::Left, t.foreColor());
}

void paintLine(QPainter& p, const Line& l)
{
    if (l.borderStyle() == LineStyle::Transparent)
        return;
    p.save();
    // Horizontal and vertical lines are drawn without antialiasing, which would blur their edges
    // across neighbouring pixels; slanted lines need it to avoid steps.
    const bool straight = l.x1() == l.x2() || l.y1() == l.y2();
    p.setRenderHint(QPainter::Antialiasing, !straight);
    p.setPen(makePen(l.borderColor(), l.borderWidth(), penStyle(l.borderStyle())));
    p.drawLine(QPointF(l.x1(), l.y1()), QPointF(l.x2(), l.y2()));
    p.restore();
}

void paintShape(QPainter& p, const Shape& s)
{
    QRectF r = s.figureRect();
    const ShapeKind k = s.shape();
    const bool rounded = k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
    const bool oval = k == ShapeKind::Oval || k == ShapeKind::Circle;
    // A 60 x 30 figure gets corners of radius 5. The radius is taken before the border step
    // shrinks the rectangle, so the fills and the border use the same one.
    const double radius = std::min(r.width(), r.height()) / 6;
    auto outline = [&](const QRectF& rect) {
        QPainterPath path;
        if (oval)
            path.addEllipse(rect);
        else if (rounded)
            path.addRoundedRect(rect, radius, radius);
        else
            path.addRect(rect);
        return path;
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, oval || rounded);
    // The order matters: the back colour goes down first, a hatched fill leaves it visible between
    // its lines, and the border covers the edge of both.
    if (s.backStyle() == BackStyle::Opaque)
        p.fillPath(outline(r), vbToQColor(s.backColor()));
    if (s.fillStyle() != FillStyle::Transparent)
        p.fillPath(outline(r), QBrush(vbToQColor(s.fillColor()), brushStyle(s.fillStyle())));
    if (s.borderStyle() != LineStyle::Transparent) {
        // Must match the width makePen works out, or the inset is wrong. A border of 4 gives w =
        // 3, so the rectangle shrinks by 1.5 on each side.
        const double w = std::max(s.borderWidth(), 1) * kCanvasPixel;
        // The pen runs inside the box, so the figure never spills over its Width/Height.
        r.adjust(w / 2, w / 2, -w / 2, -w / 2);
        p.setPen(makePen(s.borderColor(), s.borderWidth(), penStyle(s.borderStyle())));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline(r));
    }
    p.restore();
}

void paintImage(QPainter& p, const Image& img)
{
    if (!img.hasPicture())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF box(img.left(), img.top(), img.width(), img.height());
    // A vector picture takes precedence over the bitmap. Unstretched, either kind keeps its
    // natural size from the top-left corner and is cut off at the box.
    if (const PictureRef drawing = img.vectorPicture()) {
        // Intersecting, rather than replacing, the clip keeps the image inside the picture boxes
        // around it as well.
        p.setClipRect(box, Qt::IntersectClip);
        drawing->paint(p, img.stretch() ? box : QRectF(box.topLeft(), img.naturalSize()));
    } else if (img.stretch()) {
        p.drawImage(box, img.picture());
    } else {
        const QSizeF n = img.naturalSize();
        p.setClipRect(box, Qt::IntersectClip);
        p.drawImage(QRectF(box.topLeft(), n), img.picture());
    }
    p.restore();
}

void paintGraphic(QPainter& p, const DrawnGraphic& g)
{
    p.save();
    p.setPen(makePen(g.color, g.penWidth));
    p.setBrush(Qt::NoBrush);
    switch (g.kind) {
    case DrawnGraphic::Kind::Line:
        p.setRenderHint(QPainter::Antialiasing, g.p1.x() != g.p2.x() && g.p1.y() != g.p2.y());
        p.drawLine(g.p1, g.p2);
        break;
    case DrawnGraphic::Kind::Ellipse:
        p.drawEllipse(g.box);
        break;
    case DrawnGraphic::Kind::Arc:
        // Qt takes arc angles in sixteenths of a degree: 90 degrees become 1440.
        p.drawArc(g.box, static_cast<int>(std::lround(g.startAngle * 16)),
                  static_cast<int>(std::lround(g.sweepAngle * 16)));
        break;
    case DrawnGraphic::Kind::Text:
        // The empty box is enough here, since left alignment reads only its top-left corner.
        drawTextLines(p, g.font, QRectF(g.p1, QSizeF(0, 0)), wrapText(g.text, g.font, 0), Alignment::Left, g.color);
        break;
    }
    p.restore();
}

// Declared early because the calls form a loop: paintChildren, paintOne, paintBoxContents and
// back, one round for each nested picture box.
void paintChildren(QPainter& p, const ChildMap& map, const Element* container);

// A picture box with its origin already at its top-left corner.
void paintBoxContents(QPainter& p, const ChildMap& map, const PictureBox& box)
{
    const QRectF r(0, 0, box.width(), box.height());
    // The clip outlasts this function, so callers must wrap it in save and restore, as paintOne
    // and paintPageElements do.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, vbToQColor(box.backColor()));
    for (const DrawnGraphic& g : box.graphics())
        paintGraphic(p, g);
    // Children come after the box's own graphics and before the frame, so they can cover a drawing
    // but not the border.
    paintChildren(p, map, &box);
    if (box.borderStyle() == BorderStyle::FixedSingle)
        drawFrame(p, r, kVbBlack);
}

// Chooses the painter by the element's runtime type; a type not listed draws nothing. Visibility
// is not tested here but in paintChildren.
void paintOne(QPainter& p, const ChildMap& map, const Element* e)
{
    if (const auto* l = dynamic_cast<const Label*>(e)) {
        paintLabel(p, *l);
    } else if (const auto* line = dynamic_cast<const Line*>(e)) {
        paintLine(p, *line);
    } else if (const auto* s = dynamic_cast<const Shape*>(e)) {
        paintShape(p, *s);
    } else if (const auto* img = dynamic_cast<const Image*>(e)) {
        paintImage(p, *img);
    } else if (const auto* t = dynamic_cast<const PageTextBox*>(e)) {
        paintTextBox(p, *t);
    } else if (const auto* box = dynamic_cast<const PictureBox*>(e)) {
        p.save();
        p.translate(box->left(), box->top());
        paintBoxContents(p, map, *box);
        p.restore();
    }
}

void paintChildren(QPainter& p, const ChildMap& map, const Element* container)
{
    // Skipping a hidden picture box skips everything inside it too, because its children are
    // reached only through it.
    for (const Element* e : childrenIn(map, container))
        if (e->isPageElement() && e->visible())
            paintOne(p, map, e);
}

void prepare(QPainter& p, double scale)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
}

}  // namespace

QColor systemColor(int index)
{
    // The classic default scheme of the system colours, by index.
    static const QRgb table[] = {
        0xC0C0C0, 0x008080, 0x000080, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000,
        0x000000, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x000080, 0xFFFFFF, 0xC0C0C0,
        0x808080, 0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000,
        0xFFFFE1,
    };
    // The table covers indexes 0 to 24; anything else falls back to black.
    if (index < 0 || index >= static_cast<int>(std::size(table)))
        return QColor(Qt::black);
    // fromRgb ignores the alpha byte, so the entries, written as RRGGBB without one, come out
    // opaque.
    return QColor::fromRgb(table[index]);
}

QColor vbToQColor(VbColor c)
{
    // Going through an unsigned type makes the top-bit test work for negative longs. 0x80000008
    // looks up index 8, while 0x0000C0FF is red 255, green 192, blue 0, since red sits in the
    // lowest byte.
    const quint32 u = static_cast<quint32>(c);
    if (u & 0x80000000u)
        return systemColor(static_cast<int>(u & 0xFFu));
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

void paintPageElements(QPainter& p, const ElementHost& host, const Element* container, double scale, bool paintSelf)
{
    const ChildMap map = childMap(host);
    p.save();
    prepare(p, scale);
    // The cast gives null for a null container or one that is not a picture box; then only the
    // children are painted, with no background or clip.
    const auto* box = dynamic_cast<const PictureBox*>(container);
    if (paintSelf && box)
        paintBoxContents(p, map, *box);
    else
        paintChildren(p, map, container);
    p.restore();
}

void paintElement(QPainter& p, const ElementHost& host, const Element* e, double scale)
{
    if (!e || !e->isPageElement())
        return;
    const ChildMap map = childMap(host);
    p.save();
    prepare(p, scale);
    // Goes straight to paintOne, so the element is painted even when it is hidden; hidden children
    // of a picture box are still left out.
    paintOne(p, map, e);
    p.restore();
}

QImage renderContainer(const ElementHost& host, const PictureBox* container, double scale)
{
    // The container must not be null. Rounding up keeps a partly covered last pixel (100.2 becomes
    // 101), and the minimum of 1 avoids a null image for an empty container.
    const int w = std::max(1, static_cast<int>(std::ceil(container->width() * scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(container->height() * scale)));
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPageElements(p, host, container, scale, true);
    // Ends painting before the image is returned, so no painter is still active on it.
    p.end();
    return img;
}

namespace {

// Walks the elements in paint order and keeps the last one under the point.
void hitWalk(const ChildMap& map, const Element* container, QPointF origin, const QRectF& clip, QPointF point,
             const Element*& hit)
{
    for (const Element* e : childrenIn(map, container)) {
        // Hidden and disabled elements take no clicks (nor do the children of such boxes).
        if (!e->isPageElement() || !e->visible() || !e->enabled())
            continue;
        const bool clickable = dynamic_cast<const Label*>(e) || dynamic_cast<const Image*>(e)
                               || dynamic_cast<const PictureBox*>(e) || dynamic_cast<const PageTextBox*>(e);
        // Lines and shapes are passed over, so one lying on top of a label does not block it.
        if (!clickable)
            continue;
        // Element positions are relative to their container, so the origin is added: a label at
        // (5, 5) in a box at (10, 10) is tested from (15, 15).
        const QRectF r(origin.x() + e->left(), origin.y() + e->top(), e->width(), e->height());
        if (r.contains(point) && clip.contains(point))
            hit = e;
        // The search goes inside after testing the box itself, so a child wins over its box. The
        // narrowed clip rejects parts of children that stick out of the box and are not painted.
        if (dynamic_cast<const PictureBox*>(e))
            hitWalk(map, e, r.topLeft(), clip.intersected(r), point, hit);
    }
}

}  // namespace

Label* hitTestLabel(const ElementHost& host, const Element* container, QPointF point)
{
    const ChildMap map = childMap(host);
    const Element* hit = nullptr;
    const QRectF everywhere(-1e9, -1e9, 2e9, 2e9);
    hitWalk(map, container, QPointF(0, 0), everywhere, point, hit);
    // Only the top-most hit counts: when an image or a box covers a label, the cast gives null
    // rather than the label beneath.
    return dynamic_cast<Label*>(const_cast<Element*>(hit));
}

// The position of root itself is not added: a label at 5 in a box at 20 inside root gives 25. With
// a null root the sum runs through all the containers. The element must not be null.
QPointF positionIn(const Element* e, const Element* root)
{
    QPointF pos(e->left(), e->top());
    for (const Element* c = e->container(); c && c != root; c = c->container())
        pos += QPointF(c->left(), c->top());
    return pos;
}

}  // namespace tv
