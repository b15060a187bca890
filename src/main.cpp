#include <QApplication>

#include "app/AppState.h"
#include "app/Catalogue.h"
#include "app/MainCommands.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "worksheets/WorksheetTypes.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tv::StartupOptions options;
    options.commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    // Lets automated runs skip the two-second splash.
    bool ok = false;
    const int splashMs = qEnvironmentVariableIntValue("TALLYVALE_SPLASH_MS", &ok);
    if (ok && splashMs >= 0)
        options.splashMilliseconds = splashMs;

    // The worksheet types are reached only through the catalogue handed to the main window
    // (it outlives the main window, which start-up owns).
    tv::Catalogue catalogue;
    tv::RegisterWorksheetTypes(catalogue);
    tv::Startup startup(options);
    startup.createMainWindow = [&catalogue] {
        auto* menu = new tv::frmMenu;
        menu->setCatalogue(&catalogue);
        menu->LoadRoutines();
        return menu;
    };
    // Files handed over by a later start open like the command-line file.
    startup.openWorksheet = [] { tv::MainServices().openWorksheet(); };
    startup.showTips = [](QWidget* mainWindow) {
        if (auto* menu = qobject_cast<tv::frmMenu*>(mainWindow))
            menu->ShowTips();
    };
    if (!startup.Main())
        return 0;
    return app.exec();
}
