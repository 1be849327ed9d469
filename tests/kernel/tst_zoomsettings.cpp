// The settings file is read, never trusted: what is not a small regular file of
// settings is neither read nor written, and nothing waits on it.

#include "kernel/zoom/zoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace {

kernel::Zoom &zoom()
{
    return kernel::Zoom::instance();
}

} // namespace

class TestZoomSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->path()));
        QVERIFY(QDir().mkpath(folder_->filePath(u"polkano"_s)));
    }

    // The file is forgotten (no configuration folder) before the zoom goes back.
    void cleanup()
    {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", "nowhere");
        qputenv("XDG_CONFIG_HOME", "nowhere");
        zoom().restore();
        qputenv("HOME", home);
        zoom().setPercent(100);
        folder_.reset();
    }

    void readsItsSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("restored");
        QTest::newRow("as written") << QByteArray("[General]\nzoom=175\n") << 175;
        QTest::newRow("a deployment script's comment")
            << QByteArray("# 教室の電子黒板に合わせた\n[General]\nzoom=150\n") << 150;
        QTest::newRow("both kinds of comment") << QByteArray("; a\n# b\n\n[General]\n# c\nzoom = 200\n") << 200;
        QTest::newRow("without a group") << QByteArray("zoom=125\n") << 125;
        QTest::newRow("in another group") << QByteArray("[Other]\nzoom=125\n") << 100;
        QTest::newRow("Windows line ends") << QByteArray("[General]\r\nzoom=250\r\n") << 250;
    }

    void readsItsSettings()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, restored);
        writeSettings(text);
        zoom().restore();
        QCOMPARE(zoom().percent(), restored);
        zoom().setPercent(67);
        QCOMPARE(settingsText(), QByteArray("[General]\nzoom=67\n"));
    }

    // 64 KiB of comments is more than the program ever writes: not its file.
    void aHugeFileIsLeftAlone()
    {
        const QByteArray text = QByteArray("# 大きな設定\n").repeated(6000) + "[General]\nzoom=175\n";
        QVERIFY(text.size() > 64 * 1024);
        writeSettings(text);
        zoom().restore();
        QCOMPARE(zoom().percent(), 100);
        zoom().setPercent(250);
        QCOMPARE(zoom().percent(), 250);
        QCOMPARE(settingsText(), text);
    }

    void aFileJustUnderTheLimitIsRead()
    {
        const QByteArray tail = "[General]\nzoom=175\n";
        const QByteArray text = QByteArray(64 * 1024 - 2 - tail.size(), '#').append('\n').append(tail);
        QCOMPARE(text.size(), 64 * 1024 - 1);
        writeSettings(text);
        zoom().restore();
        QCOMPARE(zoom().percent(), 175);
    }

    // Read, a FIFO would hold the start until someone wrote to it; written, the
    // program would wait for a reader or replace it with a file.
    void aFifoIsNeitherReadNorWritten_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("the file") << false;
        QTest::newRow("a link to it") << true;
    }

    void aFifoIsNeitherReadNorWritten()
    {
        QFETCH(bool, throughALink);
        const QString fifo = folder_->filePath(u"fifo"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        if (throughALink)
            QVERIFY(QFile::link(fifo, settingsPath()));
        else
            QVERIFY(QFile::rename(fifo, settingsPath()));
        zoom().restore();
        QCOMPARE(zoom().percent(), 100);
        zoom().setPercent(200);
        QCOMPARE(zoom().percent(), 200);
        QCOMPARE(QFileInfo(settingsPath()).isSymLink(), throughALink);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(settingsPath()).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // A link to a device, as a technician's script may leave: the device stays.
    void aDeviceIsNeitherReadNorWritten()
    {
        const QByteArray device = QFile::encodeName(folder_->filePath(u"zero"_s));
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            QSKIP("making a device node needs root");
        QVERIFY(QFile::link(QFile::decodeName(device), settingsPath()));
        zoom().restore();
        QCOMPARE(zoom().percent(), 100);
        zoom().setPercent(150);
        QVERIFY(QFileInfo(settingsPath()).isSymLink());
        struct stat status {};
        QCOMPARE(::stat(device.constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
        QCOMPARE(status.st_rdev, makedev(1, 5));
    }

    // Written through a link, the file it names changes and the link stays.
    void aLinkToAFileKeepsBeingALink()
    {
        const QString real = folder_->filePath(u"real.conf"_s);
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nzoom=90\n");
        file.close();
        QVERIFY(QFile::link(real, settingsPath()));
        zoom().restore();
        QCOMPARE(zoom().percent(), 90);
        zoom().setPercent(125);
        QVERIFY(QFileInfo(settingsPath()).isSymLink());
        QCOMPARE(settingsText(), QByteArray("[General]\nzoom=125\n"));
    }

    // The program keeps one value: whatever size the file had, a change writes a few bytes.
    void aChangeWritesTheOneValue()
    {
        writeSettings("; " + QByteArray(60000, 'x') + "\n[General]\nzoom=100\n[Other]\nname=1\n");
        zoom().restore();
        zoom().setPercent(300);
        QCOMPARE(settingsText(), QByteArray("[General]\nzoom=300\n"));
    }

private:
    QString settingsPath() const { return folder_->filePath(u"polkano/polkano.conf"_s); }

    void writeSettings(const QByteArray &text) const
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
    }

    QByteArray settingsText() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(TestZoomSettings)
#include "tst_zoomsettings.moc"
