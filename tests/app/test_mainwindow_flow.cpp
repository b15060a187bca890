// A working session driven through the main window: open a worksheet, save it, close all,
// reopen it from the recent list, change a preference, close the program; then the store.
#include "test_mainwindow_fixture.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>

#include "app/Preferences.h"
#include "app/WorksheetForm.h"
#include "platform/controls/Dialogs.h"

using namespace tv;
using tv::test::MainWindowSandbox;

using MainWindowSession = MainWindowSandbox;

TEST_F(MainWindowSession, OpenSaveCloseAllReopenPreferencesAndShutdown)
{
    frmMenu& m = makeMenu();
    m.show();
    const QString sheet = folders.path("sheets/fractions.tvw");
    QDir().mkpath(folders.path("sheets"));
    const FileDialogSink oldFiles = setFileDialogSink([&](const FileDialogRequest& r) -> std::optional<QString> {
        return r.save ? std::optional<QString>(sheet) : std::nullopt;
    });

    // A new worksheet from the explorer, saved through File > Save (a first save asks for a name).
    WorksheetForm* f = LoadNewWorksheet("FractionsAddSub");
    ASSERT_NE(f, nullptr);
    m.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->parentWidget()));
    f->Form_Activate();
    f->WS().Lines().intPrintWidth = 8;
    m.menuItem("mnuSave")->trigger();
    ASSERT_TRUE(QFileInfo::exists(sheet));
    EXPECT_EQ(m.mnuMRU(0)->text(), sheet);

    // Close All: the window stores its type's defaults as it goes.
    m.menuItem("mnuFile_CloseAll")->trigger();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(openWindows(), 0);

    // Reopen from the recent list.
    m.mnuMRU(0)->trigger();
    ASSERT_EQ(openWindows(), 1);
    auto* reopened = qobject_cast<WorksheetForm*>(m.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->WS().General().strWSPath, sheet);
    EXPECT_EQ(reopened->WS().Lines().intPrintWidth, 8);

    // Preferences: "Use Alternate Characters 2" and the colon, then OK.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->optAlternateCharacters(2)->setChecked(true);
        d->optDivisionHorizontal(1)->setChecked(true);
        d->cmdOK()->click();
    });
    m.menuItem("mnuPreferences")->trigger();
    EXPECT_EQ(App().DivisionSign, ":");
    EXPECT_EQ(stored("Options", "AlternateChrs"), "<missing>");  // memory only until the close

    m.close();
    setFileDialogSink(oldFiles);
    EXPECT_EQ(openWindows(), 0);
    EXPECT_EQ(stored("Options", "AlternateChrs"), "2");
    EXPECT_EQ(stored("Options", "HorizDivisionStyle"), "1");
    EXPECT_EQ(stored("MRU", "FileName0"), sheet);
    EXPECT_EQ(stored("MRU", "FileName1"), "");
    EXPECT_EQ(stored("Worksheets/FractionsAddSub/Lines", "PrintWidth"), "8");
    EXPECT_TRUE(boxes.empty());
}
