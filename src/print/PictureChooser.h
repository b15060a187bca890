#pragma once
// The picture chooser (frmLoadPicture, "Select New Picture"): a list of the file-system
// roots (the drives), the folders of the chosen one, the picture files of the chosen
// folder, a preview of the file clicked, and "Remember Clipart Folder", which keeps the
// folder in the settings (value "Clipart" under Options) as the start folder for next
// time. The header and footer editor opens it from its "New Picture..." button.

#include <QDialog>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/page/PageElements.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tv {

// The picture the user chose: its full path and the loaded picture, pixels or a drawing
// (a metafile).
struct PictureChoice {
    QString path;
    QImage image;
    PictureRef drawing;
};

// The name patterns of the picture files listed.
QStringList PictureFilePatterns();

// Where the preview shows a picture of the given size (twips) inside the preview box:
// the largest size of its proportions that fits 1905 x 1290, small pictures enlarged,
// centred in the box and moved 45 left and 30 up (the box's border and inner margin).
QRectF PicturePreviewRect(QSizeF picture);

// The folder list: the folders from the root down to the current one, then the folders
// inside the current one, each indented by its depth. A double click opens a folder.
class PictureFolderList : public QWidget {
public:
    explicit PictureFolderList(QWidget* parent = nullptr);
    // The current folder (clean absolute form, "/" separators).
    const QString& path() const { return m_path; }
    // Goes to a folder and lists it; false (nothing changed) when it cannot be read.
    bool setPath(const QString& folder);
    // The folders listed, in list order, as full paths.
    QStringList entries() const;
    QListWidget* list() const { return m_list; }
    // Raised after the current folder changed.
    std::function<void(const QString&)> onChange;

private:
    void itemOpened(QListWidgetItem* item);
    QListWidget* m_list;
    QString m_path;
};

class frmLoadPicture : public QDialog {
public:
    explicit frmLoadPicture(QWidget* parent = nullptr);
    ~frmLoadPicture() override;

    QComboBox* drvNewPicture = nullptr;
    PictureFolderList* dirNewPicture = nullptr;
    QListWidget* filNewPicture = nullptr;
    QFrame* picContainer = nullptr;  // picContainer(1)
    QLabel* imgPicture = nullptr;
    QPushButton* cmdClipartLocate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

    // The start folder and the full path of the file last clicked ("" until one is).
    const QString& startFolder() const { return m_startFolder; }
    const QString& fullPath() const { return m_fullPath; }
    // The folder of the folder list and the root of the drive list.
    QString folder() const;
    QString drive() const;
    // The names in the file list, in list order.
    QStringList files() const;
    // The preview: its image as shown (null when cleared; a drawing rendered at the size it
    // is shown) and where it stands in the box (twips).
    const QImage& previewImage() const { return m_preview; }
    QRectF previewRect() const { return m_previewRect; }

    // As the user: picks a drive (a root path), opens a folder, clicks a file by name.
    void drvNewPicture_Change(const QString& root);
    bool dirNewPicture_Change(const QString& path);
    void filNewPicture_Click(const QString& name);
    void cmdOK_Click();
    void cmdClipartLocate_Click();
    void cmdHelp_Click();

    // The picture chosen by OK; nullopt until OK is pressed with a picture that loaded.
    const std::optional<PictureChoice>& choice() const { return m_choice; }

private:
    void build();
    void Form_Load();
    void fillDrives();
    void refreshFiles();
    void showPreview();

    QString m_startFolder;
    QString m_fullPath;
    PictureFileRead m_picture;
    QImage m_preview;
    QRectF m_previewRect;
    std::optional<PictureChoice> m_choice;
    bool m_refreshing = false;
};

// Runs the chooser modally. A value only when the user pressed OK with a picture that
// loaded; nullopt for Close, OK with no file chosen, or OK after the picture failed to
// load (the caller then keeps its previous picture and path).
std::optional<PictureChoice> ChooseHeaderPicture(QWidget* parent = nullptr);

}  // namespace tv
