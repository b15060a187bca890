// The picture chooser: where it opens, which files it lists, the preview fit, its three
// messages, the remembered clip-art folder and what OK hands back. A picture of the
// chooser is written when TV_RENDER_DIR names a folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/AppState.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/WorksheetForm.h"
#include "platform/controls/MessageBox.h"
#include "print/PictureChooser.h"
#include "support/wmf_clip_art.h"

using namespace tv;

namespace {

const QString kStartMissing = QStringLiteral(
    "The most recently saved clipart location is not available or cannot be found. If the clipart location was "
    "on a floppy disk, ensure that the disk is inserted in the drive. If it was on a network drive, ensure that "
    "the network drive is available.");
const QString kNotReady = QStringLiteral("The drive is not ready. Is there a disk in the drive?");
const QString kLoadFailed =
    QStringLiteral("The selected picture could not be loaded. It may be corrupt or in the wrong format.");

// A program folder with pictures and other files, a settings store, recorded boxes and
// help topics.
struct PictureChooserFixture : ::testing::Test {
    QTemporaryDir dir;
    QString program;
    QStringList messages;
    QStringList topics;
    MsgBoxSink oldBox;
    HelpTopicHandler oldHelp;

    void SetUp() override
    {
        App() = AppState{};
        setSettingsFile(dir.filePath("store.ini"));
        program = dir.filePath("program");
        QDir(dir.path()).mkpath("program/clipart/animals");
        setProgramFolder(program);
        oldBox = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            EXPECT_EQ(r.style, vbInformation) << r.text.toStdString();
            return int(vbOK);
        });
        oldHelp = setHelpTopicHandler([this](const QString& t) { topics << t; });
    }
    void TearDown() override
    {
        setMsgBoxSink(oldBox);
        setHelpTopicHandler(oldHelp);
        setProgramFolder(QString());
        setSettingsFile(QString());
        App() = AppState{};
    }
    // A picture of w x h pixels saved in the named format.
    QString picture(const QString& relative, int w, int h, const char* format)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        const QString p = program + "/" + relative;
        EXPECT_TRUE(img.save(p, format)) << relative.toStdString();
        return p;
    }
    QString junk(const QString& relative)
    {
        const QString p = program + "/" + relative;
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write("not a picture at all");
        return p;
    }
    static QString clean(const QString& p) { return QDir::cleanPath(QDir(p).absolutePath()); }
};

}  // namespace

TEST(PicturePreview, FitsTheBoxKeepingProportions)
{
    struct Case {
        QSizeF picture;
        QRectF shown;
    } cases[] = {
        {{3810, 1290}, {0, 322.5, 1905, 645}},   // wide: to the width, centred, 45 left and 30 up
        {{150, 150}, {307.5, 0, 1290, 1290}},   // small: enlarged to the height
        {{1905, 1290}, {0, 0, 1905, 1290}},     // exactly the box
        {{4000, 4000}, {307.5, 0, 1290, 1290}},  // large and square
        {{2000, 100}, {0, 597.375, 1905, 95.25}},
        {{300, 900}, {737.5, 0, 430, 1290}},    // tall
    };
    for (const Case& c : cases) {
        const QRectF r = PicturePreviewRect(c.picture);
        EXPECT_NEAR(r.left(), c.shown.left(), 1e-9) << c.picture.width() << "x" << c.picture.height();
        EXPECT_NEAR(r.top(), c.shown.top(), 1e-9);
        EXPECT_NEAR(r.width(), c.shown.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.shown.height(), 1e-9);
    }
    EXPECT_TRUE(PicturePreviewRect({0, 0}).isNull());
}

TEST_F(PictureChooserFixture, OpensInTheProgramFolderAndListsOnlyPictureFiles)
{
    // A one-pixel GIF (pictures of that kind are read, not written, here).
    QFile gif(program + "/b.gif");
    gif.open(QIODevice::WriteOnly);
    gif.write(QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b"));
    gif.close();
    EXPECT_FALSE(QImage(program + "/b.gif").isNull());
    for (const char* name : {"a.bmp", "c.jpg", "d.png"})
        picture(QString::fromLatin1(name), 8, 8, QFileInfo(name).suffix().toUpper().toLatin1().constData());
    picture("E.JPG", 8, 8, "JPG");
    for (const char* name : {"f.wmf", "g.svg", "h.txt", "i.jpeg", "j.tif", "bmp"})
        junk(QString::fromLatin1(name));

    frmLoadPicture chooser;
    EXPECT_EQ(chooser.windowTitle(), "Select New Picture");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(chooser.startFolder(), program);
    EXPECT_EQ(chooser.folder(), clean(program));
    EXPECT_EQ(chooser.files(), QStringList({"a.bmp", "b.gif", "c.jpg", "d.png", "E.JPG", "f.wmf", "g.svg"}));
    EXPECT_TRUE(chooser.fullPath().isEmpty());
    EXPECT_EQ(chooser.drvNewPicture->toolTip(), "Drive selection.");
    EXPECT_EQ(chooser.filNewPicture->toolTip(), "File selection.");

    // The folder list: the way down from the root, then the folders inside; opening one
    // lists its pictures.
    const QStringList entries = chooser.dirNewPicture->entries();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first(), chooser.drive());
    EXPECT_EQ(entries.last(), clean(program + "/clipart"));
    picture("clipart/star.png", 4, 4, "PNG");
    emit chooser.dirNewPicture->list()->itemActivated(
        chooser.dirNewPicture->list()->item(int(entries.size()) - 1));
    EXPECT_EQ(chooser.folder(), clean(program + "/clipart"));
    EXPECT_EQ(chooser.files(), QStringList({"star.png"}));
    EXPECT_EQ(chooser.dirNewPicture->entries().last(), clean(program + "/clipart/animals"));
}

TEST_F(PictureChooserFixture, PreviewAndWhatOkHandsBack)
{
    // 254 x 86 pixels is 3810 x 1290 twips.
    const QString wide = picture("wide.png", 254, 86, "PNG");
    junk("broken.jpg");
    {
        frmLoadPicture chooser;
        chooser.filNewPicture_Click("wide.png");
        EXPECT_EQ(chooser.fullPath(), clean(wide));
        EXPECT_EQ(chooser.previewImage().size(), QSize(254, 86));
        const QRectF r = chooser.previewRect();
        EXPECT_DOUBLE_EQ(r.width(), 1905);
        EXPECT_DOUBLE_EQ(r.height(), 645);
        EXPECT_DOUBLE_EQ(r.left(), 0);
        EXPECT_DOUBLE_EQ(r.top(), 322.5);
        EXPECT_FALSE(chooser.imgPicture->isHidden());
        chooser.cmdOK_Click();
        ASSERT_TRUE(chooser.choice().has_value());
        EXPECT_EQ(chooser.choice()->path, clean(wide));
        EXPECT_EQ(chooser.choice()->image.size(), QSize(254, 86));
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
    }
    {
        // A picture that fails to load: its message, the preview cleared, the path kept;
        // OK then leaves the caller's picture alone.
        frmLoadPicture chooser;
        chooser.filNewPicture_Click("wide.png");
        // Reached with the keys, then clicked: loaded (and reported) once.
        ASSERT_EQ(chooser.files().indexOf("broken.jpg"), 0);
        chooser.filNewPicture->setCurrentRow(0);
        emit chooser.filNewPicture->itemClicked(chooser.filNewPicture->item(0));
        EXPECT_EQ(messages, QStringList({kLoadFailed}));
        EXPECT_TRUE(chooser.previewImage().isNull());
        EXPECT_TRUE(chooser.imgPicture->isHidden());
        EXPECT_TRUE(chooser.fullPath().endsWith("/broken.jpg"));
        chooser.cmdOK_Click();
        EXPECT_FALSE(chooser.choice().has_value());
    }
    {
        frmLoadPicture chooser;
        chooser.cmdOK_Click();  // nothing clicked
        EXPECT_FALSE(chooser.choice().has_value());
    }
    // The modal run: Close gives nothing, OK with a loaded picture gives it.
    for (bool ok : {false, true}) {
        QTimer::singleShot(0, [ok] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* c = dynamic_cast<frmLoadPicture*>(w); c && c->isVisible()) {
                    c->filNewPicture_Click("wide.png");
                    (ok ? c->cmdOK : c->cmdCancel)->click();
                }
        });
        const std::optional<PictureChoice> got = ChooseHeaderPicture();
        EXPECT_EQ(got.has_value(), ok);
        if (got) {
            EXPECT_EQ(got->path, clean(wide));
        }
    }
}

// A metafile previews as a picture: drawn at the size it is shown, each shape where the file
// puts it, and OK hands back the drawing. A damaged one gets the message of a picture that
// does not load.
TEST_F(PictureChooserFixture, MetafilePreviewsAsADrawing)
{
    // Two inches by one: 2880 x 1440 twips, fitted to 1905 x 952.5.
    tv::test::WriteBytes(program + "/clip.wmf", tv::test::PlaceableClipArt());
    tv::test::WriteBytes(program + "/torn.wmf", tv::test::PlaceableClipArt().left(200));
    frmLoadPicture chooser;
    chooser.filNewPicture_Click("clip.wmf");
    EXPECT_TRUE(messages.isEmpty());
    const QRectF r = chooser.previewRect();
    EXPECT_DOUBLE_EQ(r.width(), 1905);
    EXPECT_DOUBLE_EQ(r.height(), 952.5);
    EXPECT_DOUBLE_EQ(r.top(), (1350 - 952.5) / 2 - 30);
    EXPECT_FALSE(chooser.imgPicture->isHidden());
    const QImage shown = chooser.previewImage();
    ASSERT_EQ(shown.size(), chooser.imgPicture->size());
    tv::test::ExpectClipArt(shown, QRectF(QPointF(0, 0), QSizeF(shown.size())));
    chooser.cmdOK_Click();
    ASSERT_TRUE(chooser.choice().has_value());
    EXPECT_TRUE(chooser.choice()->drawing);
    EXPECT_EQ(chooser.choice()->drawing->size(), QSizeF(144, 72));

    frmLoadPicture again;
    again.filNewPicture_Click("torn.wmf");
    EXPECT_EQ(messages, QStringList({kLoadFailed}));
    EXPECT_TRUE(again.previewImage().isNull());
    again.cmdOK_Click();
    EXPECT_FALSE(again.choice().has_value());
}

TEST_F(PictureChooserFixture, RemembersTheFolderAndCopesWhenItIsGone)
{
    picture("clipart/apple.png", 10, 10, "PNG");
    {
        frmLoadPicture chooser;
        ASSERT_TRUE(chooser.dirNewPicture_Change(program + "/clipart"));
        EXPECT_TRUE(ReadRegistryValue("Options", "Clipart").isNull());  // only the button writes it
        chooser.cmdClipartLocate->click();
        EXPECT_EQ(ReadRegistryValue("Options", "Clipart").toString(),
                  QDir::toNativeSeparators(clean(program + "/clipart")));
    }
    {
        frmLoadPicture chooser;
        EXPECT_EQ(chooser.folder(), clean(program + "/clipart"));
        EXPECT_EQ(chooser.files(), QStringList({"apple.png"}));
        EXPECT_TRUE(messages.isEmpty());
    }
    // The remembered folder is gone: the long message once, and the chooser still works
    // from where its lists start.
    SetRegistryKeyValue("Options", "Clipart", dir.filePath("unplugged/clipart"));
    picture("here.png", 10, 10, "PNG");
    frmLoadPicture chooser;
    EXPECT_EQ(messages, QStringList({kStartMissing}));
    EXPECT_EQ(chooser.folder(), clean(program));
    chooser.filNewPicture_Click("here.png");
    EXPECT_FALSE(chooser.previewImage().isNull());

    // A drive that cannot be read: its message; the folder list stays.
    messages.clear();
    chooser.drvNewPicture_Change(dir.filePath("no-such-drive"));
    EXPECT_EQ(messages, QStringList({kNotReady}));
    EXPECT_EQ(chooser.folder(), clean(program));
    EXPECT_EQ(chooser.drvNewPicture->currentData().toString(), chooser.drive());
    chooser.drvNewPicture_Change(chooser.drive());
    EXPECT_EQ(chooser.folder(), clean(chooser.drive()));

    chooser.cmdHelp->click();
    EXPECT_EQ(topics, QStringList({"html\\Change Picture.htm"}));
}

TEST_F(PictureChooserFixture, ShippedClipArtLoads)
{
    // The clip art beside the program (copied from the assets at build time).
    const QString clipart = QStringLiteral(TV_BUILD_DIR) + "/clipart";
    const QStringList names = QDir(clipart).entryList(PictureFilePatterns(), QDir::Files);
    ASSERT_GE(names.size(), 4);
    SetRegistryKeyValue("Options", "Clipart", clipart);
    frmLoadPicture chooser;
    EXPECT_EQ(chooser.files(), names);
    for (const QString& name : names) {
        chooser.filNewPicture_Click(name);
        EXPECT_FALSE(chooser.previewImage().isNull()) << name.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty());

    const QByteArray out = qgetenv("TV_RENDER_DIR");
    if (!out.isEmpty()) {
        setProgramFolder(QStringLiteral(TV_BUILD_DIR));  // the folder pictures
        frmLoadPicture shown;
        shown.filNewPicture_Click("schoolhouse.png");
        shown.show();
        shown.grab().save(QString::fromLocal8Bit(out) + "/picture_chooser.png");
    }
}
