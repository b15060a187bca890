#pragma once
// One running instance per user. The first start holds a lock file and listens on a local
// socket in a folder only the user can enter: the user's runtime folder when it is the
// user's own and closed to everyone else, else a folder of the user's own below the
// user's cache folder. A later start with a file path hands the path to it over that
// socket and ends without showing anything.
//
// Wire format: one connection carries one path as a 4-byte big-endian length followed by
// that many bytes of UTF-8; the receiver answers with one byte (1 accepted, 0 refused) and
// closes the connection.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace tv {

// The text of a command line as a path: a leading double quote is removed, and a closing one
// when it is there ("\"C:\\a b.tvw\"" and "\"C:\\a b.tvw" both give C:\a b.tvw).
QString CommandLinePathFrom(const QString& commandLine);

// True when the folder is a real folder (not a link) that belongs to the user `owner` and
// that nobody else may enter, read or write (no group or other permissions).
bool IsPrivateFolder(const QString& folder, uint owner);
// Where the lock and the socket live: the runtime folder when it is private to `owner`;
// else the folder "tallyvale" below the cache folder, created (closed to others) when
// missing; "" when neither is private. Never a folder that others share, such as the
// temporary folder.
QString InstanceFolder(const QString& runtimeFolder, const QString& cacheFolder, uint owner);
// The same for the user running the program: $XDG_RUNTIME_DIR, then the user's cache folder.
QString InstanceFolder();

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Longest path (in UTF-8 bytes) a receiver accepts.
    static constexpr quint32 kMaxPathBytes = 32 * 1024;

    // `folder`: where the lock and the socket live; "" means InstanceFolder().
    explicit SingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock. True when this is the first instance: it then listens for hand-overs.
    // False when another instance holds the lock. Without a private folder, or with one that
    // cannot hold the lock, this counts as first (the program runs, but takes no hand-overs).
    bool claim();
    bool isPrimary() const { return m_primary; }

    // Second instance: sends the path to the running one and waits for its answer. True when
    // the running instance accepted it. `timeoutMs` bounds the whole exchange. Nothing is sent
    // without a private folder.
    bool handOver(const QString& path, int timeoutMs = 5000) const;

    // First instance: called with every path received, on the user-interface thread.
    void setReceiver(std::function<void(const QString&)> receiver) { m_receiver = std::move(receiver); }

    QString folder() const { return m_folder; }
    QString socketPath() const;  // "" without a folder
    QString lockPath() const;    // "" without a folder

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    QString m_folder;
    bool m_primary = false;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    std::function<void(const QString&)> m_receiver;
};

}  // namespace tv
