#include "print/PictureChooser.h"

namespace tv {

frmLoadPicture::frmLoadPicture(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Select New Picture"));
}

frmLoadPicture::~frmLoadPicture() = default;

std::optional<PictureChoice> ChooseHeaderPicture(QWidget* parent)
{
    frmLoadPicture dlg(parent);
    dlg.exec();
    return dlg.choice();
}

}  // namespace tv
