/*
 * Runs the file and path helpers against real files, each test in a temporary folder that Qt
 * deletes when its object goes out of scope. Names are taken literally, reads of whole files stop
 * at a cap, and a write either replaces the full content or leaves the old one. A replaceable hook
 * makes a write fail with a chosen system error, so a full disk can be tried without filling one.
 * Some checks depend on Unix devices, permission bits and whether the tests run as superuser.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "lib/FileDisk.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace tv;

namespace {
// A failed ASSERT leaves only this helper, not the calling test. The file is closed on return, so
// the bytes are flushed before the caller looks at it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
}  // namespace

TEST(LibFileDisk, PathParts)
{
    // Both kinds of slash separate folders. "D:b.tvw" has none, so its folder is empty and the
    // name keeps the "D:", although the drive is still recognised. A server share has no drive
    // letter and gives an empty drive.
    const struct { const char* path; const char* folder; const char* name; const char* drive; } cases[] = {
        {"C:\\a\\b.tvw", "C:\\a\\", "b.tvw", "C:"},
        {"b.tvw", "", "b.tvw", ""},
        {"\\\\server\\share\\b.tvw", "\\\\server\\share\\", "b.tvw", ""},
        {"D:b.tvw", "", "D:b.tvw", "D:"},
        {"rel/dir/b.tvw", "rel/dir/", "b.tvw", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetPathPart(c.path), c.folder) << c.path;
        EXPECT_EQ(GetNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(DriveFromPath(c.path), c.drive) << c.path;
    }
    // A path on this system names the volume it lies on, also for a file not yet written.
    QTemporaryDir dir;
    // Neither the folder nor the file exists, so the volume has to be found from the part of the
    // path that does. The colon inside the file name must not be read as a drive letter.
    const QString target = dir.filePath("new folder/x:y.tvw");
    EXPECT_EQ(DriveFromPath(target), QStorageInfo(dir.path()).rootPath());
    EXPECT_GT(DiskFreeSpace(DriveFromPath(target)), 0.0);
    // An empty or unknown drive counts as having no free space; no error is raised.
    EXPECT_EQ(DiskFreeSpace(""), 0.0);
    EXPECT_EQ(DiskFreeSpace("Q:"), 0.0);
}

TEST(LibFileDisk, ExistenceIsExactAndSkipsFoldersAndHiddenFiles)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.tvw");
    writeFile(file, "x");
    writeFile(dir.filePath(".hidden.tvw"), "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists(dir.path()));
    // On Unix the leading dot is what makes the file hidden.
    EXPECT_FALSE(FileExists(dir.filePath(".hidden.tvw")));
    EXPECT_FALSE(FileExists(dir.filePath("*.tvw")));  // no wildcards
    EXPECT_TRUE(DirExists(dir.path()));
    EXPECT_FALSE(DirExists(file));
    EXPECT_FALSE(DirExists(""));
}

TEST(LibFileDisk, KillFileDeletesOnlyTheNamedFile)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a.tvw"), "x");
    writeFile(dir.filePath("b.tvw"), "x");
    // The star is an ordinary character here: no file has that exact name, so nothing is deleted.
    EXPECT_FALSE(KillFile(dir.filePath("*.tvw")));
    EXPECT_TRUE(QFile::exists(dir.filePath("a.tvw")));
    EXPECT_TRUE(KillFile(dir.filePath("a.tvw")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.tvw")));
    EXPECT_TRUE(QFile::exists(dir.filePath("b.tvw")));
    EXPECT_FALSE(KillFile(dir.filePath("a.tvw")));  // missing: false, silently
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // Folders are refused, even empty ones.
    EXPECT_FALSE(KillFile(dir.filePath("sub")));
    EXPECT_TRUE(QFileInfo(dir.filePath("sub")).isDir());
}

TEST(LibFileDisk, FileSizeNeedsReadWriteAccess)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.tvw");
    writeFile(file, QByteArray(1234, 'z'));
    EXPECT_EQ(GetFileSize(file), 1234);
    // Failure is -1, which keeps it distinct from the size 0 of an empty file.
    EXPECT_EQ(GetFileSize(dir.filePath("missing.tvw")), -1);
    EXPECT_EQ(GetFileSize(dir.path()), -1);
    QFile::setPermissions(file, QFile::ReadOwner);
    // Permission bits do not bind the superuser, so the test tries a read-write open itself and
    // skips the last check if that succeeds.
    if (QFile(file).open(QIODevice::ReadWrite))
        GTEST_SKIP() << "running with rights that ignore read-only files";
    EXPECT_EQ(GetFileSize(file), -1);
}

TEST(LibFileDisk, LongNameAndFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Report card.tvw");
    writeFile(file, "x");
    EXPECT_EQ(GetLongFileName(file), file);
    EXPECT_EQ(GetLongFileName(dir.filePath("gone.tvw")), "");
    // The trailing slash lets callers append a file name directly.
    EXPECT_TRUE(GetTempFolder().endsWith('/'));

    // Test mode moves Qt's data and settings locations to separate test folders. The switch is
    // global to the process, which is why it is turned off again at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString docs = GetSpecialFolderPath("MyDocs");
    EXPECT_FALSE(docs.isEmpty());
    EXPECT_TRUE(QFileInfo(docs).isDir());
    EXPECT_EQ(GetSpecialFolderPath("mydocs"), GetSpecialFolderPath("Desktop"));  // other case: the desktop
    EXPECT_TRUE(QFileInfo(GetSpecialFolderPath("AppData")).isDir());
    QStandardPaths::setTestModeEnabled(false);
}

TEST(LibFileDisk, WholeFilesAreReadUpToTheirCapAndNoFurther)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("ten.txt"), "0123456789");
    writeFile(dir.filePath("eleven.txt"), "0123456789A");
    QDir().mkpath(dir.filePath("folder"));
    // The cap passed below is 10 and is inclusive: ten bytes are Ok, eleven are TooLarge. Anything
    // that is not a regular file reports NotFound, just like a missing one.
    const struct { QString path; FileReadStatus status; } cases[] = {
        {dir.filePath("ten.txt"), FileReadStatus::Ok},
        {dir.filePath("eleven.txt"), FileReadStatus::TooLarge},
        {dir.filePath("none.txt"), FileReadStatus::NotFound},
        {dir.filePath("folder"), FileReadStatus::NotFound},
        {QStringLiteral("/dev/zero"), FileReadStatus::NotFound},  // endless: never read
        {QString(), FileReadStatus::NotFound},
    };
    for (const auto& c : cases) {
        const FileReadResult r = ReadWholeFile(c.path, 10);
        EXPECT_EQ(r.status, c.status) << c.path.toStdString();
        // On any status but Ok the bytes are empty, so a caller never receives the first part of a
        // file that was too large.
        EXPECT_EQ(r.bytes, c.status == FileReadStatus::Ok ? QByteArray("0123456789") : QByteArray()) << c.path.toStdString();
    }

    // A file read whole is held in a buffer of its size, not of the cap (64 MB for a worksheet,
    // taken and given back on every open); a file the system measures as empty while it holds
    // text (its own status files) is read to its end all the same.
    const FileReadResult ten = ReadWholeFile(dir.filePath("ten.txt"), 64 * 1024 * 1024);
    EXPECT_EQ(ten.bytes, QByteArray("0123456789"));
    EXPECT_LT(ten.bytes.capacity(), 4096);
    QFile status(QStringLiteral("/proc/self/status"));
    // Where /proc is absent or reports a real size, this part is passed over.
    if (status.open(QIODevice::ReadOnly) && QFileInfo(status).size() == 0) {
        const FileReadResult r = ReadWholeFile(status.fileName());
        EXPECT_EQ(r.status, FileReadStatus::Ok);
        EXPECT_TRUE(r.bytes.startsWith("Name:")) << r.bytes.left(40).toStdString();
        // The closing newline and the length show that the read went on past its first piece to
        // the end.
        EXPECT_TRUE(r.bytes.endsWith('\n') && r.bytes.size() > 500) << r.bytes.size();
    }

    // A file far beyond the cap of lists and templates (sparse: it takes no disk space) is
    // refused without being read, and the message says why.
    const QString huge = dir.filePath("huge.txt");
    {
        // The inner block closes the file before it is read. Resizing sets the length to 1.5 GiB
        // without writing data.
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(1536) * 1024 * 1024));
    }
    const FileReadResult r = ReadWholeFile(huge);
    EXPECT_EQ(r.status, FileReadStatus::TooLarge);
    EXPECT_TRUE(r.bytes.isEmpty());
    const QString message = DataFileReadMessage(huge, r.status);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(huge))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("far larger than any list, template or quotation file"))) << message.toStdString();
}

TEST(LibFileDisk, WholeFilesAreWrittenAllOrNothingAndAFullDiskIsToldApart)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    ASSERT_TRUE(WriteWholeFile(file, "old").ok);
    // A used-up quota counts as a full disk just like a full device; refused access and an I/O
    // error do not.
    const struct { int error; bool diskFull; const char* says; } cases[] = {
        {ENOSPC, true, "No space left on device"},
        {EDQUOT, true, "quota"},
        {EACCES, false, "Permission denied"},
        {EIO, false, "Input/output error"},
    };
    for (const auto& c : cases) {
        // The setter hands back the previous hook, which is restored right after the write so that
        // no later write in the process fails by it. The lambda holds c by reference and therefore
        // must not outlive this pass of the loop.
        const FileWriteFault old = setFileWriteFault([&](const QString&) { return c.error; });
        const FileWriteResult r = WriteWholeFile(file, "new and longer");
        setFileWriteFault(old);
        EXPECT_FALSE(r.ok) << c.error;
        EXPECT_EQ(r.diskFull, c.diskFull) << c.error;
        EXPECT_TRUE(r.systemReason.contains(QLatin1String(c.says), Qt::CaseInsensitive)) << r.systemReason.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old"));
    }
    // Hidden entries are listed as well, so a leftover temporary file with a leading dot would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});  // nothing left behind

    // A real failure without the hook: the missing folder is not created, and the reason must
    // still be filled in.
    const FileWriteResult r = WriteWholeFile(dir.filePath("missing/b.txt"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.diskFull);
    EXPECT_FALSE(r.systemReason.isEmpty());
    ASSERT_TRUE(WriteWholeFile(file, "new").ok);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
}

// A file written over keeps its permissions and its owner, whatever they are; only the
// superuser may write over a file its permissions keep from being written, and then too
// they stay. The set-id bits are not carried over to what someone else wrote.
TEST(LibFileDisk, AFileWrittenOverKeepsItsPermissionsAndOwner)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.txt");
    const QByteArray name = QFile::encodeName(file);
    const bool superuser = ::geteuid() == 0;
    // The first number is the mode set before the write, the second the mode expected after a
    // successful one. Only the last row differs: 04755 loses its set-user-id bit and becomes 0755.
    const struct { mode_t mode, kept; } cases[] = {
        {0444, 0444}, {0000, 0000}, {0640, 0640}, {04755, 0755},
    };
    for (const auto& c : cases) {
        // Starting each row from a new file keeps the mode and content of the previous row out of
        // it.
        QFile::remove(file);
        writeFile(file, "old");
        // The mode is set after the content is written, since 0444 or 0000 would keep an ordinary
        // user from opening the file for writing.
        ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
        // 0200 is the owner's write bit: 0640 has it, 0444 does not. The superuser can write
        // either way.
        const bool writable = superuser || (c.mode & 0200) != 0;
        EXPECT_EQ(WriteWholeFile(file, "new").ok, writable) << std::oct << c.mode;
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        // The mask drops the file type bits but keeps the set-id and sticky bits. A refused write
        // must leave even those as they were.
        EXPECT_EQ(st.st_mode & 07777, writable ? c.kept : c.mode) << std::oct << c.mode;
        ::chmod(name.constData(), 0600);
        // The mode was opened to 0600 only after it had been recorded; with 0000 an ordinary user
        // could not read the content back.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), writable ? QByteArray("new") : QByteArray("old")) << std::oct << c.mode;
    }
    // Another user's file stays theirs when the superuser saves over it.
    if (superuser) {
        // Giving a file to another user takes superuser rights. The ids are plain numbers and need
        // no matching accounts.
        ASSERT_EQ(::chown(name.constData(), 4321, 8765), 0);
        ASSERT_TRUE(WriteWholeFile(file, "again").ok);
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        // A save that put a newly created file in place without restoring the owner would show the
        // superuser's id 0 here.
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 8765u);
    }
    // A new file takes the usual permissions.
    const QString fresh = dir.filePath("b.txt");
    // There is no earlier file to take a mode from, so the owner must simply end up able to write
    // it.
    ASSERT_TRUE(WriteWholeFile(fresh, "x").ok);
    EXPECT_TRUE(QFileInfo(fresh).permissions() & QFileDevice::WriteOwner);
}
