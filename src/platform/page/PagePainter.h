#pragma once
// The one painter of page elements: the canvas, picture renders and tests all paint
// through it. Page units map to device units by `scale` (device pixels per page unit);
// text is drawn from the big measuring font under a further scale of 1/100 so it sits
// exactly where TextMetrics measured it. VB colour longs become QColors only here.

#include "platform/page/Element.h"

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

namespace tv {

class Label;
class PictureBox;
struct PageFont;

// One pixel of the reference 96-dpi canvas in page units: the unit of on-screen pen widths
// (a line's BorderWidth).
inline constexpr double kCanvasPixel = 0.75;

// 0x00BBGGRR -> QColor. A long with the top bit set names a system colour by its low
// byte (window text, button face, ...) and takes the classic default of that colour.
QColor vbToQColor(VbColor c);
// The classic default of a system colour index (index 8: window text, black).
QColor systemColor(int index);

// Paints the visible page elements inside `container`, in creation order, onto `p` whose
// origin is the container's top-left corner: nested picture boxes paint their own
// background, drawn graphics and children (relative to themselves, clipped to their box).
// The container itself (background, border, graphics) is painted when paintSelf is true.
void paintPageElements(QPainter& p, const ElementHost& host, const Element* container, double scale,
                       bool paintSelf = true);

// One line of text with its top-left corner at (x, y) in the painter's current units (page
// units for the canvas; points for the printer with every size doubled), drawn from the
// big measuring font under a 1/100 scale so it covers exactly the width TextMetrics gives.
void paintTextLine(QPainter& p, const PageFont& font, double x, double y, const QString& text, VbColor color);

// Paints one element at its own position (relative to its container's origin).
void paintElement(QPainter& p, const ElementHost& host, const Element* e, double scale);

// The container's picture at `scale`: a white image of the container's size with its
// elements painted on it. Equal inputs give equal pixels.
QImage renderContainer(const ElementHost& host, const PictureBox* container, double scale);

// The top-most visible label under `point` (in the container's units), searching nested
// picture boxes too; nullptr when none.
Label* hitTestLabel(const ElementHost& host, const Element* container, QPointF point);

// Position of `e`'s top-left corner in the units of `root` (adding up the containers in
// between). For a Line the box around its end points.
QPointF positionIn(const Element* e, const Element* root);

}  // namespace tv
