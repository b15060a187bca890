// Saving and opening worksheet windows: the Save and Save As commands, the recent-file
// list, the Open command with its three sources, damaged files, and a save-open-save round
// trip through every worksheet type of the catalogue.
#include "app/WorksheetFiles.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/HeaderFooter.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/MessageBox.h"
#include "lib/FileDisk.h"
#include "platform/controls/Controls.h"
#include "platform/page/PageElements.h"
#include "print/Quotations.h"
#include "worksheets/WorksheetTypes.h"
#include "worksheets/window_fixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <sys/stat.h>
#include <cerrno>
#include <functional>
#include <limits>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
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

WorksheetFileRecord recordWithoutRefit(const QByteArray& bytes)
{
    WorksheetFileRecord r = readWorksheetFileRecord(bytes).record;
    if (r.elements)
        for (ElementRecord& e : *r.elements)
            e = withoutRefit(e);
    return r;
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
    QString path(const QString& name) const { return dir.filePath(name); }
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

// Values no version of the program writes, in a file it saved: each is reset to the nearest
// value the program writes (the type's own where none is near), the teacher is told once
// which, the page is laid out from sound values, F5 works, a save writes sound values, and
// the file stays as it was until then. A count the type cannot show brings a new set of
// questions, never places of template captions.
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
         }, {"number of questions"}, 1, true},
        {"count above the most", [&](WorksheetFileRecord& r) {
             r.values[SlotPageQuestions] = FileValue::ofInteger(45);
             setBox(r, "txtQuestions", 0, QStringLiteral("45"));
         }, {"number of questions"}, 40, true},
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
        if (c.count >= 2)  // two to a row, not stacked at the top left
            EXPECT_GT(numbers[2].left(), numbers[1].left() + 100);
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
        if (e.name == QLatin1String("lblHdrFtr") && e.index == 5)
            EXPECT_EQ(e.caption, opened->lblHdrFtr(5)->caption());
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
            for (const Element* e : w->host().elements()) {
                if (e->name() == notice)
                    continue;
                const Element* o = opened->host().find(e->name(), e->index());
                ASSERT_TRUE(o) << e->name().toStdString() << "(" << e->index() << ")";
                const ElementRecord ra = withoutRefit(ElementToRecord(*e));
                const ElementRecord rb = withoutRefit(ElementToRecord(*o));
                EXPECT_TRUE(ra == rb) << ra.name.toStdString() << "(" << ra.index << "): " << differences(ra, rb);
            }
            EXPECT_EQ(opened->host().elements().size() + (isBuilt ? 0 : 1), w->host().elements().size());

            // Saved again to its file (the window remembers it), opened and saved once more: the
            // same bytes each time (a built type's first save gives them already).
            EXPECT_EQ(opened->WS().General().strWSPath, file);
            App().CurrentWorksheetForm = opened;
            ASSERT_TRUE(SaveWorksheet());
            const QByteArray first = readAll(file);
            if (isBuilt)
                EXPECT_EQ(recordWithoutRefit(first), recordWithoutRefit(saved));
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
