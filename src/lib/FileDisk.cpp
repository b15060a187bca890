#include "lib/FileDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {
qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

QString ensureFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    if (!QDir().mkpath(folder))
        return QString();
    return QDir::cleanPath(folder);
}
}  // namespace

QString GetSpecialFolderPath(const QString& folderName)
{
    if (folderName == QLatin1String("MyDocs"))
        return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (folderName == QLatin1String("AppData"))
        return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (folderName == QLatin1String("CommonAppData")) {
        const QStringList all = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        return all.size() > 1 ? QDir::cleanPath(all.last()) : QString();
    }
    return ensureFolder(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString GetTempFolder()
{
    QString t = QDir::tempPath();
    if (!t.endsWith(u'/'))
        t += u'/';
    return t;
}

bool KillFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return false;
    if (fi.isDir() && !fi.isSymLink())
        return false;
    return QFile::remove(path);
}

bool FileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.isFile() && !fi.isHidden();
}

bool DirExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QString GetPathPart(const QString& path)
{
    const qsizetype p = lastSeparator(path);
    return p < 0 ? QString() : path.left(p + 1);
}

QString GetNamePart(const QString& path)
{
    const qsizetype p = lastSeparator(path);
    return p < 0 ? path : path.mid(p + 1);
}

QString DriveFromPath(const QString& path)
{
    if (path.startsWith(u'/')) {
        // The nearest existing folder at or above the path tells the volume.
        QString probe = QDir::cleanPath(path);
        while (!QFileInfo::exists(probe) && probe != QLatin1String("/"))
            probe = QFileInfo(probe).path();
        const QStorageInfo storage(probe);
        return storage.isValid() ? storage.rootPath() : QString();
    }
    qsizetype p = path.indexOf(QLatin1String(":\\"));
    if (p < 0)
        p = path.indexOf(u':');
    return p >= 0 ? path.left(p + 1) : QString();
}

qint32 GetFileSize(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return -1;
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return -1;
    const quint64 size = static_cast<quint64>(f.size());
    return static_cast<qint32>(static_cast<quint32>(size & 0xFFFFFFFFu));
}

QString GetLongFileName(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return QString();
    return path;
}

double DiskFreeSpace(const QString& drive)
{
    if (drive.isEmpty())
        return 0;
    QStorageInfo storage(drive);
    if (!storage.isValid() || !storage.isReady())
        return 0;
    const qint64 free = storage.bytesAvailable();
    return free < 0 ? 0 : static_cast<double>(free);
}

FileReadResult ReadWholeFile(const QString& path, qint64 maxBytes)
{
    FileReadResult result;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        result.status = FileReadStatus::NotFound;
        return result;
    }
    if (info.size() > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = FileReadStatus::Unreadable;
        result.systemReason = file.errorString();
        return result;
    }
    // What the file holds, in a buffer of its measured size and a byte: a buffer of the cap
    // (64 MB for a worksheet) for every file of a few kilobytes would be taken and given back on
    // every open. The file may have grown since it was measured (or measure 0, as the system's
    // own files do): while it fills the buffer, the buffer doubles, up to one byte more than the
    // cap, which tells that it is too large.
    QByteArray bytes;
    qint64 want = std::min(info.size(), maxBytes) + 1;
    for (;;) {
        bytes += file.read(want - bytes.size());
        if (file.error() != QFileDevice::NoError) {
            result.status = FileReadStatus::Unreadable;
            result.systemReason = file.errorString();
            return result;
        }
        if (bytes.size() < want || want > maxBytes)
            break;
        want = std::min(2 * want, maxBytes + 1);
    }
    if (bytes.size() > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        return result;
    }
    result.status = FileReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

QString DataFileProblemText(FileReadStatus status, const QString& systemReason)
{
    switch (status) {
    case FileReadStatus::Ok:
        return QString();
    case FileReadStatus::NotFound:
        return QStringLiteral("The file was not found.");
    case FileReadStatus::Unreadable:
        return systemReason.isEmpty() ? QStringLiteral("The file could not be read.") : systemReason;
    case FileReadStatus::TooLarge:
        return QStringLiteral("The file is far larger than any list, template or quotation file "
                              "(these are at most %1 MB), so it was not read.")
            .arg(kMaxDataFileBytes / (1024 * 1024));
    }
    return QString();
}

QString DataFileReadMessage(const QString& path, FileReadStatus status, const QString& systemReason)
{
    return QStringLiteral("The file \"%1\" could not be read.\n\n%2")
        .arg(QDir::toNativeSeparators(path), DataFileProblemText(status, systemReason));
}

namespace {
FileWriteFault& writeFault()
{
    static FileWriteFault fault;
    return fault;
}

bool noSpace(int error)
{
    return error == ENOSPC
#ifdef EDQUOT
           || error == EDQUOT
#endif
        ;
}
}  // namespace

FileWriteFault setFileWriteFault(FileWriteFault fault)
{
    return std::exchange(writeFault(), std::move(fault));
}

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    FileWriteResult result;
    // The new file takes the place of an old one with the old one's permissions and owner:
    // the replacement would otherwise be made writable by its owner (444 became 644, 000
    // 600) and belong to whoever saved it.
    struct stat old {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0 && S_ISREG(old.st_mode);
    QSaveFile file(path);
    // Unbuffered, so that every failing write shows at once with its reason: a buffered
    // write that fails only when the file is committed can leave an empty file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        result.systemReason = file.errorString();
        return result;
    }
    int error = writeFault() ? writeFault()(path) : 0;
    if (error == 0) {
        errno = 0;
        if (file.write(bytes) != bytes.size())
            error = errno != 0 ? errno : EIO;
    }
    if (error == 0 && replacing) {
        // Both are kept where the system lets them be: only the superuser may give a file
        // away, and some volumes keep no modes; the save goes ahead either way. The read,
        // write and run bits are kept, never a set-id bit on what someone else wrote.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            const int owned = ::fchown(file.handle(), old.st_uid, old.st_gid);
            static_cast<void>(owned);
        }
        ::fchmod(file.handle(), old.st_mode & 0777);
    }
    if (error == 0) {
        errno = 0;
        if (!file.commit()) {
            error = errno != 0 ? errno : EIO;
            result.diskFull = noSpace(error);
            result.systemReason = file.errorString();
            return result;
        }
        result.ok = true;
        return result;
    }
    file.cancelWriting();
    result.diskFull = noSpace(error);
    result.systemReason = qt_error_string(error);
    return result;
}

}  // namespace tv
