#pragma once
// One running instance per user. The first start holds a lock file and listens on a local
// socket in the user's runtime folder (owner-only access); a later start with a file path
// hands the path to it over that socket and ends without showing anything.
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

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Longest path (in UTF-8 bytes) a receiver accepts.
    static constexpr quint32 kMaxPathBytes = 32 * 1024;

    // `folder`: where the lock and the socket live; "" means the user's runtime folder.
    explicit SingleInstance(const QString& folder = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock. True when this is the first instance: it then listens for hand-overs.
    // False when another instance holds the lock. A folder that cannot hold the lock at all
    // counts as first (the program runs, but takes no hand-overs).
    bool claim();
    bool isPrimary() const { return m_primary; }

    // Second instance: sends the path to the running one and waits for its answer. True when
    // the running instance accepted it. `timeoutMs` bounds the whole exchange.
    bool handOver(const QString& path, int timeoutMs = 5000) const;

    // First instance: called with every path received, on the user-interface thread.
    void setReceiver(std::function<void(const QString&)> receiver) { m_receiver = std::move(receiver); }

    QString socketPath() const;
    QString lockPath() const;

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
