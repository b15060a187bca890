// Saving and opening worksheet windows: the Save and Save As commands, the recent-file
// list, the Open command with its three sources, damaged files, and a save-open-save round
// trip through every worksheet type of the catalogue.
#include "app/WorksheetFiles.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/ErrorReport.h"
#include "app/HeaderFooter.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/SoundSettings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "lib/FileDisk.h"
#include "lib/Win1252.h"
#include "platform/controls/Controls.h"
#include "platform/page/Fonts.h"
#include "platform/page/PageElements.h"
#include "print/Quotations.h"
#include "support/every_type.h"
#include "support/option_draw.h"
#include "support/sweep.h"
#include "worksheets/WorksheetTypes.h"
#include "worksheets/window_fixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <sys/stat.h>
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QSettings>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tv {
namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The fields in which two element records differ, with both values.
std::string differences(const ElementRecord& a, const ElementRecord& b)
{
    std::string out;
    auto note = [&](const char* field, const QString& x, const QString& y) {
        if (x != y)
            out += std::string(field) + ": " + x.toStdString() + " / " + y.toStdString() + "; ";
    };
    auto num = [](double v) { return QString::number(v, 'g', 10); };
    note("caption", a.caption, b.caption);
    note("text", a.text, b.text);
    note("tag", a.tag, b.tag);
    note("left", num(a.left), num(b.left));
    note("top", num(a.top), num(b.top));
    note("width", num(a.width), num(b.width));
    note("height", num(a.height), num(b.height));
    note("visible", num(a.visible), num(b.visible));
    note("enabled", num(a.enabled), num(b.enabled));
    note("font", a.fontName + num(a.fontSize) + num(a.fontBold) + num(a.fontItalic),
         b.fontName + num(b.fontSize) + num(b.fontBold) + num(b.fontItalic));
    note("foreColor", num(a.foreColor), num(b.foreColor));
    note("line", QStringList{num(a.x1), num(a.y1), num(a.x2), num(a.y2), num(a.borderWidth), num(a.borderColor)}.join(','),
         QStringList{num(b.x1), num(b.y1), num(b.x2), num(b.y2), num(b.borderWidth), num(b.borderColor)}.join(','));
    note("values", num(a.optionValue) + num(a.checkValue) + num(a.listIndex) + num(a.itemCount) + num(a.nodeCount),
         num(b.optionValue) + num(b.checkValue) + num(b.listIndex) + num(b.itemCount) + num(b.nodeCount));
    if (a.listItems != b.listItems || a.nodes != b.nodes || a.rowChecks != b.rowChecks)
        out += "list, tree or grid states; ";
    return out;
}

// The open path re-fits the riddle and instruction rows of the header (labels 5 and 6) to
// the picture's column, so their wrap width (and with it their height) may differ from the
// new path's; everything else of theirs comes back as saved.
bool refitOnOpen(const ElementRecord& r)
{
    return r.name == QLatin1String("lblHdrFtr") && (r.index == 5 || r.index == 6);
}

ElementRecord withoutRefit(ElementRecord r)
{
    if (refitOnOpen(r))
        r.width = r.height = 0;
    return r;
}

// The element of the opened window that has the name and index of `e` holds what `e` does.
void expectComesBack(const Element& e, ElementHost& opened)
{
    const Element* o = opened.find(e.name(), e.index());
    ASSERT_TRUE(o) << e.name().toStdString() << "(" << e.index() << ")";
    const ElementRecord ra = withoutRefit(ElementToRecord(e));
    const ElementRecord rb = withoutRefit(ElementToRecord(*o));
    EXPECT_TRUE(ra == rb) << ra.name.toStdString() << "(" << ra.index << "): " << differences(ra, rb);
}

// The page of `saved` as it shows comes back in the opened window (parts a smaller count hides
// may be laid out otherwise).
void expectShownPageComesBack(const WorksheetForm& saved, ElementHost& opened)
{
    for (const Element* e : saved.host().elements())
        if (e->inArray() && e->container() == saved.picWorksheet() && e->visible())
            expectComesBack(*e, opened);
}

WorksheetFileRecord recordWithoutRefit(const QByteArray& bytes)
{
    WorksheetFileRecord r = readWorksheetFileRecord(bytes).record;
    if (r.elements)
        for (ElementRecord& e : *r.elements)
            e = withoutRefit(e);
    return r;
}

// The settings a message of settings reset names, one to a line.
QStringList namedIn(const QString& message)
{
    QStringList named;
    for (const QString& line : message.split(u'\n'))
        if (line.startsWith(QLatin1String("    ")))
            named << line.trimmed();
    return named;
}

// The captions of the tabs an option control stands on, outermost first.
QStringList tabsOf(const Element& e)
{
    QStringList tabs;
    for (const Element* c = &e; c && c->container(); c = c->container())
        if (const auto* tabControl = dynamic_cast<const TabControl*>(c->container()))
            tabs.prepend(tabControl->tabCaption(static_cast<const OptionControl*>(c)->tabIndex()).trimmed());
    return tabs;
}

class AppWorksheetFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        App() = AppState{};
        App().RegistryRoot = QString::fromLatin1(kRegistryRoot);
        App().DefaultFontName = QStringLiteral("Arial");
        setSettingsFile(dir.filePath(QStringLiteral("store.ini")));
        RegisterWorksheetTypes(catalogue);
        menu = std::make_unique<frmMenu>();
        menu->setCatalogue(&catalogue);
        oldMsg = setMsgBoxSink([this](const MsgBoxRequest& r) {
            messages << r.text;
            return vbOK;
        });
        oldDialog = setFileDialogSink([this](const FileDialogRequest& r) -> std::optional<QString> {
            dialogs.push_back(r);
            if (dialogAnswers.isEmpty())
                return std::nullopt;
            return dialogAnswers.takeFirst();
        });
        oldFonts = setWorksheetFontListProvider([] {
            return QStringList{QStringLiteral("Arial"), QStringLiteral("Times New Roman")};
        });
        oldMenuHook = setRecentFilesMenuHook([this](const QStringList& l) { menuShown = l; });
    }
    void TearDown() override
    {
        setMsgBoxSink(oldMsg);
        setFileDialogSink(oldDialog);
        setWorksheetFontListProvider(oldFonts);
        setRecentFilesMenuHook(oldMenuHook);
        setFreeSpaceProbe({});
        menu.reset();
        App() = AppState{};
        setSettingsFile(QString());
    }

    WorksheetForm* newWindow(const QString& key = QStringLiteral("MultipleAddends"))
    {
        WorksheetForm* f = LoadNewWorksheet(key);
        if (f)
            f->Form_Activate();
        return f;
    }
    int windows() const { return int(menu->mdiArea()->subWindowList().size()); }
    // A file opened, which says nothing.
    WorksheetForm* openedWithoutAWord(const QString& file)
    {
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        EXPECT_TRUE(opened) << "not opened";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        return opened;
    }
    // The file a window was saved to, opened without a word: the page's counts and question
    // area come back as the window has them.
    WorksheetForm* openedQuietly(WorksheetForm& saved, const QString& file)
    {
        WorksheetForm* opened = openedWithoutAWord(file);
        if (!opened)
            return nullptr;
        const clsPage& a = saved.WS().Page();
        const clsPage& b = opened->WS().Page();
        EXPECT_EQ(b.intQuestions, a.intQuestions);
        EXPECT_EQ(b.intQuestionsPerRow, a.intQuestionsPerRow);
        EXPECT_EQ(b.intRowsPerPage, a.intRowsPerPage);
        EXPECT_EQ(b.sngWrkSpcTop, a.sngWrkSpcTop);
        EXPECT_EQ(b.sngWrkSpcHeight, a.sngWrkSpcHeight);
        return opened;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The window, after a Generate where asked, saved to the file and opened without a word:
    // the page as it shows comes back.
    WorksheetForm* savedAndOpenedQuietly(WorksheetForm& w, bool generate, const QString& file)
    {
        if (generate)
            w.Generate();
        EXPECT_TRUE(WriteWorksheetFile(w, file));
        WorksheetForm* opened = openedQuietly(w, file);
        if (opened)
            expectShownPageComesBack(w, opened->host());
        return opened;
    }
    // A file of a saved record with one kind of damage, named after it.
    QString damagedFile(WorksheetFileRecord record, const char* name,
                        const std::function<void(WorksheetFileRecord&)>& damage) const
    {
        damage(record);
        const QString file = path(QString::fromLatin1(name) + QStringLiteral(".tvw"));
        writeAll(file, writeWorksheetFileRecord(record));
        return file;
    }

    QTemporaryDir dir;
    Catalogue catalogue;
    std::unique_ptr<frmMenu> menu;
    QStringList messages;
    std::vector<FileDialogRequest> dialogs;
    QStringList dialogAnswers;
    QStringList menuShown;
    MsgBoxSink oldMsg;
    FileDialogSink oldDialog;
    FontListProvider oldFonts;
    RecentFilesMenuHook oldMenuHook;
};

TEST_F(AppWorksheetFiles, SaveAsAsksOnceThenSaveWritesToTheSamePath)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("addends.tvw"));
    dialogAnswers << file;
    EXPECT_TRUE(SaveWorksheet());  // no path yet: goes through Save As
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filter, QStringLiteral("Dodarorevav Worksheet (*.tvw)|*.tvw"));
    EXPECT_EQ(dialogs[0].defaultExt, QStringLiteral("tvw"));
    EXPECT_EQ(dialogs[0].fileName, QStringLiteral("Worksheet.tvw"));
    EXPECT_EQ(dialogs[0].flags, 6);
    EXPECT_EQ(w->WS().General().strWSPath, file);
    EXPECT_EQ(RecentFiles().at(0), file);
    EXPECT_EQ(menuShown.value(0), file);
    const auto first = readWorksheetFileRecord(readAll(file));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.record.worksheetKey, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(first.record.values[SlotWSPath].toString(), QString());  // the path before this save

    EXPECT_TRUE(SaveWorksheet());
    EXPECT_EQ(dialogs.size(), 1u);  // no second dialog
    const auto second = readWorksheetFileRecord(readAll(file));
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.record.values[SlotWSPath].toString(), file);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(w->windowTitle().contains(file), false);  // saving does not change the caption
}

TEST_F(AppWorksheetFiles, CancelledSaveAsDoesNothing)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_FALSE(SaveWorksheetAs());
    EXPECT_TRUE(w->WS().General().strWSPath.isEmpty());
    EXPECT_TRUE(RecentFiles().at(0).isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AppWorksheetFiles, AFailedSaveSaysSoAndChangesNothing)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString good = path(QStringLiteral("good.tvw"));
    dialogAnswers << good;
    ASSERT_TRUE(SaveWorksheetAs());
    const QByteArray before = readAll(good);

    // A folder where the file should go, and a folder that does not exist.
    QDir(dir.path()).mkdir(QStringLiteral("taken.tvw"));
    for (const QString& bad : {path(QStringLiteral("taken.tvw")), path(QStringLiteral("missing/x.tvw"))}) {
        messages.clear();
        dialogAnswers << bad;
        EXPECT_FALSE(SaveWorksheetAs()) << bad.toStdString();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("The worksheet could not be saved to"))) << messages[0].toStdString();
        EXPECT_EQ(w->WS().General().strWSPath, good);
        EXPECT_EQ(RecentFiles().at(0), good);
        EXPECT_FALSE(RecentFiles().contains(bad));
    }

    // Save to the remembered path fails too when that path has become a folder.
    w->WS().General().strWSPath = path(QStringLiteral("taken.tvw"));
    messages.clear();
    EXPECT_FALSE(SaveWorksheet());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(readAll(good), before);
}

TEST_F(AppWorksheetFiles, AFullDiskIsToldOnSaveAndSaveAsAndTheOldFileStays)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString good = path(QStringLiteral("good.tvw"));
    dialogAnswers << good;
    ASSERT_TRUE(SaveWorksheetAs());
    const QByteArray before = readAll(good);
    const QString noSpace = QStringLiteral("There is not enough disk space to save the file to the current drive or the "
                                           "drive is not available. Please free up some space or save to another drive.");
    int failing = ENOSPC;
    const FileWriteFault old = setFileWriteFault([&](const QString&) { return failing; });
    // The volume reports room, yet the write runs out of it.
    setFreeSpaceProbe([](const QString&) { return 1e12; });
    const QString other = path(QStringLiteral("other.tvw"));
    for (int error : {ENOSPC, EDQUOT}) {
        failing = error;
        messages.clear();
        EXPECT_FALSE(SaveWorksheet());
        dialogAnswers << other;
        EXPECT_FALSE(SaveWorksheetAs());
        EXPECT_EQ(messages, QStringList({noSpace, noSpace})) << error;
    }
    // Any other failure keeps the system's own words.
    failing = EIO;
    messages.clear();
    EXPECT_FALSE(SaveWorksheet());
    setFileWriteFault(old);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("Input/output error"))) << messages[0].toStdString();

    EXPECT_EQ(readAll(good), before);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(w->WS().General().strWSPath, good);
    EXPECT_EQ(RecentFiles().mid(0, 2), QStringList({good, QString()}));
}

TEST_F(AppWorksheetFiles, SavingOverALongerFileLeavesNoTrailingBytes)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("long.tvw"));
    writeAll(file, QByteArray(300000, 'x'));
    w->WS().General().strWSPath = file;
    ASSERT_TRUE(SaveWorksheet());
    const QByteArray bytes = readAll(file);
    EXPECT_EQ(bytes, writeWorksheetFileRecord(readWorksheetFileRecord(bytes).record));
    EXPECT_LT(bytes.size(), 300000);
}

// A save over a file keeps the file's permissions, a read-only one's too where the saver
// may write it at all (the superuser may); a new file takes the usual ones.
TEST_F(AppWorksheetFiles, SavingOverAFileKeepsItsPermissions)
{
    const auto modeOf = [](const QString& file) {
        struct stat st {};
        return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
    };
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("shared.tvw"));
    dialogAnswers << file;
    ASSERT_TRUE(SaveWorksheetAs());
    const mode_t fresh = modeOf(file);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    const bool mayWrite = QFileInfo(file).isWritable();
    messages.clear();
    EXPECT_EQ(SaveWorksheet(), mayWrite);
    EXPECT_EQ(messages.size(), mayWrite ? 0 : 1);
    EXPECT_EQ(modeOf(file), 0444u);
    // Save As over it keeps them as well.
    dialogAnswers << file;
    EXPECT_EQ(SaveWorksheetAs(), mayWrite);
    EXPECT_EQ(modeOf(file), 0444u);
    EXPECT_TRUE(readWorksheetFileRecord(readAll(file)).ok());

    const QString other = path(QStringLiteral("other.tvw"));
    dialogAnswers << other;
    ASSERT_TRUE(SaveWorksheetAs());
    EXPECT_EQ(modeOf(other), fresh);
}

TEST_F(AppWorksheetFiles, FreeSpaceIsCheckedAgainstTheRecordInMemory)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    QStringList drivesAsked;
    setFreeSpaceProbe([&](const QString& drive) {
        drivesAsked << drive;
        return 100.0;  // fewer bytes than any worksheet
    });
    const QString file = path(QStringLiteral("full.tvw"));
    dialogAnswers << file;
    EXPECT_FALSE(SaveWorksheetAs());
    EXPECT_EQ(drivesAsked.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("There is not enough disk space to save the file to the current drive or the "
                                          "drive is not available. Please free up some space or save to another drive."));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(w->WS().General().strWSPath.isEmpty());
    EXPECT_TRUE(RecentFiles().at(0).isEmpty());
    // No probe file is written anywhere.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.tvw"), QStringLiteral("*.tmp")}, QDir::Files).isEmpty());

    // A path without a drive (relative here) skips the check.
    drivesAsked.clear();
    messages.clear();
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    dialogAnswers << QStringLiteral("relative.tvw");
    EXPECT_TRUE(SaveWorksheetAs());
    QDir::setCurrent(old);
    EXPECT_TRUE(drivesAsked.isEmpty());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("relative.tvw"))));
}

TEST_F(AppWorksheetFiles, RecentFileList)
{
    // Saved files exist: the list holds only files that do.
    for (const char* name : {"a", "b", "A"})
        writeAll(path(QStringLiteral("%1.tvw").arg(QLatin1String(name))), "x");
    for (int i = 0; i < 15; ++i)
        writeAll(path(QStringLiteral("%1.tvw").arg(i)), "x");
    AddToMRU(path(QStringLiteral("a.tvw")));
    AddToMRU(path(QStringLiteral("b.tvw")));
    AddToMRU(path(QStringLiteral("a.tvw")));  // already listed: order unchanged
    EXPECT_EQ(RecentFiles().mid(0, 3), (QStringList{path(QStringLiteral("b.tvw")), path(QStringLiteral("a.tvw")), QString()}));
    AddToMRU(path(QStringLiteral("A.tvw")));  // another entry: case counts
    EXPECT_EQ(RecentFiles().at(0), path(QStringLiteral("A.tvw")));
    EXPECT_EQ(RecentFiles().at(2), path(QStringLiteral("a.tvw")));

    for (int i = 0; i < 15; ++i)
        AddToMRU(path(QStringLiteral("%1.tvw").arg(i)));
    const QStringList full = RecentFiles();
    EXPECT_EQ(full.size(), 15);
    EXPECT_EQ(full.at(0), path(QStringLiteral("14.tvw")));
    EXPECT_EQ(full.at(14), path(QStringLiteral("0.tvw")));  // the oldest dropped off the end
    EXPECT_EQ(menuShown, full);
    // Stored as text values FileName0 to FileName14 under MRU.
    EXPECT_EQ(ReadRegistryValue(App().RegistryRoot + QStringLiteral("\\MRU"), QStringLiteral("FileName14")).toString(),
              path(QStringLiteral("0.tvw")));
}

TEST_F(AppWorksheetFiles, OpenTakesItsPathFromTheMenuTheCommandLineOrTheDialog)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("source.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*w, file));
    const int before = windows();

    App().OpenFromMRU = true;
    App().MRUFilePath = file;
    WorksheetForm* a = OpenWorksheet();
    ASSERT_TRUE(a);
    EXPECT_FALSE(App().OpenFromMRU);
    EXPECT_EQ(a->windowTitle(), file);
    EXPECT_EQ(a->WS().General().strWSPath, file);
    EXPECT_FALSE(App().IsOpeningFile);

    App().OpenFromCommandLine = true;
    App().CommandLinePath = file;
    ASSERT_TRUE(OpenWorksheet());
    EXPECT_FALSE(App().OpenFromCommandLine);

    dialogAnswers << file;
    ASSERT_TRUE(OpenWorksheet());
    EXPECT_EQ(dialogs.back().filter, QStringLiteral("Dodarorevav Worksheet Files (*.tvw)|*.tvw"));
    EXPECT_FALSE(dialogs.back().save);
    EXPECT_EQ(windows(), before + 3);

    // Opening does not add to the recent list; cancel and a bare ".tvw" open nothing.
    EXPECT_TRUE(RecentFiles().at(0).isEmpty());
    EXPECT_FALSE(OpenWorksheet());
    dialogAnswers << path(QStringLiteral(".tvw"));
    EXPECT_FALSE(OpenWorksheet());
    EXPECT_EQ(windows(), before + 3);
    EXPECT_TRUE(messages.isEmpty());
}

// A file whose key names no worksheet type leaves the open windows as they were: the
// current puzzle window keeps its caption, its path and its place as current window.
TEST_F(AppWorksheetFiles, FileOfNoTypeLeavesTheOpenWindowAlone)
{
    WorksheetForm* w = newWindow(QStringLiteral("SecretTrails"));
    ASSERT_TRUE(w);
    const QString own = path(QStringLiteral("trails.tvw"));
    w->WS().General().strWSPath = own;
    ASSERT_TRUE(SaveWorksheet());
    WorksheetForm* opened = OpenWorksheetFile(own);
    ASSERT_TRUE(opened);
    const QString title = opened->windowTitle();
    WorksheetFileRecord foreign = readWorksheetFileRecord(readAll(own)).record;
    foreign.worksheetKey = QString();
    const QString file = path(QStringLiteral("foreign.tvw"));
    writeAll(file, writeWorksheetFileRecord(foreign));
    const int before = windows();
    EXPECT_EQ(OpenWorksheetFile(file), nullptr);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(windows(), before);
    EXPECT_EQ(App().CurrentWorksheetForm.data(), opened);
    EXPECT_EQ(opened->windowTitle(), title);
    EXPECT_EQ(opened->WS().General().strWSPath, own);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Secret Trails 1"));
}

TEST_F(AppWorksheetFiles, DamagedOrForeignFilesAreRefusedAndLeftAlone)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString good = path(QStringLiteral("good.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*w, good));
    const QByteArray full = readAll(good);
    WorksheetFileRecord unknown = readWorksheetFileRecord(full).record;
    unknown.worksheetKey = QStringLiteral("NoSuchWorksheet");

    struct Case { const char* name; QByteArray bytes; const char* says; };
    const Case cases[] = {
        {"empty.tvw", QByteArray(), "empty"},
        {"half.tvw", full.left(full.size() / 2), "ends before"},
        {"keyonly.tvw", full.left(20), "ends before"},
        {"picture.tvw", QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010"), "ends before"},
        {"unknown.tvw", writeWorksheetFileRecord(unknown), "not a worksheet of any type"},
    };
    const int before = windows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString::fromLatin1(c.name));
        writeAll(file, c.bytes);
        const QByteArray hash = QCryptographicHash::hash(c.bytes, QCryptographicHash::Sha256);
        messages.clear();
        App().OpenFromMRU = true;
        App().MRUFilePath = file;
        EXPECT_EQ(OpenWorksheet(), nullptr);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.says))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(windows(), before);
        EXPECT_FALSE(App().IsOpeningFile);
        EXPECT_EQ(QCryptographicHash::hash(readAll(file), QCryptographicHash::Sha256), hash);
        EXPECT_EQ(w->WS().General().strWSPath, QString());  // no other window changes
    }

    // A missing file says so too.
    messages.clear();
    App().OpenFromCommandLine = true;
    App().CommandLinePath = path(QStringLiteral("nowhere.tvw"));
    EXPECT_EQ(OpenWorksheet(), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("not found")));

    // Something there that is no file is named for what it is, whichever way it is opened.
    const QString folder = path(QStringLiteral("x.tvw"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("x.tvw")));
    const QString pipe = path(QStringLiteral("pipe.tvw"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    for (const auto& [there, says] : {std::pair{folder, QStringLiteral("It is a folder, not a worksheet file.")},
                                      std::pair{pipe, QStringLiteral("It is a device or a pipe, not a worksheet file.")}}) {
        for (bool fromCommandLine : {false, true}) {
            messages.clear();
            if (fromCommandLine) {
                App().OpenFromCommandLine = true;
                App().CommandLinePath = there;
            } else {
                dialogAnswers << there;
            }
            EXPECT_EQ(OpenWorksheet(), nullptr);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].endsWith(says)) << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(there)));
            EXPECT_EQ(windows(), before);
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // The next worksheet from the explorer is a fresh one.
    WorksheetForm* fresh = newWindow();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->WS().General().strWSPath.isEmpty());
}

TEST_F(AppWorksheetFiles, AFileWhoseTwoKeysDisagreeOpensAndSavesAsItsLeadingKeysType)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const QString file = path(QStringLiteral("mixed.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*w, file));
    WorksheetFileRecord record = readWorksheetFileRecord(readAll(file)).record;
    record.values[SlotWSName] = FileValue::ofString(QStringLiteral("QuickFacts"));
    writeAll(file, writeWorksheetFileRecord(record));

    App().OpenFromMRU = true;
    App().MRUFilePath = file;
    WorksheetForm* opened = OpenWorksheet();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->typeInfo().key, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(opened->WS().General().strWSName, QStringLiteral("MultipleAddends"));
    ASSERT_TRUE(SaveWorksheet());
    const WorksheetFileRecord saved = readWorksheetFileRecord(readAll(file)).record;
    EXPECT_EQ(saved.worksheetKey, QStringLiteral("MultipleAddends"));
    EXPECT_EQ(saved.values[SlotWSName].toString(), QStringLiteral("MultipleAddends"));
}

// A range no box takes (Place Value's boxes take no minus sign) is the type's own range again,
// whatever the boxes' own rule makes of it while they are restored, and the message names it:
// the next page takes its numbers from 10 to 1000, not every one from 1 to 1.
TEST_F(AppWorksheetFiles, ARangeNoBoxTakesIsTheTypesOwnAgainAndNamed)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(QStringLiteral("PlaceValue"));
    ASSERT_TRUE(w);
    const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "negative", [](WorksheetFileRecord& r) {
        for (ElementRecord& e : *r.elements)
            if (e.name == QLatin1String("txtRange"))
                e.text = e.index == 0 ? QStringLiteral("-99999") : QStringLiteral("-1");
    });
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(file);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("Low number range")) &&
                messages[0].contains(QLatin1String("High number range")))
        << messages[0].toStdString();
    EXPECT_EQ(opened->txtRange(0)->text(), QStringLiteral("10"));
    EXPECT_EQ(opened->txtRange(1)->text(), QStringLiteral("1000"));
    App().CurrentWorksheetForm = opened;
    opened->Generate();
    const ElementArray<Label> numbers = opened->host().array<Label>(QStringLiteral("lblFirstNum"));
    QSet<QString> shown;
    for (int i = 1; i <= opened->WS().Page().intQuestions; ++i)
        shown.insert(numbers[i].caption());
    EXPECT_GT(shown.size(), 1);
}

// A damaged box of a file takes the text a new window of the type has, not what the number
// rules make of its text, and a range with a damaged end both ends of the type's own range; the
// message names each where it stands (the row or the puzzle of a type that has several).
TEST_F(AppWorksheetFiles, DamagedBoxesTakeTheTypesOwnTextsAndAreNamedWhereTheyStand)
{
    struct Box {
        const char* name;
        int index;
        const char* text;
    };
    const struct {
        const char* key;
        std::vector<Box> file;  // what the file holds
        std::vector<Box> own;   // what the boxes then hold
        QStringList named;      // as the message names them
    } cases[] = {
        {"AcrossDowns", {{"txtRangePuzzle3", 0, "7"}, {"txtRangePuzzle3", 1, "abc"}},
         {{"txtRangePuzzle3", 0, "1"}, {"txtRangePuzzle3", 1, "20"}},
         {"Puzzle 3: Low number range", "Puzzle 3: High number range"}},
        {"AcrossDowns", {{"txtRangePuzzle3", 1, "1,2,3"}}, {{"txtRangePuzzle3", 1, "20"}},
         {"Puzzle 3: High number range"}},
        {"CountingPatterns", {{"txtFrom", 4, "NaN"}, {"txtCountBy", 7, "1e400"}},
         {{"txtFrom", 4, "5"}, {"txtCountBy", 7, "8"}}, {"Row 5: Number to count from", "Row 8: Number to count by"}},
        {"NumberLines", {{"txtStartAt", 1, "abc"}, {"txtUnits", 2, "abc"}}, {{"txtStartAt", 1, "0"}, {"txtUnits", 2, "4"}},
         {"Row 1: Number to start at", "Row 2: Number of units"}},
        {"FractionLines", {{"txtFraction", 1, "NaN"}}, {{"txtFraction", 1, "5"}},
         {"Row 1: Fraction of whole number units"}},
        {"RomanNumerals", {{"txtRange", 0, "-99999"}, {"txtRange", 1, "-1"}}, {{"txtRange", 0, "10"}, {"txtRange", 1, "100"}},
         {"Low number range", "High number range"}},
        {"FractionsWholeNum", {{"txtRange", 0, "-99999"}, {"txtRange", 1, "-1"}},
         {{"txtRange", 0, "10"}, {"txtRange", 1, "100"}}, {"Low number range", "High number range"}},
        {"BeforeAfterBetween", {{"txtRange", 0, "-99999"}, {"txtRange", 1, "-1"}},
         {{"txtRange", 0, "10"}, {"txtRange", 1, "100"}}, {"Low number range", "High number range"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.file.front().text);
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(QString::fromLatin1(c.key));
        ASSERT_TRUE(w);
        const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "damaged", [&](WorksheetFileRecord& r) {
            for (ElementRecord& e : *r.elements)
                for (const Box& b : c.file)
                    if (e.name == QLatin1String(b.name) && e.index == b.index)
                        e.text = QString::fromLatin1(b.text);
        });
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        for (const Box& b : c.own)
            EXPECT_EQ(opened->host().get<TextBox>(QString::fromLatin1(b.name), b.index)->text(), QString::fromLatin1(b.text))
                << b.name << "(" << b.index << ")";
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        const QStringList named = namedIn(messages[0]);
        EXPECT_EQ(named.size(), c.named.size()) << messages[0].toStdString();
        for (const QString& name : c.named)
            EXPECT_EQ(named.filter(name).size(), 1) << name.toStdString() << ": " << messages[0].toStdString();
        for (WorksheetForm* f : {w, opened})
            f->close();
    }
}

// A number its box takes that Generate cannot use shows in the box as the number the page
// uses, as the arithmetic types' 32767 does: a page made from the number shown is the page made
// from the number typed.
TEST_F(AppWorksheetFiles, GenerateShowsInItsBoxesTheNumbersThePageUses)
{
    const QString mostFigures(kMostBoxFigures, u'9');
    const struct {
        const char* key;
        const char* box;
        int index;
        QString typed;
        QString used;
    } cases[] = {
        {"Exponents", "txtRange", 1, QStringLiteral("2147483647"), QStringLiteral("999")},
        {"NumberProblems", "txtRange", 1, QStringLiteral("2147483648"), QStringLiteral("32767")},
        {"ExpandedNotation", "txtRange", 1, mostFigures, QStringLiteral("999999999999")},
        {"RoundingNumbers", "txtRange", 1, mostFigures, QStringLiteral("99999999999")},
        {"PercentConversions", "txtRange", 1, mostFigures, QStringLiteral("999999999999")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::vector<WorksheetForm*> windows;
        for (const QString& text : {c.typed, c.used}) {
            test::SeededRandom seeded(test::kWindowSeed);
            WorksheetForm* w = newWindow(QString::fromLatin1(c.key));
            ASSERT_TRUE(w);
            TextBox* box = w->host().get<TextBox>(QString::fromLatin1(c.box), c.index);
            box->setSelStart(0);
            box->setSelLength(static_cast<int>(box->text().size()));
            box->typeText(text);
            ASSERT_EQ(box->text(), text);
            test::SeededRandom again(test::kWindowSeed + 1);
            App().CurrentWorksheetForm = w;
            w->Generate();
            EXPECT_EQ(box->text(), c.used);
            windows.push_back(w);
        }
        expectShownPageComesBack(*windows[0], windows[1]->host());
        for (WorksheetForm* f : windows)
            f->close();
    }
}

// A colour of a file or of the settings one past white, which no colour box gives, is the type's
// own colour, black, and named: not white, which would hide what it draws.
TEST_F(AppWorksheetFiles, AColourPastWhiteIsTheTypesOwn)
{
    {
        QSettings store(path(QStringLiteral("store.ini")), QSettings::IniFormat);
        for (const char* value : {"Font/Color", "Lines/Color", "HdrFtr/General/FontColor", "HdrFtr/General/LineColor"})
            store.setValue(QStringLiteral("Worksheets/MultipleAddends/") + QLatin1String(value), QStringLiteral("16777216"));
    }
    const auto colours = [](WorksheetForm& w) {
        return std::vector<Long>{w.WS().Font().lngColor, w.WS().Lines().lngColor, w.WS().HdrFtr().General().lngFontColor,
                                 w.WS().HdrFtr().General().lngLineColor};
    };
    const QStringList named = {"font colour", "line colour", "header and footer colour", "header and footer lines"};
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(colours(*w), std::vector<Long>(4, 0));
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    for (const QString& name : named)
        EXPECT_TRUE(messages[0].contains(name)) << messages[0].toStdString();

    const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "white", [](WorksheetFileRecord& r) {
        for (int slot : {SlotFontColor, SlotLinesColor, SlotHFFontColor, SlotHFLineColor})
            r.values[std::size_t(slot)] = FileValue::ofLong(16777216);
    });
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(file);
    ASSERT_TRUE(opened);
    EXPECT_EQ(colours(*opened), std::vector<Long>(4, 0));
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_EQ(namedIn(messages[0]), named) << messages[0].toStdString();
    for (WorksheetForm* f : {w, opened})
        f->close();
}

// Values no version of the program writes, in a file it saved: each setting of the page is
// reset to the nearest value the program writes (the type's own where none is near), each box
// of the options to the type's own text, the teacher is told once which, the page is laid out
// from sound values, F5 works, a save writes sound values, and the file stays as it was until
// then. A count the type cannot show brings a new set of questions, of the count a new window
// has where the count box is damaged too, never places of template captions.
TEST_F(AppWorksheetFiles, ValuesNoVersionWritesAreResetToldOnceAndSavedSound)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(QStringLiteral("Exponents"));  // 1 to 40 questions, 20 now; size "16"
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto setBox = [](WorksheetFileRecord& r, const char* name, int index, const QString& text) {
        for (ElementRecord& e : *r.elements)
            if (e.name == QLatin1String(name) && e.index == index)
                e.text = text;
    };
    struct Case {
        const char* name;
        std::function<void(WorksheetFileRecord&)> damage;
        QStringList told;
        int count;  // the questions of the page opened
        bool newSet = false;  // a new set of questions is made
    };
    const Case cases[] = {
        {"paper 0", [](WorksheetFileRecord& r) { r.values[SlotPagePaperWidth] = FileValue::ofSingle(0); },
         {"paper size"}, 20},
        {"paper NaN",
         [nan](WorksheetFileRecord& r) {
             r.values[SlotPagePaperWidth] = FileValue::ofSingle(nan);
             r.values[SlotPagePaperHeight] = FileValue::ofSingle(nan);
             r.values[SlotPagePaperSize] = FileValue::ofInteger(3);
         },
         {"paper size"}, 20},
        {"font NaN", [nan](WorksheetFileRecord& r) { r.values[SlotFontSize] = FileValue::ofSingle(nan); }, {"font size"}, 20},
        {"margins and lines", [nan](WorksheetFileRecord& r) {
             r.values[SlotPageLMargin] = FileValue::ofSingle(-40);
             r.values[SlotPageBMargin] = FileValue::ofSingle(nan);
             r.values[SlotLinesBorderWidth] = FileValue::ofInteger(90);
         }, {"margins", "line width"}, 20},
        {"question area NaN", [nan](WorksheetFileRecord& r) { r.values[SlotPageWrkSpcTop] = FileValue::ofSingle(nan); },
         {"question area"}, 20},
        {"count 0", [&](WorksheetFileRecord& r) {
             r.values[SlotPageQuestions] = FileValue::ofInteger(0);
             setBox(r, "txtQuestions", 0, QStringLiteral("0"));
         }, {"number of questions", "Number of Questions"}, 20, true},
        {"count above the most", [&](WorksheetFileRecord& r) {
             r.values[SlotPageQuestions] = FileValue::ofInteger(45);
             setBox(r, "txtQuestions", 0, QStringLiteral("45"));
         }, {"number of questions", "Number of Questions"}, 20, true},
        {"count above the most, box sound", [](WorksheetFileRecord& r) {
             r.values[SlotPageQuestions] = FileValue::ofInteger(32000);
         }, {"number of questions"}, 20, true},
        {"ranges and per-row", [&](WorksheetFileRecord& r) {
             setBox(r, "txtRange", 0, QStringLiteral("abc"));
             setBox(r, "txtRange", 1, QStringLiteral("1e9"));
             setBox(r, "txtQuestionsPerRow", 0, QStringLiteral("-3"));
         }, {"Low number range", "High number range", "questions per row"}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = damagedFile(saved, c.name, c.damage);
        const QByteArray damaged = readAll(file);
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        for (const QString& setting : c.told)
            EXPECT_TRUE(messages[0].contains(setting, Qt::CaseInsensitive)) << messages[0].toStdString();
        EXPECT_EQ(messages[0].contains(QLatin1String("new set")), c.newSet) << messages[0].toStdString();

        // Laid out from sound values: the paper, the title on one line as saved, the rings two to
        // a row, every question shown with a base and an exponent drawn.
        const clsPage& page = opened->WS().Page();
        EXPECT_EQ(page.sngPaperWidth, 306.0f);
        EXPECT_EQ(page.sngPaperHeight, 396.0f);
        EXPECT_EQ(opened->WS().Font().sngSize, 8.25f);
        EXPECT_EQ(page.intQuestions, c.count);
        EXPECT_EQ(opened->txtQuestions()->text(), QString::number(c.count));
        EXPECT_EQ(opened->lblHdrFtr(4)->height(), w->lblHdrFtr(4)->height());
        EXPECT_NEAR(page.sngWrkSpcTop, w->WS().Page().sngWrkSpcTop, 1.0);
        const ElementArray<Label> numbers = opened->host().array<Label>(QStringLiteral("lblNumber"));
        const ElementArray<Label> bases = opened->host().array<Label>(QStringLiteral("lblFirstNum"));
        const ElementArray<Label> exponents = opened->host().array<Label>(QStringLiteral("lblExp"));
        if (c.count >= 2) {  // two to a row, not stacked at the top left
            EXPECT_GT(numbers[2].left(), numbers[1].left() + 100);
        }
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_TRUE(bases[i].visible() && bases[i].fontSize() > 0) << i;
            EXPECT_NE(bases[i].caption() + exponents[i].caption(), QStringLiteral("00")) << i;
        }
        // What the options read is sound too: the type's rule for a range that is no number,
        // else the box's own text.
        EXPECT_EQ(opened->txtRange(0)->text(), QStringLiteral("1"));
        EXPECT_EQ(opened->txtRange(1)->text(), QStringLiteral("10"));
        EXPECT_EQ(opened->txtQuestionsPerRow()->text(), QStringLiteral("2"));

        EXPECT_EQ(readAll(file), damaged);  // opening changes nothing on disk
        App().CurrentWorksheetForm = opened;
        opened->Generate();  // F5
        EXPECT_GE(opened->WS().Page().intQuestions, 1);
        EXPECT_TRUE(bases[1].visible());
        ASSERT_TRUE(SaveWorksheet());
        const WorksheetFileRecord back = readWorksheetFileRecord(readAll(file)).record;
        EXPECT_EQ(back.values[SlotPagePaperWidth].toSingle(), 306.0f);
        EXPECT_EQ(back.values[SlotPagePaperHeight].toSingle(), 396.0f);
        EXPECT_EQ(back.values[SlotFontSize].toSingle(), 8.25f);
        for (int slot : {SlotPageLMargin, SlotPageRMargin, SlotPageTMargin, SlotPageBMargin}) {
            const float margin = back.values[std::size_t(slot)].toSingle();
            EXPECT_TRUE(margin >= 9 && margin <= 72) << margin;
        }
        EXPECT_EQ(back.values[SlotLinesBorderWidth].toInteger(), opened->WS().Lines().intBorderWidth);
        EXPECT_LE(opened->WS().Lines().intBorderWidth, 3);
        const int count = back.values[SlotPageQuestions].toInteger();
        EXPECT_TRUE(count >= 1 && count <= 40) << count;
        opened->close();
    }
    EXPECT_TRUE(w->failedSteps().isEmpty());
}

// A page its options leave empty (every count 0, no unit to convert) is one the program
// saves: it opens as saved, with no word of settings reset and no new set of questions.
TEST_F(AppWorksheetFiles, EmptyPagesTheOptionsAskForOpenAsSaved)
{
    struct Case {
        const char* key;
        std::function<void(WorksheetForm&)> empty;  // the options that ask for no question
    };
    const auto noCounts = [](WorksheetForm& w) {
        for (int k = 0; k < 4; ++k)
            w.host().get<TextBox>(QStringLiteral("txtNumQuestions"), k)->setText(QStringLiteral("0"));
    };
    const Case cases[] = {
        {"BasicOperations", noCounts},
        {"AdvancedOperations", noCounts},
        {"FractionsMixedOps", noCounts},
        {"USMeasure", [](WorksheetForm& w) {
             // Pounds off: ounces alone, no kind of measure with two units.
             TreeView* tree = w.host().get<TreeView>(QStringLiteral("tvUnits"));
             tree->clickCheck(tree->node(3));
             tree->releaseMouse();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WorksheetForm* w = newWindow(QString::fromLatin1(c.key));
        ASSERT_TRUE(w);
        c.empty(*w);
        w->Generate();
        ASSERT_EQ(w->WS().Page().intQuestions, 0);
        const QString file = path(QStringLiteral("%1_empty.tvw").arg(QString::fromLatin1(c.key)));
        ASSERT_TRUE(WriteWorksheetFile(*w, file));
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_EQ(opened->WS().Page().intQuestions, 0);
        opened->close();
        w->close();
    }
}

// Element records that no window of the type has (the last record in use before the first,
// past the records held, or short of them; an index past an element array) are refused as
// other damage is: no window, the file's "could not be opened" message, and nothing the
// teacher had changes (the file, the open windows, the type's stored defaults, the number
// the next window of the type takes).
TEST_F(AppWorksheetFiles, ElementRecordsThatDoNotFitTheTypeAreRefused)
{
    WorksheetForm* w = newWindow(QStringLiteral("FractionsAddSub"));
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    const int records = int(saved.elements->size());
    struct Case {
        const char* name;
        std::function<void(WorksheetFileRecord&)> damage;
        const char* says;
    };
    const Case cases[] = {
        {"last below the first", [](WorksheetFileRecord& r) { r.lastElement = -1; }, "do not match the number"},
        {"last past the records", [](WorksheetFileRecord& r) { r.lastElement = 32767; }, "do not match the number"},
        {"last short of the records", [records](WorksheetFileRecord& r) { r.lastElement = qint16(records / 2); },
         "do not match the number"},
        {"no records", [](WorksheetFileRecord& r) { r.elements.reset(); }, "do not match the number"},
        {"an index past its array", [](WorksheetFileRecord& r) {
             for (ElementRecord& e : *r.elements)
                 if (e.name == QLatin1String("lblNum1") && e.index == 3)
                     e.index = 1003;
         }, "no Adding and Subtracting Fractions worksheet has"},
        {"an option past its array", [](WorksheetFileRecord& r) {
             for (ElementRecord& e : *r.elements)
                 if (e.name == QLatin1String("txtRange") && e.index == 1)
                     e.index = -2;
         }, "worksheet has"},
    };
    const int before = windows();
    const QByteArray store = readAll(settingsFile());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = damagedFile(saved, c.name, c.damage);
        const QByteArray bytes = readAll(file);
        messages.clear();
        App().OpenFromMRU = true;
        App().MRUFilePath = file;
        EXPECT_EQ(OpenWorksheet(), nullptr);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("could not be opened"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(c.says))) << messages[0].toStdString();
        EXPECT_EQ(windows(), before);
        EXPECT_EQ(App().CurrentWorksheetForm.data(), w);
        EXPECT_FALSE(App().IsOpeningFile);
        EXPECT_EQ(readAll(file), bytes);
    }
    EXPECT_EQ(readAll(settingsFile()), store);
    // The sound file opens, and the next window of the type is its second.
    const QString good = path(QStringLiteral("good.tvw"));
    writeAll(good, writeWorksheetFileRecord(saved));
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(good);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    WorksheetForm* next = newWindow(QStringLiteral("FractionsAddSub"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->windowTitle().endsWith(QStringLiteral(" 3"))) << next->windowTitle().toStdString();
}

// Texts longer than a header text holds: the settings give a window only what a header text
// holds (the footer notice what a notice holds), and a file's longer header text opens cut to
// it, the header laid out again; each is told, and the file then keeps what the page shows.
TEST_F(AppWorksheetFiles, LongHeaderTextsTakeWhatAHeaderHoldsAreToldAndSavedAsShown)
{
    const QString huge(100000, QLatin1Char('h'));
    SetRegistryKeyValue(App().RegistryRoot + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\Labels"),
                        QStringLiteral("Caption6"), huge);
    SetRegistryKeyValue(App().RegistryRoot + QStringLiteral("\\Options"), QStringLiteral("CR"),
                        QString(100, QLatin1Char('c')));
    QueryRegistrySettings();
    EXPECT_EQ(App().OptionSettings.CopyrightText, QString(75, QLatin1Char('c')));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("only its first 75 characters"))) << messages[0].toStdString();
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHdrFtr(6)->caption(), huge.left(kMaxHeaderTextLength));
    EXPECT_EQ(w->lblHdrFtr(7)->caption(), App().OptionSettings.CopyrightText);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("A header or footer text holds at most 500 characters.")))
        << messages[1].toStdString();

    // A file whose quotation is as long as a file keeps a text.
    WorksheetFileRecord r = BuildWorksheetRecord(w->host(), w->WS());
    for (ElementRecord& e : *r.elements)
        if (e.name == QLatin1String("lblHdrFtr") && e.index == 5)
            e.caption = QString(65535, QLatin1Char('q'));
    const QString file = path(QStringLiteral("long.tvw"));
    writeAll(file, writeWorksheetFileRecord(r));
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(file);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("header and footer texts"))) << messages[0].toStdString();
    EXPECT_EQ(opened->lblHdrFtr(5)->caption(), QString(kMaxHeaderTextLength, QLatin1Char('q')));
    const clsPage& page = opened->WS().Page();
    // The questions start below the taller header, in the page's upper half.
    EXPECT_GT(page.sngWrkSpcTop, w->WS().Page().sngWrkSpcTop + 10);
    EXPECT_LT(page.sngWrkSpcTop, page.sngPaperHeight / 2);
    App().CurrentWorksheetForm = opened;
    ASSERT_TRUE(SaveWorksheet());
    const WorksheetFileRecord back = readWorksheetFileRecord(readAll(file)).record;
    for (const ElementRecord& e : *back.elements)
        if (e.name == QLatin1String("lblHdrFtr") && e.index == 5) {
            EXPECT_EQ(e.caption, opened->lblHdrFtr(5)->caption());
        }
}

// A custom quotation longer than a header text holds reaches a new sheet cut to it, and the
// sheet says so, naming the line as the quotation editor does; once for the file as loaded.
TEST_F(AppWorksheetFiles, ALongCustomQuotationIsNamedOnTheSheetThatShowsItCut)
{
    const QString general = App().RegistryRoot + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\General");
    SetRegistryKeyValue(general, QStringLiteral("AutoQuote"), QStringLiteral("True"));
    SetRegistryKeyValue(general, QStringLiteral("QuoteType"), QStringLiteral("Custom"));
    const QString quotes = path(QStringLiteral("custom quotes.txt"));
    writeAll(quotes, QByteArray(724, 'q') + "\r\n");
    App().OptionSettings.CustomQuotesPath = quotes;
    OpenCustomQuotes();
    messages.clear();
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHdrFtr(5)->caption(), QString(kMaxHeaderTextLength, QLatin1Char('q')));
    EXPECT_EQ(messages, QStringList{QStringLiteral("A quotation or riddle holds at most 500 characters. Line 1 of the "
                                                   "custom quotation file \"%1\" is longer: worksheets take only the "
                                                   "first 500 characters.")
                                        .arg(QDir::toNativeSeparators(quotes))});
    messages.clear();
    ASSERT_TRUE(newWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(readAll(quotes).size(), 726);  // the file stays whole
    CustomQuotes().clear();
}

// Header and footer texts kept in the settings that hold characters no page prints (NUL, ESC,
// line breaks) reach a new sheet without them, on one line with the words apart, and the
// teacher is told; the header stands as high as one of plain texts.
TEST_F(AppWorksheetFiles, HeaderTextsInTheSettingsLeaveOutWhatNoPageCanPrint)
{
    WorksheetForm* plain = newWindow();
    ASSERT_TRUE(plain);
    const QString labels = App().RegistryRoot + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\Labels");
    SetRegistryKeyValue(labels, QStringLiteral("Caption4"),
                        QStringLiteral("Unit") + QChar(0) + QStringLiteral(" ") + QChar(27) +
                            QStringLiteral("Test\r\nWeek\t3\r\n\r\n\n\n\n\n"));
    SetRegistryKeyValue(labels, QStringLiteral("Caption9"), QStringLiteral("Score:") + QChar(27));
    SetRegistryKeyValue(App().RegistryRoot + QStringLiteral("\\Options"), QStringLiteral("CR"),
                        QStringLiteral("Copyright") + QChar(27) + QStringLiteral(" 2026\r\nOur School") + QChar(0));
    messages.clear();
    QueryRegistrySettings();
    EXPECT_EQ(App().OptionSettings.CopyrightText, QStringLiteral("Copyright 2026 Our School"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.join(u'|').contains(QStringLiteral("footer notice kept in the settings holds characters no "
                                                            "page prints")))
        << messages.join(u'|').toStdString();
    messages.clear();
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHdrFtr(4)->caption(), QStringLiteral("Unit Test Week 3"));
    EXPECT_EQ(w->lblHdrFtr(9)->caption(), QStringLiteral("Score:"));
    EXPECT_EQ(w->lblHdrFtr(7)->caption(), QStringLiteral("Copyright 2026 Our School"));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.join(u'|').contains(QStringLiteral("header text kept in the settings for this kind of "
                                                            "worksheet holds characters no page prints")))
        << messages.join(u'|').toStdString();
    EXPECT_EQ(w->lblHdrFtr(4)->height(), plain->lblHdrFtr(4)->height());
    EXPECT_NEAR(w->WS().Page().sngWrkSpcTop, plain->WS().Page().sngWrkSpcTop, 0.01);
}

// A custom quotation line holding characters no page prints reaches a new sheet without them,
// words apart, and the sheet names the line once for the file as loaded; the file stays as it
// is.
TEST_F(AppWorksheetFiles, ACustomQuotationLeavesOutWhatNoPageCanPrintAndIsNamed)
{
    const QString general = App().RegistryRoot + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\General");
    SetRegistryKeyValue(general, QStringLiteral("AutoQuote"), QStringLiteral("True"));
    SetRegistryKeyValue(general, QStringLiteral("QuoteType"), QStringLiteral("Custom"));
    const QString quotes = path(QStringLiteral("custom quotes.txt"));
    const QByteArray bytes("Be\0 kind\x1b.\tAlways.\x07\r\n", 21);
    writeAll(quotes, bytes);
    App().OptionSettings.CustomQuotesPath = quotes;
    OpenCustomQuotes();
    messages.clear();
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHdrFtr(5)->caption(), QStringLiteral("Be kind. Always."));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Line 1 of the custom quotation file \"%1\" holds characters no "
                                                   "page prints, such as tabs: worksheets leave them out.")
                                        .arg(QDir::toNativeSeparators(quotes))});
    messages.clear();
    ASSERT_TRUE(newWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(readAll(quotes), bytes);
    CustomQuotes().clear();
}

// Texts a worksheet file cannot keep whole (Windows-1252 has no place for π) reach a new sheet
// from the settings and from the custom quotations composed and without those characters,
// and the teacher is told which: the page shows what its file keeps.
TEST_F(AppWorksheetFiles, TextsFromTheSettingsLeaveOutWhatAFileCannotKeepAndSayWhich)
{
    const QString root = App().RegistryRoot;
    const QString labels = root + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\Labels");
    SetRegistryKeyValue(labels, QStringLiteral("Caption4"), QString::fromUtf8("Circles: A = \u03c0r\u00b2, \u221a2 \u2264 1.5"));
    SetRegistryKeyValue(labels, QStringLiteral("Caption6"), QString::fromUtf8("Re\u0301sume\u0301 \u03c0"));
    SetRegistryKeyValue(root + QStringLiteral("\\Options"), QStringLiteral("CR"), QString::fromUtf8("\u00a9 Ms \u0141ucja"));
    const QString general = root + QStringLiteral("\\Worksheets\\MultipleAddends\\HdrFtr\\General");
    SetRegistryKeyValue(general, QStringLiteral("AutoQuote"), QStringLiteral("True"));
    SetRegistryKeyValue(general, QStringLiteral("QuoteType"), QStringLiteral("Custom"));
    const QString quotes = path(QStringLiteral("custom quotes.txt"));
    const QByteArray bytes = QString::fromUtf8("Think of \u221e.\r\n").toUtf8();
    writeAll(quotes, bytes);
    App().OptionSettings.CustomQuotesPath = quotes;
    OpenCustomQuotes();
    messages.clear();
    QueryRegistrySettings();
    EXPECT_EQ(App().OptionSettings.CopyrightText, QString::fromUtf8("\u00a9 Ms ucja"));
    EXPECT_EQ(messages, QStringList{QString::fromUtf8("In the footer notice kept in the settings, \u0141 cannot be kept "
                                                      "in a worksheet file: it is left out.")});
    messages.clear();
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lblHdrFtr(4)->caption(), QString::fromUtf8("Circles: A = r\u00b2, 2  1.5"));
    EXPECT_EQ(w->lblHdrFtr(6)->caption(), QString::fromUtf8("R\u00e9sum\u00e9 "));
    EXPECT_EQ(w->lblHdrFtr(5)->caption(), QStringLiteral("Think of ."));
    EXPECT_EQ(w->lblHdrFtr(7)->caption(), QString::fromUtf8("\u00a9 Ms ucja"));
    EXPECT_EQ(messages,
              (QStringList{QString::fromUtf8("In the header texts kept in the settings for this kind of worksheet, \u03c0, "
                                             "\u221a and \u2264 cannot be kept in a worksheet file: they are left out."),
                           QString::fromUtf8("In line 1 of the custom quotation file \"%1\", \u221e cannot be kept in a "
                                             "worksheet file: it is left out.")
                               .arg(QDir::toNativeSeparators(quotes))}));
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    for (const ElementRecord& e : *saved.elements)
        if (e.name == QLatin1String("lblHdrFtr")) {
            EXPECT_EQ(win1252::decode(win1252::encode(e.caption)), w->lblHdrFtr(e.index)->caption()) << e.index;
        }
    EXPECT_EQ(readAll(quotes), bytes);  // the quotation file stays as it is
    CustomQuotes().clear();
}

// The record of the element `name`(`index`) of a file's records.
ElementRecord& recordOf(WorksheetFileRecord& r, const char* name, int index)
{
    for (ElementRecord& e : *r.elements)
        if (e.name == QLatin1String(name) && e.index == index)
            return e;
    ADD_FAILURE() << "no record " << name << "(" << index << ")";
    static ElementRecord none;
    return none;
}

// The vertical reach of the visible parts of a page that are not its header or footer.
std::pair<double, double> questionsReach(WorksheetForm& w)
{
    double top = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::lowest();
    for (const Element* e : w.host().elements()) {
        if (!e->inArray() || e->container() != w.picWorksheet() || !e->visible() ||
            e->name().startsWith(QLatin1String("lblHdrFtr")) || e->name().startsWith(QLatin1String("linHdrFtr")) ||
            e->name() == QLatin1String("picImageContainer"))
            continue;
        if (const auto* line = dynamic_cast<const Line*>(e)) {
            top = std::min({top, line->y1(), line->y2()});
            bottom = std::max({bottom, line->y1(), line->y2()});
        } else {
            top = std::min(top, e->top());
            bottom = std::max(bottom, e->top() + e->height());
        }
    }
    return {top, bottom};
}

// A question area that cannot stand (no height, no number) or that no longer fits the margins
// and header it stands under is worked out again from them, the page is laid out in it, the
// teacher is told, and a save keeps the sound area: the questions never collapse into a strip
// or stand under the header picture.
TEST_F(AppWorksheetFiles, QuestionAreasThatCannotStandAreWorkedOutAgain)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(WorksheetFileRecord&)> damage;
        const char* told;
    };
    const Case cases[] = {
        {"height NaN", [nan](WorksheetFileRecord& r) { r.values[SlotPageWrkSpcHeight] = FileValue::ofSingle(nan); },
         "question area"},
        {"height 0", [](WorksheetFileRecord& r) { r.values[SlotPageWrkSpcHeight] = FileValue::ofSingle(0); },
         "question area"},
        {"margins of 50 inches", [](WorksheetFileRecord& r) {
             for (int slot : {SlotPageLMargin, SlotPageRMargin, SlotPageTMargin, SlotPageBMargin})
                 r.values[std::size_t(slot)] = FileValue::ofSingle(1800);
         }, "margins"},
    };
    for (const char* key : {"Factors", "BasicOperations"}) {
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(QString::fromLatin1(key));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->WS().HdrFtr().Picture().blnVisible);
        const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
        const auto [savedTop, savedBottom] = questionsReach(*w);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + ", " + c.name);
            const QString file = damagedFile(saved, (std::string(key) + " " + c.name).c_str(), c.damage);
            const QByteArray damaged = readAll(file);
            messages.clear();
            WorksheetForm* opened = OpenWorksheetFile(file);
            ASSERT_TRUE(opened);
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages[0].contains(QLatin1String(c.told))) << messages[0].toStdString();
            EXPECT_EQ(readAll(file), damaged);

            // The area stands under the header picture and reaches down to the footer's room, and
            // the questions spread over it as on the saved page.
            const clsPage& page = opened->WS().Page();
            const PictureBox* box = opened->host().get<PictureBox>(QStringLiteral("picImageContainer"), 0);
            ASSERT_TRUE(box && box->visible());
            EXPECT_EQ(box->top(), page.sngTMargin);
            EXPECT_GE(page.sngWrkSpcTop, box->top() + box->height());
            EXPECT_NEAR(page.sngWrkSpcHeight, page.sngPaperHeight - page.sngWrkSpcTop - page.sngBMargin - 24, 0.01);
            const auto [top, bottom] = questionsReach(*opened);
            EXPECT_GE(top, page.sngWrkSpcTop - 1);
            EXPECT_LE(bottom, page.sngWrkSpcTop + page.sngWrkSpcHeight + 1);
            EXPECT_GT(bottom - top, 0.6 * (savedBottom - savedTop));
            // The header texts keep the sizes the saved page drew them at: the header fits them.
            for (int k = 0; k <= 9; ++k) {
                const Label* before = w->lblHdrFtr(k);
                const Label* after = opened->lblHdrFtr(k);
                ASSERT_TRUE(before && after);
                EXPECT_EQ(after->visible(), before->visible()) << k;
                if (before->visible()) {
                    EXPECT_EQ(after->fontSize(), before->fontSize()) << k;
                }
            }

            // Saved as shown: it opens again without a word and as it was.
            App().CurrentWorksheetForm = opened;
            ASSERT_TRUE(SaveWorksheet());
            WorksheetForm* again = openedWithoutAWord(file);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->WS().Page().sngWrkSpcTop, page.sngWrkSpcTop);
            EXPECT_EQ(again->WS().Page().sngWrkSpcHeight, page.sngWrkSpcHeight);
            // The header rows stand as on the page saved.
            for (int k = 0; k <= 9; ++k) {
                const Label* shown = opened->lblHdrFtr(k);
                const Label* reopened = again->lblHdrFtr(k);
                ASSERT_TRUE(shown && reopened);
                EXPECT_EQ(reopened->fontSize(), shown->fontSize()) << k;
                EXPECT_NEAR(reopened->top(), shown->top(), 0.5) << k;
                EXPECT_EQ(reopened->lineCount(), shown->lineCount()) << k;
            }
            for (WorksheetForm* f : {opened, again})
                f->close();
        }
        w->close();
    }
}

// The number of questions, the number per row and the rows a file holds are those of the
// page it shows: a count the page does not show, or a number per row or of rows no page of the
// type lays out, is reset and named in the one message, and a save writes what the page shows.
TEST_F(AppWorksheetFiles, CountsThePageDoesNotShowAreResetAndSavedAsShown)
{
    struct Case {
        const char* key;
        const char* name;
        std::function<void(WorksheetFileRecord&)> damage;
        QStringList told;
        bool newSet = false;
    };
    const auto set = [](int slot, int v) {
        return [slot, v](WorksheetFileRecord& r) { r.values[std::size_t(slot)] = FileValue::ofInteger(qint16(v)); };
    };
    const Case cases[] = {
        {"BasicOperations", "count 0", set(SlotPageQuestions, 0), {"number of questions"}, true},
        {"BasicOperations", "per-row 0", set(SlotPageQuestionsPerRow, 0), {"questions per row"}},
        {"BasicOperations", "per-row 100", set(SlotPageQuestionsPerRow, 100), {"questions per row"}},
        {"BasicOperations", "rows 1000", set(SlotPageRowsPerPage, 1000), {"rows of questions"}},
        {"GraphPaper", "per-row 100, rows 1000, count 32767",
         [&](WorksheetFileRecord& r) {
             set(SlotPageQuestionsPerRow, 100)(r);
             set(SlotPageRowsPerPage, 1000)(r);
             set(SlotPageQuestions, 32767)(r);
         },
         {"questions per row", "number of questions"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ", " + c.name);
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(QString::fromLatin1(c.key));
        ASSERT_TRUE(w);
        const clsPage fresh = w->WS().Page();
        const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), c.name, c.damage);
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        for (const QString& setting : c.told)
            EXPECT_TRUE(messages[0].contains(setting)) << messages[0].toStdString();
        EXPECT_EQ(messages[0].contains(QLatin1String("new set")), c.newSet) << messages[0].toStdString();
        // The page laid out as a new page of its options is.
        const clsPage& page = opened->WS().Page();
        EXPECT_EQ(page.intQuestions, fresh.intQuestions);
        EXPECT_EQ(page.intQuestionsPerRow, fresh.intQuestionsPerRow);
        EXPECT_EQ(page.intRowsPerPage, fresh.intRowsPerPage);

        App().CurrentWorksheetForm = opened;
        ASSERT_TRUE(SaveWorksheet());
        const WorksheetFileRecord back = readWorksheetFileRecord(readAll(file)).record;
        EXPECT_EQ(back.values[SlotPageQuestions].toInteger(), page.intQuestions);
        EXPECT_EQ(back.values[SlotPageQuestionsPerRow].toInteger(), page.intQuestionsPerRow);
        EXPECT_EQ(back.values[SlotPageRowsPerPage].toInteger(), page.intRowsPerPage);
        messages.clear();
        WorksheetForm* again = OpenWorksheetFile(file);
        ASSERT_TRUE(again);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        for (WorksheetForm* f : {w, opened, again})
            f->close();
    }
}

// A page that shows its questions while its count says none is told as a count the page does
// not show, not as the rows the empty count would give; a new set is made from the options.
TEST_F(AppWorksheetFiles, ACountOfNoneOnAPageOfQuestionsIsToldAsTheCount)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(QStringLiteral("BasicOperations"));
    ASSERT_TRUE(w);
    ASSERT_GT(w->WS().Page().intQuestions, 0);
    const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "count none", [](WorksheetFileRecord& r) {
        r.values[SlotPageQuestions] = FileValue::ofInteger(0);
        for (ElementRecord& e : *r.elements)
            if (e.name == QLatin1String("txtNumQuestions"))
                e.text = QStringLiteral("0");
    });
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(file);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("number of questions"))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QLatin1String("per row"))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(QLatin1String("rows"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("new set"))) << messages[0].toStdString();
    // The options ask for none: the page shows none.
    EXPECT_EQ(opened->WS().Page().intQuestions, 0);
    const auto [top, bottom] = questionsReach(*opened);
    EXPECT_GT(top, bottom) << "a question still shows";
}

// A header or footer text at a size the header editor does not offer (none at all, or past its
// sizes) takes the nearest it offers, or the text's own where the file holds no size; the reset
// message names the sizes, and the page saved so opens again without a word.
TEST_F(AppWorksheetFiles, HeaderTextSizesNoEditorGivesAreResetAndNamed)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        int label;
        float size;
        double shown;
    };
    const Case cases[] = {
        {"title size 0", 4, 0, 9.75},       // the title's own size
        {"title size NaN", 4, nan, 9.75},
        {"name size 0", 0, 0, 6},
        {"footer size 40", 9, 40, 12},      // "24", the largest the editor offers
        {"riddle size 7.1", 5, 7.1f, 6.75}, // the nearest size offered
        {"riddle size 1", 5, 1, 3.75},      // "8", the smallest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = damagedFile(saved, c.name, [&](WorksheetFileRecord& r) {
            for (ElementRecord& e : *r.elements)
                if (e.name == QLatin1String("lblHdrFtr") && e.index == c.label)
                    e.fontSize = c.size;
        });
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String("header and footer text sizes"))) << messages[0].toStdString();
        EXPECT_DOUBLE_EQ(opened->lblHdrFtr(c.label)->fontSize(), c.shown);
        EXPECT_FLOAT_EQ(opened->WS().HdrFtr().Labels(c.label).sngFontSize, float(c.shown));
        App().CurrentWorksheetForm = opened;
        ASSERT_TRUE(SaveWorksheet());
        WorksheetForm* again = openedWithoutAWord(file);
        ASSERT_TRUE(again);
        EXPECT_DOUBLE_EQ(again->lblHdrFtr(c.label)->fontSize(), c.shown);
        for (WorksheetForm* f : {opened, again})
            f->close();
    }
}

// The defaults a type keeps in the settings (its numbering, lines, date field, header and
// footer) go through the values the program writes when a new window reads them, as a file's
// do: the teacher is told once which were reset, and the page saved from that window opens
// again without a word.
TEST_F(AppWorksheetFiles, TypeDefaultsInTheSettingsAreHeldToWhatTheProgramSaves)
{
    const QString base = QStringLiteral("Worksheets/MultipleAddends/");
    {
        QSettings s(dir.filePath(QStringLiteral("store.ini")), QSettings::IniFormat);
        s.setValue(base + "Page/Numbering", "77");
        s.setValue(base + "Lines/BorderWidth", "-4");
        s.setValue(base + "Lines/PrintWidth", "40");
        s.setValue(base + "Font/Color", "-5");
        s.setValue(base + "HdrFtr/General/DateField", "-7");
        s.setValue(base + "HdrFtr/General/LineStyle", "9");
        s.setValue(base + "HdrFtr/Labels/FontSize4", "26");
    }
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    for (const char* setting : {"numbering", "line width", "font colour", "date field", "header and footer lines",
                                "header and footer text sizes"})
        EXPECT_TRUE(messages[0].contains(QLatin1String(setting))) << setting << ": " << messages[0].toStdString();
    clsWorkSheetSettings& ws = w->WS();
    EXPECT_EQ(ws.Page().intNumbering, 2);
    EXPECT_EQ(ws.Lines().intBorderWidth, 1);
    EXPECT_EQ(ws.Lines().intPrintWidth, 16);
    EXPECT_EQ(ws.Font().lngColor, 0);
    EXPECT_EQ(ws.HdrFtr().General().intDateField, 0);
    EXPECT_EQ(ws.HdrFtr().General().intLineStyle, 3);
    EXPECT_DOUBLE_EQ(w->lblHdrFtr(4)->fontSize(), 12);

    const QString file = path(QStringLiteral("from defaults.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*w, file));
    ASSERT_TRUE(openedQuietly(*w, file));
    // Closed, the window keeps the sound values for the next one, which says nothing.
    w->close();
    messages.clear();
    ASSERT_TRUE(newWindow());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// An open holds its state itself: a second file opened from a message box the first open shows
// (as a file handed over by a second start of the program is) leaves the first one's record,
// its resets and its page as they were, and each window is told of its own file.
TEST_F(AppWorksheetFiles, AnOpenStartedFromTheMessageOfAnotherLeavesItsStateAlone)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->optNumbering(0));
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    // The first: a numbering no version writes, and a picture that has gone.
    const QString first = damagedFile(saved, "first", [&](WorksheetFileRecord& r) {
        r.values[SlotPageNumbering] = FileValue::ofInteger(7);
        r.values[SlotHFPictureVisible] = FileValue::ofBoolean(true);
        r.values[SlotHFPicturePath] = FileValue::ofString(path(QStringLiteral("gone.png")));
    });
    // The second: another type, saved sound.
    WorksheetForm* other = newWindow(QStringLiteral("Exponents"));
    ASSERT_TRUE(other);
    const QString second = path(QStringLiteral("second.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*other, second));

    QPointer<WorksheetForm> nested;
    bool wasOpening = false;
    setMsgBoxSink([&](const MsgBoxRequest& r) {
        messages << r.text;
        if (r.text.contains(QLatin1String("could not be found")) && !nested) {
            wasOpening = App().IsOpeningFile;
            nested = OpenWorksheetFile(second);
        }
        return vbOK;
    });
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(first);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(wasOpening);
    EXPECT_FALSE(App().IsOpeningFile);
    // The picture's message, then the first file's own resets; the second said nothing.
    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[1].contains(QLatin1String("first.tvw"))) << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains(QLatin1String("numbering"))) << messages[1].toStdString();
    EXPECT_EQ(opened->typeInfo().className, QStringLiteral("frmAddition"));
    EXPECT_EQ(opened->WS().Page().intNumbering, 2);
    EXPECT_EQ(opened->WS().Page().intQuestions, w->WS().Page().intQuestions);
    EXPECT_EQ(opened->WS().Page().intQuestionsPerRow, w->WS().Page().intQuestionsPerRow);
    EXPECT_EQ(nested->typeInfo().className, QStringLiteral("frmExponents"));
    EXPECT_EQ(nested->WS().Page().intQuestions, other->WS().Page().intQuestions);
    EXPECT_EQ(nested->windowTitle(), second);
    EXPECT_EQ(opened->windowTitle(), first);
}

// A file whose header grows when its texts are wrapped again on opening (a riddle longer than
// the saved page's lines, as a damaged or foreign file may hold, pushes the instructions down)
// never leaves a question under the header: the question area goes below the header, the page
// is laid out in it (a table, whose cells stay where a file put them, is made again), and the
// teacher is told.
TEST_F(AppWorksheetFiles, AHeaderThatGrowsOnOpeningLeavesNoQuestionUnderIt)
{
    for (const char* key : {"HundredTable", "Time1", "MultipleAddends"}) {
        SCOPED_TRACE(key);
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(QString::fromLatin1(key));
        ASSERT_TRUE(w);
        const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), key, [](WorksheetFileRecord& r) {
            for (ElementRecord& e : *r.elements)
                if (e.name == QLatin1String("lblHdrFtr") && e.index == 5)
                    e.caption = QStringLiteral("Count the apples in every basket and write the number. ")
                                    .repeated(10)
                                    .left(kMaxHeaderTextLength);
        });
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        const clsPage& page = opened->WS().Page();
        double headerBottom = 0;
        for (int k = 0; k <= 6; ++k)
            if (const Label* l = opened->lblHdrFtr(k); l && l->visible())
                headerBottom = std::max(headerBottom, l->top() + l->height());
        EXPECT_GT(page.sngWrkSpcTop, w->WS().Page().sngWrkSpcTop);
        EXPECT_GE(page.sngWrkSpcTop, headerBottom);
        const auto [top, bottom] = questionsReach(*opened);
        EXPECT_GE(top, page.sngWrkSpcTop - 0.5);
        EXPECT_LE(bottom, page.sngWrkSpcTop + page.sngWrkSpcHeight + 0.5);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String("question area"))) << messages[0].toStdString();
        opened->close();
        w->close();
    }
}

// Element records that contradict each other or the paper: a file naming one element twice is
// refused like other record damage; a part stored off the paper is placed again (the header
// from the margins, the questions made again from the options), and the teacher is told.
TEST_F(AppWorksheetFiles, ElementRecordsNamedTwiceOrOffThePaper)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(QStringLiteral("HundredTable"));
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());

    // lblNumber(71) stored under index 5: two records of cell 5, none of cell 71.
    const QString twice = damagedFile(saved, "named twice", [](WorksheetFileRecord& r) {
        recordOf(r, "lblNumber", 71).index = 5;
    });
    const QByteArray bytes = readAll(twice);
    const int before = windows();
    messages.clear();
    EXPECT_EQ(OpenWorksheetFile(twice), nullptr);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QLatin1String("could not be opened"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("twice"))) << messages[0].toStdString();
    EXPECT_EQ(windows(), before);
    EXPECT_EQ(App().CurrentWorksheetForm.data(), w);
    EXPECT_EQ(readAll(twice), bytes);

    struct Case {
        const char* name;
        std::function<void(WorksheetFileRecord&)> damage;
        bool newSet;
    };
    const Case cases[] = {
        {"a cell far below the paper", [](WorksheetFileRecord& r) { recordOf(r, "lblNumber", 50).top = 1114315; }, true},
        {"a grid line left of the paper", [](WorksheetFileRecord& r) {
             ElementRecord& line = recordOf(r, "LineVertical", 3);
             line.x1 = line.x2 = -5000;
         }, true},
        {"the title far right of the paper", [](WorksheetFileRecord& r) { recordOf(r, "lblHdrFtr", 4).left = 90000; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = damagedFile(saved, c.name, c.damage);
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String("places of parts of the page"))) << messages[0].toStdString();
        EXPECT_EQ(messages[0].contains(QLatin1String("new set")), c.newSet) << messages[0].toStdString();
        // Every part of the page stands on the paper, every cell's number shows.
        const clsPage& page = opened->WS().Page();
        for (const Element* e : opened->host().elements()) {
            if (!e->inArray() || e->container() != opened->picWorksheet())
                continue;
            if (const auto* line = dynamic_cast<const Line*>(e)) {
                EXPECT_TRUE(std::max(line->x1(), line->x2()) >= 0 && std::min(line->x1(), line->x2()) <= page.sngPaperWidth)
                    << e->name().toStdString() << e->index();
            } else {
                EXPECT_TRUE(e->left() >= 0 && e->left() <= page.sngPaperWidth && e->top() >= 0 &&
                            e->top() <= page.sngPaperHeight)
                    << e->name().toStdString() << e->index();
            }
        }
        const ElementArray<Label> cells = opened->host().array<Label>(QStringLiteral("lblNumber"));
        const ElementArray<Label> own = w->host().array<Label>(QStringLiteral("lblNumber"));
        for (int i = 1; i <= 100; ++i)
            EXPECT_EQ(cells[i].visible(), own[i].visible()) << i;
        EXPECT_EQ(opened->lblHdrFtr(4)->left(), w->lblHdrFtr(4)->left());
        // Saved as shown, it opens without a word.
        App().CurrentWorksheetForm = opened;
        ASSERT_TRUE(SaveWorksheet());
        WorksheetForm* again = openedWithoutAWord(file);
        ASSERT_TRUE(again);
        for (WorksheetForm* f : {opened, again})
            f->close();
    }
}

// A header text holding characters no page prints (NUL, ESC, line breaks the header editor
// cannot type) keeps its printable text on one line, words apart; the teacher is told, the
// header is laid out again and a save keeps the text as shown.
TEST_F(AppWorksheetFiles, HeaderTextsLeaveOutWhatNoPageCanPrint)
{
    WorksheetForm* w = newWindow(QStringLiteral("Factors"));
    ASSERT_TRUE(w);
    const QString title = QStringLiteral("Unit") + QChar(0) + QStringLiteral(" ") + QChar(27) +
                          QStringLiteral("Test\r\nWeek\t3\r\n\r\n\n\n\n\n\n\n\n");
    const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "control characters",
                                     [&](WorksheetFileRecord& r) {
                                         recordOf(r, "lblHdrFtr", 4).caption = title;
                                         recordOf(r, "lblHdrFtr", 9).caption = QStringLiteral("Score:") + QChar(0x1b);
                                     });
    messages.clear();
    WorksheetForm* opened = OpenWorksheetFile(file);
    ASSERT_TRUE(opened);
    ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
    EXPECT_TRUE(messages[0].contains(QLatin1String("header and footer texts"))) << messages[0].toStdString();
    EXPECT_EQ(opened->lblHdrFtr(4)->caption(), QStringLiteral("Unit Test Week 3"));
    EXPECT_EQ(opened->lblHdrFtr(9)->caption(), QStringLiteral("Score:"));
    // One line of title, so the questions start where they did.
    EXPECT_EQ(opened->lblHdrFtr(4)->height(), w->lblHdrFtr(4)->height());
    EXPECT_NEAR(opened->WS().Page().sngWrkSpcTop, w->WS().Page().sngWrkSpcTop, 0.01);
    App().CurrentWorksheetForm = opened;
    ASSERT_TRUE(SaveWorksheet());
    const WorksheetFileRecord back = readWorksheetFileRecord(readAll(file)).record;
    for (const ElementRecord& e : *back.elements)
        if (e.name == QLatin1String("lblHdrFtr") && (e.index == 4 || e.index == 9)) {
            EXPECT_EQ(e.caption, opened->lblHdrFtr(e.index)->caption());
        }
}

// Files whose header and footer take more than half the paper: a title of 500 letters
// without a blank that crushed the questions into an area of no height, and a middle footer
// text of 200 characters kept on one line through the score and off the paper. They open
// with the header and footer laid out as the header editor lays them out, taking at most half
// the paper, and the questions in the area left.
TEST_F(AppWorksheetFiles, AHeaderOrFooterTooLargeForThePageOpensLaidOutAsTheEditorLaysItOut)
{
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(QStringLiteral("Factors"));
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    const QString title(kMaxHeaderTextLength, QLatin1Char('W'));
    const QString crushed = damagedFile(saved, "crushed", [&](WorksheetFileRecord& r) {
        recordOf(r, "lblHdrFtr", 4).caption = title;
        r.values[SlotPageWrkSpcTop] = FileValue::ofSingle(367.363f);
        r.values[SlotPageWrkSpcHeight] = FileValue::ofSingle(-22.3631f);
        r.values[SlotPageWrkSpcCenterH] = FileValue::ofSingle(356.18f);
    });
    QString note;
    while (note.size() < 200)
        note += QStringLiteral("Homework due Friday ");
    note.truncate(200);
    const QString longFooter = damagedFile(saved, "long footer", [&](WorksheetFileRecord& r) {
        ElementRecord& middle = recordOf(r, "lblHdrFtr", 8);
        middle.caption = note;
        middle.visible = true;
    });

    WorksheetForm* opened = OpenWorksheetFile(crushed);
    ASSERT_TRUE(opened);
    const clsPage& page = opened->WS().Page();
    EXPECT_LE(HeaderAndFooterHeight(page), page.sngPaperHeight / 2);
    EXPECT_EQ(opened->lblHdrFtr(4)->caption(), title);
    EXPECT_GE(page.sngWrkSpcTop, opened->lblHdrFtr(4)->top() + opened->lblHdrFtr(4)->height());
    const auto [top, bottom] = questionsReach(*opened);
    EXPECT_GE(top, page.sngWrkSpcTop - 1);
    EXPECT_LE(bottom, page.sngWrkSpcTop + page.sngWrkSpcHeight + 1);

    // The footer as the editor lays the same text out on the page saved.
    clsHdrFtr& h = w->WS().HdrFtr();
    h.Labels(8).strCaption = note;
    h.Labels(8).blnVisible = true;
    App().IsApplyingHeaderFooter = true;
    SetupHdrFtr(*w);
    App().IsApplyingHeaderFooter = false;
    opened = OpenWorksheetFile(longFooter);
    ASSERT_TRUE(opened);
    for (int k = 7; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const Label* edited = w->lblHdrFtr(k);
        const Label* back = opened->lblHdrFtr(k);
        EXPECT_EQ(back->caption(), edited->caption());
        EXPECT_EQ(back->fontSize(), edited->fontSize());
        EXPECT_EQ(back->lineCount(), edited->lineCount());
        EXPECT_NEAR(back->left(), edited->left(), 1e-6);
        EXPECT_NEAR(back->width(), edited->width(), 1e-6);
        EXPECT_NEAR(back->top(), edited->top(), 1e-6);
    }
    EXPECT_GT(opened->lblHdrFtr(8)->lineCount(), 1);
    EXPECT_LE(opened->lblHdrFtr(8)->left() + opened->lblHdrFtr(8)->width(), opened->lblHdrFtr(9)->left());
    EXPECT_NEAR(opened->linHdrFtr(3)->y1(), w->linHdrFtr(3)->y1(), 1e-6);
    const clsPage& footerPage = opened->WS().Page();
    EXPECT_LE(footerPage.sngWrkSpcTop + footerPage.sngWrkSpcHeight, opened->linHdrFtr(3)->y1() - 12 + 1e-3);
}

TEST_F(AppWorksheetFiles, OlderRevisionFilesOpenThroughTheOlderLayout)
{
    WorksheetForm* w = newWindow();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->txtQuestions());
    w->txtQuestions()->setText(QStringLiteral("7"));
    WorksheetFileRecord r = BuildWorksheetRecord(w->host(), w->WS());
    for (int revision : {6, 7}) {
        SCOPED_TRACE(revision);
        r.values[SlotRevision] = FileValue::ofInteger(qint16(revision));
        const QString file = path(QStringLiteral("rev%1.tvw").arg(revision));
        writeAll(file, writeWorksheetFileRecord(r, revision < 7 ? WorksheetFileLayout::Older
                                                                 : WorksheetFileLayout::Current));
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        EXPECT_EQ(OpenedWorksheetRecord().layout(),
                  revision < 7 ? WorksheetFileLayout::Older : WorksheetFileLayout::Current);
        EXPECT_EQ(opened->txtQuestions()->text(), QStringLiteral("7"));
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Every worksheet type of the catalogue, one case each: a generated window with changed
// options saved, opened in a new window: the same elements come back; that window saved,
// opened and saved again gives the same bytes. Types whose questions are not built yet show
// a notice that only a new window makes; everything else of theirs must come back too. A
// window shows that notice exactly when its type is not marked built in the catalogue.
class AppWorksheetFilesEveryType : public AppWorksheetFiles, public ::testing::WithParamInterface<std::string> {};

TEST_P(AppWorksheetFilesEveryType, ComesBackAsItWasSaved)
{
    // Four pages, the same ones every run: a fault that shows on some pages only still shows,
    // and repeats.
    for (std::uint64_t page = 0; page < 4 && !HasFatalFailure(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        test::SeededRandom seeded(test::kWindowSeed + page);
        [&] {
            const WorksheetTypeInfo* found = Catalogue::findByClass(QString::fromStdString(GetParam()));
            ASSERT_TRUE(found);
            const WorksheetTypeInfo& type = *found;
            ASSERT_TRUE(catalogue.hasFactory(type.className));
            const QString notice = QStringLiteral("lblNotAvailable");
            WorksheetForm* w = newWindow(type.key);
            ASSERT_TRUE(w);
            if (TextBox* count = w->txtQuestions())
                count->setText(QStringLiteral("7"));
            if (OptionButton* byColumn = w->optNumbering(2))
                byColumn->click();
            w->Generate();
            if (Label* name = w->lblHdrFtr(1))
                name->setCaption(QStringLiteral("Name: Kim"));
            const bool isBuilt = !w->host().find(notice);
            EXPECT_EQ(isBuilt, catalogue.isBuilt(type.className))
                << "a built type is marked Built in RegisterWorksheetTypes, and only a built type";

            const QString file = path(type.className + QStringLiteral(".tvw"));
            w->WS().General().strWSPath = file;
            ASSERT_TRUE(SaveWorksheet());
            const QByteArray saved = readAll(file);
            WorksheetForm* opened = OpenWorksheetFile(file);
            ASSERT_TRUE(opened);
            ASSERT_NE(opened, w);
            EXPECT_EQ(opened->windowTitle(), file);
            EXPECT_EQ(opened->WS().Page().intQuestions, w->WS().Page().intQuestions);
            EXPECT_EQ(opened->WS().Page().intNumbering, w->WS().Page().intNumbering);
            for (const Element* e : w->host().elements())
                if (e->name() != notice)
                    expectComesBack(*e, opened->host());
            EXPECT_EQ(opened->host().elements().size() + (isBuilt ? 0 : 1), w->host().elements().size());

            // Saved again to its file (the window remembers it), opened and saved once more: the
            // same bytes each time (a built type's first save gives them already).
            EXPECT_EQ(opened->WS().General().strWSPath, file);
            App().CurrentWorksheetForm = opened;
            ASSERT_TRUE(SaveWorksheet());
            const QByteArray first = readAll(file);
            if (isBuilt) {
                EXPECT_EQ(recordWithoutRefit(first), recordWithoutRefit(saved));
            }
            WorksheetForm* reopened = OpenWorksheetFile(file);
            ASSERT_TRUE(reopened);
            App().CurrentWorksheetForm = reopened;
            ASSERT_TRUE(SaveWorksheet());
            EXPECT_EQ(readAll(file), first);
            for (WorksheetForm* f : {w, opened, reopened})
                f->close();
            // Types may say something about their own data files; the files themselves say nothing.
            for (const QString& m : messages)
                EXPECT_FALSE(m.contains(QLatin1String(".tvw"))) << m.toStdString();
        }();
    }
}

// The template files the program ships, as it finds them at start-up, for the time a test
// makes pages of every type.
struct ShippedTemplates {
    ShippedTemplates()
    {
        setProgramFolder(QStringLiteral(TV_SOURCE_DIR "/assets"));
        for (TemplateKind kind : {TemplateKind::Operations, TemplateKind::Equations})
            TemplateOptionPath(kind) = DefaultTemplatePath(kind);
    }
    ~ShippedTemplates() { setProgramFolder(QString()); }
};

// The fullest page of every type (its widest options, its maximum count) opens again as the
// page it saved, without a word: nothing the program writes is taken for damage (a count, a
// number per row, a question area, a part's place).
TEST_P(AppWorksheetFilesEveryType, ItsFullestPageOpensWithoutAWord)
{
    test::SeededRandom seeded(test::kWindowSeed);
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    WorksheetForm* w = newWindow(type->key);
    ASSERT_TRUE(w);
    {
        LoadingGuard loading;
        if (auto it = test::WidestOptions().find(type->className); it != test::WidestOptions().end())
            it->second(*w);
        test::TypeWindow::setMaximumCount(*w);
    }
    w->Generate();
    const QString file = path(type->className + QStringLiteral("_fullest.tvw"));
    ASSERT_TRUE(WriteWorksheetFile(*w, file));
    const QByteArray saved = readAll(file);
    ASSERT_TRUE(openedQuietly(*w, file));
    EXPECT_EQ(readAll(file), saved);
}

// The defaults a type keeps in the settings, edited by hand or brought from another machine:
// every value the program would not have saved (a number no box gives or no number at all, a
// Boolean that is neither, a font this computer does not have, a riddle kind the editor does
// not offer) is reset, and a new window of every type names each once, in one message, a font
// with the one used in its place. The window closed keeps sound values: the next says nothing.
TEST_P(AppWorksheetFilesEveryType, HandEditedDefaultsAreResetAndNamedOnce)
{
    test::SeededRandom seeded(test::kWindowSeed);
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    const struct {
        const char* value;
        const char* stored;
        const char* named;
    } edits[] = {
        {"Font/Name", "No Such Family", "font \"No Such Family\" (not on this computer: \"Arial\" is used in its place)"},
        {"Font/Size", "-5", "font size"},
        {"Font/Color", "abc", "font colour"},
        {"Page/Numbering", "99999", "numbering"},
        {"Lines/BorderWidth", "1e9", "line width"},
        {"Lines/PrintWidth", "abc", "line width"},
        {"Lines/Color", "-1", "line colour"},
        {"HdrFtr/Picture/Visible", "9", "header picture"},
        {"HdrFtr/General/Font", "Nowhere Sans",
         "header and footer font \"Nowhere Sans\" (not on this computer: \"Arial\" is used in its place)"},
        {"HdrFtr/General/FontColor", "16777216", "header and footer colour"},
        {"HdrFtr/General/LineStyle", "0", "header and footer lines"},
        {"HdrFtr/General/DateField", "x", "date field"},
        {"HdrFtr/General/AutoDate", "7", "automatic date"},
        {"HdrFtr/General/AutoQuote", "2", "automatic riddle or quotation"},
        {"HdrFtr/General/QuoteType", "Limerick", "riddle or quotation"},
        {"HdrFtr/Labels/FontSize3", "-5", "header and footer text sizes"},
        {"HdrFtr/Labels/Visible2", "3", "header and footer fields shown"},
    };
    {
        QSettings store(path(QStringLiteral("store.ini")), QSettings::IniFormat);
        for (const auto& e : edits)
            store.setValue(QStringLiteral("Worksheets/") + type->wsName + u'/' + QLatin1String(e.value),
                           QString::fromLatin1(e.stored));
    }
    // What the settings gave is told in one message (a type may say more of its own data
    // files).
    const auto settingsTold = [this] {
        return messages.filter(QStringLiteral("kept for this kind of worksheet"));
    };
    messages.clear();
    WorksheetForm* w = newWindow(type->key);
    ASSERT_TRUE(w);
    const QStringList told = settingsTold();
    ASSERT_EQ(told.size(), 1) << messages.join(u'|').toStdString();
    const QString prefix = QStringLiteral("were reset: ");
    const qsizetype from = told[0].indexOf(prefix);
    ASSERT_GE(from, 0) << told[0].toStdString();
    ASSERT_TRUE(told[0].endsWith(u'.')) << told[0].toStdString();
    QStringList named = told[0].mid(from + prefix.size()).chopped(1).split(QStringLiteral(", "));
    QStringList expected;
    for (const auto& e : edits)
        AddResetSettings(expected, {QString::fromLatin1(e.named)});
    named.sort();
    expected.sort();
    EXPECT_EQ(named, expected);

    clsWorkSheetSettings& ws = w->WS();
    EXPECT_EQ(ws.Font().strName, QStringLiteral("Arial"));
    EXPECT_EQ(ws.HdrFtr().General().strFontName, QStringLiteral("Arial"));
    EXPECT_EQ(ws.HdrFtr().General().strQuoteType, QStringLiteral("Riddle"));
    EXPECT_EQ(ws.HdrFtr().General().intDateField, 1);
    EXPECT_EQ(ws.HdrFtr().General().lngFontColor, 0);  // one past white is the type's own, not white
    EXPECT_EQ(ws.HdrFtr().General().intLineStyle, 1);
    EXPECT_FALSE(ws.HdrFtr().General().blnAutoDate);
    EXPECT_TRUE(ws.HdrFtr().General().blnAutoQuote);
    EXPECT_DOUBLE_EQ(w->lblHdrFtr(3)->fontSize(), DefaultHeaderSize(3));
    EXPECT_FALSE(w->lblHdrFtr(2)->visible());
    EXPECT_EQ(ws.Lines().intPrintWidth, 4);
    EXPECT_EQ(ws.Lines().lngColor, 0);

    w->close();
    messages.clear();
    ASSERT_TRUE(newWindow(type->key));
    EXPECT_TRUE(settingsTold().isEmpty()) << messages.join(u'|').toStdString();
}

// Whatever the boxes of the count and of the number per row take opens again as it was saved,
// without a word, in every type: each box typed at the least and the most it takes (a number
// past the most takes the most), saved as the page stands and after Generate. The page shows as
// saved (the number per row the file's page was laid out in, whatever the box was given since),
// the boxes keep what was typed, and the next Generate takes them as the saved window's does.
TEST_P(AppWorksheetFilesEveryType, WhatItsCountBoxesTakeOpensAsSavedWithoutAWord)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    enum class Box { Count, PerRow };
    for (Box kind : {Box::Count, Box::PerRow}) {
        for (const char* typed : {"1", "99999"}) {
            for (bool generate : {false, true}) {
                SCOPED_TRACE(std::string(kind == Box::Count ? "count box " : "per-row box ") + typed +
                             (generate ? ", generated" : ", not generated"));
                test::SeededRandom seeded(test::kWindowSeed);
                WorksheetForm* w = newWindow(type->key);
                ASSERT_TRUE(w);
                TextBox* box = kind == Box::Count ? w->txtQuestions() : w->txtQuestionsPerRow();
                if (!box) {
                    w->close();
                    continue;
                }
                if (kind == Box::PerRow)
                    w->chkQuestionsPerRow()->setValue(vbChecked);  // generates, as the teacher's tick does
                box->setSelStart(0);
                box->setSelLength(box->text().size());
                box->typeText(QString::fromLatin1(typed));
                const WholeRange range = kind == Box::Count ? QuestionCountRange(w->typeLimits())
                                                            : QuestionsPerRowRange(w->typeLimits());
                EXPECT_LE(box->text().toInt(), range.most) << box->text().toStdString();
                WorksheetForm* opened =
                    savedAndOpenedQuietly(*w, generate, path(type->className + QStringLiteral("_boxes.tvw")));
                ASSERT_TRUE(opened);
                const TextBox* kept = kind == Box::Count ? opened->txtQuestions() : opened->txtQuestionsPerRow();
                EXPECT_EQ(kept->text(), box->text());

                // Where the box was typed after the page's last Generate, the next one takes it in
                // both windows alike.
                if (!generate) {
                    for (WorksheetForm* f : {w, opened}) {
                        test::SeededRandom again(test::kWindowSeed + 1);
                        App().CurrentWorksheetForm = f;
                        f->Generate();
                    }
                    EXPECT_EQ(opened->WS().Page().intQuestions, w->WS().Page().intQuestions);
                    EXPECT_EQ(opened->WS().Page().intQuestionsPerRow, w->WS().Page().intQuestionsPerRow);
                }
                for (WorksheetForm* f : {w, opened})
                    f->close();
            }
        }
    }
}

// Every check-box group that keeps one box checked, in every type: each choice of boxes the
// teacher can leave checked (only the last box, only one in the middle, all of them, and in a
// group of two only the first) opens with those boxes checked, without a word, saved as the
// page stands and after Generate; the next Generate takes them as the saved window's does. A
// file whose group has no box checked, which no click leaves, opens with the group as a new
// window has it, says so once, and is then saved sound.
TEST_P(AppWorksheetFilesEveryType, WhatItsCheckGroupsHoldOpensAsTicked)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    // Each group by name with its boxes.
    std::vector<std::pair<QString, std::vector<int>>> groups;
    {
        WorksheetForm* probe = newWindow(type->key);
        ASSERT_TRUE(probe);
        for (const QString& name : test::GroupsKeepingOne(*probe))
            groups.emplace_back(name, probe->host().array<CheckBox>(name).loadedIndexes());
        probe->close();
    }
    const auto statesOf = [](WorksheetForm& f, const QString& name) {
        const ElementArray<CheckBox> boxes = f.host().array<CheckBox>(name);
        return WorksheetForm::CheckStates(boxes, boxes.ubound() + 1);
    };
    QStringList groupNames;
    // The ways of each group: each of three choices saved as the page stands and after
    // Generate, then a file with none checked. Every way of every group; under the sanitizers
    // the type's share of the groups, every way among it.
    constexpr int kChoiceWays = 6;
    for (const auto& [g, way] : test::SweepSlice(type->position, test::Share(groups.size()), test::Each(kChoiceWays + 1))) {
        const auto& [name, loaded] = groups[std::size_t(g)];
        SCOPED_TRACE(name.toStdString());
        ASSERT_GE(loaded.size(), 2u);
        if (way < kChoiceWays) {
            const std::vector<int> choices[] = {
                {loaded.back()}, {loaded.size() > 2 ? loaded[loaded.size() / 2] : loaded.front()}, loaded};
            const std::vector<int>& checked = choices[way / 2];
            const bool generate = way % 2 == 1;
            SCOPED_TRACE(std::to_string(checked.size()) + " checked from box " + std::to_string(checked.front()) +
                         (generate ? ", generated" : ", not generated"));
            test::SeededRandom seeded(test::kWindowSeed);
            WorksheetForm* w = newWindow(type->key);
            ASSERT_TRUE(w);
            const ElementArray<CheckBox> boxes = w->host().array<CheckBox>(name);
            std::vector<int> states(std::size_t(boxes.ubound() + 1), 0);
            {
                // Checked first, so that the group never stands empty on the way.
                const LoadingGuard loading;
                for (int i : checked) {
                    boxes[i].setValue(vbChecked);
                    states[std::size_t(i)] = 1;
                }
                for (int i : loaded)
                    if (!states[std::size_t(i)])
                        boxes[i].setValue(vbUnchecked);
            }
            ASSERT_EQ(statesOf(*w, name), states);
            WorksheetForm* opened =
                savedAndOpenedQuietly(*w, generate, path(type->className + QStringLiteral("_groups.tvw")));
            ASSERT_TRUE(opened);
            for (const Element* e : w->host().elements())
                if (e->kind() == ElementKind::CheckBox)
                    expectComesBack(*e, opened->host());
            if (!generate) {
                for (WorksheetForm* f : {w, opened}) {
                    test::SeededRandom again(test::kWindowSeed + 1);
                    App().CurrentWorksheetForm = f;
                    f->Generate();
                }
                expectShownPageComesBack(*w, opened->host());
            }
            for (WorksheetForm* f : {w, opened})
                f->close();
            continue;
        }

        // A file with none of the group's boxes checked.
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(type->key);
        ASSERT_TRUE(w);
        const std::vector<int> own = statesOf(*w, name);
        const QString file = damagedFile(BuildWorksheetRecord(w->host(), w->WS()), "no_box_checked",
                                         [&](WorksheetFileRecord& r) {
                                             for (ElementRecord& e : *r.elements)
                                                 if (e.name == name)
                                                     e.checkValue = vbUnchecked;
                                         });
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QLatin1String("were reset"))) << messages[0].toStdString();
        // The group is named as the teacher sees it: the tab it stands on and its frame's caption,
        // or its boxes where the frame has none, and no other group of the type by the same name.
        const QStringList named = namedIn(messages[0]);
        ASSERT_EQ(named.size(), 1) << messages[0].toStdString();
        const QString groupName = named[0];
        const CheckBox& first = w->host().array<CheckBox>(name)[loaded.front()];
        const auto* frame = dynamic_cast<const Frame*>(first.container());
        ASSERT_TRUE(frame);
        if (!frame->caption().trimmed().isEmpty()) {
            EXPECT_TRUE(groupName.contains(frame->caption().trimmed())) << groupName.toStdString();
        } else {
            for (int i : loaded)
                EXPECT_TRUE(groupName.contains(w->host().array<CheckBox>(name)[i].caption())) << groupName.toStdString();
        }
        for (const QString& tab : tabsOf(first))
            EXPECT_TRUE(groupName.contains(tab + QStringLiteral(" tab"))) << groupName.toStdString();
        EXPECT_FALSE(groupNames.contains(groupName)) << groupName.toStdString() << " names two groups";
        groupNames << groupName;
        EXPECT_EQ(statesOf(*opened, name), own);
        App().CurrentWorksheetForm = opened;
        opened->Generate();
        ASSERT_TRUE(WriteWorksheetFile(*opened, file));
        WorksheetForm* again = openedWithoutAWord(file);
        ASSERT_TRUE(again);
        EXPECT_EQ(statesOf(*again, name), own);
        for (WorksheetForm* f : {w, opened, again})
            f->close();
    }
}

// A footer whose texts stand at the largest size lifts its rule off the place it has with small
// texts, to no whole unit of the page, and the question area with it: the page opens again as
// it was saved, on every paper, its question area to the last bit, its footer rule and texts
// exactly, and every part of its questions where it stood, without a word.
TEST_P(AppWorksheetFilesEveryType, APageUnderARisenFooterOpensAsSaved)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    for (const test::PaperSheet& paper : test::Papers()) {
        SCOPED_TRACE(paper.name);
        test::SeededRandom seeded(test::kWindowSeed);
        App().PrintSettings.PaperSize = paper.code;
        App().PrintSettings.PaperWidth = paper.width;
        App().PrintSettings.PaperHeight = paper.height;
        WorksheetForm* w = newWindow(type->key);
        ASSERT_TRUE(w);
        clsHdrFtr& h = w->WS().HdrFtr();
        for (int i = 7; i <= 9; ++i) {
            h.Labels(i).sngFontSize = GetScreenFontSize(QStringLiteral("24"));
            h.Labels(i).blnVisible = true;
        }
        h.Labels(8).strCaption = QStringLiteral("Sheet 12");
        SetupHdrFtr(*w);
        w->Generate();
        const double standardRule = paper.height - App().PrintSettings.BMargin - 12;
        ASSERT_LT(w->linHdrFtr(3)->y1(), standardRule - 1);
        const QString file = path(type->className + QStringLiteral("_footer.tvw"));
        ASSERT_TRUE(WriteWorksheetFile(*w, file));
        WorksheetForm* opened = openedQuietly(*w, file);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->WS().Page().sngWrkSpcCenterH, w->WS().Page().sngWrkSpcCenterH);
        // Each part of the page where it stood, to within the whole units the file keeps places
        // in (a type that restores its page from the file as it stands shows them so).
        const auto samePlace = [](std::initializer_list<double> saved, std::initializer_list<double> back) {
            auto a = saved.begin(), b = back.begin();
            for (; a != saved.end(); ++a, ++b)
                if (std::abs(*a - *b) > 0.5 + 1e-9)
                    return false;
            return true;
        };
        for (const Element* e : w->host().elements()) {
            if (!e->inArray() || e->container() != w->picWorksheet() || !e->visible())
                continue;
            const Element* o = opened->host().find(e->name(), e->index());
            ASSERT_TRUE(o);
            const std::string who = e->name().toStdString() + "(" + std::to_string(e->index()) + ")";
            if (const auto* line = dynamic_cast<const Line*>(e)) {
                const auto* back = static_cast<const Line*>(o);
                EXPECT_TRUE(samePlace({line->x1(), line->y1(), line->x2(), line->y2()},
                                      {back->x1(), back->y1(), back->x2(), back->y2()}))
                    << who << " from (" << line->x1() << ", " << line->y1() << ") to (" << line->x2() << ", "
                    << line->y2() << ") opens from (" << back->x1() << ", " << back->y1() << ") to (" << back->x2()
                    << ", " << back->y2() << ")";
            } else {
                EXPECT_TRUE(samePlace({e->left(), e->top()}, {o->left(), o->top()}))
                    << who << " at (" << e->left() << ", " << e->top() << ") opens at (" << o->left() << ", "
                    << o->top() << ")";
            }
        }
        // The footer as the page had it, to the last bit.
        const Line* rule = opened->linHdrFtr(3);
        EXPECT_EQ(rule->y1(), w->linHdrFtr(3)->y1());
        EXPECT_EQ(rule->y2(), w->linHdrFtr(3)->y2());
        for (int i = 7; i <= 9; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(opened->lblHdrFtr(i)->top(), w->lblHdrFtr(i)->top());
            EXPECT_EQ(opened->lblHdrFtr(i)->left(), w->lblHdrFtr(i)->left());
            EXPECT_EQ(opened->lblHdrFtr(i)->fontSize(), w->lblHdrFtr(i)->fontSize());
        }
        for (WorksheetForm* f : {w, opened})
            f->close();
    }
}

// What a damaged or hand-edited file may hold in a number box of the options: more figures
// than any number has, numbers past what a double holds, no number at all, figures with
// letters, the largest Long and one past it.
const QStringList& damagedNumbers()
{
    static const QStringList texts = {QString(400, u'9'), QStringLiteral("1e400"), QStringLiteral("-1e400"),
                                      QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("12ab"),
                                      QStringLiteral("2147483647"), QStringLiteral("2147483648")};
    return texts;
}

// The number boxes of a window's options, as a file restores them: boxes that keep typed
// figures and drop a typed letter.
std::vector<TextBox*> numberBoxes(WorksheetForm& w)
{
    std::vector<TextBox*> boxes;
    for (Element* e : w.host().elements())
        if (auto* box = dynamic_cast<TextBox*>(e); box && e->inArray() && e->container() != w.picWorksheet() &&
                                                   box->takesTyped(QStringLiteral("12")) &&
                                                   !box->takesTyped(QStringLiteral("x")))
            boxes.push_back(box);
    return boxes;
}

// The range box paired with a box (the other end of its range), or nullptr: ranges are arrays of
// two number boxes, low and high, named so.
const TextBox* rangePartner(WorksheetForm& w, const TextBox& box)
{
    if (!box.name().contains(QLatin1String("Range")))
        return nullptr;
    const ElementArray<TextBox> pair = w.host().array<TextBox>(box.name());
    if (pair.loadedIndexes() != std::vector<int>{0, 1})
        return nullptr;
    return &pair[1 - box.index()];
}

// The line of a message of settings reset that names a box: the one that ends with its tip.
QString lineNaming(const QString& message, const TextBox& box)
{
    QString tip = box.toolTipText().trimmed();
    if (tip.endsWith(u'.'))
        tip.chop(1);
    for (const QString& line : namedIn(message))
        if (line.endsWith(tip))
            return line;
    return QString();
}

// A number box of any type holding, in a file, a number of more figures than a box holds or
// what no typing gives opens with the text a new window of the type has, and with both ends of
// the type's own range where it is an end of a range, reset and told with the one reset
// message, as other damaged values are. The message names the box where it stands, apart from
// every other box of the type (the row or the puzzle it belongs to). A number typing gives
// stays, without a word, whatever the range rules of Generate make of it then. No error of the
// program is reported or logged and no step fails.
TEST_P(AppWorksheetFilesEveryType, DamagedNumbersInItsBoxesAreResetAndTold)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    App().DataFolders.MyDocsPath = path(QStringLiteral("docs"));
    ASSERT_TRUE(QDir().mkpath(App().DataFolders.MyDocsPath));
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(type->key);
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    std::map<QString, QString> boxNamed;  // each box's name in the message, by its place
    // Every box at every value; under the sanitizers the type's share, every value among it.
    const std::vector<TextBox*> boxes = numberBoxes(*w);
    for (const auto& [b, t] : test::SweepSlice(type->position, test::Share(boxes.size()), test::Each(damagedNumbers().size()))) {
        const TextBox* damaged = boxes[std::size_t(b)];
        const QString& text = damagedNumbers()[t];
        const QString where = damaged->name() + u'(' + QString::number(damaged->index()) + u')';
        const TextBox* partner = rangePartner(*w, *damaged);
        SCOPED_TRACE(where.toStdString() + " holding " + text.left(12).toStdString());
        const QString file = damagedFile(saved, "numbers", [&](WorksheetFileRecord& r) {
            for (ElementRecord& e : *r.elements)
                if (e.name == damaged->name() && e.index == damaged->index())
                    e.text = text;
        });
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        ASSERT_TRUE(opened);
        EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(u',').toStdString();
        TextBox* back = opened->host().get<TextBox>(damaged->name(), damaged->index());
        if (back->text() != text) {
            EXPECT_EQ(back->text(), damaged->text());
            if (partner) {
                EXPECT_EQ(opened->host().get<TextBox>(partner->name(), partner->index())->text(), partner->text());
            }
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages[0].contains(QLatin1String("were reset"))) << messages[0].toStdString();
            const QString line = lineNaming(messages[0], *damaged);
            EXPECT_FALSE(line.isEmpty()) << messages[0].toStdString();
            boxNamed.emplace(where, line);
        } else {
            // A number typing gives stays, without a word; Generate takes it by its range rules.
            EXPECT_TRUE(back->takesTyped(text) && SoundBoxNumber(text));
            EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
            App().CurrentWorksheetForm = opened;
            opened->Generate();
            EXPECT_TRUE(opened->failedSteps().isEmpty()) << opened->failedSteps().join(u',').toStdString();
            for (const QString& m : messages)
                EXPECT_FALSE(m.contains(QLatin1String("An error has occurred"))) << m.toStdString();
        }
        opened->close();
    }
    // No two boxes go by one name.
    std::map<QString, QString> byName;
    for (const auto& [where, name] : boxNamed) {
        const auto [at, added] = byName.emplace(name, where);
        EXPECT_TRUE(added) << where.toStdString() << " and " << at->second.toStdString() << " are both named \""
                           << name.toStdString() << "\"";
    }
    EXPECT_FALSE(QFileInfo::exists(ErrorLogPath()));
}

// What a teacher may type into the number boxes of a window, box by box (the k-th number box of
// the window, in the order they were made: a range's low end before its high end).
struct TypedNumbers {
    const char* name;
    QString (*typed)(int k);
};
const TypedNumbers kTypedNumbers[] = {
    {"the most figures", [](int) { return QString(20, u'9'); }},
    {"the most figures with a sign", [](int) { return QStringLiteral("-") + QString(20, u'9'); }},
    {"0", [](int) { return QStringLiteral("0"); }},
    {"blank", [](int) { return QStringLiteral("\b"); }},
    {"a lone sign", [](int) { return QStringLiteral("\b-"); }},
    {"each low end above its high end", [](int k) { return k % 2 ? QStringLiteral("1") : QString(20, u'9'); }},
};

// Whatever typing gives in the number boxes of a type opens again as typed, without a word, in
// every type: every number box typed at once with each of the texts above (a box takes as many
// figures as a file keeps a number with, and its own rule for what it takes), saved as typed
// and after Generate. The boxes hold what the saved window's held, the page shows as saved, and
// where the boxes were typed after the page's last Generate the next one makes of them what the
// saved window's does: the range rules are Generate's, not the open's.
TEST_P(AppWorksheetFilesEveryType, WhatItsNumberBoxesTakeOpensAsTyped)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    // Every kind typed, saved as the page stands and after Generate; under the sanitizers the
    // type's share of the kinds (the types take them in turn), each saved both ways.
    for (const auto& [kind, generated] : test::SweepSlice(type->position, test::Share(std::size(kTypedNumbers)), test::Each(2))) {
        const TypedNumbers& typed = kTypedNumbers[kind];
        const bool generate = generated == 1;
        SCOPED_TRACE(std::string(typed.name) + (generate ? ", generated" : ", not generated"));
        test::SeededRandom seeded(test::kWindowSeed);
        WorksheetForm* w = newWindow(type->key);
        ASSERT_TRUE(w);
        const std::vector<TextBox*> boxes = numberBoxes(*w);
        {
            const LoadingGuard loading;
            for (std::size_t k = 0; k < boxes.size(); ++k) {
                boxes[k]->setSelStart(0);
                boxes[k]->setSelLength(static_cast<int>(boxes[k]->text().size()));
                boxes[k]->typeText(typed.typed(static_cast<int>(k)));
                EXPECT_TRUE(SoundBoxNumber(boxes[k]->text())) << boxes[k]->name().toStdString();
            }
        }
        if (generate) {
            App().CurrentWorksheetForm = w;
            w->Generate();
        }
        WorksheetForm* opened = savedAndOpenedQuietly(*w, false, path(type->className + QStringLiteral("_typed.tvw")));
        ASSERT_TRUE(opened);
        const auto boxesComeBack = [&] {
            for (const TextBox* box : boxes)
                EXPECT_EQ(opened->host().get<TextBox>(box->name(), box->index())->text(), box->text())
                    << box->name().toStdString() << "(" << box->index() << ")";
        };
        boxesComeBack();
        if (!generate) {
            for (WorksheetForm* f : {w, opened}) {
                test::SeededRandom again(test::kWindowSeed + 1);
                App().CurrentWorksheetForm = f;
                f->Generate();
            }
            boxesComeBack();
            EXPECT_EQ(opened->WS().Page().intQuestions, w->WS().Page().intQuestions);
        }
        for (WorksheetForm* f : {w, opened})
            f->close();
    }
}

// A file of this type under the key of every other type opens no page of nothing: it is
// refused as a file of another type (or, where the other type has every part it holds,
// opens reset and told), and the file stays as it was.
TEST_P(AppWorksheetFilesEveryType, ItsPartsUnderAnotherTypesKeyAreRefused)
{
    const WorksheetTypeInfo* type = Catalogue::findByClass(QString::fromStdString(GetParam()));
    ASSERT_TRUE(type);
    const ShippedTemplates templates;
    test::SeededRandom seeded(test::kWindowSeed);
    WorksheetForm* w = newWindow(type->key);
    ASSERT_TRUE(w);
    const WorksheetFileRecord saved = BuildWorksheetRecord(w->host(), w->WS());
    w->close();
    std::vector<const WorksheetTypeInfo*> others;
    for (const WorksheetTypeInfo& other : Catalogue::types())
        if (other.key != type->key)
            others.push_back(&other);
    // Every other key; under the sanitizers the type's share of them.
    for (const auto& [k] : test::SweepSlice(type->position, test::Share(others.size()))) {
        const WorksheetTypeInfo& other = *others[std::size_t(k)];
        SCOPED_TRACE("under the key " + other.key.toStdString());
        const QString file = damagedFile(saved, "other", [&](WorksheetFileRecord& r) {
            r.worksheetKey = other.key;
            r.values[SlotWSName] = FileValue::ofString(other.key);
        });
        const QByteArray bytes = readAll(file);
        messages.clear();
        WorksheetForm* opened = OpenWorksheetFile(file);
        if (!opened) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(QLatin1String("another type"))) << messages[0].toStdString();
        } else if (!messages.isEmpty()) {
            ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
            EXPECT_TRUE(messages[0].contains(QLatin1String("were reset"))) << messages[0].toStdString();
        } else {
            // Only a type of the same parts (a sibling of the family) opens without a word: no
            // part the file holds is left out.
            for (int k = 0; k < saved.usedElementCount(); ++k)
                EXPECT_TRUE(opened->host().slot((*saved.elements)[std::size_t(k)].name))
                    << (*saved.elements)[std::size_t(k)].name.toStdString();
        }
        if (opened)
            opened->close();
        EXPECT_EQ(readAll(file), bytes);
    }
}

std::vector<std::string> catalogueClasses()
{
    std::vector<std::string> classes;
    for (const WorksheetTypeInfo& type : Catalogue::types())
        classes.push_back(type.className.toStdString());
    return classes;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, AppWorksheetFilesEveryType, ::testing::ValuesIn(catalogueClasses()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace tv
