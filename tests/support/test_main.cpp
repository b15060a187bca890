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

#ifdef TV_SANITIZE
// The sanitizers' defaults for every test program. The leak checker walks each thread's
// dynamic thread-local blocks at exit, and with this system's C library it reads a
// library's block (one loaded at run time, as the print support's are) with a wrong size
// and crashes ("Tracer caught signal 11"), after every case has passed. Not following
// those blocks leaves the leak check itself whole: heap blocks are still checked.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    // Temporary folders (settings stores, saved worksheets, printed files) go to the memory
    // file system where the machine has one. The program syncs every settings write to the
    // disk, hundreds of times in a window's life, and on a busy disk the tests would wait on
    // those syncs far longer than they compute. TMPDIR set by the caller wins.
    if (qEnvironmentVariableIsEmpty("TMPDIR") && access("/dev/shm", W_OK | X_OK) == 0)
        qputenv("TMPDIR", "/dev/shm");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
