#pragma once
// A picture on an option panel (the sign beside an operation button, the plus-minus mark
// beside a box that takes negative numbers). It shows a drawing of the picture provider
// stretched over its box, sharp at any screen resolution. Its kind name in files is
// "Image"; files keep its tag, which names the picture, never the picture itself.

#include "platform/controls/OptionControl.h"
#include "platform/page/Pictures.h"

namespace tv {

class PanelImage : public OptionControl, public PictureHolder {
public:
    PanelImage();
    ElementKind kind() const override { return ElementKind::PanelImage; }
    std::unique_ptr<Element> cloneForLoad() const override;

    PictureRef vectorPicture() const override { return m_picture; }
    void setVectorPicture(PictureRef picture) override;

    // A page unit of a picture's design size in twips (36 page units and 1440 twips to
    // the inch).
    static constexpr double kTwipsPerPageUnit = 40.0;

private:
    PictureRef m_picture;
};

// A picture of the picture provider on an option panel: element `index` of the array
// `name` inside `container`, at (left, top), `side` twips square, with its tooltip (the
// sign that labels a blank operation button, the plus-minus mark beside a box that takes
// negative numbers).
PanelImage* AddPanelPicture(ElementHost& host, const QString& name, int index, Element* container,
                            const QString& picture, const QString& tip, int left, int top, int side = 240);

}  // namespace tv
