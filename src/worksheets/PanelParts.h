#pragma once
// Option-panel pieces that worksheet windows share: captions, the pictures of the picture
// provider (AddPanelPicture, beside the panel image), and the note of the types without
// further options.

#include <QString>

#include "platform/controls/PanelImage.h"

class QLabel;

namespace tv {

class Element;
class TextBox;

// A caption on the option panel inside a frame or tab (twips); word-wrapped when `wrap`.
QLabel* AddPanelText(Element* container, const QString& text, int left, int top, int width, int height,
                     bool wrap = false);

// Selects the first characters of a box when it takes the focus.
void SelectOnFocus(TextBox* box, int characters);

// The Options tab's note of the types that have no further options.
inline const QString kNoOptionsText =
    QStringLiteral("There are currently no additional options available for this worksheet.");

}  // namespace tv
