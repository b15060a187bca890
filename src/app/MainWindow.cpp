/*
 * Builds the main window and carries it from start-up to shutdown. The constructor makes the
 * menus, the toolbars and the explorer panel and installs hooks; LoadRoutines then loads settings,
 * fonts, data files and the recent list in numbered steps, each guarded so that the next still
 * runs. Worksheets live as child windows of the document area, where they are placed, fitted and
 * refitted when restored. Closing the window or ending the session leads to SaveSettingsOnExit,
 * which works once; Exit sets the same flag so that nothing is stored.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSessionManager>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/Copyright.h"
#include "app/ErrorReport.h"
#include "app/Explorer.h"
#include "app/Help.h"
#include "app/Icons.h"
#include "app/MainCommands.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/Tips.h"
#include "app/WorksheetFiles.h"
#include "lib/runtime/VbError.h"
#include "platform/page/Element.h"
#include "platform/page/Fonts.h"
#include "platform/controls/Controls.h"
#include "print/Quotations.h"

namespace tv {

namespace {
// The current main window, set by the constructor. QPointer turns null by itself when the window
// is destroyed, so instance() cannot return a dead one.
QPointer<frmMenu> g_menu;
// Set on a worksheet's child window whose size waits for the window to be restored.
constexpr char kPendingFit[] = "tvPendingFit";

// Runs one step of a procedure with an error handler: a failure goes to the error reporter
// under the procedure's name with the step as its line, and the next step runs.
void guardedStep(const char* procedure, int line, const std::function<void()>& step, bool passOver52 = false)
{
    // The handlers only fill in number and description, and the report comes after the try block.
    // VbError is caught first so that its own number is kept; everything else is reported as 5.
    int number = 0;
    QString description;
    try {
        step();
        return;
    } catch (const VbError& e) {
        number = e.number;
        description = QString::fromLocal8Bit(e.what());
    } catch (const std::exception& e) {
        number = 5;
        description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        number = 5;
        description = QStringLiteral("Invalid procedure call or argument");
    }
    // Error 52 is dropped only for callers that ask for it: the start-up steps of LoadRoutines do,
    // those of LoadFonts do not.
    if (passOver52 && number == 52)
        return;
    ReportError(QStringLiteral("frmMenu"), QString::fromLatin1(procedure), number, description, line);
}

// A step whose failure is skipped without a report.
void quietStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
    }
}
}  // namespace

// Null before the first main window is made and after it is gone, so callers have to test the
// result.
frmMenu* frmMenu::instance() { return g_menu.data(); }

frmMenu::frmMenu(QWidget* parent) : QMainWindow(parent), m_host(std::make_unique<ElementHost>())
{
    // Set before the parts are built, so code they call can already find the window through
    // instance().
    g_menu = this;
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Dodarorevav Tallyvale 3"));
    setWindowIcon(QIcon(IconPixmap(QStringLiteral("tallyvale"), 64)));
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &frmMenu::subWindowActivated);

    // Only the window's frame is made here. Fonts, settings, data files and the worksheet tree
    // wait for LoadRoutines, which needs the menu items, font boxes and explorer built by these
    // calls.
    buildMenus();
    buildToolbars();
    buildExplorerPanel();
    InstallHelpService();
    resize(1024, 768);

    // Each save brings the Reopen menu up to date; opened files check their fonts against the
    // font box's list.
    setRecentFilesMenuHook([](const QStringList& positions) {
        // The hook captures nothing and looks the window up at each call, so it may outlive the
        // window and then does nothing.
        if (frmMenu* menu = frmMenu::instance())
            menu->ShowRecentFiles(positions);
    });
    setWorksheetFontListProvider([] {
        QStringList fonts;
        // The fonts come from the font box as it stands at the call. Without a window, or before
        // LoadFonts has filled the box, the list is empty and the enumerated fonts are used
        // instead.
        if (frmMenu* menu = frmMenu::instance())
            for (int i = 0; i < menu->cboFonts()->listCount(); ++i)
                fonts << menu->cboFonts()->list(i);
        return fonts.isEmpty() ? GetEnumeratedFonts() : fonts;
    });

    // The session's end closes the program like the close box: the preferences are stored.
    if (qApp)
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SaveSettingsOnExit(); });
}

frmMenu::~frmMenu()
{
    // The document area outlives this part of the window while it is torn down.
    disconnect(m_mdi, nullptr, this, nullptr);
    // A main window made later has put itself here in its constructor; that one must not be
    // cleared.
    if (g_menu == this)
        g_menu = nullptr;
    m_tmrHideToolbar = nullptr;  // windows closing from here on need no timer
    // The worksheet windows (closed ones waiting for deletion too) go while this is still the
    // main window: they read the main window's boxes while they close.
    delete m_mdi;
    // Deleting the area has also taken it off this window's list of children, so the base class
    // does not delete it again.
    m_mdi = nullptr;
}

// ---- Menus ----------------------------------------------------------------------------------

QAction* frmMenu::addItem(QMenu* menu, const QString& name, const QString& caption, void (frmMenu::*slot)())
{
    // The name serves as the object name and as the key for menuItem(); a name used twice would
    // leave only the later action in the map. The action is returned so that the caller can add a
    // shortcut or hide it.
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    m_items[name] = a;
    return a;
}

// The names given here are looked up elsewhere: LoadRoutines shows "mnuCopyright", ShowRecentFiles
// fills "mnuReopen" and refreshWindowMenu rebuilds the end of "mnuWindow". Changing one means
// changing its user too, since an unknown name gives a null pointer.
void frmMenu::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto topMenu = [&](const QString& name, const QString& caption) {
        QMenu* m = bar->addMenu(caption);
        m->setObjectName(name);
        m_menus[name] = m;
        // The menu's own action is entered as well, so menuItem() finds a whole menu by name just
        // as it finds a single item.
        m_items[name] = m->menuAction();
        return m;
    };

    QMenu* file = topMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addItem(file, QStringLiteral("mnuOpen"), QStringLiteral("&Open"), &frmMenu::mnuOpen_Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QMenu* reopen = file->addMenu(QStringLiteral("&Reopen"));
    reopen->setObjectName(QStringLiteral("mnuReopen"));
    m_menus[QStringLiteral("mnuReopen")] = reopen;
    m_items[QStringLiteral("mnuReopen")] = reopen->menuAction();
    // Item 0 is made here with an empty text, so the Reopen menu has an entry from the start and
    // ShowRecentFiles adds items from index 1 on.
    QAction* first = reopen->addAction(QString());
    first->setObjectName(QStringLiteral("mnuMRU0"));
    connect(first, &QAction::triggered, this, [this] { mnuMRU_Click(0); });
    m_mru.push_back(first);
    file->addSeparator();
    addItem(file, QStringLiteral("mnuSave"), QStringLiteral("&Save"), &frmMenu::mnuSave_Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    addItem(file, QStringLiteral("mnuSaveAs"), QStringLiteral("Save &As..."), &frmMenu::mnuSaveAs_Click);
    file->addSeparator();
    addItem(file, QStringLiteral("mnuClose"), QStringLiteral("&Close"), &frmMenu::mnuClose_Click);
    addItem(file, QStringLiteral("mnuFile_CloseAll"), QStringLiteral("Clos&e All"), &frmMenu::mnuFile_CloseAll_Click);
    file->addSeparator();
    addItem(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print..."), &frmMenu::mnuFilePrint_Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    addItem(file, QStringLiteral("mnuFile_PageSetup"), QStringLiteral("Page Set&up..."),
            &frmMenu::mnuFile_PageSetup_Click);
    file->addSeparator();
    addItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit Program"), &frmMenu::mnuFileExit_Click);

    QMenu* tools = topMenu(QStringLiteral("mnuTools"), QStringLiteral("&Tools"));
    addItem(tools, QStringLiteral("mnuWorksheetSelectionMenu"), QStringLiteral("&Show Worksheet Explorer"),
            &frmMenu::ShowWorksheetExplorer);
    addItem(tools, QStringLiteral("mnuTools_HideWorksheetExplorer"), QStringLiteral("&Hide Worksheet Explorer"),
            &frmMenu::HideWorksheetExplorer);
    tools->addSeparator();
    addItem(tools, QStringLiteral("mnuCustomizeHeaderFooter"), QStringLiteral("&Customize the Header and Footer..."),
            &frmMenu::mnuCustomizeHeaderFooter_Click)
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    tools->addSeparator();
    addItem(tools, QStringLiteral("mnuPreferences"), QStringLiteral("&Preferences..."), &frmMenu::mnuPreferences_Click);
    addItem(tools, QStringLiteral("mnuCopyright"), QStringLiteral("Edit &Copyright"), &frmMenu::mnuCopyright_Click)
        ->setVisible(false);  // shown by the load

    QMenu* window = topMenu(QStringLiteral("mnuWindow"), QStringLiteral("&Window"));
    addItem(window, QStringLiteral("mnuCascade"), QStringLiteral("&Cascade"), &frmMenu::mnuCascade_Click);
    // Marks where the list of open windows begins. It stays hidden until refreshWindowMenu finds
    // at least one window.
    m_windowListSeparator = window->addSeparator();
    m_windowListSeparator->setVisible(false);
    // The list is rebuilt each time the menu is about to open, so titles and the tick are right
    // without following every window change.
    connect(window, &QMenu::aboutToShow, this, &frmMenu::refreshWindowMenu);

    QMenu* help = topMenu(QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addItem(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents..."), &frmMenu::mnuHelpContents_Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, QStringLiteral("mnuHelpIndex"), QStringLiteral("&Index..."), &frmMenu::mnuHelpIndex_Click);
    addItem(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search..."), &frmMenu::mnuHelpSearch_Click);
    help->addSeparator();
    addItem(help, QStringLiteral("mnuTips"), QStringLiteral("&Tips..."), &frmMenu::mnuTips_Click);
    QMenu* online = help->addMenu(QStringLiteral("&Internet WebSite"));
    online->setObjectName(QStringLiteral("mnuOnline"));
    m_menus[QStringLiteral("mnuOnline")] = online;
    m_items[QStringLiteral("mnuOnline")] = online->menuAction();
    addItem(online, QStringLiteral("mnuTallyvale"), QString::fromLatin1(kWebSiteAddress), &frmMenu::mnuTallyvale_Click);
    help->addSeparator();
    addItem(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Dodarorevav Tallyvale"), &frmMenu::mnuAbout_Click);
}

QAction* frmMenu::menuItem(const QString& name) const
{
    // Uses find because the [] operator of a map would add an empty entry for an unknown name.
    const auto it = m_items.find(name);
    return it == m_items.end() ? nullptr : it->second;
}

QMenu* frmMenu::menu(const QString& name) const
{
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

QAction* frmMenu::mnuMRU(int index) const
{
    // An index outside the list gives null, which mnuMRU_Click takes as nothing to open.
    return index >= 0 && index < static_cast<int>(m_mru.size()) ? m_mru[static_cast<size_t>(index)] : nullptr;
}

void frmMenu::ShowRecentFiles(const QStringList& positions)
{
    // Goes through the fixed number of places, so paths beyond kRecentFileCount are ignored and
    // places beyond the given list are emptied. Items once made are never removed, only hidden.
    QMenu* reopen = menu(QStringLiteral("mnuReopen"));
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString path = i < positions.size() ? positions.at(i) : QString();
        if (path.isEmpty() && i >= static_cast<int>(m_mru.size()))
            continue;
        // Items are made in order, so item i is always m_mru[i].
        while (static_cast<int>(m_mru.size()) <= i) {
            // Runs more than once when earlier places were empty. With one item so far and the
            // paths "", "" and "c", place 1 is skipped and place 2 makes items 1 and 2; item 1
            // stays hidden. The number is captured by value, so each item reports its own index.
            const int n = static_cast<int>(m_mru.size());
            QAction* a = reopen->addAction(QString());
            a->setObjectName(QStringLiteral("mnuMRU%1").arg(n));
            a->setVisible(false);
            connect(a, &QAction::triggered, this, [this, n] { mnuMRU_Click(n); });
            m_mru.push_back(a);
        }
        QAction* a = m_mru[static_cast<size_t>(i)];
        // The text is the path itself, which mnuMRU_Click reads back to open the file.
        a->setText(path);
        // Item 0 stays in the menu even without a file; the others show only with one.
        a->setVisible(i == 0 || !path.isEmpty());
    }
}

void frmMenu::refreshWindowMenu()
{
    // Drops the entries of the last opening and adds one for each child window. Only the actions
    // kept in m_windowList are removed, so Cascade and the separator stay.
    QMenu* window = menu(QStringLiteral("mnuWindow"));
    for (QAction* a : m_windowList)
        window->removeAction(a), a->deleteLater();
    m_windowList.clear();
    const QList<QMdiSubWindow*> subs = m_mdi->subWindowList();
    m_windowListSeparator->setVisible(!subs.isEmpty());
    int n = 0;
    for (QMdiSubWindow* sub : subs) {
        ++n;
        // The number is filled in first and the title last, so a title that itself contains "%1"
        // is left as it is.
        QAction* a = window->addAction(QStringLiteral("&%1 %2").arg(n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == m_mdi->activeSubWindow());
        // The window may be gone by the time its entry is chosen; the QPointer is then null and
        // the click does nothing.
        QPointer<QMdiSubWindow> target(sub);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                m_mdi->setActiveSubWindow(target);
        });
        m_windowList.push_back(a);
    }
}

// ---- Toolbars ---------------------------------------------------------------------------------

void frmMenu::buildToolbars()
{
    // Puts one fixed tool row at the top and makes all its controls through m_host. Buttons are
    // added before placeToolbarControls runs, because the places depend on how wide the filled
    // toolbars want to be.
    auto* row = new QToolBar(this);
    row->setObjectName(QStringLiteral("Toolbar1Row"));
    row->setMovable(false);
    row->setFloatable(false);
    m_toolArea = new QWidget(row);
    m_toolArea->setObjectName(QStringLiteral("Toolbar1Area"));
    row->addWidget(m_toolArea);
    addToolBar(Qt::TopToolBarArea, row);
    // Set before the first add below, so the controls have the tool area as their window.
    m_host->setWindowWidget(m_toolArea);

    // Each toolbar has two lists with the same keys, one for its normal pictures and one for the
    // hot ones. The toolbars receive plain pointers, so the window keeps the lists in its members
    // for as long as they are in use.
    m_mainOff = std::make_unique<ImageList>();
    m_mainOn = std::make_unique<ImageList>();
    m_secondOff = std::make_unique<ImageList>();
    m_secondOn = std::make_unique<ImageList>();
    const std::pair<const char*, const char*> mainButtons[] = {
        {"Open", "open"}, {"Save", "save"}, {"Print", "print"}, {"Header", "header"}, {"Worksheets", "worksheets"}};
    for (const auto& [key, file] : mainButtons) {
        m_mainOff->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, true));
        m_mainOn->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, false));
    }
    const std::pair<const char*, const char*> secondButtons[] = {
        {"FontColor", "fontcolor"}, {"LineColor", "linecolor"}, {"LineStyle", "linestyle"}};
    for (const auto& [key, file] : secondButtons) {
        m_secondOff->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, true));
        m_secondOn->add(QString::fromLatin1(key), IconPixmap(QString::fromLatin1(file), 24, false));
    }

    m_toolbar1 = m_host->add<Toolbar>(QStringLiteral("Toolbar1"), nullptr);
    m_toolbar1->setImageList(m_mainOff.get());
    m_toolbar1->setHotImageList(m_mainOn.get());
    m_toolbar1->setButtonSize(24, 24);
    m_toolbar1->setFlat(true);
    const std::pair<const char*, const char*> tips[] = {{"Open", "Open"},
                                                        {"Save", "Save"},
                                                        {"Print", "Print"},
                                                        {"Header", "Customize Header"},
                                                        {"Worksheets", "Worksheet Explorer"}};
    // The key is given twice: as the button's key, on which Toolbar1_ButtonClick decides, and as
    // the name of its picture in both image lists. All three places must agree.
    for (const auto& [key, tip] : tips)
        m_toolbar1->addButton(QString::fromLatin1(key), QString(), tbrDefault, QString::fromLatin1(key))
            .setToolTipText(QString::fromLatin1(tip));
    m_toolbar1->onButtonClick = [this](Toolbar&, ToolbarButton& b) { Toolbar1_ButtonClick(b.key()); };

    m_picToolbar = m_host->add<ControlPanelBox>(QStringLiteral("picToolbar"), nullptr);
    // Sits inside m_picToolbar, so showing or hiding that panel takes the whole secondary toolbar
    // with it.
    m_tbSecondary = m_host->add<Toolbar>(QStringLiteral("tbSecondary"), m_picToolbar);
    m_tbSecondary->setImageList(m_secondOff.get());
    m_tbSecondary->setHotImageList(m_secondOn.get());
    m_tbSecondary->setButtonSize(24, 24);
    m_tbSecondary->setFlat(true);
    m_tbSecondary->addButton(QStringLiteral("FontColor"), QString(), tbrDefault, QStringLiteral("FontColor"))
        .setToolTipText(QStringLiteral("Font Color"));
    m_tbSecondary->addButton(QStringLiteral("LineColor"), QString(), tbrDefault, QStringLiteral("LineColor"))
        .setToolTipText(QStringLiteral("Line Color"));
    ToolbarButton& style =
        m_tbSecondary->addButton(QStringLiteral("LineStyle"), QString(), tbrDropdown, QStringLiteral("LineStyle"));
    style.setToolTipText(QStringLiteral("Line Style"));
    // Makes the entries 2, 4 and so on up to 16. For 8 the key is "8Pt", the text "8 Pt" and the
    // tag "8"; tbSecondary_ButtonMenuClick turns the tag back into a number.
    for (int w = 2; w <= 16; w += 2)
        style.addMenu(QStringLiteral("%1Pt").arg(w), QStringLiteral("%1 Pt").arg(w), QString::number(w));
    m_tbSecondary->onButtonClick = [this](Toolbar&, ToolbarButton& b) { tbSecondary_ButtonClick(b.key()); };
    m_tbSecondary->onButtonMenuClick = [this](Toolbar&, ToolbarButtonMenu& item) {
        tbSecondary_ButtonMenuClick(item.tag);
    };

    m_cboFonts = m_host->add<ComboBox>(QStringLiteral("cboFonts"), nullptr, vbComboDropdown);
    m_cboFonts->setToolTipText(QStringLiteral("Font"));
    m_cboFonts->onClick = [this](ComboBox&) { cboFonts_Click(); };
    m_cboFontSize = m_host->add<ComboBox>(QStringLiteral("cboFontSize"), nullptr, vbComboDropdown);
    m_cboFontSize->setToolTipText(QStringLiteral("Font Size"));
    m_cboFontSize->onClick = [this](ComboBox&) { cboFontSize_Click(); };

    m_tmrHideToolbar = m_host->add<Timer>(QStringLiteral("tmrHideToolbar"), nullptr);
    // In milliseconds. The timer starts switched off and its handler switches it off again, so it
    // has to be enabled for each check.
    m_tmrHideToolbar->setInterval(100);
    m_tmrHideToolbar->setEnabled(false);
    m_tmrHideToolbar->onTimer = [this](Timer&) { tmrHideToolbar_Timer(); };

    placeToolbarControls();
    // The font boxes and the secondary toolbar belong to worksheet windows.
    m_cboFonts->setVisible(false);
    m_cboFontSize->setVisible(false);
    m_picToolbar->setVisible(false);
}

void frmMenu::placeToolbarControls()
{
    // Pixel places on the toolbar row, kept in the controls' twips.
    auto place = [this](OptionControl* c, int x, int y, int w, int h) {
        c->move(pixelsToTwips(x, m_toolArea), pixelsToTwips(y, m_toolArea));
        c->setWidth(pixelsToTwips(w, m_toolArea));
        c->setHeight(pixelsToTwips(h, m_toolArea));
    };
    // Lays the controls out from left to right with x as the running edge. If the toolbars want
    // 130 and 90 pixels, the panel stands at 142, the font box at 242 and the size box at 470, and
    // the row becomes 534 wide.
    const int h = 34;
    const int main = m_toolbar1->toolBar()->sizeHint().width();
    place(m_toolbar1, 0, 0, main, h);
    const int second = m_tbSecondary->toolBar()->sizeHint().width();
    int x = main + 12;
    place(m_picToolbar, x, 0, second, h);
    // Placed at 0, 0 because its position counts from the panel that holds it, not from the tool
    // row.
    place(m_tbSecondary, 0, 0, second, h);
    x += second + 10;
    place(m_cboFonts, x, 5, 220, 24);
    x += 228;
    place(m_cboFontSize, x, 5, 60, 24);
    x += 64;
    // The fixed size tells the enclosing QToolBar how much room to give, as the controls are
    // placed by hand and not by a layout.
    m_toolArea->setFixedSize(x, h);
}

// ---- Explorer panel ---------------------------------------------------------------------------

void frmMenu::buildExplorerPanel()
{
    // The container holds two faces of one panel side by side, the explorer and a narrow bar.
    // ShowWorksheetExplorer and HideWorksheetExplorer keep just one of them visible and set the
    // dock's width to match. Widgets made without a parent get one when they are added to the
    // layout or the dock, which then owns them.
    m_explorer = new WorksheetExplorer;
    auto* container = new QWidget;
    container->setObjectName(QStringLiteral("picWorksheetsPanel"));
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_explorer, 1);

    // The folded panel: a narrow bar that brings the explorer back.
    m_panelHide = new QWidget(container);
    m_panelHide->setObjectName(QStringLiteral("picWorksheetsPanelHide"));
    // HideWorksheetExplorer reads this width and fixes the dock to it.
    m_panelHide->setFixedWidth(26);
    auto* hideLayout = new QVBoxLayout(m_panelHide);
    hideLayout->setContentsMargins(1, 2, 1, 2);
    auto* show1 = new QToolButton(m_panelHide);
    show1->setObjectName(QStringLiteral("imgShowWorksheetsPanel"));
    show1->setIcon(QIcon(IconPixmap(QStringLiteral("panel-show"), 16)));
    show1->setToolTip(QStringLiteral("Show Worksheet Explorer"));
    show1->setAutoRaise(true);
    auto* show2 = new QToolButton(m_panelHide);
    show2->setObjectName(QStringLiteral("imgShowWorksheetsPanel2"));
    show2->setIcon(QIcon(IconPixmap(QStringLiteral("worksheets"), 20)));
    show2->setIconSize(QSize(20, 20));
    show2->setToolTip(QStringLiteral("Show Worksheet Explorer"));
    show2->setAutoRaise(true);
    hideLayout->addWidget(show1);
    hideLayout->addWidget(show2);
    hideLayout->addStretch(1);
    layout->addWidget(m_panelHide);
    m_panelHide->setVisible(false);
    connect(show1, &QToolButton::clicked, this, &frmMenu::ShowWorksheetExplorer);
    connect(show2, &QToolButton::clicked, this, &frmMenu::ShowWorksheetExplorer);

    // The hide image sits at the right of the explorer's caption.
    m_imgHideWorksheetsPanel = new QToolButton(m_explorer);
    m_imgHideWorksheetsPanel->setObjectName(QStringLiteral("imgHideWorksheetsPanel"));
    m_imgHideWorksheetsPanel->setIcon(QIcon(IconPixmap(QStringLiteral("panel-hide"), 16)));
    m_imgHideWorksheetsPanel->setToolTip(QStringLiteral("Hide Worksheet Explorer"));
    m_imgHideWorksheetsPanel->setAutoRaise(true);
    m_imgHideWorksheetsPanel->setFixedSize(20, 20);
    // The hide button belongs to no layout, so it has to be moved by hand whenever the explorer
    // changes its width; eventFilter does that on each resize.
    m_explorer->installEventFilter(this);
    connect(m_imgHideWorksheetsPanel, &QToolButton::clicked, this, &frmMenu::HideWorksheetExplorer);

    m_explorerDock = new QDockWidget(this);
    m_explorerDock->setObjectName(QStringLiteral("picWorksheetsPanelDock"));
    // An empty widget takes the place of the title bar, and with no dock features set the user
    // cannot close, move or float the panel. Showing and hiding is left to the program's own
    // commands.
    m_explorerDock->setTitleBarWidget(new QWidget(m_explorerDock));
    m_explorerDock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    m_explorerDock->setWidget(container);
    m_explorerDock->setMinimumWidth(280);
    addDockWidget(Qt::LeftDockWidgetArea, m_explorerDock);
}

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Keeps the button 4 pixels from the right edge: in an explorer 280 wide, the 20 pixel button
    // goes to x 256. The event is then passed on, so the explorer still handles its own resize.
    if (watched == m_explorer && event->type() == QEvent::Resize && m_imgHideWorksheetsPanel)
        m_imgHideWorksheetsPanel->move(m_explorer->width() - m_imgHideWorksheetsPanel->width() - 4, 4);
    return QMainWindow::eventFilter(watched, event);
}

void frmMenu::loadExplorer()
{
    // The tree is loaded before its nodes are opened, in the same order as steps 6 and 7 of
    // LoadRoutines.
    m_explorer->LoadWorksheetTreeView();
    m_explorer->PanelNodesExpandedOpen();
}

// ---- Start-up ---------------------------------------------------------------------------------

void frmMenu::LoadRoutines()
{
    // The order of the steps matters. Settings are read first, because the data files, the
    // operator glyphs and the recent files depend on the options, and a file from the command line
    // is opened last, when everything else is in place. A failing step is reported under its
    // number, unless it is error 52, and the following steps still run.
    AppState& app = App();
    const char* proc = "LoadRoutines";
    if (app.IsTracing)
        WriteTraceLog(QStringLiteral("LoadRoutines"));
    // A help path that is already set is kept; otherwise the one in App() is taken, and failing
    // that the file in the program folder.
    if (HelpObject().CHMFile.isEmpty())
        HelpObject().CHMFile = app.HelpFile.isEmpty() ? ProgramFolder() + QStringLiteral("/Tvale.chm") : app.HelpFile;
    guardedStep(proc, 2, [] { QueryRegistrySettings(); }, true);
    guardedStep(proc, 3, [this] { LoadFonts(); }, true);
    // Comes after the settings are read, so only options still blank are filled in, and before the
    // quotations are opened, whose path is one of them.
    guardedStep(proc, 4, [] { CheckDataFiles(); }, true);
    guardedStep(proc, 5, [] { OpenCustomQuotes(); }, true);
    guardedStep(proc, 6, [this] { m_explorer->LoadWorksheetTreeView(); }, true);
    guardedStep(proc, 7, [this] { m_explorer->PanelNodesExpandedOpen(); }, true);
    guardedStep(proc, 8, [] { SetOperatorGlyphs(); }, true);
    // The recent files are read, never written back: the list shows the files that exist.
    QStringList recent;
    // Copied into a local list before MRUFiles is emptied below; step 13 shows that copy.
    guardedStep(proc, 9, [&recent] { recent = RecentFiles(); }, true);
    guardedStep(proc, 12, [this] { menuItem(QStringLiteral("mnuCopyright"))->setVisible(true); }, true);
    guardedStep(proc, 13, [this, &recent] { ShowRecentFiles(recent); }, true);
    app.OptionSettings.MRUFiles.fill(QString());
    guardedStep(proc, 15, [&app] {
        if (app.CommandLine.isEmpty())
            return;
        // As with a recent file, the path goes through App() because the open service takes no
        // argument. Flag and path must both be set before the call.
        app.OpenFromCommandLine = true;
        app.CommandLinePath = CommandLinePathFrom(app.CommandLine);
        MainServices().openWorksheet();
    }, true);
    if (app.IsTracing)
        WriteTraceLog(QStringLiteral("LoadRoutinesEnd"));
}

void frmMenu::LoadFonts()
{
    AppState& app = App();
    if (app.IsTracing)
        WriteTraceLog(QStringLiteral("LoadFonts"));
    // Shared by the steps below: the second finds the index and the third selects it. It stays at
    // -1 when the list is empty or the search fails early, and then nothing is selected.
    int select = -1;
    guardedStep("LoadFonts", 2, [this] {
        m_cboFonts->clear();
        for (const QString& family : GetEnumeratedFonts())
            m_cboFonts->addItem(family);
    });
    guardedStep("LoadFonts", 3, [&] {
        app.DefaultFontName.clear();
        // Arial is looked for through the whole list before Times New Roman gets a turn, and the
        // name must match exactly. For "Arial Black", "Arial", "Times New Roman" the result is
        // index 1.
        for (const char* wanted : {"Arial", "Times New Roman"}) {
            for (int i = 0; i < m_cboFonts->listCount(); ++i) {
                if (m_cboFonts->list(i) == QLatin1String(wanted)) {
                    app.DefaultFontName = QString::fromLatin1(wanted);
                    select = i;
                    break;
                }
            }
            if (select >= 0)
                break;
        }
        // With neither font present the first one is selected, but DefaultFontName stays empty.
        if (select < 0 && m_cboFonts->listCount() > 0)
            select = 0;
    });
    guardedStep("LoadFonts", 6, [&] {
        if (select >= 0)
            m_cboFonts->setListIndex(select);
    });
    guardedStep("LoadFonts", 7, [this] {
        m_cboFontSize->clear();
        for (const QString& size : FillComboFontSize())
            m_cboFontSize->addItem(size);
        // Shown as text after the sizes are added; clear() above would otherwise have removed it.
        m_cboFontSize->setText(QStringLiteral("14"));
    });
}

// ---- Shutdown ---------------------------------------------------------------------------------

void frmMenu::unloadOtherWindows()
{
    // Worksheet windows store their types' defaults as they close.
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        quietStep([sub] { sub->close(); });
    // Goes on to the other visible top-level windows once the child windows are closed. The main
    // window is left out, since this also runs from within its own closing. A window whose closing
    // throws does not keep the rest open.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible())
            continue;
        quietStep([w] { w->close(); });
    }
}

void frmMenu::SaveSettingsOnExit()
{
    // The close box and the end of the session can both arrive in one run; only the first does the
    // work.
    if (m_settingsSaved)
        return;
    // Set before the work starts, so a second call that arrives while the windows are closing
    // returns at once.
    m_settingsSaved = true;
    // The windows go first because worksheets store their defaults as they close;
    // WriteOptionSettings below has to come after that.
    quietStep([this] { unloadOtherWindows(); });
    // A root set in App() takes the place of the built-in one for the keys created here.
    const QString root = App().RegistryRoot.isEmpty() ? QString::fromLatin1(kRegistryRoot) : App().RegistryRoot;
    // The key is created before the values are written, and likewise for the Panel key below. Each
    // step is guarded by itself, so a failure in one does not hold back the next.
    quietStep([&] { CreateRegistryKey(root + QStringLiteral("\\Options")); });
    quietStep([] { WriteOptionSettings(); });
    quietStep([this] { m_explorer->PanelNodesExpandedSave(); });
    quietStep([&] { CreateRegistryKey(root + QStringLiteral("\\Options\\Panel")); });
    quietStep([] { WritePanelSettings(); });
}

void frmMenu::showEvent(QShowEvent* event)
{
    // The base class comes first. The fitting below then runs only at the first showing; a later
    // one, such as after a hide, leaves the sizes the user has chosen.
    QMainWindow::showEvent(event);
    // Windows opened before the main window first showed now fit its document area.
    if (!m_fittedOnShow) {
        m_fittedOnShow = true;
        // Carries out the waiting layout request now, so the area's viewport has its real size
        // when FitWorksheetWindow measures it.
        QApplication::sendPostedEvents(m_mdi, QEvent::LayoutRequest);
        for (QMdiSubWindow* sub : m_mdi->subWindowList())
            FitWorksheetWindow(sub);
    }
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    // Storing cannot hold up the closing: failures inside are passed over and the event is
    // accepted in any case.
    SaveSettingsOnExit();
    event->accept();
}

void frmMenu::mnuFileExit_Click()
{
    // Ends at once: no window is unloaded and nothing is stored (the same end as Cancel in
    // the error box).
    m_settingsSaved = true;
    // The flag is set before this call, so a close or session event that still arrives stores
    // nothing.
    EndProgramAtOnce();
}

// ---- Worksheet windows -----------------------------------------------------------------------

QMdiSubWindow* frmMenu::showWorksheetWindow(WorksheetForm* form)
{
    // A window that opens while another is maximised opens maximised too.
    QMdiSubWindow* maximised = m_mdi->activeSubWindow();
    // Read before addSubWindow, since adding a window can change which one is active.
    const bool openMaximised = maximised && maximised->isMaximized();
    QMdiSubWindow* sub = m_mdi->addSubWindow(form);
    // A closed window is only hidden at first and deleted later, which is why other code here
    // tests for hidden windows in the area's list.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(windowIcon());
    // A window set up for another paper while maximised or minimised takes its new size
    // when it is restored.
    connect(sub, &QMdiSubWindow::windowStateChanged, sub, [sub](Qt::WindowStates, Qt::WindowStates now) {
        // Waits until the window is neither maximised nor minimised; going from one to the other
        // keeps the mark. The mark is cleared before fitting, so one request leads to one fit.
        if (!(now & (Qt::WindowMaximized | Qt::WindowMinimized)) && sub->property(kPendingFit).toBool()) {
            sub->setProperty(kPendingFit, false);
            FitWorksheetWindow(sub);
        }
    });
    if (openMaximised) {
        sub->showMaximized();
        return sub;
    }
    // Gives window and content a first size, from which FitWorksheetWindow works out the frame.
    // The position comes after the fit because it depends on the final size, and showing comes
    // last so that the window does not jump.
    sub->resize(sub->sizeHint());
    FitWorksheetWindow(sub);
    sub->move(newWindowPosition(sub));
    sub->show();
    return sub;
}

QPoint frmMenu::newWindowPosition(QMdiSubWindow* sub) const
{
    // Without cascading a new window opens at the area's top-left corner; with it, each
    // new window stands one title bar lower and further right than the one before, and the
    // steps start again at the corner where a window would no longer fit.
    if (!App().OptionSettings.Cascade)
        return {0, 0};
    // Counts the windows that are visible and not minimised, so the place follows from how many
    // stand open now. After some are closed, an earlier place is used again.
    int open = 0;
    for (QMdiSubWindow* other : m_mdi->subWindowList())
        if (other != sub && other->isVisible() && !other->isMinimized())
            ++open;
    const QSize area = m_mdi->viewport()->size();
    // At least 8 pixels, which also keeps the divisions below away from zero.
    const int step = std::max(8, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) + 4);
    // Counts the steps that fit, plus the corner itself, so the result is at least 1 even for a
    // window larger than the area. Example: area 1000 by 700, window 800 by 600, step 30 gives 7
    // across and 4 down.
    const int across = std::max(0, area.width() - sub->width()) / step + 1;
    const int down = std::max(0, area.height() - sub->height()) / step + 1;
    // The smaller count limits the diagonal. With 7 and 4, a window opened beside two others
    // stands at 60, 60, and one opened beside four starts again at 0, 0. Before the area is
    // visible its size means nothing, so the corner is used.
    const int slot = m_mdi->isVisible() ? open % std::min(across, down) : 0;
    return {slot * step, slot * step};
}

void FitWorksheetWindow(QMdiSubWindow* sub)
{
    if (!sub)
        return;
    // Resizing now would disturb the maximised or minimised state. The mark makes the handler set
    // in showWorksheetWindow call this function again after the restore.
    if (sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        sub->setProperty(kPendingFit, true);
        return;
    }
    QMdiArea* mdi = sub->mdiArea();
    QWidget* inside = sub->widget();
    if (!mdi || !inside)
        return;
    // What the title bar and borders add around the content, measured from the present sizes.
    const QSize frame = sub->size() - inside->size();
    if (!mdi->isVisible()) {
        // The area has no size of its own before the main window first shows (a file
        // named on the command line opens then); the window is fitted when it shows.
        sub->resize(inside->sizeHint() + frame);
        return;
    }
    const QSize area = mdi->viewport()->size();
    QSize want = inside->sizeHint() + frame;
    // Where the area cuts the window, the scroll bar that appears keeps its own room.
    const int bar = sub->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sub);
    // The second test uses the width already enlarged by the first. With a bar of 17 and an area
    // of 1000 by 700, a wish of 810 by 940 becomes 827 by 700 once cut; one of 990 by 940 grows to
    // 1007, is too wide as well, and ends at 1000 by 700.
    if (want.height() > area.height())
        want.rwidth() += bar;
    if (want.width() > area.width())
        want.rheight() += bar;
    const QSize size = want.boundedTo(area);
    if (sub->size() != size)
        sub->resize(size);
    // Moves the window only as far as needed to lie inside the area: 827 wide at x 300 in an area
    // of 1000 goes to 173. The inner max keeps the upper limit from falling below 0, as std::clamp
    // requires the limits in order.
    QPoint at = sub->pos();
    at.setX(std::clamp(at.x(), 0, std::max(0, area.width() - size.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, area.height() - size.height())));
    if (at != sub->pos())
        sub->move(at);
}

void frmMenu::subWindowActivated(QMdiSubWindow* sub)
{
    // Qt sends a null window when no child window is active any more.
    if (!sub)
        return;
    if (auto* form = qobject_cast<WorksheetForm*>(sub->widget()))
        form->Form_Activate();
}

void frmMenu::showWorksheetFont(const QString& fontName, const QString& printSize)
{
    // The size is the text as the box shows it, a print size; cboFontSize_Click is where such a
    // text becomes a screen size.
    m_fontBoxText = fontName;
    m_fontSizeBoxText = printSize;
    m_cboFonts->setText(fontName);
    m_cboFontSize->setText(printSize);
}

frmTips* frmMenu::tipsWindow() const { return qobject_cast<frmTips*>(m_tips.data()); }
frmCopyright* frmMenu::copyrightWindow() const { return qobject_cast<frmCopyright*>(m_copyright.data()); }

}  // namespace tv
