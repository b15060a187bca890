/*
 * Carries out the main window's menu and toolbar commands, along with the start-up work that needs
 * no window. Commands that open another area's work go through the table from MainServices(),
 * whose entries can be replaced; a recent file's path reaches them through App(), since the open
 * service takes no argument. Formatting commands change the settings of the open worksheet, apply
 * them and lay the page out again. The program folder, the document sink and the service table are
 * function statics shared by the whole process. CheckDataFiles fills blank path options, so it
 * belongs after the stored options are read.
 */
#include "app/MainCommands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

#include "app/AppState.h"
#include "app/WorksheetFiles.h"
#include "app/Settings.h"
#include "lib/FileDisk.h"
#include "platform/controls/MessageBox.h"
#include "print/HeaderFooterDialog.h"
#include "print/PageSetupDialog.h"
#include "print/PrintDialog.h"

namespace tv {

namespace {
QString& programFolderOverride()
{
    // A function static is made at the first call, so the override can be used whatever the order
    // in which other statics are set up. Empty means that no override is in force.
    static QString folder;
    return folder;
}

StartDocSink& startDocSink()
{
    // Empty until setStartDocSink installs a function; StartDoc tests for that on each call.
    static StartDocSink sink;
    return sink;
}

}  // namespace

QString ProgramFolder()
{
    // The override is looked up at every call, so a change by setProgramFolder counts from the
    // next path built. Paths already built from the old folder keep it.
    const QString& o = programFolderOverride();
    return o.isEmpty() ? QCoreApplication::applicationDirPath() : o;
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

OperatorGlyphs GlyphsFor(int alternateChrs, int horizDivisionStyle)
{
    OperatorGlyphs g;
    switch (alternateChrs) {
    case 1:
        g = {QStringLiteral("x"), QStringLiteral("-"), QStringLiteral("\u00F7")};
        break;
    case 2:
        g = {QStringLiteral("x"), QStringLiteral("-"), QStringLiteral("/")};
        break;
    default:
        // Codes 215, 150 and 247 of the Western code page.
        g = {QStringLiteral("\u00D7"), QStringLiteral("\u2013"), QStringLiteral("\u00F7")};
        break;
    }
    // Runs after the switch, so the colon replaces the division sign of whichever set was chosen
    // and leaves the other two alone: GlyphsFor(2, 1) gives "x", "-" and ":". Any value but 0
    // counts as the colon style.
    if (horizDivisionStyle != 0)
        g.DivisionSign = QStringLiteral(":");
    return g;
}

void SetOperatorGlyphs()
{
    // Copies the glyphs into App() once; a later change of AlternateChrs or HorizDivisionStyle
    // shows there only after another call.
    AppState& app = App();
    const OperatorGlyphs g = GlyphsFor(app.OptionSettings.AlternateChrs, app.OptionSettings.HorizDivisionStyle);
    app.TimesSign = g.TimesSign;
    app.MinusSign = g.MinusSign;
    app.DivisionSign = g.DivisionSign;
}

void CreateEmptyFile(const QString& path)
{
    // Truncate empties a file that is already there, so a caller must first make sure that the
    // path is free, as CheckDataFiles does with FileExists.
    const QString folder = GetPathPart(path);
    if (!folder.isEmpty() && !DirExists(folder))
        QDir().mkdir(folder);  // one level only; a failure shows in the open below
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.close();
}

void CheckDataFiles()
{
    // Works through a table with one row per data file. A row's option pointer leads straight into
    // App().OptionSettings, so assigning through it sets the preference itself.
    AppState& app = App();
    OptionSettingsRecord& o = app.OptionSettings;
    const QString program = ProgramFolder();
    struct Row {
        QString programCopy;
        QString* option;
        QString userCopy;
        bool fallBackToProgramCopy;
    };
    // The last row has no fallback: without a user copy of customqt.txt its option stays blank,
    // although the program copy is still created.
    const Row rows[] = {
        {program + QStringLiteral("/Lists/itemlist.txt"), &o.ListItemsPath,
         app.DataFolders.ListsPath + QStringLiteral("/itemlist.txt"), true},
        {program + QStringLiteral("/Lists/namelist.txt"), &o.ListNamesPath,
         app.DataFolders.ListsPath + QStringLiteral("/namelist.txt"), true},
        {program + QStringLiteral("/Problem Templates/multiple operations templates.txt"), &o.MultipleOpsPath,
         app.DataFolders.TemplatesPath + QStringLiteral("/multiple operations templates.txt"), true},
        {program + QStringLiteral("/Problem Templates/algebra equations templates.txt"), &o.AlgebraEquationsPath,
         app.DataFolders.TemplatesPath + QStringLiteral("/algebra equations templates.txt"), true},
        {program + QStringLiteral("/customqt.txt"), &o.CustomQuotesPath,
         app.DataFolders.ProductDataPath + QStringLiteral("/customqt.txt"), false},
    };
    for (const Row& r : rows) {
        // Comes before the option test, so the program copy is created even when the option
        // already names another file, and before the fallback below that may point the option at
        // it.
        if (!FileExists(r.programCopy))
            CreateEmptyFile(r.programCopy);
        // An option holding only spaces counts as blank and is filled in; any other text is kept
        // without checking that the file exists.
        if (!r.option->trimmed().isEmpty())
            continue;
        if (FileExists(r.userCopy))
            *r.option = r.userCopy;
        else
            *r.option = r.fallBackToProgramCopy ? r.programCopy : QString();
    }
}

int BorderWidthForPrintWidth(int printWidth)
{
    // The limits are inclusive: 6 gives 1, 8 and 12 give 2, 14 gives 3. The function takes any
    // number, so 0 also gives 1 and anything above 12 gives 3.
    if (printWidth <= 6)
        return 1;
    if (printWidth <= 12)
        return 2;
    return 3;
}

long StartDoc(const QString& document)
{
    // An installed sink takes the whole call: nothing is opened and its result is returned
    // unchanged.
    if (startDocSink())
        return startDocSink()(document);
    const QUrl url = QUrl::fromUserInput(document);
    // Turns Qt's yes or no into the result callers expect, where values above 32 mean success: 33
    // when the request was accepted, 2 when it was not.
    return QDesktopServices::openUrl(url) ? 33 : 2;
}

StartDocSink setStartDocSink(StartDocSink sink)
{
    // The old sink is handed back so that the caller can put it in place again afterwards. A
    // moved-from std::function has no defined content, which is why the new one is assigned
    // straight away; an empty sink brings back the desktop's own opening.
    StartDocSink old = std::move(startDocSink());
    startDocSink() = std::move(sink);
    return old;
}

void ShowNotAvailable(const QString& what)
{
    MsgBox(QStringLiteral("The %1 is not available in this version.").arg(what), vbInformation);
}

MainCommandServices& MainServices()
{
    // Filled once, at the first call. The caller gets a reference to the shared table, so an entry
    // it replaces stays replaced for every later command.
    static MainCommandServices services = [] {
        MainCommandServices s;
        s.openWorksheet = [] { OpenWorksheet(); };
        s.saveWorksheet = [] { SaveWorksheet(); };
        s.saveWorksheetAs = [] { SaveWorksheetAs(); };
        s.showPrintDialog = [](QWidget* owner) { ShowPrintDialog(owner); };
        s.showPageSetupDialog = [](QWidget* owner) { ShowPageSetupDialog(owner); };
        s.showHeaderFooterDialog = [](QWidget* owner) { ShowHeaderFooterDialog(owner); };
        return s;
    }();
    return services;
}

}  // namespace tv

// ==== Commands of the main window ==================================================================

#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/About.h"
#include "app/Copyright.h"
#include "app/Explorer.h"
#include "app/ErrorReport.h"
#include "app/Help.h"
#include "app/MainWindow.h"
#include "app/PageSetup.h"
#include "app/Preferences.h"
#include "app/Tips.h"
#include "app/Utilities.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Fonts.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"

namespace tv {

namespace {
// The worksheet window the commands act on, when one is open.
WorksheetForm* openWorksheetForm()
{
    // Gives null when no worksheet is open, and data() may be null as well, so each caller tests
    // the result before using it.
    return IsWorksheetOpen() ? App().CurrentWorksheetForm.data() : nullptr;
}

// Runs a command and drops whatever it throws, of any type and without a report. Qt does not
// support exceptions that leave an event handler, so a failed save or print must end here.
void skipFailure(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
    }
}

// Shows the wait cursor for as long as the object lives. Qt keeps override cursors on a stack, so
// each set needs its own restore; the destructor gives it on early returns and exceptions too.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

const QString kNothingToSave = QStringLiteral("There is nothing to save. Please open a worksheet first.");
}  // namespace

void frmMenu::mnuOpen_Click() { MainServices().openWorksheet(); }

void frmMenu::mnuMRU_Click(int index)
{
    QAction* item = mnuMRU(index);
    if (!item)
        return;
    // ShowRecentFiles puts the bare path in the item's text, so the text serves as the path. Item
    // 0 stays in the menu without a file, and its empty text ends the command here.
    const QString path = item->text();
    if (path.isEmpty())
        return;
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("The file \"") + path + QStringLiteral("\" could not be found."), vbInformation,
               QStringLiteral("File Not Found"));
        return;
    }
    // Both values must be set before the call, because the open service has no parameter and the
    // path can only travel through App().
    App().OpenFromMRU = true;
    App().MRUFilePath = path;
    MainServices().openWorksheet();
}

void frmMenu::mnuSave_Click()
{
    if (!IsWorksheetOpen()) {
        MsgBox(kNothingToSave, vbInformation);
        return;
    }
    skipFailure([] { MainServices().saveWorksheet(); });
}

void frmMenu::mnuSaveAs_Click()
{
    if (!IsWorksheetOpen()) {
        MsgBox(kNothingToSave, vbInformation);
        return;
    }
    skipFailure([] { MainServices().saveWorksheetAs(); });
}

void frmMenu::mnuClose_Click()
{
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    if (!sub) {
        MsgBox(QStringLiteral("There is no worksheet open that can be closed."), vbInformation,
               QStringLiteral("Information"));
        return;
    }
    // Windows are deleted some time after they close; one that is already hidden is not closed a
    // second time.
    if (sub->isVisible())
        sub->close();
}

// Reaches further than the worksheets: unloadOtherWindows also closes the other visible top-level
// windows, such as an open Tips window.
void frmMenu::mnuFile_CloseAll_Click() { unloadOtherWindows(); }

void frmMenu::mnuFilePrint_Click()
{
    if (!IsWorksheetOpen()) {
        MsgBox(QStringLiteral("There is nothing to print. Please open a worksheet first."), vbInformation);
        return;
    }
    skipFailure([this] { MainServices().showPrintDialog(this); });
}

// Needs no open worksheet, unlike printing and the header and footer dialog.
void frmMenu::mnuFile_PageSetup_Click() { MainServices().showPageSetupDialog(this); }

void frmMenu::ShowWorksheetExplorer()
{
    // Undoes what HideWorksheetExplorer did. The maximum width has to be lifted again, or the dock
    // would stay as narrow as the folded bar; 280 is the minimum that buildExplorerPanel also
    // sets.
    m_panelHide->setVisible(false);
    m_explorer->setVisible(true);
    m_explorerDock->setMinimumWidth(280);
    m_explorerDock->setMaximumWidth(QWIDGETSIZE_MAX);
}

void frmMenu::HideWorksheetExplorer()
{
    m_explorer->setVisible(false);
    m_panelHide->setVisible(true);
    // Equal minimum and maximum widths pin the dock to the folded bar, so the user cannot drag it
    // wider while the explorer is hidden.
    m_explorerDock->setMinimumWidth(m_panelHide->width());
    m_explorerDock->setMaximumWidth(m_panelHide->width());
}

// Asks isHidden rather than isVisible, which would also be false for a shown explorer while the
// main window itself is not on screen.
bool frmMenu::isExplorerShown() const { return !m_explorer->isHidden(); }

void frmMenu::mnuCustomizeHeaderFooter_Click()
{
    if (!IsWorksheetOpen()) {
        MsgBox(QStringLiteral("A worksheet must be open before the 'Customize the ") +
                   QStringLiteral("Header and Footer' menu can be accessed."),
               vbInformation);
        return;
    }
    MainServices().showHeaderFooterDialog(this);
}

void frmMenu::mnuPreferences_Click()
{
    frmOptions dialog(this);
    dialog.exec();
}

void frmMenu::mnuCopyright_Click()
{
    if (m_copyright) {
        m_copyright->raise();
        m_copyright->activateWindow();
        return;
    }
    auto* w = new frmCopyright(this);
    m_copyright = w;
    w->show();
}

void frmMenu::mnuCascade_Click() { m_mdi->cascadeSubWindows(); }

void frmMenu::mnuHelpContents_Click() { HelpObject().HHDisplayContents(nullptr); }
void frmMenu::mnuHelpIndex_Click() { HelpObject().HHDisplayIndex(nullptr); }
void frmMenu::mnuHelpSearch_Click() { HelpObject().HHDisplaySearch(nullptr); }

void frmMenu::ShowTips()
{
    // Makes a new window at every call and lets m_tips name the latest; the test against a second
    // visible one is in mnuTips_Click.
    auto* w = new frmTips(this);
    m_tips = w;
    w->show();
    w->raise();
    w->activateWindow();
}

void frmMenu::mnuTips_Click()
{
    if (m_tips && m_tips->isVisible())
        return;
    ShowTips();
}

void frmMenu::mnuTallyvale_Click()
{
    showMinimized();
    StartDoc(QString::fromLatin1(kWebSiteAddress));
}

void frmMenu::mnuAbout_Click()
{
    frmAbout dialog(this);
    dialog.exec();
}

void frmMenu::Toolbar1_ButtonClick(const QString& key)
{
    // The outer guard also covers Open, whose menu handler has none of its own. A key not listed
    // does nothing.
    skipFailure([&] {
        if (key == QLatin1String("Open"))
            mnuOpen_Click();
        else if (key == QLatin1String("Save"))
            mnuSave_Click();
        else if (key == QLatin1String("Print"))
            mnuFilePrint_Click();
        else if (key == QLatin1String("Header"))
            mnuCustomizeHeaderFooter_Click();
        else if (key == QLatin1String("Worksheets"))
            ShowWorksheetExplorer();
    });
}

void frmMenu::tbSecondary_ButtonClick(const QString& key)
{
    WorksheetForm* form = openWorksheetForm();
    if (!form)
        return;
    CommonDialog& dialog = CommonDialog::forCommand();
    // The two colour keys share the dialog. Any other key skips this block and only lays the page
    // out again and returns the focus to it.
    if (key == QLatin1String("FontColor") || key == QLatin1String("LineColor")) {
        dialog.Flags = cdlCCRGBInit;
        if (!dialog.ShowColor())
            return;  // cancelled: nothing changes
        WaitCursor wait;
        if (key == QLatin1String("FontColor")) {
            form->WS().Font().lngColor = dialog.Color;
            ApplyFontColors(*form);
        } else {
            form->WS().Lines().lngColor = dialog.Color;
            ApplyLineSettings(*form);
        }
    }
    form->FinalLayout();
    if (form->canvas())
        form->canvas()->setFocus();
}

void frmMenu::tbSecondary_ButtonMenuClick(const QString& tag)
{
    WorksheetForm* form = openWorksheetForm();
    if (!form)
        return;
    bool ok = false;
    // The tag is the width as text, as buildToolbars stored it. Tag "8" sets a print width of 8
    // and an on-screen width of 2; a tag that is no number changes nothing.
    const int width = tag.toInt(&ok);
    if (!ok)
        return;
    form->WS().Lines().intPrintWidth = static_cast<Integer>(width);
    form->WS().Lines().intBorderWidth = static_cast<Integer>(BorderWidthForPrintWidth(width));
    ApplyLineSettings(*form);
    form->FinalLayout();
    if (form->canvas())
        form->canvas()->setFocus();
}

void frmMenu::applyFontChange(const char* procedure)
{
    // Expects the new font name or size to be in the form's settings already. Each step catches
    // its own failure, so the page hidden in step 4 is shown again in step 7 even when applying
    // the font or the layout fails.
    WorksheetForm* form = openWorksheetForm();
    if (!form)
        return;
    // A VbError is reported with its own number and any other standard exception with 5; the step
    // number stands in for the line. Other exception types pass through.
    auto step = [&](int line, const std::function<void()>& f) {
        try {
            f();
        } catch (const VbError& e) {
            ReportError(QStringLiteral("frmMenu"), QString::fromLatin1(procedure), e.number, e.description, line);
        } catch (const std::exception& e) {
            ReportError(QStringLiteral("frmMenu"), QString::fromLatin1(procedure), 5, QString::fromLocal8Bit(e.what()),
                        line);
        }
    };
    PageCanvas* page = form->canvas();
    step(4, [&] {
        if (page)
            page->hide();
    });
    // A font in which the questions fit at no print size is told at once, named, over the
    // page as it stands and with the wait over.
    const clsFont& font = form->WS().Font();
    form->LayOutAfterChange(
        QStringLiteral("on the page in \"%1\" at size %2").arg(font.strName, GetPrintFontSize(font.sngSize)), [&] {
            {
                // The inner block ends the wait cursor before the page is shown again.
                WaitCursor wait;
                step(5, [&] { ApplyFontSettings(*form); });
                step(6, [&] { form->FinalLayout(); });
            }
            step(7, [&] {
                if (page)
                    page->show();
            });
        });
    step(7, [&] {
        if (page)
            page->setFocus();
    });
}

void frmMenu::cboFonts_Click()
{
    AppState& app = App();
    WorksheetForm* form = openWorksheetForm();
    if (!form || app.IsLoading)
        return;
    // While IsSyncingControls is set, the name is stored but the page is not laid out; while
    // IsLoading is set, nothing is stored at all. The same two tests guard cboFontSize_Click.
    form->WS().Font().strName = m_cboFonts->text();
    if (app.IsSyncingControls)
        return;
    applyFontChange("cboFonts_Click");
}

void frmMenu::cboFontSize_Click()
{
    AppState& app = App();
    WorksheetForm* form = openWorksheetForm();
    if (!form || app.IsLoading)
        return;
    // The box shows print sizes while the font record holds a screen size, hence the conversion;
    // applyFontChange converts back for its message.
    form->WS().Font().sngSize = GetScreenFontSize(m_cboFontSize->text());
    if (app.IsSyncingControls)
        return;
    applyFontChange("cboFontSize_Click");
}

void frmMenu::tmrHideToolbar_Timer()
{
    // Stopped first, so each start of the timer gives one check, including when the loop below
    // returns early.
    m_tmrHideToolbar->setEnabled(false);
    // A closed window may still wait for its deletion: it counts once it is hidden.
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (!sub->isHidden())
            return;
    m_cboFonts->setVisible(false);
    m_cboFontSize->setVisible(false);
    m_picToolbar->setVisible(false);
}

}  // namespace tv
