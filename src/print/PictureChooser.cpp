/*
 * Runs a modal dialog that leads from drive to folder to picture file and hands back the picture
 * accepted with OK. PictureFolderList::setPath is the hub: once a folder is listed it calls
 * onChange, which refills the file list and selects the matching drive. Taking a file reads it
 * into m_picture and draws the preview, and OK copies it into m_choice if it loaded. The controls
 * and the preview are placed in twips and turned into pixels at the end. The start folder comes
 * from the settings, with the program's folder as the fallback.
 */
#include "print/PictureChooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>

#include "app/HeaderFooter.h"
#include "app/Icons.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/OptionControl.h"
#include "platform/page/PageElements.h"

namespace tv {

namespace {

const QString kStartFolderMissing = QStringLiteral(
    "The most recently saved clipart location is not available or cannot be found. If the clipart location was "
    "on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that "
    "the network drive is available.");
const QString kDriveNotReady = QStringLiteral("The drive is not ready. Is there a disk in the drive?");
const QString kLoadFailed =
    QStringLiteral("The selected picture could not be loaded. It may be corrupt or in the wrong format.");

// The preview: pictures fit 1905 x 1290 inside a box of 1995 x 1350 (border and margin
// included), all in twips.
constexpr double kFitWidth = 1905;
// The margin left over is 90 across and 60 down, which is where the 45 and 30 in
// PicturePreviewRect and showPreview come from; these figures must change together.
constexpr double kFitHeight = 1290;
constexpr double kBoxWidth = 1995;
constexpr double kBoxHeight = 1350;
// 72 x 20 is 1440, the number of twips in an inch.
constexpr double kTwipsPerPageUnit = 20;  // a picture's own size: 72 page units to the inch

// Gives paths one spelling, so that setPath can compare a folder with its drive root as plain
// strings.
QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// A folder needs the execute permission as well as read, since without it the files inside cannot
// be reached. Blank names are refused because QDir takes an empty path as the working directory.
bool readableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.trimmed().isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

// The root of the file system that holds a folder ("/" when it cannot be told).
QString rootOf(const QString& folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.rootPath() : QStringLiteral("/");
}

}  // namespace

QStringList PictureFilePatterns()
{
    // The classic picture kinds, and the kinds the clip art ships in.
    return {QStringLiteral("*.bmp"), QStringLiteral("*.wmf"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
            QStringLiteral("*.png"), QStringLiteral("*.svg")};
}

QRectF PicturePreviewRect(QSizeF picture)
{
    // A picture without an area has no proportions to keep, so it gets an empty rectangle.
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    const QSizeF size = FitPicture(picture, {kFitWidth, kFitHeight});
    // A square picture fitted to 1290 x 1290 lands at (1995 - 1290) / 2 - 45 = 307.5 across and
    // (1350 - 1290) / 2 - 30 = 0 down. One that fills the full fitting width starts at 0 across.
    return {(kBoxWidth - size.width()) / 2 - 45, (kBoxHeight - size.height()) / 2 - 30, size.width(), size.height()};
}

// ---- Folder list -----------------------------------------------------------------------------

PictureFolderList::PictureFolderList(QWidget* parent) : QWidget(parent), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setIconSize(QSize(16, 16));
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { itemOpened(item); });
}

// Lists a folder and makes it the current one. The test comes before anything is touched, so a
// refused folder leaves the list, the path and the listeners alone. Going to the folder already
// shown lists it afresh and raises onChange again.
bool PictureFolderList::setPath(const QString& folder)
{
    if (!readableFolder(folder))
        return false;
    const QString path = cleanFolder(folder);
    QDir dir(path);
    const QStringList inside =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);

    m_list->clear();
    // The way down from the root of the folder's drive (the file system that holds it, as
    // the drive list shows it), then the folders inside.
    QStringList chain;
    const QString root = cleanFolder(rootOf(path));
    // Climbs from the folder to its drive root, putting each step in front: for /media/disk/art on
    // a volume mounted at /media/disk the chain is /media/disk, then /media/disk/art. If that root
    // is not met on the way up, as can happen through a symbolic link, the climb ends at the top
    // of the file system.
    for (QDir up(path);;) {
        chain.prepend(up.absolutePath());
        if (up.isRoot() || up.absolutePath() == root || !up.cdUp())
            break;
    }
    const QIcon open(IconPixmap(QStringLiteral("folder-open"), 16));
    const QIcon closed(IconPixmap(QStringLiteral("folder-closed"), 16));
    const QString indentStep = QStringLiteral("   ");
    for (int depth = 0; depth < chain.size(); ++depth) {
        const QString& p = chain[depth];
        // The top row shows its whole path, the rows below just their own name. As the shown text
        // is indented and shortened, the full path travels in the item's UserRole data, which
        // itemOpened and entries read.
        const QString name = depth == 0 ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(open, indentStep.repeated(depth) + name, m_list);
        item->setData(Qt::UserRole, p);
    }
    for (const QString& name : inside) {
        auto* item = new QListWidgetItem(closed, indentStep.repeated(int(chain.size())) + name, m_list);
        item->setData(Qt::UserRole, dir.filePath(name));
    }
    // The last row of the chain is the current folder itself, with its subfolders below it.
    m_list->setCurrentRow(int(chain.size()) - 1);
    // Set before onChange, because the chooser's handler reads the folder back through path() to
    // list its files.
    m_path = path;
    if (onChange)
        onChange(m_path);
    return true;
}

QStringList PictureFolderList::entries() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->data(Qt::UserRole).toString();
    return out;
}

void PictureFolderList::itemOpened(QListWidgetItem* item)
{
    // The path is copied out of the item before setPath runs, since setPath clears the list and so
    // deletes the item. A folder that can no longer be read is passed over without a message.
    if (item)
        setPath(item->data(Qt::UserRole).toString());
}

// ---- The chooser ------------------------------------------------------------------------------

frmLoadPicture::frmLoadPicture(QWidget* parent) : QDialog(parent)
{
    build();
    Form_Load();
}

frmLoadPicture::~frmLoadPicture() = default;

void frmLoadPicture::build()
{
    setObjectName(QStringLiteral("frmLoadPicture"));
    setWindowTitle(QStringLiteral("Select New Picture"));
    setModal(true);
    // Positions are absolute, in twips from the parent's corner; there is no layout to move the
    // controls, hence the fixed window size at the end.
    auto place = [this](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(twipsToPixels(left, this), twipsToPixels(top, this), twipsToPixels(width, this),
                       twipsToPixels(height, this));
    };
    auto button = [this, &place](const char* name, const QString& caption, const QString& tip, double left,
                                 double top, double width) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the folder
        // list, meant to open a folder, would then press one of them too.
        b->setAutoDefault(false);
        place(b, left, top, width, 375);
        return b;
    };

    drvNewPicture = new QComboBox(this);
    drvNewPicture->setObjectName(QStringLiteral("drvNewPicture"));
    drvNewPicture->setToolTip(QStringLiteral("Drive selection."));
    place(drvNewPicture, 120, 120, 2700, 330);
    dirNewPicture = new PictureFolderList(this);
    dirNewPicture->setObjectName(QStringLiteral("dirNewPicture"));
    dirNewPicture->list()->setToolTip(QStringLiteral("Directory selection."));
    place(dirNewPicture, 120, 540, 2700, 1920);
    filNewPicture = new QListWidget(this);
    filNewPicture->setObjectName(QStringLiteral("filNewPicture"));
    filNewPicture->setToolTip(QStringLiteral("File selection."));
    place(filNewPicture, 2940, 120, 2400, 2835);

    picContainer = new QFrame(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picContainer->setLineWidth(2);
    picContainer->setAutoFillBackground(true);
    QPalette pal = picContainer->palette();
    pal.setColor(QPalette::Window, Qt::white);
    picContainer->setPalette(pal);
    place(picContainer, 5460, 120, kBoxWidth, kBoxHeight);
    imgPicture = new QLabel(picContainer);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    // Stretches the pixmap to the label, whose size showPreview sets to the fitted one.
    imgPicture->setScaledContents(true);
    imgPicture->hide();

    cmdClipartLocate = button("cmdClipartLocate", QStringLiteral("&Remember Clipart Folder"),
                              QStringLiteral("Saves the location of the selected clipart files."), 120, 2580, 2700);
    cmdOK = button("cmdOK", QStringLiteral("&OK"), QStringLiteral("Inserts the clipart and closes this dialog."), 5460,
                   1590, 1995);
    cmdCancel = button("cmdCancel", QStringLiteral("&Close"), QStringLiteral("Closes this dialog."), 5460, 2085, 1995);
    cmdHelp = button("cmdHelp", QStringLiteral("Hel&p"), QStringLiteral("Shows help for this dialog."), 5460, 2580, 1995);

    // `activated` comes from the user's choice alone, so the setCurrentIndex calls elsewhere do
    // not lead back into drvNewPicture_Change.
    connect(drvNewPicture, &QComboBox::activated, this,
            [this](int index) { drvNewPicture_Change(drvNewPicture->itemData(index).toString()); });
    dirNewPicture->onChange = [this](const QString& path) {
        refreshFiles();
        // A root that is not in the drive list leaves the selection as it was; Form_Load and
        // drvNewPicture_Change add the missing entry themselves.
        const int index = drvNewPicture->findData(rootOf(path));
        if (index >= 0)
            drvNewPicture->setCurrentIndex(index);
    };
    // A file is taken when it is clicked or reached with the keys; a click on the file
    // just taken does not load it again.
    connect(filNewPicture, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Refilling the list can change the current item as well, and that must not load a
        // picture.
        if (item && !m_refreshing)
            filNewPicture_Click(item->text());
    });
    connect(filNewPicture, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The press has already made the item current and loaded it by the time the click arrives,
        // so the same path is skipped. A file that failed to load counts as taken too, because its
        // path is kept.
        if (QFileInfo(m_fullPath).fileName() != item->text() || QFileInfo(m_fullPath).path() != folder())
            filNewPicture_Click(item->text());
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdClipartLocate, &QPushButton::clicked, this, [this] { cmdClipartLocate_Click(); });

    setFixedSize(twipsToPixels(7575, this), twipsToPixels(3060, this));
}

void frmLoadPicture::fillDrives()
{
    // "/" is put in first and left out of the sort below, so index 0 is a usable fallback for
    // Form_Load.
    QStringList roots{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir()
            && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    std::sort(roots.begin() + 1, roots.end());
    drvNewPicture->clear();
    // The item shows the native form but carries the plain root path, which the findData calls
    // search for.
    for (const QString& root : roots)
        drvNewPicture->addItem(QDir::toNativeSeparators(root), root);
}

void frmLoadPicture::Form_Load()
{
    fillDrives();
    // The lists start in the program's folder; the start folder then takes them over.
    const QString program = ProgramFolder();
    // Listing the program's folder first means there is something to show if the remembered folder
    // turns out to be unavailable.
    dirNewPicture->setPath(program);
    drvNewPicture->setCurrentIndex(std::max(0, drvNewPicture->findData(rootOf(program))));

    m_startFolder = RegistryToText(ReadRegistryValue(QStringLiteral("Options"), QStringLiteral("Clipart")), QString());
    if (m_startFolder.trimmed().isEmpty())
        m_startFolder = program;
    if (!readableFolder(m_startFolder)) {
        MsgBox(kStartFolderMissing, vbInformation);
        return;
    }
    const QString root = rootOf(m_startFolder);
    // The drive is added before setPath, so that the onChange it raises finds the root in the
    // list.
    if (drvNewPicture->findData(root) < 0)
        drvNewPicture->addItem(QDir::toNativeSeparators(root), root);
    drvNewPicture->setCurrentIndex(drvNewPicture->findData(root));
    dirNewPicture->setPath(m_startFolder);
}

QString frmLoadPicture::folder() const { return dirNewPicture->path(); }

QString frmLoadPicture::drive() const { return drvNewPicture->currentData().toString(); }

QStringList frmLoadPicture::files() const
{
    QStringList names;
    for (int i = 0; i < filNewPicture->count(); ++i)
        names << filNewPicture->item(i)->text();
    return names;
}

void frmLoadPicture::drvNewPicture_Change(const QString& root)
{
    // The combo box already shows the drive just picked, so a failure has to move it back by hand.
    if (!dirNewPicture->setPath(root)) {
        MsgBox(kDriveNotReady, vbInformation);
        // The drive list goes back to the drive of the folder still listed.
        const int index = drvNewPicture->findData(rootOf(folder()));
        if (index >= 0)
            drvNewPicture->setCurrentIndex(index);
        return;
    }
    // onChange has selected the drive if it was listed; a root given by a caller but not listed is
    // appended here.
    int index = drvNewPicture->findData(root);
    if (index < 0) {
        drvNewPicture->addItem(QDir::toNativeSeparators(root), root);
        index = drvNewPicture->count() - 1;
    }
    drvNewPicture->setCurrentIndex(index);
}

bool frmLoadPicture::dirNewPicture_Change(const QString& path) { return dirNewPicture->setPath(path); }

// Refills the file list from the current folder without taking a file. m_fullPath, m_picture and
// the preview stay, so a picture taken earlier can still be accepted with OK after moving to
// another folder.
void frmLoadPicture::refreshFiles()
{
    m_refreshing = true;
    filNewPicture->clear();
    const QDir dir(folder());
    // QDir matches name patterns without regard to case by default, so PHOTO.JPG is found by
    // "*.jpg".
    filNewPicture->addItems(
        dir.entryList(PictureFilePatterns(), QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase));
    filNewPicture->setCurrentRow(-1);
    m_refreshing = false;
}

void frmLoadPicture::filNewPicture_Click(const QString& name)
{
    QString path = folder();
    // Only a root such as "/" already ends in a slash; other clean paths need one before the name.
    if (!path.endsWith(u'/'))
        path += u'/';
    m_fullPath = path + name;

    // The old picture goes before the new file is read, so a failed load, which returns early,
    // does not leave the earlier image standing above the new path.
    m_picture = PictureFileRead();
    showPreview();
    // A picture too large to be a header picture is refused from its size, not decoded.
    m_picture = ReadPictureFile(m_fullPath);
    if (!m_picture.ok()) {
        MsgBox(kLoadFailed, vbInformation);
        return;
    }
    showPreview();
}

void frmLoadPicture::showPreview()
{
    if (!m_picture.ok()) {
        m_preview = QImage();
        m_previewRect = QRectF();
        imgPicture->hide();
        imgPicture->clear();
        return;
    }
    // A picture of 72 x 36 page units is 1440 x 720 twips and fits as 1905 x 952.5, placed at 0
    // across and 168.75 down.
    m_previewRect = PicturePreviewRect(m_picture.naturalSize() * kTwipsPerPageUnit);
    // The place is in the box's inner area, which starts 45 across and 30 down.
    const QRectF r = m_previewRect.translated(45, 30);
    // Must come before the drawing is rendered, because the rendering takes its size from the
    // label.
    imgPicture->setGeometry(twipsToPixels(r.left(), this), twipsToPixels(r.top(), this),
                            twipsToPixels(r.width(), this), twipsToPixels(r.height(), this));
    if (m_picture.drawing) {
        // A drawing is drawn at the size it is shown, in the screen's own pixels.
        const qreal ratio = devicePixelRatioF();
        // At a screen ratio of 2, a label of 100 x 80 gets an image of 200 x 160 pixels; setting
        // the ratio on the image makes it count as 100 x 80 again.
        m_preview = m_picture.render((QSizeF(imgPicture->size()) * ratio).toSize());
        m_preview.setDevicePixelRatio(ratio);
    } else {
        m_preview = m_picture.image;
    }
    imgPicture->setPixmap(QPixmap::fromImage(m_preview));
    imgPicture->show();
}

void frmLoadPicture::cmdOK_Click()
{
    // Only a picture that loaded replaces the header's picture: OK with nothing chosen or
    // after a failed load leaves the caller's picture and path as they were.
    if (!m_fullPath.isEmpty() && m_picture.ok())
        m_choice = PictureChoice{m_fullPath, m_picture.image, m_picture.drawing};
    accept();
}

void frmLoadPicture::cmdClipartLocate_Click()
{
    // Stores the folder being listed, which need not be the one the taken picture came from. It is
    // written at once, so closing the dialog without OK does not undo it.
    m_startFolder = QDir::toNativeSeparators(folder());
    CreateRegistryKey(QStringLiteral("Options"));
    SetRegistryKeyValue(QStringLiteral("Options"), QStringLiteral("Clipart"), m_startFolder);
}

void frmLoadPicture::cmdHelp_Click() { ShowHelpTopic(QStringLiteral("Change Picture.htm")); }

std::optional<PictureChoice> ChooseHeaderPicture(QWidget* parent)
{
    frmLoadPicture dlg(parent);
    // The result of exec is not needed: m_choice is set in cmdOK_Click and nowhere else, so after
    // Close it is still empty.
    dlg.exec();
    return dlg.choice();
}

}  // namespace tv
