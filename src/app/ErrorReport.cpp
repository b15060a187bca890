/*
 * Turns failures into message boxes and log entries, and holds the single path by which the
 * program stops abruptly. ReportError decides by error number what the user sees, then writes the
 * log entry and acts on the button chosen. Exceptions from element handlers arrive there through
 * the sink that InstallEventErrorReport sets. Both logs share logPath for their place and
 * appendLines for writing. Two process-wide values sit behind accessor functions: whether this
 * run's banner is in the error log, and the hook that replaces the real program end.
 */
#include "app/ErrorReport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdlib>

#include "app/AppState.h"
#include "app/Settings.h"
#include "lib/FileDisk.h"
#include "lib/Version.h"
#include "app/WorksheetForm.h"
#include "lib/runtime/VbError.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/OptionControl.h"

namespace tv {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Returns a reference to a function-local static, so WriteErrorLog and ResetErrorLogBanner read
// and set the same flag.
bool& bannerWritten()
{
    static bool written = false;
    return written;
}

// An empty std::function tests as false, which is how endProgramNow chooses the real end.
TerminateHook& terminateHook()
{
    static TerminateHook hook;
    return hook;
}

void endProgramNow()
{
    // With a hook set this function returns, so code after a call to it does run; without one it
    // never comes back.
    if (terminateHook()) {
        terminateHook()();
        return;
    }
    // No static destructors or atexit handlers run. An entry logged before this is already in its
    // file, because the QFile in appendLines closes when that function returns.
    std::_Exit(0);
}

QString logPath(const char* name)
{
    // An unknown folder must give an empty path: joined to an empty folder, the bare file name
    // would be resolved against the working directory. Callers take the empty result as "no log".
    const QString docs = App().DataFolders.MyDocsPath;
    return docs.isEmpty() ? QString() : QDir(docs).filePath(QString::fromLatin1(name));
}

// Appends the lines, each ended by CR LF. False when the file cannot be written.
bool appendLines(const QString& path, const QStringList& lines)
{
    QFile f(path);
    // Append mode creates a missing file and keeps earlier entries. Text mode is left off, since
    // on Windows it would turn the LF of each CR LF into another CR LF.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QString text;
    for (const QString& l : lines)
        text += l + kCrLf;
    const QByteArray bytes = text.toUtf8();
    // The sizes compared are UTF-8 bytes, not characters, as accented letters take more than one
    // byte.
    return f.write(bytes) == bytes.size();
}

// The date and time in the system's general form: short date, time with seconds.
QString generalDateTime()
{
    const QLocale loc = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    QString timeFormat = loc.timeFormat(QLocale::LongFormat);
    // The long time format carries a time zone mark, "t". Dropping it can leave a double or
    // trailing space, so "h:mm:ss AP t" ends up as "h:mm:ss AP" after the trim below.
    timeFormat.remove(QLatin1String("t")).replace(QLatin1String("  "), QLatin1String(" "));
    return loc.toString(now.date(), QLocale::ShortFormat) + u' ' + loc.toString(now.time(), timeFormat.trimmed());
}

bool isIgnored(long number)
{
    return number == 52 || number == 396 || (number >= 482 && number <= 484);
}
}  // namespace

QString ErrorVersionText()
{
    // The revision is padded with zeros to four digits: 7 gives "0007", while 2178 stays as it is.
    return QStringLiteral("Version: %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision, 4, 10, QLatin1Char('0'));
}

QString ErrorLogPath()
{
    return logPath(kErrorLogName);
}

QString TraceLogPath()
{
    return logPath(kTraceLogName);
}

QString ErrorMessageText(const QString& module, const QString& procedure, long number, const QString& description,
                         int line)
{
    // The parts are joined with + rather than filled in with arg(), so a percent sign inside a
    // description is shown unchanged.
    return QStringLiteral("An error has occurred in the application. Click OK and the ") +
           QStringLiteral("application will attempt to continue. Or click Cancel to exit. ") +
           QStringLiteral("The error ") + kCrLf + QStringLiteral("has been written to a log file ") +
           QStringLiteral("(tvwerrorlog.txt) in your My Documents folder. ") +
           QStringLiteral("Please attach the error log file to an email and send to ") + SupportAddress() +
           QStringLiteral(" so that we may correct the problem ") + QStringLiteral("as quickly as possible.") + kCrLf +
           kCrLf + ErrorVersionText() + kCrLf + QStringLiteral("Error: ") + QString::number(number) + kCrLf +
           QStringLiteral("Description: ") + description + kCrLf + QStringLiteral("Module: ") + module + kCrLf +
           QStringLiteral("Procedure: ") + procedure + kCrLf + QStringLiteral("Line: ") + QString::number(line);
}

void ReportError(const QString& module, const QString& procedure, long number, const QString& description, int line)
{
    if (isIgnored(number))
        return;
    // This number returns before WriteErrorLog, so it leaves no entry in the error log.
    if (number == 3043) {
        ShowDiskFailureMessage();
        return;
    }
    const int answer = MsgBox(ErrorMessageText(module, procedure, number, description, line), vbOKCancel | vbInformation,
                              QString::fromLatin1(kAppTitle));
    // The entry is written whichever button was chosen, and before the answer is acted on, because
    // the real program end does not return.
    WriteErrorLog(number, description, procedure, module, line);
    if (answer == vbCancel)
        endProgramNow();
}

void InstallEventErrorReport()
{
    // The static's initialiser runs the lambda on the first call only; later calls find it
    // initialised and leave the sink alone.
    static const bool installed = [] {
        setEventErrorSink([](const Element& sender, const char* event, const std::exception* error) {
            QString module;
            QWidget* window = sender.host() ? sender.host()->windowWidget() : nullptr;
            // A worksheet window reports the class name of its catalogue row. Other windows use
            // the last part of their C++ class name, so "tv::frmCopyright" becomes "frmCopyright".
            // Without a window the module stays empty.
            if (auto* form = qobject_cast<WorksheetForm*>(window))
                module = form->typeInfo().className;
            else if (window)
                module = QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
            // A dynamic_cast of a null pointer gives null, so a missing error passes through here
            // and ends as "Unknown error".
            const auto* vb = dynamic_cast<const VbError*>(error);
            const long number = vb ? vb->number : vbErrInvalidCall;
            const QString description = vb      ? vb->description
                                        : error ? QString::fromLocal8Bit(error->what())
                                                : QStringLiteral("Unknown error");
            // No source line is known for an exception caught this way, so 0 is passed.
            ReportError(module, sender.name() + QLatin1Char('_') + QString::fromLatin1(event), number, description, 0);
        });
        return true;
    }();
    Q_UNUSED(installed);
}

void ShowDiskFailureMessage()
{
    const QString text = QStringLiteral("An internal disk or drive failure prevents reading ") +
                         QStringLiteral("from or writing to the disk.") + kCrLf + kCrLf +
                         QStringLiteral("Possible causes: ") + kCrLf + kCrLf +
                         QStringLiteral("You tried to use a network drive, and ") +
                         QStringLiteral("the network is temporarily busy, or you are no ") +
                         QStringLiteral("longer connected to the network.") + kCrLf + kCrLf +
                         QStringLiteral("The disk or drive has failed.") + kCrLf + kCrLf;
    MsgBox(text, vbOKOnly | vbInformation, QString::fromLatin1(kAppTitle));
}

void WriteErrorLog(long number, const QString& description, const QString& procedure, const QString& module, int line)
{
    const QString path = ErrorLogPath();
    if (path.isEmpty())
        return;
    QStringList lines;
    const bool withBanner = !bannerWritten();
    if (withBanner) {
        lines << QString::fromLatin1(kAppTitle) + QStringLiteral(" Error Log") << QString() << ErrorVersionText()
              << QString() << QStringLiteral("Please attach this error log file to an email and send to ")
              << SupportAddress() + QStringLiteral(" so that we may correct ")
              << QStringLiteral("the problem as quickly as possible.") << QString();
    }
    // The closing empty string puts a blank line between this entry and the next.
    lines << QStringLiteral("*** Error Encountered ") + generalDateTime() + QStringLiteral(" ***")
          << QStringLiteral("Error: ") + QString::number(number) << QStringLiteral("Description: ") + description
          << QStringLiteral("Module: ") + module << QStringLiteral("Procedure: ") + procedure
          << QStringLiteral("Line: ") + QString::number(line) << QString();
    // The flag is set only after a successful append. If the file could not be written, the next
    // entry tries the banner again.
    if (appendLines(path, lines) && withBanner)
        bannerWritten() = true;
}

void WriteTraceLog(const QString& label)
{
    // IsTracing is not tested here, so callers test it first. A failed write is ignored.
    const QString path = TraceLogPath();
    if (!path.isEmpty())
        appendLines(path, {QStringLiteral("Procedure: ") + label});
}

void DeleteLogFiles()
{
    for (const QString& path : {TraceLogPath(), ErrorLogPath()}) {
        if (path.isEmpty())
            continue;
        const QFileInfo fi(path);
        // exists() is false for a link whose target is gone, so the second test keeps such a link
        // from being skipped.
        if (!fi.exists() && !fi.isSymLink())
            continue;
        // Number 75 is not an ignored one, so the user sees the OK/Cancel box, and Cancel ends the
        // program. After OK the loop goes on to the next file.
        if (!KillFile(path))
            ReportError(QStringLiteral("modErrorHandling"), QStringLiteral("DeleteLogFiles"), 75,
                        QStringLiteral("Path/File access error"), 0);
    }
}

void EndProgramAtOnce() { endProgramNow(); }

TerminateHook setTerminateHook(TerminateHook hook)
{
    // The old hook is moved out before the new one is stored, so the caller can keep it and put it
    // back later.
    TerminateHook old = std::move(terminateHook());
    terminateHook() = std::move(hook);
    return old;
}

void ResetErrorLogBanner()
{
    bannerWritten() = false;
}

}  // namespace tv
