#pragma once
// The main window (frmMenu): a multiple-document area for the worksheet windows with the
// Worksheet Explorer docked at its side, the menus, the main toolbar with the secondary
// toolbar and the font and size boxes. Worksheet types are reached only through the
// catalogue that main.cpp builds and hands over.
//
// Start-up: LoadRoutines (settings, fonts, data files, custom quotations, explorer, glyphs,
// recent files, the command-line file). Closing by the close box or at session end stores
// the preferences (SaveSettingsOnExit); File > Exit Program ends at once and stores nothing.
// The command handlers live in MainCommands.cpp.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "app/WorksheetForm.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QDockWidget;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace tv {

class Catalogue;
class ComboBox;
class ControlPanelBox;
class ElementHost;
class ImageList;
class Timer;
class Toolbar;
class ToolbarButton;
struct ToolbarButtonMenu;
class WorksheetExplorer;
class frmTips;
class frmCopyright;

class frmMenu : public QMainWindow, public WorksheetFontBoxes {
    Q_OBJECT
public:
    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;
    QMdiArea* mdiArea() const { return m_mdi; }
    // The program's main window (the last one created), or nullptr.
    static frmMenu* instance();

    // The worksheet catalogue (with its window factories).
    void setCatalogue(const Catalogue* catalogue) { m_catalogue = catalogue; }
    const Catalogue* catalogue() const { return m_catalogue; }

    WorksheetExplorer* explorer() const { return m_explorer; }
    QDockWidget* explorerPanel() const { return m_explorerDock; }
    // Builds the explorer tree and restores the categories' expanded state.
    void loadExplorer();

    // ---- Start-up and shutdown -------------------------------------------------------------
    // The load of the main window, in its fixed order; the last step opens the file named
    // on App().CommandLine.
    void LoadRoutines();
    // The font list into cboFonts (selecting "Arial", else "Times New Roman", else the first
    // font) and the sizes into cboFontSize (text "14"); sets App().DefaultFontName.
    void LoadFonts();
    // Closes every other window of the program, then stores the preferences and the explorer
    // panel. Runs once per run (the close box, the system menu or the session's end).
    void SaveSettingsOnExit();
    // File > Exit Program: ends the program at once; no window closes, nothing is stored.
    void mnuFileExit_Click();

    // Adds a worksheet window as a child window and shows it.
    QMdiSubWindow* showWorksheetWindow(WorksheetForm* form);

    // ---- Font boxes ----------------------------------------------------------------------------
    // Activation of a worksheet window puts its font name and print size into the boxes.
    void showWorksheetFont(const QString& fontName, const QString& printSize) override;
    const QString& fontBoxText() const { return m_fontBoxText; }
    const QString& fontSizeBoxText() const { return m_fontSizeBoxText; }
    ComboBox* cboFonts() const { return m_cboFonts; }
    ComboBox* cboFontSize() const { return m_cboFontSize; }
    ControlPanelBox* picToolbar() const { return m_picToolbar; }
    Timer* tmrHideToolbar() const { return m_tmrHideToolbar; }
    Toolbar* Toolbar1() const { return m_toolbar1; }
    Toolbar* tbSecondary() const { return m_tbSecondary; }

    // ---- Menus -----------------------------------------------------------------------------------
    // A menu item by its name ("mnuSave", "mnuFile_CloseAll", ...); nullptr when unknown.
    QAction* menuItem(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // The Reopen items mnuMRU(0) to mnuMRU(14); items above 0 exist once a file needed them.
    QAction* mnuMRU(int index) const;
    int mnuMRUCount() const { return static_cast<int>(m_mru.size()); }
    // Shows the 15 recent-file positions in the Reopen menu (position 0 the newest).
    void ShowRecentFiles(const QStringList& positions);

    // ---- Commands (MainCommands.cpp) -------------------------------------------------------------
    void mnuOpen_Click();
    void mnuMRU_Click(int index);
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuClose_Click();
    void mnuFile_CloseAll_Click();
    void mnuFilePrint_Click();
    void mnuFile_PageSetup_Click();
    void ShowWorksheetExplorer();
    void HideWorksheetExplorer();
    bool isExplorerShown() const;
    void mnuCustomizeHeaderFooter_Click();
    void mnuPreferences_Click();
    void mnuCopyright_Click();
    void mnuCascade_Click();
    void mnuHelpContents_Click();
    void mnuHelpIndex_Click();
    void mnuHelpSearch_Click();
    void mnuTips_Click();
    void mnuTallyvale_Click();
    void mnuAbout_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void tbSecondary_ButtonClick(const QString& key);
    void tbSecondary_ButtonMenuClick(const QString& tag);
    void cboFonts_Click();
    void cboFontSize_Click();
    void tmrHideToolbar_Timer();

    // The tips and copyright windows while they are open (nullptr otherwise).
    frmTips* tipsWindow() const;
    frmCopyright* copyrightWindow() const;
    // Shows the tips window owned by this window (start-up and Help > Tips).
    void ShowTips();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbars();
    void buildExplorerPanel();
    void placeToolbarControls();
    void refreshWindowMenu();
    void subWindowActivated(QMdiSubWindow* sub);
    // Where a new worksheet window opens (the Cascade preference).
    QPoint newWindowPosition(QMdiSubWindow* sub) const;
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, void (frmMenu::*slot)());
    // The windows (worksheets, tips, copyright) that Close All and the shutdown close.
    void unloadOtherWindows();
    // Sets the page hidden, applies a font change and lays the page out again.
    void applyFontChange(const char* procedure);

    QMdiArea* m_mdi = nullptr;
    const Catalogue* m_catalogue = nullptr;
    WorksheetExplorer* m_explorer = nullptr;
    QDockWidget* m_explorerDock = nullptr;
    QStackedWidget* m_panelStack = nullptr;
    QWidget* m_panelHide = nullptr;
    QToolButton* m_imgHideWorksheetsPanel = nullptr;
    QString m_fontBoxText;
    QString m_fontSizeBoxText;

    std::unique_ptr<ElementHost> m_host;
    std::unique_ptr<ImageList> m_mainOff, m_mainOn, m_secondOff, m_secondOn;
    QWidget* m_toolArea = nullptr;
    Toolbar* m_toolbar1 = nullptr;
    ControlPanelBox* m_picToolbar = nullptr;
    Toolbar* m_tbSecondary = nullptr;
    ComboBox* m_cboFonts = nullptr;
    ComboBox* m_cboFontSize = nullptr;
    Timer* m_tmrHideToolbar = nullptr;

    std::map<QString, QAction*> m_items;
    std::map<QString, QMenu*> m_menus;
    std::vector<QAction*> m_mru;
    QAction* m_windowListSeparator = nullptr;
    std::vector<QAction*> m_windowList;

    QPointer<QWidget> m_tips;
    QPointer<QWidget> m_copyright;
    bool m_settingsSaved = false;
    bool m_fittedOnShow = false;
};

// Sizes a worksheet's child window to show its option panel and page whole where the
// document area has room (beyond that the window scrolls), and keeps it inside the area. A
// maximised or minimised window keeps its state and its place.
void FitWorksheetWindow(QMdiSubWindow* sub);

}  // namespace tv
