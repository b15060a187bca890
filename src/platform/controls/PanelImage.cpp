#include "platform/controls/PanelImage.h"

#include <QPainter>
#include <QWidget>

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

}  // namespace tv
