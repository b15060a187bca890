#pragma once
// Program start: data folders, single instance, logs, help file, settings root, splash, main
// window and tips, in that order.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

namespace tv {

class SingleInstance;
class frmSplash;

// Fills App().DataFolders from the user's special folders (documents, application data,
// temporary folder). A folder that cannot be obtained stays empty; the derived ones are built
// from it all the same.
void InitDataFolders();

struct StartupOptions {
    QString commandLine;           // arguments after the program, joined by blanks
    int splashMilliseconds = 2000;
    QString instanceFolder;        // lock and socket folder; "" the user's runtime folder
};

class Startup {
public:
    explicit Startup(StartupOptions options);
    ~Startup();

    // Runs the start-up. False when another instance is running: the file named on the command
    // line (if any) has been handed to it and this process should end without showing anything.
    bool Main();

    // Creates (and owns) the main window; the default creates frmMenu.
    std::function<QWidget*()> createMainWindow;
    // Opens App().CommandLinePath as a worksheet file; called for every path handed over by a
    // later start, after OpenFromCommandLine and CommandLinePath are set. Empty: only the flags.
    std::function<void()> openWorksheet;
    // Shows the tips window owned by the main window (when OptionSettings.ShowTips is on).
    std::function<void(QWidget* mainWindow)> showTips;

    QWidget* mainWindow() const { return m_mainWindow; }
    SingleInstance* instance() const { return m_instance.get(); }

    // Receiving side of a hand-over: sets the one-shot open request and opens the file. Files
    // that arrive before the main window is shown are opened, in order, once it is.
    void ReceiveHandOver(const QString& path);

private:
    bool m_ready = false;
    QStringList m_pending;
    StartupOptions m_options;
    std::unique_ptr<SingleInstance> m_instance;
    QPointer<QWidget> m_mainWindow;
};

}  // namespace tv
