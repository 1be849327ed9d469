// The sound module is found where the package installs it, and a damaged one
// means no bark, never a fault.

#include "kernel/modules.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const QString builtModule = QStringLiteral(POLKANO_SOUND_MODULE_IN_BUILD);

} // namespace

class TestSoundModule : public QObject
{
    Q_OBJECT

private slots:
    void checksTheModule_data()
    {
        const QByteArray whole = contentsOf(builtModule);
        QVERIFY(whole.size() > 8192);
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("good");
        QTest::newRow("the built module") << whole << true;
        QTest::newRow("cut short by a byte") << whole.chopped(1) << false;
        QTest::newRow("cut in half") << whole.left(whole.size() / 2) << false;
        QTest::newRow("its first page") << whole.left(4096) << false;
        QTest::newRow("its header alone") << whole.left(64) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("not a module\n") << false;
    }

    void checksTheModule()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, good);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"libpolkanosound.so"_s);
        QVERIFY(put(file, contents));
        QCOMPARE(kernel::isWholeModule(file), good);
    }

    void aFifoIsNotOpened()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(u"libpolkanosound.so"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        QVERIFY(!kernel::isWholeModule(fifo));
    }

    // The program and a truncated module laid out as the package installs them: the
    // first right answer barks nothing, and the program goes on and ends as usual.
    void aTruncatedModuleInstalledMeansNoBark()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(u"bin/barkthenquit"_s);
        QVERIFY(QDir().mkpath(folder.filePath(u"bin"_s)));
        QVERIFY(QFile::copy(QStringLiteral(BARKTHENQUIT_PROGRAM), program));
        const QString module = QDir(folder.filePath(u"bin"_s)).filePath(QStringLiteral(POLKANO_SOUND_MODULE_FROM_PROGRAM));
        const QByteArray whole = contentsOf(builtModule);
        QVERIFY(put(module, whole.left(whole.size() / 2)));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"POLKANO_SOUND_MODULE"_s);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        process.setProcessEnvironment(environment);
        process.start(program, QStringList());
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // No path of the build is written into the program: it looks beside itself.
    void noBuildPathInTheProgram()
    {
        const QByteArray program = contentsOf(QStringLiteral(BARKTHENQUIT_PROGRAM));
        QVERIFY(!program.isEmpty());
        QVERIFY(!program.contains(QFile::encodeName(builtModule)));
    }
};

QTEST_GUILESS_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
