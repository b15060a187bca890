#include "app/WorksheetFiles.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/HeaderFooter.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/SoundSettings.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetForm.h"
#include "lib/FileDisk.h"
#include "lib/Registry.h"
#include "lib/Version.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Fonts.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSettings>

namespace tv {

namespace {

WorksheetFileRecord& openedRecord()
{
    static WorksheetFileRecord record;
    return record;
}

// What the open path of the file opened last had to set right.
struct OpenedRepairs {
    QStringList reset;          // settings reset, as the teacher knows them
    bool newQuestions = false;  // the questions cannot be shown as saved
    bool questionArea = false;  // the question area is worked out again from the header
    bool refused = false;       // the file holds parts no window of its type has
};

OpenedRepairs& openedRepairs()
{
    static OpenedRepairs repairs;
    return repairs;
}

RecentFilesMenuHook& menuHook()
{
    static RecentFilesMenuHook hook;
    return hook;
}

FontListProvider& fontListProvider()
{
    static FontListProvider provider;
    return provider;
}

FreeSpaceProbe& freeSpaceProbe()
{
    static FreeSpaceProbe probe;
    return probe;
}

// The hourglass pointer while a file is written or read.
class BusyPointer {
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// IsOpeningFile is set only while the window for a file is being made.
class OpeningFile {
public:
    OpeningFile() { App().IsOpeningFile = true; }
    ~OpeningFile() { App().IsOpeningFile = false; }
    OpeningFile(const OpeningFile&) = delete;
    OpeningFile& operator=(const OpeningFile&) = delete;
};

QString mruKey() { return App().RegistryRoot + QStringLiteral("\\MRU"); }
QString mruValueName(int position) { return QStringLiteral("FileName") + QString::number(position); }

QString programTitle() { return QString::fromLatin1(kAppTitle); }

void tellOpenFailed(const QString& path, const QString& why)
{
    MsgBox(QStringLiteral("The file \"%1\" could not be opened.\n\n%2").arg(QDir::toNativeSeparators(path), why),
           vbExclamation, programTitle());
}

// One message for every setting of an opened file that was set right.
void tellSettingsReset(const QString& path, const QStringList& settings, bool newQuestions)
{
    QString text = QStringLiteral("Some settings in the file \"%1\" were not ones this program saves, and were "
                                  "reset:\n")
                       .arg(QDir::toNativeSeparators(path));
    for (const QString& setting : settings)
        text += QStringLiteral("\n    ") + setting;
    if (newQuestions)
        text += QStringLiteral("\n\nThe questions saved with them could not be shown as saved, so a new set was made.");
    text += QStringLiteral("\n\nThe file stays as it is until the worksheet is saved.");
    MsgBox(text, vbInformation, programTitle());
}

}  // namespace

// ---- Saving ---------------------------------------------------------------------------

QByteArray WriteWorksheetRecord()
{
    WorksheetForm* form = App().CurrentWorksheetForm.data();
    if (!form)
        return {};
    return WorksheetRecordBytes(form->host(), form->WS());
}

namespace {

// The record bytes of a window, or an empty array (with the reason) when the file format
// cannot hold the window.
QByteArray recordBytes(WorksheetForm& form, QString* error)
{
    if (form.host().elements().size() > std::size_t(std::numeric_limits<qint16>::max())) {
        if (error)
            *error = QStringLiteral("The worksheet has more parts than a worksheet file can hold.");
        return {};
    }
    return WorksheetRecordBytes(form.host(), form.WS());
}

// The message a save shows when the drive has no room for the file.
void tellNoDiskSpace()
{
    MsgBox(QStringLiteral("There is not enough disk space to save the file to "
                          "the current drive or the drive is not available. "
                          "Please free up some space "
                          "or save to another drive."),
           vbInformation, programTitle());
}

void tellSaveFailed(const QString& path, const QString& why)
{
    MsgBox(QStringLiteral("The worksheet could not be saved to \"%1\".\n\n%2")
               .arg(QDir::toNativeSeparators(path), why),
           vbExclamation, programTitle());
}

}  // namespace

namespace {

// Writes the window's record; a full disk or any other failure is told to the user.
bool saveTo(const QString& path, const QByteArray& bytes)
{
    FileWriteResult written;
    {
        BusyPointer busy;
        written = WriteWholeFile(path, bytes);
    }
    if (written.diskFull)
        tellNoDiskSpace();
    else if (!written.ok)
        tellSaveFailed(path, written.systemReason);
    return written.ok;
}

}  // namespace

bool WriteWorksheetFile(WorksheetForm& form, const QString& path, QString* error)
{
    const QByteArray bytes = recordBytes(form, error);
    if (bytes.isEmpty())
        return false;
    const FileWriteResult written = WriteWholeFile(path, bytes);
    if (!written.ok && error)
        *error = written.systemReason;
    return written.ok;
}

bool SaveWorksheet()
{
    WorksheetForm* form = App().CurrentWorksheetForm.data();
    if (!form)
        return false;
    const QString path = form->WS().General().strWSPath;
    if (path.isEmpty())
        return SaveWorksheetAs();
    QString error;
    const QByteArray bytes = recordBytes(*form, &error);
    if (bytes.isEmpty()) {
        tellSaveFailed(path, error);
        return false;
    }
    if (!saveTo(path, bytes))
        return false;
    AddToMRU(path);
    return true;
}

bool SaveWorksheetAs()
{
    WorksheetForm* form = App().CurrentWorksheetForm.data();
    if (!form)
        return false;
    CommonDialog& dialog = CommonDialog::forCommand();
    dialog.Filter = QStringLiteral("Dodarorevav Worksheet (*.tvw)|*.tvw");
    dialog.DefaultExt = QStringLiteral("tvw");
    dialog.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
    dialog.FileName = QStringLiteral("Worksheet.tvw");
    if (!dialog.ShowSave())
        return false;  // cancelled
    QCoreApplication::processEvents();
    const QString path = dialog.FileName;

    QString error;
    const QByteArray bytes = recordBytes(*form, &error);
    if (bytes.isEmpty()) {
        tellSaveFailed(path, error);
        return false;
    }
    // The space the file needs is the size of the record itself.
    const QString drive = DriveFromPath(path);
    if (!drive.isEmpty()) {
        const double free = freeSpaceProbe() ? freeSpaceProbe()(drive) : DiskFreeSpace(drive);
        if (free < double(bytes.size())) {
            tellNoDiskSpace();
            return false;
        }
    }
    if (!saveTo(path, bytes))
        return false;
    // The record just written carries the previous path.
    form->WS().General().strWSPath = path;
    AddToMRU(path);
    return true;
}

// ---- The recent-file list --------------------------------------------------------------

QStringList RecentFiles()
{
    // Whatever a position holds (nothing, a number, a folder, a file that has gone), only
    // the absolute paths of existing files count, each once, in their order: the list never
    // has a gap.
    const auto key = OpenRegistryKey(mruKey());
    QStringList list;
    for (int i = 0; i < kRecentFileCount; ++i) {
        QVariant value;
        if (QueryRegistryValue(*key, mruValueName(i), value) != kRegistryOk)
            continue;
        const QString path = value.toString();
        if (QDir::isAbsolutePath(path) && FileExists(path) && !list.contains(path, Qt::CaseSensitive))
            list << path;
    }
    while (list.size() < kRecentFileCount)
        list << QString();
    return list;
}

void AddToMRU(const QString& path)
{
    const QStringList old = RecentFiles();
    if (old.contains(path, Qt::CaseSensitive))
        return;
    CreateRegistryKey(mruKey());
    QStringList now;
    now << path;
    for (int i = 0; i < kRecentFileCount - 1; ++i)
        now << old.at(i);
    {
        // Positions 14 down to 1 take the old 13 down to 0, then position 0 the path.
        const auto key = OpenRegistryKeyForWriting(mruKey());
        for (int i = kRecentFileCount - 1; i >= 0; --i)
            SetRegistryValue(*key, mruValueName(i), REG_SZ, now.at(i));
    }
    if (menuHook())
        menuHook()(now);
}

RecentFilesMenuHook setRecentFilesMenuHook(RecentFilesMenuHook hook)
{
    return std::exchange(menuHook(), std::move(hook));
}

// ---- Opening --------------------------------------------------------------------------

const WorksheetFileRecord& OpenedWorksheetRecord() { return openedRecord(); }

void SetOpenedWorksheetRecord(WorksheetFileRecord record)
{
    openedRecord() = std::move(record);
    openedRepairs() = {};
}

WorksheetForm* OpenWorksheet()
{
    AppState& app = App();
    QString path;
    if (app.OpenFromMRU) {
        path = app.MRUFilePath;
        app.OpenFromMRU = false;
    } else if (app.OpenFromCommandLine) {
        const QString given = app.CommandLinePath;
        app.OpenFromCommandLine = false;
        const QString longName = GetLongFileName(given);
        if (longName.isEmpty())
            path = given;  // not found: the open below says so
        else if (given.startsWith(QLatin1String("\\\\")))
            path = GetPathPart(given) + GetNamePart(longName);
        else
            path = longName;
    } else {
        CommonDialog& dialog = CommonDialog::forCommand();
        dialog.Filter = QStringLiteral("Dodarorevav Worksheet Files (*.tvw)|*.tvw");
        dialog.DefaultExt = QStringLiteral("tvw");
        dialog.Flags = cdlOFNHideReadOnly | cdlOFNOverwritePrompt;
        if (!dialog.ShowOpen())
            return nullptr;  // cancelled
        QCoreApplication::processEvents();
        path = dialog.FileName;
    }
    const QString name = GetNamePart(path).trimmed();
    if (name.isEmpty() || name == QLatin1String(".tvw"))
        return nullptr;
    return OpenWorksheetFile(path);
}

WorksheetForm* OpenWorksheetFile(const QString& path)
{
    BusyPointer busy;
    const FileReadResult file = ReadWholeFile(path, kMaxWorksheetFileBytes);
    if (file.status == FileReadStatus::TooLarge) {
        tellOpenFailed(path, worksheetFileErrorText(WorksheetFileError::TooLarge));
        return nullptr;
    }
    if (!file.ok()) {
        // Something is there that is no file: say what, rather than that nothing was found.
        const QFileInfo there(path);
        if (file.status == FileReadStatus::NotFound && there.isDir())
            tellOpenFailed(path, QStringLiteral("It is a folder, not a worksheet file."));
        else if (file.status == FileReadStatus::NotFound && there.exists())
            tellOpenFailed(path, QStringLiteral("It is a device or a pipe, not a worksheet file."));
        else
            tellOpenFailed(path, DataFileProblemText(file.status, file.systemReason));
        return nullptr;
    }
    const WorksheetFileReadResult read = readWorksheetFileRecord(file.bytes);
    if (!read.ok()) {
        tellOpenFailed(path, worksheetFileErrorText(read.error));
        return nullptr;
    }
    if (!read.record.holdsItsElements()) {
        tellOpenFailed(path, worksheetFileErrorText(WorksheetFileError::BadElements));
        return nullptr;
    }
    if (!Catalogue::findByKey(read.record.worksheetKey)) {
        tellOpenFailed(path, QStringLiteral("It is not a worksheet of any type that this program makes."));
        return nullptr;
    }
    SetOpenedWorksheetRecord(read.record);

    WorksheetForm* form = nullptr;
    {
        OpeningFile opening;
        form = LoadNewWorksheet(read.record.worksheetKey);
        if (form) {
            form->setWindowTitle(path);
            form->show();
            form->WS().General().strWSPath = path;
        }
    }
    if (!form) {
        // A window of the type was made and not kept: the file holds parts that do not fit it.
        if (const WorksheetTypeInfo* type = Catalogue::findByKey(read.record.worksheetKey);
            type && openedRepairs().refused)
            tellOpenFailed(path, QStringLiteral("It holds parts that no %1 worksheet has; it may be damaged.")
                                     .arg(type->title));
        return nullptr;
    }
    const OpenedRepairs& repairs = openedRepairs();
    if (repairs.newQuestions)
        form->Generate();
    if (!repairs.reset.isEmpty())
        tellSettingsReset(path, repairs.reset, repairs.newQuestions);
    return form;
}

// ---- The open path of a window ---------------------------------------------------------

namespace {

QStringList fontList()
{
    if (fontListProvider())
        return fontListProvider()();
    return GetEnumeratedFonts();
}

}  // namespace

FontListProvider setWorksheetFontListProvider(FontListProvider provider)
{
    return std::exchange(fontListProvider(), std::move(provider));
}

FreeSpaceProbe setFreeSpaceProbe(FreeSpaceProbe probe)
{
    return std::exchange(freeSpaceProbe(), std::move(probe));
}

void ReadWorksheetSettings(WorksheetForm& form)
{
    // The count is held to the type's limit with the other settings below, where a count
    // the type cannot show is told.
    ApplyRecordSettings(openedRecord(), form.WS(), fontList(), App().DefaultFontName, 0);
    const TypeLimits limits{form.maxQuestions(), GetScreenFontSize(form.typeInfo().startFontSize),
                            form.leastQuestions()};
    const SoundSettingsResult sound = KeepSettingsSound(form.WS(), limits, App().PrintSettings);
    OpenedRepairs& repairs = openedRepairs();
    AddResetSettings(repairs.reset, sound.reset);
    repairs.newQuestions = repairs.newQuestions || sound.countReset;
    repairs.questionArea = repairs.questionArea || sound.questionAreaReset;
}

namespace {

// The name of an option box as the teacher knows it: its tip, or what it is for.
QString boxSetting(const TextBox& box)
{
    QString tip = box.toolTipText().trimmed();
    if (tip.endsWith(QLatin1Char('.')))
        tip.chop(1);
    return tip.isEmpty() ? QStringLiteral("a number of the options") : tip;
}

}  // namespace

void RestoreOptionControls(WorksheetForm& form)
{
    std::vector<RestoredTextBox> boxes;
    RestoreOptionElements(openedRecord(), form.host(), form.picWorksheet(), &boxes);
    // A box text that typing never gives (letters in a number box, more characters than the
    // box takes) goes through the type's own rules for its ranges, as Generate would take it;
    // what those leave untypable takes the type's own text.
    const bool untypable = std::any_of(boxes.begin(), boxes.end(), [](const RestoredTextBox& b) { return !b.typable; });
    if (untypable) {
        form.ValidateOpenedRanges();
        for (const RestoredTextBox& b : boxes)
            if (!b.typable && !b.box->takesTyped(b.box->text()))
                b.box->setText(b.ownText);
    }
    // Whatever a box holds now other than the file's text was reset (a count box also keeps
    // itself within its limit).
    QStringList reset;
    for (const RestoredTextBox& b : boxes)
        if (b.box->text() != b.fileText)
            reset << boxSetting(*b.box);
    AddResetSettings(openedRepairs().reset, reset);
}

void RestoreWorksheetControls(WorksheetForm& form)
{
    // A file whose parts do not fit the window's type is not restored: the window is not kept.
    if (RecordsOutsideTheArrays(openedRecord(), form.host()) > 0) {
        openedRepairs().refused = true;
        form.RefuseOpenedFile();
        return;
    }
    RestoreOptionControls(form);
    RestorePageElements(openedRecord(), form.host(), form.picWorksheet());
    // A header or footer text longer than the program takes keeps what it takes; the header is
    // then lower than the file's question area allows for.
    for (int k = 0; k <= 9; ++k) {
        Label* label = form.lblHdrFtr(k);
        if (!label || label->caption().size() <= kMaxHeaderTextLength)
            continue;
        label->setCaption(label->caption().left(kMaxHeaderTextLength));
        AddResetSettings(openedRepairs().reset, {QStringLiteral("header and footer texts")});
        openedRepairs().questionArea = true;
    }
    // A question area that was reset comes again from the header as restored.
    if (openedRepairs().questionArea)
        SetupWorksheetHeader(form);
    // Files keep the pictures' names in the images' tags, never the pictures.
    BindPicturesByTag(form.host());
    for (int k = 0; k <= 9; ++k) {
        if (const Label* label = form.lblHdrFtr(k)) {
            clsHeaderFooterLabels& settings = form.WS().HdrFtr().Labels(k);
            settings.blnVisible = label->visible();
            settings.sngFontSize = static_cast<float>(label->fontSize());
            settings.strCaption = label->caption();
        }
    }
    form.ClearAnswers();
}

}  // namespace tv
