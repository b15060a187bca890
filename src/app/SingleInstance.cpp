/*
 * Keeps one running instance for each user and lets a later start pass its file path to the first
 * over a local socket. A lock file in a folder closed to other users decides who is first; only
 * its holder replaces the socket and listens on it. A message is a 4-byte big-endian length
 * followed by the path in UTF-8, and the answer is one byte, 1 for taken and 0 for refused.
 * Without a private folder the program runs alone.
 */
#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {
constexpr int kReceiveTimeoutMs = 5000;
const char* const kSocketName = "tallyvale-3.0.socket";
const char* const kLockName = "tallyvale-3.0.lock";
const char* const kCacheFolderName = "tallyvale";
}  // namespace

// Asks lstat, so a symbolic link fails the directory test even when its target would pass. Mode
// 0700 passes and 0750 does not; a folder that cannot be examined counts as not private.
bool IsPrivateFolder(const QString& folder, uint owner)
{
    if (folder.isEmpty())
        return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == owner && (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString InstanceFolder(const QString& runtimeFolder, const QString& cacheFolder, uint owner)
{
    if (IsPrivateFolder(runtimeFolder, owner))
        return runtimeFolder;
    if (cacheFolder.isEmpty() || !QDir::isAbsolutePath(cacheFolder) || !QDir().mkpath(cacheFolder))
        return QString();
    const QString own = QDir(cacheFolder).filePath(QString::fromLatin1(kCacheFolderName));
    const QByteArray name = QFile::encodeName(own);
    // The mode is given at creation, so the folder is at no moment open to others. An existing
    // folder with 0755 is narrowed to 0700; one with 0775 is left as it is and fails the test
    // below.
    if (::mkdir(name.constData(), S_IRWXU) != 0) {
        // Already there. Ours, and readable by others but writable by nobody else (so nothing
        // can have been planted in it): closed again. Anything else is not used.
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == owner &&
            (st.st_mode & (S_IWGRP | S_IWOTH)) == 0)
            ::chmod(name.constData(), S_IRWXU);
    }
    return IsPrivateFolder(own, owner) ? own : QString();
}

QString InstanceFolder()
{
    return InstanceFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"),
                          QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), ::getuid());
}

// A closing quote is dropped only after an opening one, so a path that merely ends in a quote
// keeps it.
QString CommandLinePathFrom(const QString& commandLine)
{
    QString path = commandLine;
    if (path.startsWith(u'"')) {
        path.remove(0, 1);
        if (path.endsWith(u'"'))
            path.chop(1);
    }
    return path;
}

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder.isEmpty() ? InstanceFolder() : folder)
{
}

SingleInstance::~SingleInstance()
{
    // Runs before the members are destroyed, so the server stops listening while the lock is still
    // held.
    if (m_server)
        m_server->close();
}

QString SingleInstance::socketPath() const
{
    // A bare socket name would land in the shared temporary folder: never without a folder.
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QString::fromLatin1(kSocketName));
}

QString SingleInstance::lockPath() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(QString::fromLatin1(kLockName));
}

// Gives false only when another process holds the lock; every other outcome makes this instance
// primary, even when it cannot listen.
bool SingleInstance::claim()
{
    if (m_primary)
        return true;
    // Where others could plant a lock or read the paths handed over, run alone instead.
    if (!IsPrivateFolder(m_folder, ::getuid())) {
        m_primary = true;
        return true;
    }
    m_lock = std::make_unique<QLockFile>(lockPath());
    m_lock->setStaleLockTime(0);  // stale only when its process has gone
    if (!m_lock->tryLock(0)) {
        const bool heldByAnother = m_lock->error() == QLockFile::LockFailedError;
        m_lock.reset();
        if (heldByAnother)
            return false;
        // The folder cannot hold a lock: run on our own, without taking hand-overs.
        m_primary = true;
        return true;
    }
    // The lock must be held by now: removing the socket earlier could cut off a live instance.
    m_primary = true;
    // A socket left by an instance that did not end normally is ours to replace.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(8);
    if (m_server->listen(socketPath()))
        connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // A peer that never completes its message is dropped.
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket] { socket->abort(); });
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // handled here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

// Runs again as bytes arrive, until the message is whole; tvDone keeps a socket to one answer.
void SingleInstance::onReadyRead(QLocalSocket* socket)
{
    if (socket->property("tvDone").toBool())
        return;
    auto refuse = [socket] {
        socket->setProperty("tvDone", true);
        socket->write(QByteArray(1, '\0'));
        socket->flush();
        socket->disconnectFromServer();
    };
    if (socket->bytesAvailable() < 4)
        return;
    char head[4];
    // Peeking leaves the length in place for the next call: a 6-byte path is read only once 10
    // bytes are there.
    socket->peek(head, 4);
    const quint32 length = qFromBigEndian<quint32>(head);
    if (length == 0 || length > kMaxPathBytes) {
        refuse();
        return;
    }
    if (socket->bytesAvailable() < 4 + static_cast<qint64>(length))
        return;
    socket->read(4);
    const QByteArray bytes = socket->read(length);
    const QString path = QString::fromUtf8(bytes);
    // Malformed UTF-8 does not survive decoding and encoding again, so the comparison exposes it.
    if (path.contains(QChar(0)) || path.toUtf8() != bytes) {
        refuse();
        return;
    }
    // The answer goes out before the receiver runs, so the sender does not wait for its work.
    socket->setProperty("tvDone", true);
    socket->write(QByteArray(1, '\1'));
    socket->flush();
    socket->disconnectFromServer();
    if (m_receiver)
        m_receiver(path);
}

bool SingleInstance::handOver(const QString& path, int timeoutMs) const
{
    const QByteArray bytes = path.toUtf8();
    if (bytes.isEmpty() || static_cast<quint64>(bytes.size()) > kMaxPathBytes || !IsPrivateFolder(m_folder, ::getuid()))
        return false;
    // One deadline spans connecting, sending and the answer; the floor of 1 ms below still gives
    // each wait a try when time is up.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance may still be starting its server: try again until the deadline.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    char head[4];
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), head);
    socket.write(head, 4);
    socket.write(bytes);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            return false;
    char answer = 0;
    socket.read(&answer, 1);
    return answer == 1;
}

}  // namespace tv
