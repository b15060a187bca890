#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <future>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ScopedUserFolders.h"
#include "app/SingleInstance.h"

using namespace tv;

namespace {
// Runs `work` on another thread while this thread keeps handling events (the receiving side
// lives on this thread), and returns its result.
template <typename F>
auto whileServing(F work)
{
    auto future = std::async(std::launch::async, work);
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return future.get();
}

// Sends raw bytes as a peer would and returns the receiver's answer byte (-1 for none).
int sendRaw(const QString& socketPath, const QByteArray& bytes)
{
    QLocalSocket s;
    s.connectToServer(socketPath);
    if (!s.waitForConnected(2000))
        return -1;
    s.write(bytes);
    s.waitForBytesWritten(2000);
    if (!s.waitForReadyRead(2000))
        return -1;
    char c = 0;
    return s.read(&c, 1) == 1 ? c : -1;
}

QByteArray framed(const QByteArray& payload, quint32 length)
{
    char head[4];
    qToBigEndian<quint32>(length, head);
    return QByteArray(head, 4) + payload;
}

QString tallyvale()
{
    return QStringLiteral(TV_BUILD_DIR "/tallyvale");
}

// Tells when some process has opened a file and closed it again without writing, as the
// program does when it opens a worksheet file; waits on the kernel's file events.
class ReadWatch {
public:
    explicit ReadWatch(const QString& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_ok = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE_NOWRITE) >= 0;
    }
    ~ReadWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ok() const { return m_ok; }
    // True once the file has been opened and closed since the watch began, within `ms`.
    bool waitForRead(int ms)
    {
        QElapsedTimer t;
        t.start();
        bool opened = false;
        while (m_ok && t.elapsed() < ms) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(ms - t.elapsed())) <= 0)
                continue;
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                opened = opened || (e->mask & IN_OPEN);
                if (opened && (e->mask & IN_CLOSE_NOWRITE))
                    return true;
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        return false;
    }

private:
    int m_fd;
    bool m_ok = false;
};

bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}
}  // namespace

TEST(AppSingleInstance, CommandLineQuotes)
{
    const struct { const char* line; const char* path; } cases[] = {
        {"\"/home/t/My Sheets/a.tvw\"", "/home/t/My Sheets/a.tvw"},
        {"\"/home/t/My Sheets/a.tvw", "/home/t/My Sheets/a.tvw"},  // no closing quote: nothing else lost
        {"/home/t/a.tvw", "/home/t/a.tvw"},
        {"\"", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLinePathFrom(c.line), c.path) << c.line;
}

TEST(AppSingleInstance, EveryHandOverReachesTheFirstInstance)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.claim());
    QStringList received;
    first.setReceiver([&](const QString& p) { received << p; });

    SingleInstance second(dir.path());
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isPrimary());
    const QString a = QString::fromUtf8("/home/t/My Sheets/Brüche.tvw");
    EXPECT_TRUE(whileServing([&] { return second.handOver(a); }));
    EXPECT_TRUE(whileServing([&] { return second.handOver("/home/t/b.tvw"); }));
    EXPECT_EQ(received, QStringList({a, "/home/t/b.tvw"}));
    EXPECT_EQ(QFileInfo(first.socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(AppSingleInstance, ReceiverRefusesBadMessages)
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.claim());
    QStringList received;
    first.setReceiver([&](const QString& p) { received << p; });
    const QString socket = first.socketPath();

    EXPECT_EQ(whileServing([&] { return sendRaw(socket, framed("", 0)); }), 0);
    EXPECT_EQ(whileServing([&] { return sendRaw(socket, framed("x", SingleInstance::kMaxPathBytes + 1)); }), 0);
    EXPECT_EQ(whileServing([&] { return sendRaw(socket, framed(QByteArray("a\0b", 3), 3)); }), 0);
    EXPECT_EQ(whileServing([&] { return sendRaw(socket, framed("\xff\xfe", 2)); }), 0);
    // One path per connection: what follows the first is ignored.
    EXPECT_EQ(whileServing([&] { return sendRaw(socket, framed("/a.tvw", 6) + framed("/b.tvw", 6)); }), 1);
    EXPECT_EQ(received, QStringList({"/a.tvw"}));

    SingleInstance sender(dir.path());
    EXPECT_FALSE(whileServing([&] { return sender.handOver(QString(SingleInstance::kMaxPathBytes + 1, 'a')); }));
    EXPECT_FALSE(whileServing([&] { return sender.handOver(QString()); }));
}

TEST(AppSingleInstance, LockAndSocketLiveOnlyInAFolderClosedToOthers)
{
    QTemporaryDir dir;
    const uint me = ::getuid();
    auto folder = [&](const char* name, mode_t mode) {
        const QString path = dir.filePath(QLatin1String(name));
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    const QString own = folder("own", 0700), open = folder("open", 0755), group = folder("group", 0770);
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(own, link));
    QFile(dir.filePath("file")).open(QIODevice::WriteOnly);
    // Another user's folder: made so when the test may give it away, else the root folder.
    QString foreign = QStringLiteral("/");
    if (::geteuid() == 0) {
        foreign = folder("foreign", 0700);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }

    EXPECT_TRUE(IsPrivateFolder(own, me));
    EXPECT_FALSE(IsPrivateFolder(own, me + 1));  // someone else's
    for (const QString& f : {open, group, link, dir.filePath("file"), dir.filePath("missing"), foreign, QString()})
        EXPECT_FALSE(IsPrivateFolder(f, me)) << f.toStdString();

    // A runtime folder that is missing, open to others, foreign or a link gives way to a folder
    // of the user's own below the cache folder, closed to others.
    const QString cache = dir.filePath("cache");
    const QString mine = cache + QStringLiteral("/tallyvale");
    EXPECT_EQ(InstanceFolder(own, cache, me), own);
    for (const QString& runtime : {QString(), dir.filePath("missing"), open, group, foreign, link}) {
        EXPECT_EQ(InstanceFolder(runtime, cache, me), mine) << runtime.toStdString();
        EXPECT_TRUE(IsPrivateFolder(mine, me));
    }
    // That folder, opened up for reading since, is closed again; one that others could write
    // into, or no cache folder at all, leaves no folder.
    ::chmod(QFile::encodeName(mine).constData(), 0755);
    EXPECT_EQ(InstanceFolder(open, cache, me), mine);
    EXPECT_TRUE(IsPrivateFolder(mine, me));
    ::chmod(QFile::encodeName(mine).constData(), 0777);
    EXPECT_EQ(InstanceFolder(open, cache, me), QString());
    EXPECT_EQ(InstanceFolder(open, QString(), me), QString());

    // Without a private folder the program runs alone: no lock, no socket, no hand-over.
    SingleInstance first(open), second(open);
    EXPECT_TRUE(first.claim());
    EXPECT_TRUE(second.claim());
    EXPECT_FALSE(second.handOver("/home/t/a.tvw", 200));
    EXPECT_EQ(QDir(open).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
}

TEST(AppSingleInstance, ARuntimeFolderOpenToOthersIsPassedOverForTheUsersOwn)
{
    test::ScopedUserFolders folders;
    ::chmod(QFile::encodeName(folders.runtime()).constData(), 0777);
    SingleInstance first;
    ASSERT_TRUE(first.claim());
    EXPECT_EQ(first.folder(), folders.path("home/.cache/tallyvale"));
    EXPECT_TRUE(QFileInfo::exists(first.socketPath()));
    EXPECT_EQ(QDir(folders.runtime()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
    QStringList received;
    first.setReceiver([&](const QString& p) { received << p; });

    SingleInstance second;
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(whileServing([&] { return second.handOver("/home/t/a.tvw"); }));
    EXPECT_EQ(received, QStringList({"/home/t/a.tvw"}));
}

TEST(AppSingleInstance, LeftoversOfACrashedInstanceAreTakenOver)
{
    ASSERT_TRUE(QFileInfo::exists(tallyvale())) << "the test programs are built after the program";
    test::ScopedUserFolders folders;
    SingleInstance probe(folders.runtime());
    QProcess crashed;
    crashed.setProcessEnvironment(folders.environment());
    crashed.start(tallyvale(), {});
    ASSERT_TRUE(crashed.waitForStarted(5000));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(probe.socketPath()); }, 15000));
    crashed.kill();  // no chance to clean up: the lock and the socket stay behind
    ASSERT_TRUE(crashed.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(probe.lockPath()));

    SingleInstance first(folders.runtime());
    ASSERT_TRUE(first.claim());
    QStringList received;
    first.setReceiver([&](const QString& p) { received << p; });
    EXPECT_TRUE(whileServing([&] { return SingleInstance(folders.runtime()).handOver("/x.tvw"); }));
    EXPECT_EQ(received, QStringList({"/x.tvw"}));
}

TEST(AppSingleInstance, SecondProgramHandsItsFileToTheRunningOneAndLeavesItsLogs)
{
    ASSERT_TRUE(QFileInfo::exists(tallyvale())) << "the test programs are built after the program";
    test::ScopedUserFolders folders;
    SingleInstance first(folders.runtime());
    ASSERT_TRUE(first.claim());
    QStringList received;
    first.setReceiver([&](const QString& p) { received << p; });

    QDir().mkpath(folders.documents());
    QFile log(QDir(folders.documents()).filePath("tvwerrorlog.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("first instance's entry\r\n");
    log.close();

    auto runSecond = [&](const QStringList& args, const QString& workDir) {
        QProcess p;
        p.setProcessEnvironment(folders.environment());
        p.setWorkingDirectory(workDir);
        p.start(tallyvale(), args);
        EXPECT_TRUE(p.waitForStarted(5000));
        EXPECT_TRUE(waitFor([&] { return p.state() == QProcess::NotRunning || p.waitForFinished(1); }, 15000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return p.exitCode();
    };
    // A quoted path with blanks (no closing quote), and a path relative to the second's folder.
    EXPECT_EQ(runSecond({"\"/home/t/My", "Sheets/a.tvw"}, folders.path()), 0);
    EXPECT_EQ(runSecond({"rel.tvw"}, folders.path()), 0);
    // Without a file the second start ends and tells nothing.
    EXPECT_EQ(runSecond({}, folders.path()), 0);
    EXPECT_EQ(received, QStringList({"/home/t/My Sheets/a.tvw", QDir(folders.path()).filePath("rel.tvw")}));
    EXPECT_TRUE(log.exists());
}

TEST(AppSingleInstance, RunningProgramReceivesHandOvers)
{
    ASSERT_TRUE(QFileInfo::exists(tallyvale())) << "the test programs are built after the program";
    test::ScopedUserFolders folders;
    QProcess running;
    running.setProcessEnvironment(folders.environment());
    running.start(tallyvale(), {});
    ASSERT_TRUE(running.waitForStarted(5000));
    const QString socket = SingleInstance(folders.runtime()).socketPath();
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(socket); }, 15000));

    // Real worksheet files: the running program opens each one it is handed (the second
    // start only passes the path on and ends).
    const QString a = folders.path("a.tvw"), b = folders.path("b.tvw");
    for (const QString& copy : {a, b})
        ASSERT_TRUE(QFile::copy(TV_TEST_DATA_DIR "/worksheets/current_all_kinds.tvw", copy));
    ReadWatch readA(a), readB(b);
    ASSERT_TRUE(readA.ok() && readB.ok());

    QProcess second;
    second.setProcessEnvironment(folders.environment());
    second.start(tallyvale(), {a});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(readA.waitForRead(15000)) << "the running program did not open the file handed to it";
    EXPECT_EQ(running.state(), QProcess::Running);
    // The running program still takes further files.
    SingleInstance third(folders.runtime());
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(third.handOver(b));
    EXPECT_TRUE(readB.waitForRead(15000)) << "the running program did not open the second file";
    EXPECT_EQ(running.state(), QProcess::Running);
    running.terminate();
    if (!running.waitForFinished(5000)) {
        running.kill();
        running.waitForFinished(5000);
    }
}
