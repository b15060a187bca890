/*
 * Puts a scalable picture on an option panel by pairing a control with a small widget that paints
 * it. The widget holds no picture: it asks its owner at each paint, so setVectorPicture only has
 * to store the new one and request a repaint. AddPanelPicture creates, places and binds such a
 * control in one step.
 */
#include "platform/controls/PanelImage.h"

#include <QPainter>
#include <QWidget>
#include <utility>

namespace tv {

namespace {

// The widget that paints the picture over its whole area.
class PictureWidget : public QWidget {
public:
    PanelImage* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner || !owner->vectorPicture())
            return;
        QPainter p(this);
        owner->vectorPicture()->paint(p, QRectF(rect()));
    }
};

}  // namespace

PanelImage::PanelImage() : OptionControl(new PictureWidget)
{
    // The cast holds because the constructor passed a PictureWidget just above; until the owner is
    // set, the widget paints nothing.
    static_cast<PictureWidget*>(widget())->owner = this;
}

std::unique_ptr<Element> PanelImage::cloneForLoad() const
{
    auto c = std::make_unique<PanelImage>();
    copyControlTo(*c);
    c->m_picture = m_picture;
    return c;
}

void PanelImage::setVectorPicture(PictureRef picture)
{
    m_picture = std::move(picture);
    if (QWidget* w = widget())
        w->update();
}

PanelImage* AddPanelPicture(ElementHost& host, const QString& name, int index, Element* container,
                            const QString& picture, const QString& tip, int left, int top, int side)
{
    auto* image = host.addAt<PanelImage>(name, index, container);
    image->move(left, top, side, side);
    image->setToolTipText(tip);
    BindPicture(*image, picture);
    // A reader of the panel hears the sign the picture shows.
    static const std::pair<const QString&, const char*> signs[] = {
        {pictures::SignAddition, "+"},
        {pictures::SignSubtraction, "\u2212"},
        {pictures::SignMultiplication, "\u00D7"},
        {pictures::SignDivision, "\u00F7"},
        {pictures::PosNeg, "\u00B1"},
    };
    // Inside this loop `name` is the picture name from the table and hides the function's
    // parameter, which is the element's name.
    for (const auto& [name, sign] : signs)
        if (name == picture && image->widget())
            image->widget()->setAccessibleName(QString::fromUtf8(sign));
    return image;
}

}  // namespace tv
