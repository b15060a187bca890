// The main window driven as the user drives it: start-up with its data files, fonts and
// recent files, the commands of the menus and toolbars, and the two ways of closing.
#include "test_mainwindow_fixture.h"

#include <QAction>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include "app/Copyright.h"
#include "app/Explorer.h"
#include "app/Tips.h"
#include "app/WorksheetFiles.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"
#include "platform/page/Fonts.h"
#include "print/Quotations.h"
#include "platform/controls/PageCanvas.h"
#include "platform/controls/Controls.h"

using namespace tv;
using tv::test::MainWindowSandbox;

namespace {

// Adds to the sandbox what the tests with worksheets need. openWorksheet uses the window held in
// menu, so makeMenu must have run before it. settle belongs after a close, before openWindows or
// the window pointers are checked.
class MainWindowStart : public MainWindowSandbox {
protected:
    WorksheetForm* openWorksheet(const QString& key = QStringLiteral("MultipleAddends"))
    {
        // A null result is handed back as it is, so that the test itself can assert on it.
        WorksheetForm* f = LoadNewWorksheet(key);
        if (f) {
            // The form sits inside a QMdiSubWindow, and the document area can only activate that
            // outer window, not the form.
            menu->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
            // Activation is called directly, so that the state of the toolbar boxes does not hang
            // on a focus event reaching the form.
            f->Form_Activate();
        }
        return f;
    }
    // Lets closed windows go (they are deleted later).
    static void settle()
    {
        // The order matters: queued work runs first and may itself ask for a delayed delete.
        // processEvents leaves such deletes pending when it is called outside an event loop, so
        // they are sent by name afterwards.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// The sandbox starts with an empty program folder and no user copies, so the four list and
// template paths must fall back to files that the start itself creates.
TEST_F(MainWindowStart, FirstStartCreatesTheDefaultDataFilesAndPointsTheOptionsAtThem)
{
    makeMenu();
    const OptionSettingsRecord& o = App().OptionSettings;
    const QString p = program();
    EXPECT_EQ(o.ListItemsPath, p + "/Lists/itemlist.txt");
    EXPECT_EQ(o.ListNamesPath, p + "/Lists/namelist.txt");
    EXPECT_EQ(o.MultipleOpsPath, p + "/Problem Templates/multiple operations templates.txt");
    EXPECT_EQ(o.AlgebraEquationsPath, p + "/Problem Templates/algebra equations templates.txt");
    // customqt.txt is created in the program folder as well, as the loop below checks, yet its
    // option stays empty. The next test shows the option being filled from a copy in
    // ProductDataPath.
    EXPECT_EQ(o.CustomQuotesPath, "");
    for (const char* f : {"/Lists/itemlist.txt", "/Lists/namelist.txt", "/customqt.txt",
                          "/Problem Templates/multiple operations templates.txt",
                          "/Problem Templates/algebra equations templates.txt"})
        EXPECT_TRUE(QFileInfo::exists(p + f)) << f;
    EXPECT_TRUE(boxes.empty());
}

// Three sources are mixed in one start: a list found in the user's folder, a names path held in
// the store, and the user's own quotations file.
TEST_F(MainWindowStart, UserCopiesWinOverProgramCopiesAndHeldPathsStay)
{
    const QString userItems = App().DataFolders.ListsPath + "/itemlist.txt";
    QDir().mkpath(App().DataFolders.ListsPath);
    // The temporary QFile creates an empty file and closes it at the end of the statement. The
    // path choice needs the file to exist, not to have content.
    QFile(userItems).open(QIODevice::WriteOnly);
    const QString userQuotes = App().DataFolders.ProductDataPath + "/customqt.txt";
    QFile q(userQuotes);
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write("First saying\r\nSecond saying\r\n");
    // Closing flushes the two lines to disk before the window loads and reads them.
    q.close();
    const QString own = makeFile("mine/names.txt");
    // The stored path must be in place before makeMenu, because loading the window is what settles
    // the options.
    store("Options", "ListNamesPath", own);

    makeMenu();
    const OptionSettingsRecord& o = App().OptionSettings;
    EXPECT_EQ(o.ListItemsPath, userItems);
    EXPECT_EQ(o.ListNamesPath, own);
    EXPECT_EQ(o.CustomQuotesPath, userQuotes);
    // The custom quotations were read after the paths were settled.
    EXPECT_TRUE(CustomQuotes().contains("Second saying"));
}

TEST_F(MainWindowStart, ReadOnlyProgramFolderLeavesTheCopiesMissingWithoutAMessage)
{
    // Without write permission on the folder, neither customqt.txt nor a Lists subfolder can be
    // created in it.
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner);
    // Some users, such as root, can write in spite of the permission bits. The probe tries a real
    // write, because the bits alone do not tell.
    if (QFileInfo(program()).isWritable() || QFile(program() + "/probe").open(QIODevice::WriteOnly)) {
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    makeMenu();
    // Write access comes back before the checks, so that the temporary folder can be removed
    // whatever their outcome.
    QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(QFileInfo::exists(program() + "/customqt.txt"));
    EXPECT_TRUE(boxes.empty());
    // The option still names the program copy, although that file could not be made.
    EXPECT_EQ(App().OptionSettings.ListItemsPath, program() + "/Lists/itemlist.txt");
}

TEST_F(MainWindowStart, FontsSelectArialAndSizesStartAt14)
{
    frmMenu& m = makeMenu();
    EXPECT_EQ(App().DefaultFontName, "Arial");
    EXPECT_EQ(m.cboFonts()->text(), "Arial");
    // This is the size before a worksheet is active. Opening one changes the box, to 16 for the
    // worksheet used in the font test further down.
    EXPECT_EQ(m.cboFontSize()->text(), "14");
    ASSERT_EQ(m.cboFontSize()->listCount(), 9);
    EXPECT_EQ(m.cboFontSize()->list(0), "10");
    EXPECT_EQ(m.cboFontSize()->list(8), "26");
    // The boxes belong to worksheet windows: hidden until one opens.
    EXPECT_FALSE(m.cboFonts()->visible());
}

// Each case stores the two choices, starts a new window and reads the three signs from App().
// AlternateChrs 1 replaces the times and minus signs, and 2 replaces the division sign with a
// slash too. HorizDivisionStyle 1 gives a colon in both cases that use it, so with 2 and 1 the
// colon wins over the slash.
TEST_F(MainWindowStart, OperatorGlyphsFollowTheStoredCharacterChoice)
{
    struct Case {
        int alt, horiz;
        const char* times;
        const char* minus;
        const char* division;
    } cases[] = {
        {0, 0, "\u00D7", "\u2013", "\u00F7"}, {0, 1, "\u00D7", "\u2013", ":"}, {1, 0, "x", "-", "\u00F7"},
        {2, 0, "x", "-", "/"},                 {2, 1, "x", "-", ":"},
    };
    // App() is not reset between the rounds, so each start has to overwrite the signs left by the
    // one before.
    for (const Case& c : cases) {
        store("Options", "AlternateChrs", QString::number(c.alt));
        store("Options", "HorizDivisionStyle", QString::number(c.horiz));
        // makeMenu builds the new window before the old one is destroyed, so two exist for a
        // moment.
        makeMenu();
        EXPECT_EQ(App().TimesSign, QString::fromUtf8(c.times)) << c.alt << c.horiz;
        EXPECT_EQ(App().MinusSign, QString::fromUtf8(c.minus)) << c.alt << c.horiz;
        EXPECT_EQ(App().DivisionSign, QString::fromUtf8(c.division)) << c.alt << c.horiz;
    }
}

// Loading has to clean the list for the menu but leave the store alone. The cleaned list is
// written back only with the next change, here by AddToMRU.
TEST_F(MainWindowStart, RecentFilesShowAsOneRunOfExistingFilesAndStartUpWritesNothing)
{
    const QString a = makeFile("a.tvw"), b = makeFile("b.tvw"), c = makeFile("c.tvw");
    // A folder with the extension of a worksheet passes a plain test for existence, so this entry
    // shows that only files are accepted.
    QDir().mkpath(folders.path("folder.tvw"));
    // Gaps, files that have gone, a folder, a relative path, values that are no text, a
    // repeated entry.
    const QByteArray ini = "[MRU]\n"
                           "FileName2=" + a.toUtf8() + "\n"
                           "FileName3=42\n"
                           "FileName4=" + folders.path("gone.tvw").toUtf8() + "\n"
                           "FileName5=" + folders.path("folder.tvw").toUtf8() + "\n"
                           "FileName6=relative.tvw\n"
                           "FileName7=@ByteArray(" + c.toUtf8() + ")\n"
                           "FileName8=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                           "FileName9=" + a.toUtf8() + "\n"
                           "FileName14=" + c.toUtf8() + "\n";
    // The store is written as raw bytes rather than through store(), so that the gaps and the odd
    // values reach the reader exactly as typed and can be compared byte for byte later.
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();

    frmMenu& m = makeMenu();
    // FileName2 gives a, and its repeat in FileName9 is dropped. c stands in both FileName7 and
    // FileName14 but may show only once, which leaves two items. b exists on disk but is not in
    // the store yet.
    ASSERT_EQ(m.mnuMRUCount(), 2);
    EXPECT_EQ(m.mnuMRU(0)->text(), a);
    EXPECT_EQ(m.mnuMRU(1)->text(), c);
    EXPECT_TRUE(m.mnuMRU(1)->isVisible());
    // After loading, the menu items alone carry the list; the entries of MRUFiles are empty.
    for (const QString& s : App().OptionSettings.MRUFiles)
        EXPECT_TRUE(s.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ini);  // start-up stores nothing
    file.close();

    // The next save stores the list as the menu shows it.
    AddToMRU(b);
    // The new file goes to the front and the others move down: a, c becomes b, a, c.
    ASSERT_EQ(m.mnuMRUCount(), 3);
    EXPECT_EQ(m.mnuMRU(2)->text(), c);
    const QStringList expected = {b, a, c};
    // The keys are checked over the whole range, 0 to 14. Numbers 0 to 2 hold the list, and the
    // old entries, such as FileName9 and FileName14, must now be empty. A key that is absent would
    // read as "<missing>" and fail, so the empty ones have to be written too.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(stored("MRU", QStringLiteral("FileName%1").arg(i)), i < 3 ? expected[i] : QString()) << i;
}

// This runs the real Startup object instead of makeMenu, so that the splash, the window and the
// tips are all covered by the comparison of the store.
TEST_F(MainWindowStart, TheWholeStartUpStoresNoSettingUpToTheShownWindowAndItsTips)
{
    // A first start, with no store at all, and a later one over a store of the user's values.
    for (const bool firstStart : {true, false}) {
        QFile::remove(storePath());
        // This also wipes the data folders and the registry root that SetUp filled in, so the
        // start begins from an empty state in both rounds.
        App() = AppState{};
        QByteArray before;
        if (!firstStart) {
            store("Options", "ShowTips", "-1");
            store("Options", "AlternateChrs", "1");
            store("MRU", "FileName0", makeFile("a.tvw"));
            QFile f(storePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The bytes are taken after the last store() call, so whatever differs later was
            // written by the start itself.
            before = f.readAll();
        }
        setSettingsFile(storePath());  // read afresh, as by a new run

        StartupOptions options;
        options.splashMilliseconds = 0;
        // The instance folder is kept inside the sandbox, away from a copy of the program that the
        // user may be running.
        options.instanceFolder = folders.runtime();
        Startup startup(options);
        // The steps are those of makeMenu, but the window is handed to Startup and the fixture's
        // menu stays empty. openWindows must therefore not be used in this test.
        startup.createMainWindow = [this] {
            auto* m = new frmMenu;
            m->setCatalogue(&catalogue);
            m->LoadRoutines();
            return m;
        };
        startup.showTips = [](QWidget* w) { qobject_cast<frmMenu*>(w)->ShowTips(); };
        ASSERT_TRUE(startup.Main());
        ASSERT_TRUE(startup.mainWindow()->isVisible());
        // Work that the start has queued gets its turn before the store is looked at, so a late
        // write would be noticed.
        QApplication::processEvents();

        QFile f(storePath());
        if (firstStart) {
            EXPECT_FALSE(f.exists()) << "a first start made a store";
        } else {
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
        }
    }
}

TEST_F(MainWindowStart, NoRecentFilesLeavesOneEmptyItemThatDoesNothing)
{
    int opens = 0;
    frmMenu& m = makeMenu();
    // SetUp and TearDown do not touch MainServices(), so a replaced handler would stay in force
    // for later tests unless it is put back.
    const auto saved = MainServices().openWorksheet;
    MainServices().openWorksheet = [&] { ++opens; };
    ASSERT_EQ(m.mnuMRUCount(), 1);
    EXPECT_EQ(m.mnuMRU(0)->text(), "");
    EXPECT_TRUE(m.mnuMRU(0)->isVisible());
    // The empty item is visible and can be chosen, so triggering it must neither open a worksheet
    // nor report a missing file.
    m.mnuMRU(0)->trigger();
    EXPECT_EQ(opens, 0);
    EXPECT_TRUE(boxes.empty());
    MainServices().openWorksheet = saved;
}

TEST_F(MainWindowStart, CommandLineFileOpensWhenTheWindowHasLoaded)
{
    QString opened;
    const auto saved = MainServices().openWorksheet;
    // The handler has to be in place before makeMenu, because the file is opened during loading.
    // The "?" marks a call made without the command line flag, which can then be told apart from
    // no call at all, where opened stays empty.
    MainServices().openWorksheet = [&] { opened = App().OpenFromCommandLine ? App().CommandLinePath : "?"; };
    // The quotes keep a path with a space together, and they must be gone from CommandLinePath.
    // The handler only records the path, so the file need not exist.
    App().CommandLine = "\"/home/teacher/My Sheets/fractions.tvw\"";
    makeMenu();
    MainServices().openWorksheet = saved;
    EXPECT_EQ(opened, "/home/teacher/My Sheets/fractions.tvw");
}

// The menu item and the toolbar button of a command are both driven, since each must give the same
// message when no worksheet is open.
TEST_F(MainWindowStart, CommandsThatNeedAWorksheetSaySo)
{
    frmMenu& m = makeMenu();
    const QString save = "There is nothing to save. Please open a worksheet first.";
    const struct {
        const char* item;  // menu item, or toolbar button with a "tb:" prefix
        QString text;
        QString title;
    } cases[] = {
        {"mnuSave", save, ""},
        {"mnuSaveAs", save, ""},
        {"tb:Save", save, ""},
        {"mnuFilePrint", "There is nothing to print. Please open a worksheet first.", ""},
        {"tb:Print", "There is nothing to print. Please open a worksheet first.", ""},
        {"mnuCustomizeHeaderFooter",
         "A worksheet must be open before the 'Customize the Header and Footer' menu can be accessed.", ""},
        {"tb:Header", "A worksheet must be open before the 'Customize the Header and Footer' menu can be accessed.",
         ""},
        {"mnuClose", "There is no worksheet open that can be closed.", "Information"},
    };
    for (const auto& c : cases) {
        // Clearing the list first makes the size check below count the boxes of this case alone.
        boxes.clear();
        const QString item = QString::fromLatin1(c.item);
        // The prefix is three characters long, so "tb:Save" leaves the button key "Save"; other
        // names are looked up as menu items.
        if (item.startsWith("tb:"))
            m.Toolbar1()->clickButton(*m.Toolbar1()->button(item.mid(3)));
        else
            m.menuItem(item)->trigger();
        ASSERT_EQ(boxes.size(), 1u) << c.item;
        EXPECT_EQ(boxes[0].text, c.text) << c.item;
        EXPECT_EQ(boxes[0].title, c.title) << c.item;
        // The mask keeps the icon part of the style, so the check does not depend on which buttons
        // the box has.
        EXPECT_EQ(boxes[0].style & 0x70, static_cast<int>(vbInformation)) << c.item;
    }
}

TEST_F(MainWindowStart, ReopenOfADeletedFileSaysFileNotFound)
{
    const QString a = makeFile("a.tvw");
    store("MRU", "FileName0", a);
    frmMenu& m = makeMenu();
    // The file is removed only after loading. Had it been gone earlier, the start would have left
    // it out of the menu and there would be nothing to trigger.
    QFile::remove(a);
    int opens = 0;
    const auto saved = MainServices().openWorksheet;
    MainServices().openWorksheet = [&] { ++opens; };
    m.mnuMRU(0)->trigger();
    MainServices().openWorksheet = saved;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "File Not Found");
    EXPECT_EQ(boxes[0].text, "The file \"" + a + "\" could not be found.");
    EXPECT_EQ(opens, 0);
    // The flag must not stay set after a failed reopen, because it describes an opening that did
    // not take place.
    EXPECT_FALSE(App().OpenFromMRU);
}

TEST_F(MainWindowStart, FontSizeColourAndLineCommandsChangeTheCurrentWorksheet)
{
    frmMenu& m = makeMenu();
    WorksheetForm* f = openWorksheet();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(m.cboFonts()->visible());
    EXPECT_EQ(m.cboFontSize()->text(), "16");

    // Activation puts the window's font into the boxes without applying anything.
    App().IsSyncingControls = true;
    // Choosing the current entry again imitates what activation does to the box. The flag is
    // cleared straight afterwards, as the choices below are meant to reach the worksheet.
    m.cboFonts()->choose(m.cboFonts()->listIndex());
    App().IsSyncingControls = false;

    // The position depends on the fonts offered, so it is looked up by name. A result of -1 stops
    // the test at the assertion before it can be used as an index.
    const int times = [&] {
        for (int i = 0; i < m.cboFonts()->listCount(); ++i)
            if (m.cboFonts()->list(i) == "Times New Roman")
                return i;
        return -1;
    }();
    ASSERT_GE(times, 0);
    m.cboFonts()->choose(times);
    EXPECT_EQ(f->WS().Font().strName, "Times New Roman");
    m.cboFontSize()->choose(m.cboFontSize()->listCount() - 1);  // "26"
    // The worksheet keeps the size that GetScreenFontSize returns for the text, so the test
    // converts "26" the same way instead of comparing with 26.
    EXPECT_FLOAT_EQ(f->WS().Font().sngSize, GetScreenFontSize("26"));

    // The print width is the number in the item's name, while the border grows in coarser steps: 1
    // for 2 and 6 points, 2 for 8 and 12, 3 for 14 and 16.
    const struct {
        const char* item;
        int print, border;
    } widths[] = {{"2Pt", 2, 1}, {"6Pt", 6, 1}, {"8Pt", 8, 2}, {"12Pt", 12, 2}, {"14Pt", 14, 3}, {"16Pt", 16, 3}};
    ToolbarButton& style = *m.tbSecondary()->button("LineStyle");
    for (const auto& w : widths) {
        m.tbSecondary()->clickButtonMenu(style, *style.menu(QString::fromLatin1(w.item)));
        EXPECT_EQ(f->WS().Lines().intPrintWidth, w.print) << w.item;
        EXPECT_EQ(f->WS().Lines().intBorderWidth, w.border) << w.item;
    }

    // One colour box for every colour choice: it starts on the colour it last returned.
    std::vector<VbColor> startedOn;
    std::optional<VbColor> answer = 0x00FF0000;
    // The sink holds answer by reference, so assigning to it between two clicks changes what the
    // next dialog returns. It also refers to locals of this test and must be replaced before they
    // go.
    const ColorDialogSink old = setColorDialogSink([&](const ColorDialogRequest& r) {
        startedOn.push_back(r.color);
        // Without this flag the common colour dialog ignores the colour it is given to start on.
        EXPECT_EQ(r.flags & cdlCCRGBInit, cdlCCRGBInit);
        return answer;
    });
    m.tbSecondary()->clickButton(*m.tbSecondary()->button("FontColor"));
    EXPECT_EQ(f->WS().Font().lngColor, 0x00FF0000);
    answer = 0x0000FF00;
    m.tbSecondary()->clickButton(*m.tbSecondary()->button("LineColor"));
    EXPECT_EQ(f->WS().Lines().lngColor, 0x0000FF00);
    answer = std::nullopt;  // Cancel changes nothing
    m.tbSecondary()->clickButton(*m.tbSecondary()->button("FontColor"));
    setColorDialogSink(old);
    EXPECT_EQ(f->WS().Font().lngColor, 0x00FF0000);
    ASSERT_EQ(startedOn.size(), 3u);
    // The second dialog was opened for the line colour but starts on the font colour just chosen.
    // The third, opened for the font, starts on the last line colour, which shows that the memory
    // is shared.
    EXPECT_EQ(startedOn[1], 0x00FF0000);
    EXPECT_EQ(startedOn[2], 0x0000FF00);
}

TEST_F(MainWindowStart, ClosingTheLastWorksheetHidesTheBoxesOnTheTimer)
{
    frmMenu& m = makeMenu();
    // The window is shown so that visible() can tell whether the boxes have been hidden.
    m.show();
    openWorksheet();
    openWorksheet("Tables");
    ASSERT_EQ(openWindows(), 2);
    m.menuItem("mnuClose")->trigger();
    settle();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(openWindows(), 1);
    EXPECT_TRUE(m.tmrHideToolbar()->enabled());
    // The tick is fired by hand, so the test does not wait for the interval. The handler turns the
    // timer off again, and it hides the boxes only when no worksheet is left.
    m.tmrHideToolbar()->fire();
    EXPECT_FALSE(m.tmrHideToolbar()->enabled());
    EXPECT_TRUE(m.cboFonts()->visible());  // one worksheet is left

    m.menuItem("mnuFile_CloseAll")->trigger();
    settle();
    EXPECT_EQ(openWindows(), 0);
    m.tmrHideToolbar()->fire();
    EXPECT_FALSE(m.cboFonts()->visible());
    EXPECT_FALSE(m.cboFontSize()->visible());
    EXPECT_FALSE(m.picToolbar()->visible());
}

TEST_F(MainWindowStart, CloseAllAlsoClosesTheTipsAndCopyrightWindows)
{
    frmMenu& m = makeMenu();
    m.show();
    openWorksheet();
    m.menuItem("mnuTips")->trigger();
    m.menuItem("mnuCopyright")->trigger();
    ASSERT_NE(m.tipsWindow(), nullptr);
    ASSERT_NE(m.copyrightWindow(), nullptr);
    m.menuItem("mnuFile_CloseAll")->trigger();
    settle();
    EXPECT_EQ(openWindows(), 0);
    // Both pointers must read null once settle() has deleted the windows; a stale one would point
    // at freed memory.
    EXPECT_EQ(m.tipsWindow(), nullptr);
    EXPECT_EQ(m.copyrightWindow(), nullptr);
    // The copyright window's close by Close All stores nothing.
    EXPECT_EQ(stored("Options", "CR"), "<missing>");
}

TEST_F(MainWindowStart, HelpTipsOpensOnceAndTheWebSiteOpensInTheDefaultProgram)
{
    frmMenu& m = makeMenu();
    m.show();
    m.menuItem("mnuTips")->trigger();
    frmTips* first = m.tipsWindow();
    ASSERT_NE(first, nullptr);
    // The second call must find the open window and reuse it, so the pointer stays the same.
    m.menuItem("mnuTips")->trigger();
    EXPECT_EQ(m.tipsWindow(), first);

    m.menuItem("mnuTallyvale")->trigger();
    // The fixture's sink records the address, so no browser is started. Exactly one entry is
    // expected.
    EXPECT_EQ(documents, QStringList{QString::fromLatin1(kWebSiteAddress)});
    EXPECT_EQ(m.menuItem("mnuTallyvale")->text(), QString::fromLatin1(kWebSiteAddress));
    EXPECT_TRUE(m.isMinimized() || m.windowState().testFlag(Qt::WindowMinimized));
}

TEST_F(MainWindowStart, ExplorerPanelFoldsAndComesBack)
{
    frmMenu& m = makeMenu();
    m.show();
    m.menuItem("mnuTools_HideWorksheetExplorer")->trigger();
    EXPECT_FALSE(m.isExplorerShown());
    EXPECT_LT(m.explorerPanel()->width(), 40);
    m.Toolbar1()->clickButton(*m.Toolbar1()->button("Worksheets"));
    EXPECT_TRUE(m.isExplorerShown());
    // The two panel buttons are found by object name. A changed name would give null here and
    // crash the test instead of failing a check.
    m.findChild<QToolButton*>("imgHideWorksheetsPanel")->click();
    EXPECT_FALSE(m.isExplorerShown());
    m.findChild<QToolButton*>("imgShowWorksheetsPanel2")->click();
    EXPECT_TRUE(m.isExplorerShown());
}

// The two ways out are compared over the same changed options: first the menu's exit, which must
// leave the store as it was, then the close box, which must write the options.
TEST_F(MainWindowStart, CloseBoxStoresPreferencesAndExitStoresNothing)
{
    // Exit Program: the end comes at once, no worksheet stores its defaults, no preference is kept.
    {
        frmMenu& m = makeMenu();
        openWorksheet();
        App().OptionSettings.ShowTips = false;
        App().OptionSettings.AnswerColor = 2;
        // If there is no store yet, the open fails and readAll gives empty bytes. The comparison
        // then still works, as a store written by the exit would not be empty.
        const QByteArray before = [&] {
            QFile f(storePath());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        m.menuItem("mnuFileExit")->trigger();
        // The terminate hook only counts, so control returns here and the store can be examined
        // after the supposed end.
        EXPECT_EQ(ends, 1);
        QFile f(storePath());
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), before);
        EXPECT_EQ(stored("Options", "ShowTips"), "<missing>");
        EXPECT_EQ(stored("Worksheets/MultipleAddends/Font", "Name"), "<missing>");
    }
    // The close box: worksheets close first (storing their defaults), then the options and panel.
    {
        // The first window is destroyed once its successor is built, and the counter ends keeps
        // its value of 1 from the block above.
        frmMenu& m = makeMenu();
        WorksheetForm* f = openWorksheet();
        ASSERT_NE(f, nullptr);
        App().OptionSettings.ShowTips = false;
        App().OptionSettings.AnswerColor = 2;
        App().OptionSettings.Cascade = false;
        m.close();
        EXPECT_EQ(openWindows(), 0);
        // A false option is stored as the text "0"; the start-up test above writes true as "-1".
        EXPECT_EQ(stored("Options", "ShowTips"), "0");
        EXPECT_EQ(stored("Options", "AnswerColor"), "2");
        EXPECT_EQ(stored("Options", "Cascade"), "0");
        // The test never sets this option, so its presence shows that the whole set is stored and
        // not just the changed values.
        EXPECT_EQ(stored("Options", "CharSet"), "Western");
        EXPECT_NE(stored("Options/Panel", "PanelWidth"), "<missing>");
        EXPECT_NE(stored("Options/Panel", "ExpandedNode20"), "<missing>");
        // The store is opened again through its own QSettings, and childGroups lists the top-level
        // groups, among them the one that holds the worksheets' defaults.
        QSettings s(storePath(), QSettings::IniFormat);
        EXPECT_FALSE(s.childGroups().filter("Worksheets").isEmpty());
    }
}
