/*
 * Keeps a by-name registry of pictures drawn by code and attaches them to elements that can hold
 * one. Registering adds a shared, constant VectorPicture; binding looks it up, hands it to the
 * holder and records the name in the element's tag, from which the picture can be bound again
 * later. The built-in operation signs are drawn in fractions of a centred square, so they keep
 * their proportions in any target.
 */
#include "platform/page/Pictures.h"

#include <QImage>
#include <QPainter>
#include <map>

#include "lib/TagText.h"
#include "platform/page/Element.h"

namespace tv {

VectorPicture::VectorPicture(QString name, QSizeF size, Draw draw)
    : m_name(std::move(name)), m_size(size), m_draw(std::move(draw))
{
}

void VectorPicture::paint(QPainter& painter, const QRectF& target) const
{
    // A picture without a drawing function, or a target without area, paints nothing and is no
    // error.
    if (!m_draw || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_draw(painter, target);
    painter.restore();
}

QImage VectorPicture::render(int width, int height) const
{
    // The image is at least 1 x 1, but the target keeps the sizes asked for, so a width of 0 gives
    // a blank white image.
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    paint(p, QRectF(0, 0, width, height));
    return img;
}

// ---- The operation signs ------------------------------------------------------------------

namespace {

// The square in the middle of the target, the sign's drawing area.
QRectF centredSquare(const QRectF& r)
{
    // A 20 x 10 target gives a square of side 10 that starts 5 in from the left.
    const double side = std::min(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// A point of the square given in fractions of its side.
QPointF at(const QRectF& sq, double fx, double fy) { return {sq.left() + fx * sq.width(), sq.top() + fy * sq.height()}; }

// A bar from (x1, y) to (x2, y) in fractions of the square, `thick` of its side high.
void hBar(QPainter& p, const QRectF& sq, double x1, double x2, double y, double thick)
{
    p.drawRect(QRectF(at(sq, x1, y - thick / 2), at(sq, x2, y + thick / 2)));
}

void vBar(QPainter& p, const QRectF& sq, double x, double y1, double y2, double thick)
{
    p.drawRect(QRectF(at(sq, x - thick / 2, y1), at(sq, x + thick / 2, y2)));
}

// A fraction of the square's side: at the signs' design size of 7.5 a bar is 1.2 thick.
constexpr double kThick = 0.16;

void ink(QPainter& p)
{
    // With no pen, shapes cover exactly their own geometry; an outline would make the bars thicker
    // than asked.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
}

void drawPlus(QPainter& p, const QRectF& r)
{
    const QRectF sq = centredSquare(r);
    ink(p);
    hBar(p, sq, 0.1, 0.9, 0.5, kThick);
    // The upright is two pieces that stop at the edges of the crossbar, 0.42 and 0.58, so no area
    // is painted twice.
    vBar(p, sq, 0.5, 0.1, 0.5 - kThick / 2, kThick);
    vBar(p, sq, 0.5, 0.5 + kThick / 2, 0.9, kThick);
}

void drawMinus(QPainter& p, const QRectF& r)
{
    const QRectF sq = centredSquare(r);
    ink(p);
    hBar(p, sq, 0.1, 0.9, 0.5, kThick);
}

void drawTimes(QPainter& p, const QRectF& r)
{
    const QRectF sq = centredSquare(r);
    // Slanted bars cannot be rectangles along the axes, so they are strokes, with a pen as wide as
    // the other signs' bars are thick.
    QPen pen(Qt::black, kThick * sq.width(), Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(at(sq, 0.2, 0.2), at(sq, 0.8, 0.8));
    p.drawLine(at(sq, 0.8, 0.2), at(sq, 0.2, 0.8));
}

void drawDivide(QPainter& p, const QRectF& r)
{
    const QRectF sq = centredSquare(r);
    ink(p);
    hBar(p, sq, 0.1, 0.9, 0.5, kThick);
    // The dots reach from 0.1 to 0.3 and from 0.7 to 0.9, which leaves a gap of 0.12 to the bar on
    // either side.
    const double radius = 0.1 * sq.width();
    p.drawEllipse(at(sq, 0.5, 0.2), radius, radius);
    p.drawEllipse(at(sq, 0.5, 0.8), radius, radius);
}

void drawPosNeg(QPainter& p, const QRectF& r)
{
    const QRectF sq = centredSquare(r);
    ink(p);
    // Thinner than kThick to fit both signs: the plus ends at 0.66 and the minus starts at 0.805.
    const double thick = 0.13;
    // The plus in the upper part, the minus under it.
    hBar(p, sq, 0.2, 0.8, 0.36, thick);
    vBar(p, sq, 0.5, 0.06, 0.36 - thick / 2, thick);
    vBar(p, sq, 0.5, 0.36 + thick / 2, 0.66, thick);
    hBar(p, sq, 0.2, 0.8, 0.87, thick);
}

// The registry, with the built-in pictures in it from the first use on.
std::map<QString, PictureRef>& registry()
{
    // Being local to the function, the map is built on the first call, so static
    // PictureRegistration objects in other files can use it whatever order they start in.
    static std::map<QString, PictureRef> all = [] {
        std::map<QString, PictureRef> m;
        // Designed at 10 x 10 pixels of the reference screen.
        const QSizeF sign(7.5, 7.5);
        auto add = [&](const QString& name, VectorPicture::Draw draw) {
            m.emplace(name, std::make_shared<const VectorPicture>(name, sign, std::move(draw)));
        };
        add(pictures::SignAddition, drawPlus);
        add(pictures::SignSubtraction, drawMinus);
        add(pictures::SignMultiplication, drawTimes);
        add(pictures::SignDivision, drawDivide);
        add(pictures::PosNeg, drawPosNeg);
        return m;
    }();
    return all;
}

}  // namespace

bool RegisterPicture(const QString& name, QSizeF size, VectorPicture::Draw draw)
{
    if (name.isEmpty() || !draw)
        return false;
    // emplace leaves a taken name alone and reports false. The built-in pictures go in first, so
    // their names cannot be taken over.
    return registry().emplace(name, std::make_shared<const VectorPicture>(name, size, std::move(draw))).second;
}

PictureRef FindPicture(const QString& name)
{
    const auto& m = registry();
    const auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

QStringList PictureNames()
{
    QStringList names;
    // The map is ordered by name, which is what makes the list sorted.
    for (const auto& [name, picture] : registry())
        names << name;
    return names;
}

PictureRegistration::PictureRegistration(const QString& name, QSizeF size, VectorPicture::Draw draw)
{
    RegisterPicture(name, size, std::move(draw));
}

bool BindPicture(Element& element, const QString& name)
{
    // A cast across to a separate interface: it succeeds only when the element's actual class also
    // implements PictureHolder.
    auto* holder = dynamic_cast<PictureHolder*>(&element);
    PictureRef picture = FindPicture(name);
    // Both conditions are checked before anything is written, so a failure leaves the tag and the
    // current picture as they were.
    if (!holder || !picture)
        return false;
    element.setTagValue(kPictureTagKey, name);
    holder->setVectorPicture(std::move(picture));
    return true;
}

QString BoundPictureName(const Element& element) { return element.tagValue(kPictureTagKey); }

int BindPicturesByTag(ElementHost& host)
{
    int bound = 0;
    for (Element* e : host.elements()) {
        auto* holder = dynamic_cast<PictureHolder*>(e);
        if (!holder)
            continue;
        const QString name = BoundPictureName(*e);
        if (name.isEmpty())
            continue;
        // Only the picture is set, as the tag already holds the name. An unknown name is not
        // counted and keeps its tag, so a later call can still bind it once that picture is
        // registered.
        if (PictureRef picture = FindPicture(name)) {
            holder->setVectorPicture(std::move(picture));
            ++bound;
        }
    }
    return bound;
}

}  // namespace tv
