/*
 * Puts caption labels on a worksheet's option panel and makes text boxes preselect their leading
 * characters on focus.
 */
#include "worksheets/PanelParts.h"

#include <QLabel>

#include "platform/controls/Controls.h"

namespace tv {

QLabel* AddPanelText(Element* container, const QString& text, int left, int top, int width, int height, bool wrap)
{
    // A null container, another kind of element or a control without a child area yields nullptr,
    // so callers must test the result.
    auto* control = dynamic_cast<OptionControl*>(container);
    QWidget* area = control ? control->childArea() : nullptr;
    if (!area)
        return nullptr;
    auto* label = new QLabel(text, area);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twipsToPixels(left, label), twipsToPixels(top, label), twipsToPixels(width, label),
                       twipsToPixels(height, label));
    return label;
}

// Replaces the box's onGotFocus handler.
void SelectOnFocus(TextBox* box, int characters)
{
    if (!box)
        return;
    box->onGotFocus = [characters](TextBox& b) {
        b.setSelStart(0);
        b.setSelLength(characters);
    };
}

}  // namespace tv
