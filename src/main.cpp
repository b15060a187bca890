#include <QApplication>

#include "app/AppState.h"
#include "app/Startup.h"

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

    tv::Startup startup(options);
    if (!startup.Main())
        return 0;
    return app.exec();
}
