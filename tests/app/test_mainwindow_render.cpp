// Pictures of the main window and its dialogs for a person to look at: written as PNG files
// to the folder named by TV_RENDER_DIR (skipped without it).
#include "test_mainwindow_fixture.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>

#include "app/About.h"
#include "app/Copyright.h"
#include "app/Help.h"
#include "app/Preferences.h"
#include "app/Tips.h"
#include "app/WorksheetForm.h"

using namespace tv;
using tv::test::MainWindowSandbox;

using MainWindowRender = MainWindowSandbox;

TEST_F(MainWindowRender, WindowsToPictures)
{
    const QString out = qEnvironmentVariable("TV_RENDER_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "set TV_RENDER_DIR to write the pictures";
    QDir().mkpath(out);
    setProgramFolder(QStringLiteral(TV_BUILD_DIR));
    // A picture that cannot be written fails its own check, under its own name, but the later
    // pictures are still taken.
    auto save = [&](QWidget* w, const QString& name) {
        EXPECT_TRUE(w->grab().save(out + "/" + name + ".png")) << name.toStdString();
    };

    frmMenu& m = makeMenu();
    m.resize(1280, 860);
    m.show();
    for (const char* key : {"MultipleAddends", "FractionsAddSub"})
        if (WorksheetForm* f = LoadNewWorksheet(QString::fromLatin1(key)))
            f->Form_Activate();
    // The pending layout and paint events run before the grab, so that the picture shows the
    // windows as they finally stand.
    QApplication::processEvents();
    save(&m, "main_window");
    for (const char* name : {"mnuFile", "mnuTools", "mnuWindow", "mnuHelp"}) {
        QMenu* menu = m.menu(QString::fromLatin1(name));
        // popup() returns at once, where exec() would wait for a choice and hold up the test. Each
        // menu is hidden again before the next one opens.
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        save(menu, QString::fromLatin1(name));
        menu->hide();
    }
    m.HideWorksheetExplorer();
    QApplication::processEvents();
    save(&m, "main_window_explorer_hidden");
    m.ShowWorksheetExplorer();

    frmOptions prefs(&m);
    // One picture for each tab, numbered from 0. The dialog stays open between passes, so show()
    // matters only on the first.
    for (int i = 0; i < prefs.SSTab1()->count(); ++i) {
        prefs.SSTab1()->setCurrentIndex(i);
        prefs.show();
        QApplication::processEvents();
        save(&prefs, QStringLiteral("preferences_%1").arg(i));
    }
    frmTips tips(&m);
    // grab() paints a widget that was never shown, so this dialog and the next two need no show().
    save(&tips, "tips");
    frmAbout about(&m);
    save(&about, "about");
    frmCopyright* cr = new frmCopyright(&m);
    save(cr, "copyright");
    delete cr;

    HelpObject().CHMFile = QStringLiteral(TV_BUILD_DIR) + "/Tvale.chm";
    ShowHelpTopic("Worksheet Preferences.htm");
    // The lines below use the window through its pointer, so the test stops here when there is
    // none.
    ASSERT_NE(HelpWindow(), nullptr);
    QApplication::processEvents();
    save(HelpWindow(), "help_preferences");
    ShowHelpTopic("Multiple Addends.htm");
    save(HelpWindow(), "help_multiple_addends");
    delete HelpWindow();
}
