#pragma once
// The picture provider: pictures of our own (operation signs, coins, clock faces, polygons,
// circle figures, grey squares ...) drawn by code as vectors and served by name. A picture
// paints itself into whatever rectangle it is given, so it is as sharp on paper as on the
// screen; the printer draws it as vectors too.
//
// Pictures go to images by name: BindPicture gives an image the picture and writes the
// name into the image's tag (PICTURE=<name>). Worksheet files keep tags, never pictures,
// so after a file opens BindPicturesByTag gives every image its picture back.
//
// Adding a picture: register a drawing function under a new name, from the code that
// needs it, before the first image asks for it:
//
//     static const PictureRegistration coin(QStringLiteral("CoinUS25"), QSizeF(18, 18),
//         [](QPainter& p, const QRectF& r) { p.drawEllipse(r); ... });
//
// The drawing function paints into the rectangle r in the painter's units (page units on
// the canvas, points on paper, pixels on an option panel) and may change the painter
// freely: it is saved and restored around the call, with antialiasing on.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QImage;
class QPainter;

namespace tv {

class Element;
class ElementHost;

class VectorPicture {
public:
    using Draw = std::function<void(QPainter& painter, const QRectF& target)>;
    VectorPicture(QString name, QSizeF size, Draw draw);

    const QString& name() const { return m_name; }
    // The size the picture is designed at, in page units: an image that does not stretch
    // its picture takes this size.
    QSizeF size() const { return m_size; }
    // Paints the picture into the target rectangle (painter units).
    void paint(QPainter& painter, const QRectF& target) const;
    // The picture as pixels on white (tests and previews).
    QImage render(int width, int height) const;

private:
    QString m_name;
    QSizeF m_size;
    Draw m_draw;
};

using PictureRef = std::shared_ptr<const VectorPicture>;

// Something that shows a picture: an image on the page or on an option panel.
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    virtual PictureRef vectorPicture() const = 0;
    virtual void setVectorPicture(PictureRef picture) = 0;
};

// The tag key that names an image's picture.
inline const QString kPictureTagKey = QStringLiteral("PICTURE");

// Names of the built-in pictures.
namespace pictures {
inline const QString SignAddition = QStringLiteral("SignAddition");              // +
inline const QString SignSubtraction = QStringLiteral("SignSubtraction");        // −
inline const QString SignMultiplication = QStringLiteral("SignMultiplication");  // ×
inline const QString SignDivision = QStringLiteral("SignDivision");              // ÷
inline const QString PosNeg = QStringLiteral("PosNeg");  // a plus over a minus: the box takes negative numbers
}  // namespace pictures

// Adds a picture under a name. A name is given once: a second registration under a name
// already taken changes nothing and returns false, as does an empty name or no drawing.
bool RegisterPicture(const QString& name, QSizeF size, VectorPicture::Draw draw);
// The picture of that name (names compare exactly); nullptr when there is none.
PictureRef FindPicture(const QString& name);
// Every registered name, sorted.
QStringList PictureNames();

// Registers a picture when the program starts (a static object in the file that draws it).
struct PictureRegistration {
    PictureRegistration(const QString& name, QSizeF size, VectorPicture::Draw draw);
};

// Gives the element (an image) the named picture and writes the name into its tag. An
// unknown name or an element that shows no pictures changes nothing and returns false.
bool BindPicture(Element& element, const QString& name);
// The name of the picture the element's tag asks for ("" when none).
QString BoundPictureName(const Element& element);
// Gives every image of the window whose tag names a picture that picture again (after a
// worksheet file opened). An image whose tag names no known picture is left as it is.
// Returns the number of images bound.
int BindPicturesByTag(ElementHost& host);

}  // namespace tv
