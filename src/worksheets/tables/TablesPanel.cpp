/*
 * Puts captions and pictures on a window's option panel, with places and sizes given in twips.
 * Neither function keeps state of its own, and each hands back the piece it made so that the
 * caller can name or adjust it.
 */
#include "worksheets/tables/TablesPanel.h"

#include <QLabel>
#include <utility>

#include "platform/controls/Controls.h"

namespace tv {

QLabel* AddPanelText(Element* container, const QString& text, int left, int top, int width, int height, bool wrap)
{
    // A null container, or one that is not an OptionControl with a child area, gives a null result
    // and no label, so a caller that uses the result tests it first.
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

PanelImage* AddPanelPicture(ElementHost& host, const QString& name, int index, Element* container,
                            const QString& picture, const QString& tip, int left, int top, int size)
{
    auto* img = host.addAt<PanelImage>(name, index, container);
    img->move(left, top, size, size);
    img->setToolTipText(tip);
    BindPicture(*img, picture);
    // A reader of the panel hears the sign the picture shows.
    static const std::pair<const QString&, const char*> signs[] = {
        {pictures::SignAddition, "+"},
        {pictures::SignSubtraction, "\u2212"},
        {pictures::SignMultiplication, "\u00D7"},
        {pictures::SignDivision, "\u00F7"},
        {pictures::PosNeg, "\u00B1"},
    };
    // The match is on the picture's name; a picture outside the table gets no accessible name
    // here.
    for (const auto& [name, sign] : signs)
        if (name == picture && img->widget())
            img->widget()->setAccessibleName(QString::fromUtf8(sign));
    return img;
}

}  // namespace tv
