#include "app/WorksheetFiles.h"

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/HeaderFooter.h"
#include "app/PageSetup.h"
#include "app/Settings.h"
#include "app/SoundSettings.h"
#include "app/WorksheetDefaults.h"
#include "app/WorksheetFileMapping.h"
#include "app/WorksheetForm.h"
#include "lib/FileDisk.h"
#include "lib/runtime/Conversions.h"
#include "lib/Registry.h"
#include "lib/Version.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Fonts.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/PageElements.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>

namespace tv {

namespace {

// The record of the file opened last, kept to be looked at; no open path reads it.
WorksheetFileRecord& openedRecord()
{
    static WorksheetFileRecord record;
    return record;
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

// IsOpeningFile is set only while the window for a file is being made; an open started from
// a message box of another leaves it set for the other when it ends.
class OpeningFile {
public:
    OpeningFile() : m_was(std::exchange(App().IsOpeningFile, true)) {}
    ~OpeningFile() { App().IsOpeningFile = m_was; }
    OpeningFile(const OpeningFile&) = delete;
    OpeningFile& operator=(const OpeningFile&) = delete;

private:
    bool m_was;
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

WorksheetOpening LoadWindowFromRecord(WorksheetForm& form, WorksheetFileRecord record)
{
    WorksheetOpening opening{.record = std::move(record)};
    {
        OpeningFile flag;
        form.setOpening(&opening);
        form.Form_Load();
        form.setOpening(nullptr);
    }
    return opening;
}

namespace {

// The last steps of an open, once its window has loaded: what moved or was reset lays the page
// out again, and the counts the page shows are held against the file's. Returns whether a new
// set of questions was made.
bool finishOpen(WorksheetForm& form, WorksheetOpening& opening)
{
    // The area moved from the file's when it was worked out again, or when the header as laid
    // out again on opening reached into it: the questions stand where the saved page had them,
    // and are laid out again in the area the header leaves (a type whose figures cannot move
    // makes a new set), as after an edit of the header.
    const clsPage& page = form.WS().Page();
    const bool areaMoved = std::abs(page.sngWrkSpcTop - opening.areaTop) > 0.5;
    if (areaMoved && !opening.questionArea)
        AddResetSettings(opening.reset, {QStringLiteral("question area")});
    const int generations = form.generations();
    if (opening.newQuestions) {
        // A new set takes the options as they stand, the number per row as its box has it.
        form.setOpening(nullptr);
        form.Generate();
    } else if (opening.pageReset || areaMoved) {
        form.AdjustLayout();
        form.ClearAnswers();
    }
    const bool newSet = form.generations() > generations;
    // A count the page laid out otherwise than the file held it was not the page's: the first
    // of them that differs is named (a number per row that differs changes the rows too).
    if (!newSet) {
        if (page.intQuestions != opening.questions)
            AddResetSettings(opening.reset, {QStringLiteral("number of questions")});
        else if (page.intQuestionsPerRow != opening.perRow)
            AddResetSettings(opening.reset, {QStringLiteral("questions per row")});
        else if (page.intRowsPerPage != opening.rows)
            AddResetSettings(opening.reset, {QStringLiteral("rows of questions")});
    }
    return newSet;
}

}  // namespace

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
    openedRecord() = read.record;

    // The state of this open: the window's open path and the steps below work on it alone.
    WorksheetOpening opening{.record = read.record};
    QPointer<WorksheetForm> form;
    {
        OpeningFile flag;
        form = LoadNewWorksheet(read.record.worksheetKey, &opening);
        if (form) {
            form->setWindowTitle(path);
            form->show();
            form->WS().General().strWSPath = path;
        }
    }
    if (!form) {
        // A window of the type was made and not kept: the file holds parts that do not fit it.
        if (!opening.refused.isEmpty())
            tellOpenFailed(path, opening.refused);
        return nullptr;
    }
    const bool newSet = finishOpen(*form, opening);
    if (form)
        form->setOpening(nullptr);
    if (!opening.reset.isEmpty())
        tellSettingsReset(path, opening.reset, newSet);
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
    WorksheetOpening* opening = form.opening();
    if (!opening)
        return;
    WorksheetOpening& repairs = *opening;
    // The count is held to the type's limit with the other settings below, where a count
    // the type cannot show is told.
    ApplyRecordSettings(repairs.record, form.WS(), fontList(), App().DefaultFontName, 0);
    repairs.areaTop = form.WS().Page().sngWrkSpcTop;
    const SoundSettingsResult sound = KeepSettingsSound(form.WS(), form.typeLimits(), App().PrintSettings);
    AddResetSettings(repairs.reset, sound.reset);
    repairs.newQuestions = repairs.newQuestions || sound.countReset;
    repairs.questionArea = repairs.questionArea || sound.questionAreaReset || sound.pageReset;
    repairs.pageReset = repairs.pageReset || sound.pageReset;
    const clsPage& page = form.WS().Page();
    repairs.questions = page.intQuestions;
    repairs.perRow = page.intQuestionsPerRow;
    repairs.rows = page.intRowsPerPage;
}

namespace {

// A caption as it reads in a message: without its access-key mark, blanks or closing colon.
QString plainCaption(QString caption)
{
    caption.remove(u'&');
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// The caption that stands on a control's line and starts to its left, the nearest such (a
// row's name: "1st Addend", or "Row 3" for a row numbered so); empty where none does.
QString lineCaption(const Element& e)
{
    const auto* control = dynamic_cast<const OptionControl*>(&e);
    const QWidget* w = control ? control->widget() : nullptr;
    const QWidget* area = w ? w->parentWidget() : nullptr;
    if (!area)
        return {};
    const QRect box = w->geometry();
    const QLabel* nearest = nullptr;
    for (const QLabel* label : area->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect g = label->geometry();
        const int middle = g.center().y();
        if (g.left() >= box.left() || middle < box.top() || middle > box.bottom())
            continue;
        if (!nearest || g.left() > nearest->geometry().left())
            nearest = label;
    }
    if (!nearest)
        return {};
    const QString caption = plainCaption(nearest->text());
    bool number = false;
    caption.toInt(&number);
    return number ? QStringLiteral("Row %1").arg(caption) : caption;
}

// The places a control of the panel stands in, outermost first: each tab ("Settings tab"),
// each frame with a caption, and its line's caption. Tabs are marked.
struct Place {
    QString name;
    bool tab = false;
};

std::vector<Place> placesOf(const Element& e)
{
    std::vector<Place> places;
    for (const Element* c = &e; c && c->container(); c = c->container()) {
        const Element* holder = c->container();
        if (const auto* tabs = dynamic_cast<const TabControl*>(holder)) {
            const int tab = static_cast<const OptionControl*>(c)->tabIndex();
            if (tab >= 0)
                places.insert(places.begin(), {plainCaption(tabs->tabCaption(tab)) + QStringLiteral(" tab"), true});
        } else if (const auto* frame = dynamic_cast<const Frame*>(holder)) {
            if (const QString caption = plainCaption(frame->caption()); !caption.isEmpty())
                places.insert(places.begin(), {caption});
        }
    }
    if (const QString line = lineCaption(e); !line.isEmpty())
        places.push_back({line});
    return places;
}

// An option control's name as the teacher knows it in a message: the tabs it stands on, then
// those of its frames and line captions that tell it apart from `alike` (the window's controls
// of the same own name, itself among them), then its own name.
QString optionSettingName(const Element& e, const QString& own, const std::vector<const Element*>& alike)
{
    std::vector<std::vector<Place>> others;
    for (const Element* a : alike)
        if (a != &e)
            others.push_back(placesOf(*a));
    QStringList parts;
    for (const Place& p : placesOf(e)) {
        const bool shared = std::all_of(others.begin(), others.end(), [&](const std::vector<Place>& places) {
            return std::any_of(places.begin(), places.end(), [&](const Place& q) { return q.name == p.name; });
        });
        if (p.tab || !shared)
            parts << p.name;
    }
    parts << own;
    return parts.join(QStringLiteral(": "));
}

// The own name of an option box: its tip, or what it is for.
QString boxOwnName(const TextBox& box)
{
    QString tip = box.toolTipText().trimmed();
    if (tip.endsWith(QLatin1Char('.')))
        tip.chop(1);
    return tip.isEmpty() ? QStringLiteral("a number of the options") : tip;
}

// The name of an option box: its tip, told apart from the boxes of the window with the same.
QString boxSetting(WorksheetForm& form, const TextBox& box)
{
    const QString own = boxOwnName(box);
    std::vector<const Element*> alike;
    for (const Element* e : form.host().elements())
        if (const auto* other = dynamic_cast<const TextBox*>(e);
            other && e->container() != form.picWorksheet() && boxOwnName(*other) == own)
            alike.push_back(e);
    return optionSettingName(box, own, alike);
}

// The name of a check-box group: its frame's caption, or its boxes' captions where the frame
// has none, with the tab it stands on, told apart from the window's groups of the same name.
QString groupSetting(const WorksheetForm& form, const WorksheetForm::CheckGroup& group)
{
    const auto ownName = [](const WorksheetForm::CheckGroup& g) {
        if (!g.name.trimmed().isEmpty())
            return plainCaption(g.name);
        QStringList captions;
        for (int i : g.boxes.loadedIndexes())
            captions << plainCaption(g.boxes[i].caption());
        return captions.join(QStringLiteral(", ")) + QStringLiteral(" boxes");
    };
    // A group stands where its boxes' frame stands.
    const auto placeOf = [](const WorksheetForm::CheckGroup& g) -> const Element* {
        const std::vector<int> loaded = g.boxes.loadedIndexes();
        return loaded.empty() ? nullptr : g.boxes[loaded.front()].container();
    };
    const QString own = ownName(group);
    const Element* place = placeOf(group);
    if (!place)
        return own;
    std::vector<const Element*> alike;
    for (const WorksheetForm::CheckGroup& g : form.checkGroups())
        if (const Element* p = placeOf(g); p && ownName(g) == own)
            alike.push_back(p);
    return optionSettingName(*place, own, alike);
}

// The range boxes of the window: arrays of two number boxes, low and high, named so.
std::vector<std::pair<const TextBox*, const TextBox*>> rangePairs(const ElementHost& host)
{
    std::vector<std::pair<const TextBox*, const TextBox*>> pairs;
    std::vector<QString> seen;
    for (const Element* e : host.elements()) {
        if (e->kind() != ElementKind::TextBox || !e->inArray() || !e->name().contains(QLatin1String("Range")) ||
            std::find(seen.begin(), seen.end(), e->name()) != seen.end())
            continue;
        seen.push_back(e->name());
        const ElementArray<TextBox> boxes = host.array<TextBox>(e->name());
        if (boxes.loadedIndexes() == std::vector<int>{0, 1})
            pairs.emplace_back(&boxes[0], &boxes[1]);
    }
    return pairs;
}

}  // namespace

void RestoreOptionControls(WorksheetForm& form)
{
    WorksheetOpening* opening = form.opening();
    if (!opening)
        return;
    // The check-box groups as the window has them before the file's states: the type's own.
    const auto statesOf = [](const ElementArray<CheckBox>& group) {
        return WorksheetForm::CheckStates(group, group.ubound() + 1);
    };
    std::vector<std::vector<int>> ownStates;
    for (const WorksheetForm::CheckGroup& g : form.checkGroups())
        ownStates.push_back(statesOf(g.boxes));
    std::vector<RestoredTextBox> boxes;
    RestoreOptionElements(opening->record, form.host(), form.picWorksheet(), &boxes);
    // Every box is back before any group is looked at (their clicks do nothing meanwhile), so
    // the boxes the teacher left checked come back checked. A group with none checked, which no
    // click leaves, takes the type's own states.
    QStringList reset;
    for (std::size_t k = 0; k < form.checkGroups().size(); ++k) {
        const WorksheetForm::CheckGroup& g = form.checkGroups()[k];
        const std::vector<int> states = statesOf(g.boxes);
        if (std::find(states.begin(), states.end(), 1) != states.end())
            continue;
        std::vector<int> own = ownStates[k];
        if (std::find(own.begin(), own.end(), 1) == own.end() && !g.boxes.loadedIndexes().empty())
            own[std::size_t(g.boxes.loadedIndexes().front())] = 1;
        for (int i : g.boxes.loadedIndexes())
            g.boxes[i].setValue(own[std::size_t(i)] ? vbChecked : vbUnchecked);
        reset << groupSetting(form, g);
    }
    // A box keeps the text the file gives it wherever typing into it gives that text: the
    // type's rules for its ranges are Generate's, which has not run. A text that typing never
    // gives (letters in a number box, more characters than the box takes, a minus sign where
    // the box takes none, a text the box's own rule changes as it is given) or a number of
    // more figures than a box holds is damaged: the box takes the text a new window of the
    // type has, and a range with a damaged end takes both ends of the type's own range.
    const auto damaged = [](const RestoredTextBox& b) {
        return !b.typable || !SoundBoxNumber(b.fileText) || b.box->text() != b.fileText;
    };
    std::vector<const TextBox*> ownAgain;
    for (const RestoredTextBox& b : boxes)
        if (damaged(b))
            ownAgain.push_back(b.box);
    for (const auto& [low, high] : rangePairs(form.host()))
        if (std::find(ownAgain.begin(), ownAgain.end(), low) != ownAgain.end() ||
            std::find(ownAgain.begin(), ownAgain.end(), high) != ownAgain.end())
            ownAgain.insert(ownAgain.end(), {low, high});
    for (const RestoredTextBox& b : boxes)
        if (std::find(ownAgain.begin(), ownAgain.end(), b.box) != ownAgain.end())
            b.box->setText(b.ownText);
    // Whatever a box holds now other than the file's text was reset.
    for (const RestoredTextBox& b : boxes)
        if (b.box->text() != b.fileText)
            reset << boxSetting(form, *b.box);
    AddResetSettings(opening->reset, reset);
}

namespace {

bool isHeaderOrFooter(const QString& name)
{
    return name == QLatin1String("lblHdrFtr") || name == QLatin1String("linHdrFtr") ||
           name == QLatin1String("picImageContainer");
}

// The records of the header and footer texts.
std::vector<const ElementRecord*> headerRecords(const WorksheetFileRecord& record)
{
    std::vector<const ElementRecord*> found;
    const int used = record.usedElementCount();
    for (int k = 0; k < used; ++k) {
        const ElementRecord& r = (*record.elements)[std::size_t(k)];
        if (r.name == QLatin1String("lblHdrFtr") && r.typeName == QLatin1String("Label") && r.index >= 0 && r.index <= 9)
            found.push_back(&r);
    }
    return found;
}

// Whether a part of the page other than its header and footer shows.
bool showsQuestions(WorksheetForm& form)
{
    const auto& elements = form.host().elements();
    return std::any_of(elements.begin(), elements.end(), [&](const Element* e) {
        return e->inArray() && e->container() == form.picWorksheet() && e->visible() && !isHeaderOrFooter(e->name());
    });
}

// Whether the question area stands below the header as restored: below every header text and
// rule shown, and below the picture's box (which stands at the top margin) when it shows.
bool areaClearsTheHeader(WorksheetForm& form)
{
    clsWorkSheetSettings& ws = form.WS();
    const double top = ws.Page().sngWrkSpcTop + 0.5;
    if (ws.HdrFtr().Picture().blnVisible && ws.Page().sngTMargin + kHeaderPictureHeight > top)
        return false;
    for (int k = 0; k <= 6; ++k)
        if (const Label* label = form.lblHdrFtr(k); label && label->visible() && label->top() + label->height() > top)
            return false;
    for (int k = 0; k <= 2; ++k)
        if (const Line* rule = form.linHdrFtr(k); rule && rule->visible() && std::max(rule->y1(), rule->y2()) > top)
            return false;
    return true;
}

}  // namespace

void RestoreWorksheetControls(WorksheetForm& form)
{
    WorksheetOpening* opening = form.opening();
    if (!opening)
        return;
    WorksheetOpening& repairs = *opening;
    // A file whose parts do not fit the window's type is not restored: the window is not kept.
    const WorksheetFileRecord& record = repairs.record;
    if (RecordsOutsideTheArrays(record, form.host()) > 0)
        repairs.refused = QStringLiteral("It holds parts that no %1 worksheet has; it may be a worksheet of "
                                         "another type, or damaged.")
                              .arg(form.typeInfo().title);
    else if (RecordsNamingAnElementAgain(record, form.host()) > 0)
        repairs.refused = QStringLiteral("It names one part of its %1 worksheet twice; it may be damaged.")
                              .arg(form.typeInfo().title);
    if (!repairs.refused.isEmpty()) {
        form.RefuseOpenedFile();
        return;
    }
    RestoreOptionControls(form);
    // A part stored off the paper stands where no layout puts it: the header and footer are
    // placed again, the questions made again from the options.
    const clsPage& page = form.WS().Page();
    for (const ElementRecord* r :
         PageRecordsOffThePaper(record, form.host(), form.picWorksheet(), page.sngPaperWidth, page.sngPaperHeight)) {
        AddResetSettings(repairs.reset, {QStringLiteral("places of parts of the page")});
        if (isHeaderOrFooter(r->name))
            repairs.questionArea = true;
        else
            repairs.newQuestions = true;
    }
    RestorePageElements(record, form.host(), form.picWorksheet());
    // A page that shows questions while its count says none, in a type that counts its
    // questions or whose options ask for some: the questions were saved with another count.
    if (page.intQuestions == 0 && showsQuestions(form) && (form.maxQuestions() > 0 || form.QuestionCountOfOptions() > 0)) {
        AddResetSettings(repairs.reset, {QStringLiteral("number of questions")});
        repairs.newQuestions = true;
    }
    // A header or footer text longer than the program takes keeps what it takes, and one with
    // characters no page prints is kept without them (the header editor types no line break);
    // the header is then laid out again.
    for (int k = 0; k <= 9; ++k) {
        Label* label = form.lblHdrFtr(k);
        if (!label)
            continue;
        const QString text = CleanHeaderText(label->caption()).text;
        if (text == label->caption())
            continue;
        label->setCaption(text);
        AddResetSettings(repairs.reset, {QStringLiteral("header and footer texts")});
        repairs.questionArea = true;
    }
    // A header or footer text at a size the header editor does not offer takes the nearest it
    // offers (its own size where the file holds none at all); the header is laid out again.
    for (const ElementRecord* r : headerRecords(record)) {
        Label* label = form.lblHdrFtr(r->index);
        const float sound = SoundHeaderTextSize(r->fontSize, DefaultHeaderSize(r->index));
        if (!label || sound == r->fontSize)
            continue;
        label->setFontSize(sound);
        AddResetSettings(repairs.reset, {QStringLiteral("header and footer text sizes")});
        repairs.questionArea = true;
    }
    // The header's settings are those of its texts as restored: the header is laid out again
    // from them, here where the question area is worked out again and when the opened page's
    // header rows are stacked again, so both give the rows a new page with them has.
    for (int k = 0; k <= 9; ++k) {
        if (const Label* label = form.lblHdrFtr(k)) {
            clsHeaderFooterLabels& settings = form.WS().HdrFtr().Labels(k);
            settings.blnVisible = label->visible();
            settings.sngFontSize = static_cast<float>(label->fontSize());
            settings.strCaption = label->caption();
        }
    }
    // A question area the header as restored stands in no longer fits.
    if (!repairs.questionArea && !areaClearsTheHeader(form)) {
        AddResetSettings(repairs.reset, {QStringLiteral("question area")});
        repairs.questionArea = true;
    }
    // A question area that was reset comes again from the paper, the margins and the header as
    // restored; where it ends up elsewhere once the window has loaded, the page is laid out in
    // it again (finishOpen).
    if (repairs.questionArea)
        PlaceHeaderAndFooter(form);
    // The footer as the page had it, where the header picture was placed (and the header and
    // footer laid out) before the elements came back.
    else
        LayOutOpenedFooter(form);
    // Files keep the pictures' names in the images' tags, never the pictures.
    BindPicturesByTag(form.host());
    form.ClearAnswers();
}

}  // namespace tv
