// Every test program runs inside the smallest Qt application its layer needs, on the
// offscreen platform, so widgets, fonts and painting behave as in the program without a
// display: Qt Core for the lib tests, Qt Gui for the page model, Qt Widgets above.
#if defined(TV_TEST_QT_Core)
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#elif defined(TV_TEST_QT_Gui)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <gtest/gtest.h>

#include <unistd.h>

int main(int argc, char** argv)
{
    // Temporary folders (settings stores, saved worksheets, printed files) go to the memory
    // file system where the machine has one. The program syncs every settings write to the
    // disk, hundreds of times in a window's life, and on a busy disk the tests would wait on
    // those syncs far longer than they compute. TMPDIR set by the caller wins.
    // Not in the sanitizer build: there the leak checker's tracer fails at exit when a
    // process kept its files in memory this way (seen with the PDF print cases).
#ifndef TV_SANITIZE
    if (qEnvironmentVariableIsEmpty("TMPDIR") && access("/dev/shm", W_OK | X_OK) == 0)
        qputenv("TMPDIR", "/dev/shm");
#endif
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
