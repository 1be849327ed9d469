// Every file the program writes: whole or not at all, and never a device, a FIFO
// or a folder replaced.

#include "kernel/filewriter.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Any error from stat is ignored; the value-initialised status then comes back with a mode of 0,
// which matches no file type.
struct stat statusOf(const QString &file)
{
    struct stat status {};
    ::stat(QFile::encodeName(file).constData(), &status);
    return status;
}

// The process may write files of at most limit bytes while it lives.
class FileSizeLimit
{
public:
    // Only the soft limit is lowered and the hard limit is kept. That lets the destructor raise it
    // back again without privilege.
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit lowered{limit, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The destructor restores the soft limit read before, however the test leaves the scope.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    // Copying is deleted, since two copies would each restore the limit, and in the wrong order.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
};

} // namespace

// init and cleanup give each test a fresh temporary folder, so names() sees only what that test
// left behind.
class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void init() { folder_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { folder_.reset(); }

    void writesANewFile()
    {
        const QString file = folder_->filePath(u"a.pdf"_s);
        QCOMPARE(kernel::writeFile(file, "%PDF new"), QString());
        QCOMPARE(contentsOf(file), QByteArray("%PDF new"));
        QCOMPARE(names(), QStringList{u"a.pdf"_s});
        // umask has no call that only reads it, so it is set to 0 and put straight back.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // A new file takes 0666 less the umask; a mask of 022, for example, gives 0644.
        QCOMPARE(statusOf(file).st_mode & 0777, 0666 & ~mask);
    }

    void replacesAFileKeepingItsMode()
    {
        const QString file = folder_->filePath(u"a.pdf"_s);
        QVERIFY(put(file, "old"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QCOMPARE(kernel::writeFile(file, "new, and longer"), QString());
        QCOMPARE(contentsOf(file), QByteArray("new, and longer"));
        // ReadOwner, WriteOwner and ReadGroup make 0640, and the replacement keeps that mode.
        QCOMPARE(statusOf(file).st_mode & 0777, mode_t(0640));
        QCOMPARE(names(), QStringList{u"a.pdf"_s});
    }

    // A disk that fills up, seen as the process's limit on file sizes: the old
    // file stays and no temporary file is left.
    void aWriteCutShortLeavesTheOldFile()
    {
        const QString file = folder_->filePath(u"a.pdf"_s);
        QVERIFY(put(file, "old sheet"));
        QString reason;
        {
            // The limit holds only for the write and is restored before the checks.
            const FileSizeLimit limit(4096);
            // 10000 bytes against a 4096-byte limit fails with EFBIG.
            reason = kernel::writeFile(file, QByteArray(10000, 'x'));
        }
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(EFBIG)));
        QCOMPARE(contentsOf(file), QByteArray("old sheet"));
        // Only a.pdf is left in the folder, so no temporary file survived the failed write.
        QCOMPARE(names(), QStringList{u"a.pdf"_s});
    }

    void aMissingFolderIsReported()
    {
        const QString reason = kernel::writeFile(folder_->filePath(u"no folder/a.pdf"_s), "x");
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOENT)));
    }

    void aFifoIsWrittenDirectly()
    {
        const QString fifo = folder_->filePath(u"pipe"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        // No one reads it: said at once, never waited on.
        QCOMPARE(kernel::writeFile(fifo, "sheet"), QString::fromLocal8Bit(strerror(ENXIO)));
        // The reader is opened non-blocking, so the open returns at once without waiting for a
        // writer.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        QCOMPARE(kernel::writeFile(fifo, "sheet"), QString());
        char read[16] = {};
        // Five bytes, the length of "sheet", arrive in one read.
        QCOMPARE(::read(reader, read, sizeof read), ssize_t(5));
        ::close(reader);
        QCOMPARE(QByteArray(read), QByteArray("sheet"));
        QVERIFY(S_ISFIFO(statusOf(fifo).st_mode));
        QCOMPARE(names(), QStringList{u"pipe"_s});
    }

    // A device is written, not replaced; a full one says so in Japanese.
    void aFullDeviceIsReported_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("the device") << false;
        QTest::newRow("a link to it") << true;
    }

    void aFullDeviceIsReported()
    {
        QFETCH(bool, throughALink);
        const QString device = folder_->filePath(u"full"_s);
        // Creating a character device node needs privilege, so without it the test is skipped.
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP("making a device node needs root");
        const QString target = throughALink ? folder_->filePath(u"link.pdf"_s) : device;
        if (throughALink)
            QVERIFY(QFile::link(device, target));
        QCOMPARE(kernel::writeFile(target, "sheet"), u"ディスクがいっぱいです"_s);
        QVERIFY(S_ISCHR(statusOf(device).st_mode));
        // Unchanged device numbers show the node was written through and not replaced.
        QCOMPARE(statusOf(device).st_rdev, makedev(1, 7));
        // Through a link, the link itself must also survive.
        QCOMPARE(QFileInfo(target).isSymLink(), throughALink);
    }

    void aDeviceThatTakesEverything()
    {
        const QString device = folder_->filePath(u"null"_s);
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        // All 100000 bytes are taken without error.
        QCOMPARE(kernel::writeFile(device, QByteArray(100000, 'x')), QString());
        QVERIFY(S_ISCHR(statusOf(device).st_mode));
    }

    // Neither a file nor something that takes bytes: refused, and left as it is.
    void whatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << u"folder"_s;
        QTest::newRow("a socket") << u"socket"_s;
        QTest::newRow("a link to a folder") << u"link"_s;
    }

    void whatIsNoFileIsRefused()
    {
        QFETCH(QString, kind);
        const QString target = folder_->filePath(u"target"_s);
        if (kind == u"socket"_s) {
            // Binding a Unix socket to the path is what creates the socket entry in the folder.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(target).constData(), sizeof address.sun_path);
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            ::close(fd);
        } else if (kind == u"link"_s) {
            QVERIFY(QDir().mkpath(folder_->filePath(u"inner"_s)));
            QVERIFY(QFile::link(folder_->filePath(u"inner"_s), target));
        } else {
            QVERIFY(QDir().mkpath(target));
        }
        // The folder's listing is taken before the write, so any file the refused write creates
        // would show up.
        const QStringList before = names();
        QCOMPARE(kernel::writeFile(target, "sheet"), u"ファイルではないので、書きこみません"_s);
        QCOMPARE(names(), before);
        QVERIFY(!QFileInfo(target).isFile());
    }

    // Through a link, the file it names is replaced and the link stays a link.
    void aLinkToAFileStays()
    {
        const QString real = folder_->filePath(u"real.pdf"_s);
        const QString link = folder_->filePath(u"link.pdf"_s);
        QVERIFY(put(real, "old"));
        QVERIFY(QFile::link(real, link));
        QCOMPARE(kernel::writeFile(link, "new"), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentsOf(real), QByteArray("new"));
    }

    // Root may write anywhere; anyone else is told in Japanese.
    void aFolderWithoutPermission()
    {
        if (::geteuid() == 0)
            QSKIP("root may write into any folder");
        const QString inner = folder_->filePath(u"locked"_s);
        QVERIFY(QDir().mkpath(inner));
        // Read and execute without write: the folder can be listed and entered, but no file can be
        // made in it.
        QVERIFY(QFile::setPermissions(inner, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(kernel::writeFile(inner + u"/a.pdf"_s, "x"), u"書きこむ許可がありません"_s);
        // Write permission is given back so QTemporaryDir can remove the folder.
        QVERIFY(QFile::setPermissions(inner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private:
    QStringList names() const
    {
        // Hidden and system entries are listed too, so a leftover dot-file or special file is
        // seen.
        return QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

// No GUI is needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
