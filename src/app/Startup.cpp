/*
 * Takes the program from launch to a visible main window, or hands its file to an instance already
 * running and stops. Main fills the shared App() state, claims the single instance, then shows the
 * splash and the main window. Paths from later starts come in through ReceiveHandOver, which
 * queues them until m_ready is set and from then on opens them at once.
 */
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "app/AppState.h"
#include "app/ErrorReport.h"
#include "app/MainWindow.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "app/Splash.h"
#include "lib/FileDisk.h"
#include "platform/page/Fonts.h"
#include "platform/controls/MessageBox.h"
#include "platform/page/TextMetrics.h"

namespace tv {

void InitDataFolders()
{
    DataFoldersRecord& d = App().DataFolders;
    d.MyDocsPath = GetSpecialFolderPath(QStringLiteral("MyDocs"));
    d.TempPath = GetTempFolder();
    d.AppDataPath = GetSpecialFolderPath(QStringLiteral("AppData"));
    d.MakerDataPath = d.AppDataPath + QStringLiteral("/Brindlecote");
    d.ProductDataPath = d.MakerDataPath + QStringLiteral("/Dodarorevav Tallyvale");
    d.ListsPath = d.ProductDataPath + QStringLiteral("/Lists");
    d.TemplatesPath = d.ProductDataPath + QStringLiteral("/Templates");
}

Startup::Startup(StartupOptions options) : m_options(std::move(options))
{
    createMainWindow = [] { return new frmMenu; };
}

Startup::~Startup()
{
    // The QPointer is null if the window has already been destroyed, so this cannot delete it
    // twice.
    delete m_mainWindow.data();
}

void Startup::ReceiveHandOver(const QString& path)
{
    // A file that arrives during the splash waits until the main window is there.
    if (!m_ready) {
        m_pending << path;
        return;
    }
    // openWorksheet takes no argument, so the request must be in App() before the call.
    App().OpenFromCommandLine = true;
    App().CommandLinePath = path;
    if (openWorksheet)
        openWorksheet();
}

bool Startup::Main()
{
    AppState& app = App();
    app.CommandLine = m_options.commandLine;
    InitDataFolders();

    // Decide first whether another instance runs, so that a second start leaves the running
    // instance's logs alone.
    m_instance = std::make_unique<SingleInstance>(m_options.instanceFolder);
    if (!m_instance->claim()) {
        if (app.IsTracing)
            WriteTraceLog(QStringLiteral("TriggerTextBoxChangeEvent"));
        const QString path = CommandLinePathFrom(app.CommandLine);
        // The running instance has its own working folder: hand over the full path.
        if (!path.isEmpty())
            m_instance->handOver(QFileInfo(path).absoluteFilePath());
        return false;
    }
    // Set before the splash wait, which processes events: a path may arrive there and must find
    // its receiver.
    m_instance->setReceiver([this](const QString& path) { ReceiveHandOver(path); });

    DeleteLogFiles();
    if (app.IsTracing)
        WriteTraceLog(QStringLiteral("Sub Main"));

    app.HelpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Tvale.chm"));
    app.RegistryRoot = QString::fromLatin1(kRegistryRoot);
    registerFontSubstitutions();

    auto splash = std::make_unique<frmSplash>();
    splash->show();
    WaitProcessingEvents(m_options.splashMilliseconds);

    m_mainWindow = createMainWindow();
    if (m_mainWindow) {
        setMsgBoxParent(m_mainWindow);
        m_mainWindow->show();
        if (app.OptionSettings.ShowTips && showTips)
            showTips(m_mainWindow);
    }
    splash.reset();
    // Must be set before the loop below, or ReceiveHandOver would only queue the paths again.
    m_ready = true;
    // The list is moved out first, so the loop runs over its own copy and m_pending is left empty.
    // Paths "a" and "b" queued during the splash open in that order.
    const QStringList pending = std::exchange(m_pending, {});
    for (const QString& path : pending)
        ReceiveHandOver(path);
    return true;
}

}  // namespace tv
