#pragma once
// The picture chooser (frmLoadPicture, "Select New Picture"): folder and file lists of
// the picture files on disk, a preview of the file clicked, and "Remember Clipart
// Folder", which keeps the folder in the settings as the start folder for next time.
// The header and footer editor opens it from its "New Picture..." button.

#include <QDialog>
#include <QImage>
#include <QString>
#include <optional>

namespace tv {

// The picture the user chose: its full path and the loaded image.
struct PictureChoice {
    QString path;
    QImage image;
};

class frmLoadPicture : public QDialog {
public:
    explicit frmLoadPicture(QWidget* parent = nullptr);
    ~frmLoadPicture() override;

    // The picture chosen by OK; nullopt until OK is pressed with a picture that loaded.
    const std::optional<PictureChoice>& choice() const { return m_choice; }

private:
    std::optional<PictureChoice> m_choice;
};

// Runs the chooser modally. A value only when the user pressed OK with a picture that
// loaded; nullopt for Close, OK with no file chosen, or OK after the picture failed to
// load (the caller then keeps its previous picture and path).
std::optional<PictureChoice> ChooseHeaderPicture(QWidget* parent = nullptr);

}  // namespace tv
