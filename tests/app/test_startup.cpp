/*
 * Tests of the startup sequence, run in-process with test folders standing in for the user's. They
 * check the data folder paths, one full start with callbacks in place of the real main window,
 * tips and worksheet opening, and the splash's wait. The callbacks append to lists whose order is
 * then compared. The application state is one global object shared by the tests, so those that
 * change it reset it before and after.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QLabel>

#include "ScopedUserFolders.h"
#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/Startup.h"
#include "app/Splash.h"

using namespace tv;

namespace {
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed ASSERT returns from this helper only, not from the calling test, and it compiles
    // only because the helper returns void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old run\r\n");
}
}  // namespace

TEST(AppStartup, DataFoldersComeFromTheUserFolders)
{
    test::ScopedUserFolders folders;
    App() = AppState{};
    InitDataFolders();
    const DataFoldersRecord& d = App().DataFolders;
    EXPECT_EQ(d.MyDocsPath, folders.documents());
    EXPECT_TRUE(QFileInfo(d.MyDocsPath).isDir());  // created when missing
    // Each path extends the one before, so a wrong parent shows up in every check after it.
    EXPECT_EQ(d.AppDataPath, folders.path("home/.local/share"));
    EXPECT_EQ(d.MakerDataPath, d.AppDataPath + "/Brindlecote");
    EXPECT_EQ(d.ProductDataPath, d.MakerDataPath + "/Dodarorevav Tallyvale");
    EXPECT_EQ(d.ListsPath, d.ProductDataPath + "/Lists");
    EXPECT_EQ(d.TemplatesPath, d.ProductDataPath + "/Templates");
    EXPECT_FALSE(QFileInfo::exists(d.MakerDataPath));  // nothing below application data is created
    EXPECT_TRUE(d.TempPath.endsWith('/'));
    App() = AppState{};
}

TEST(AppStartup, FirstStartRunsTheWholeSequence)
{
    test::ScopedUserFolders folders;
    App() = AppState{};
    touch(QDir(folders.documents()).filePath("tvwlog.txt"));
    touch(QDir(folders.documents()).filePath("tvwerrorlog.txt"));

    QStringList steps;
    // Declared outside the block below because the callbacks hold references to both lists and
    // must not outlive them.
    QStringList opened;
    {
        StartupOptions options;
        options.commandLine = "\"/home/t/a b.tvw\"";
        options.splashMilliseconds = 0;
        Startup startup(options);
        startup.createMainWindow = [&] {
            // A file handed over during the splash waits for the main window.
            startup.ReceiveHandOver("/home/t/early.tvw");
            // Still empty right after the hand-over, so the path was held back and not opened on
            // the spot.
            EXPECT_TRUE(opened.isEmpty());
            // The splash is up while the main window loads.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmSplash" && w->isVisible())
                    steps << "splash:" + w->findChild<QLabel*>("lblVersion")->text();
            steps << "main window";
            App().OptionSettings.ShowTips = true;  // as read by the main window's load
            return new QWidget;
        };
        // A wrong owner is recorded as "tips?", which makes the comparison of the steps fail.
        startup.showTips = [&](QWidget* owner) { steps << (owner == startup.mainWindow() ? "tips" : "tips?"); };
        startup.openWorksheet = [&] {
            opened << App().CommandLinePath;
            App().OpenFromCommandLine = false;
        };
        ASSERT_TRUE(startup.Main());
        EXPECT_EQ(steps, QStringList({"splash:Version  3.0.2178", "main window", "tips"}));
        EXPECT_TRUE(startup.mainWindow()->isVisible());
        // Looks at hidden windows too: the splash must be gone, not just invisible.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), "frmSplash");

        EXPECT_FALSE(QFile::exists(QDir(folders.documents()).filePath("tvwlog.txt")));
        EXPECT_FALSE(QFile::exists(QDir(folders.documents()).filePath("tvwerrorlog.txt")));
        EXPECT_EQ(App().RegistryRoot, "Software\\Brindlecote\\Dodarorevav Tallyvale 3.0");
        EXPECT_TRUE(App().HelpFile.endsWith("/Tvale.chm"));
        EXPECT_EQ(App().CommandLine, "\"/home/t/a b.tvw\"");

        // A later start in the same session finds this one running and ends at once; the
        // logs this run writes stay.
        touch(QDir(folders.documents()).filePath("tvwerrorlog.txt"));
        Startup second(StartupOptions{QString(), 0, QString()});
        second.createMainWindow = [&] {
            steps << "second main window";
            return nullptr;
        };
        // Depends on `startup` still being in scope, as it is the running instance that this start
        // finds.
        EXPECT_FALSE(second.Main());
        EXPECT_TRUE(QFile::exists(QDir(folders.documents()).filePath("tvwerrorlog.txt")));
        EXPECT_FALSE(steps.contains("second main window"));

        startup.ReceiveHandOver("/home/t/c.tvw");
        startup.ReceiveHandOver("/home/t/d.tvw");
        // The early file comes first and "a b.tvw" is absent: the path handed over during the
        // splash took the place of the one on the command line. The later two open within the
        // call, with no event handling in between.
        EXPECT_EQ(opened, QStringList({"/home/t/early.tvw", "/home/t/c.tvw", "/home/t/d.tvw"}));
    }
    App() = AppState{};
}

TEST(AppStartup, SplashWaitAndVersion)
{
    EXPECT_EQ(frmSplash::VersionText(), "Version  3.0.2178");
    // No wait returns at once, leaving posted events for later; a wait handles them.
    bool handled = false;
    // Queued, so it runs only once events are processed. It holds a reference to a local, so the
    // last wait must run it before the test ends.
    QMetaObject::invokeMethod(qApp, [&] { handled = true; }, Qt::QueuedConnection);
    WaitProcessingEvents(0);
    // A negative wait counts as none, like zero.
    WaitProcessingEvents(-5);
    EXPECT_FALSE(handled);
    WaitProcessingEvents(1);
    EXPECT_TRUE(handled);
}
