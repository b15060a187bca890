#pragma once
// File, folder and disk services: the user's special folders, existence tests, deletion,
// splitting paths, a file's size and the free space of the volume a path lies on.
// Every routine takes a path literally: nothing expands wildcards.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace tv {

// "MyDocs" the documents folder, "AppData" the per-user application-data folder,
// "CommonAppData" the data folder shared by all users, any other name the desktop
// (the comparison is case-sensitive). The per-user folders are created when missing. Returns
// the folder without a trailing separator, or "" when it cannot be obtained.
QString GetSpecialFolderPath(const QString& folderName);
// The temporary folder, ending with a separator.
QString GetTempFolder();

// Deletes the one file the path names. True when deleted; false for a missing file, a
// folder or any failure, silently.
bool KillFile(const QString& path);
// True when the path names an existing, ordinary, non-hidden file (not a folder); false for "".
bool FileExists(const QString& path);
// True when the folder exists.
bool DirExists(const QString& path);

// Everything up to and including the last separator ("/" or "\"); "" when there is none.
QString GetPathPart(const QString& path);
// Everything after the last separator; the whole text when there is none.
QString GetNamePart(const QString& path);
// The drive of a path: a path that starts with "/" gives the root of the mounted volume it
// lies on (so that free space can be asked for it); otherwise "C:" for "C:\a\b.tvw" (the text
// up to the colon of ":\", else up to the first colon); anything else gives "".
QString DriveFromPath(const QString& path);

// The size in bytes (low 32 bits) of an existing file that can be opened for reading and
// writing; -1 when it cannot (missing, read-only, locked).
qint32 GetFileSize(const QString& path);
// The long form of a path. File systems here have no short names, so an existing path comes
// back as it is; a path that is not found gives "".
QString GetLongFileName(const QString& path);
// Bytes available to the user on the volume of the drive text DriveFromPath gives; 0 when the
// volume cannot be queried.
double DiskFreeSpace(const QString& drive);

// ---- Reading whole files ---------------------------------------------------------------------
// Every file the program reads whole goes through ReadWholeFile, which never reads more than
// its cap: a larger file is refused before a byte of it is read. Lists, templates and
// quotations are small text files, far below kMaxDataFileBytes.
inline constexpr qint64 kMaxDataFileBytes = 1024 * 1024;

enum class FileReadStatus {
    Ok,
    NotFound,    // no ordinary file at the path (nothing there, a folder, a device, a pipe)
    Unreadable,  // the file could not be opened or read
    TooLarge,    // larger than the cap
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::NotFound;
    QByteArray bytes;      // the whole file when status is Ok
    QString systemReason;  // the system's words when status is Unreadable
    bool ok() const { return status == FileReadStatus::Ok; }
};

FileReadResult ReadWholeFile(const QString& path, qint64 maxBytes = kMaxDataFileBytes);
// A sentence for the user on why a list, template or quotation file was not read ("" for Ok).
QString DataFileProblemText(FileReadStatus status, const QString& systemReason = QString());
// The whole message: the file's name, that it could not be read, and why.
QString DataFileReadMessage(const QString& path, FileReadStatus status, const QString& systemReason = QString());

// ---- Writing whole files ---------------------------------------------------------------------
// Every file the program writes whole goes through WriteWholeFile: the bytes go to a new file
// beside the old one, which replaces it only once every byte is written, so a failure leaves
// the old file whole. diskFull tells a failure for want of space (the volume or the user's
// quota is full).
struct FileWriteResult {
    bool ok = false;
    bool diskFull = false;
    QString systemReason;  // the system's words when not ok
};

FileWriteResult WriteWholeFile(const QString& path, const QByteArray& bytes);

// Tests stand in for a failing disk: when set, the writer asks it before writing and fails as
// the write would with the error number it returns (ENOSPC for a full disk); 0 lets the write
// go ahead. Returns the previous one.
using FileWriteFault = std::function<int(const QString& path)>;
FileWriteFault setFileWriteFault(FileWriteFault fault);

}  // namespace tv
