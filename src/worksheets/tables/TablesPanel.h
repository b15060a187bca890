#pragma once
// Option-panel pieces the tables and drills windows share.

#include <QString>

class QLabel;

namespace tv {

class Element;
class ElementHost;
class PanelImage;

// A caption on the option panel inside a frame or tab (twips); word-wrapped when `wrap`.
QLabel* AddPanelText(Element* container, const QString& text, int left, int top, int width, int height,
                     bool wrap = false);

// A picture of the picture provider on the option panel: element `index` of the array
// `name` inside `container` (twips), with its tooltip.
PanelImage* AddPanelPicture(ElementHost& host, const QString& name, int index, Element* container,
                            const QString& picture, const QString& tip, int left, int top, int size = 240);

// The Options tab's note of the types that have no further options.
inline const QString kNoOptionsText =
    QStringLiteral("There are currently no additional options available for this worksheet.");

}  // namespace tv
