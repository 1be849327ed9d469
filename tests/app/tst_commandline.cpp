#include "app/commandline.h"

#include "kernel/messages.h"

#include <QCoreApplication>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<int>)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(u"polkano"_s);
        QCoreApplication::setApplicationVersion(u"2.7"_s);
    }

    void answer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<int>>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");

        const QString version = u"polkano 2.7\n"_s;
        const auto refused = [](const QString &argument) { return messages::unknownArgument.arg(argument); };
        QTest::newRow("no argument") << QStringList{} << std::optional<int>() << QString() << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << std::optional(0) << messages::commandLineHelp
                                << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << std::optional(0) << messages::commandLineHelp << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << std::optional(0) << version << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << std::optional(0) << version << QString();
        QTest::newRow("help before version")
            << QStringList{u"--version"_s, u"--help"_s} << std::optional(0) << messages::commandLineHelp << QString();
        QTest::newRow("unknown option") << QStringList{u"--fullscreen"_s} << std::optional(1) << QString()
                                        << refused(u"--fullscreen"_s);
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << std::optional(1) << QString()
                                              << refused(u"-x"_s);
        QTest::newRow("unknown after a known one") << QStringList{u"--version"_s, u"--frob"_s} << std::optional(1)
                                                   << QString() << refused(u"--frob"_s);
        QTest::newRow("a file name") << QStringList{u"problems.txt"_s} << std::optional(1) << QString()
                                     << refused(u"problems.txt"_s);
    }

    // Answers on standard output, refusals on standard error; the windows start
    // only when the command line asks for nothing else.
    void answer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(std::optional<int>, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);

        QString written;
        QString complained;
        QTextStream outStream(&written);
        QTextStream errStream(&complained);
        QCOMPARE(commandline::answer(QStringList{u"polkano"_s} + arguments, outStream, errStream), exitCode);
        QCOMPARE(written, out);
        QCOMPARE(complained, err);
    }

    void helpNamesEveryOption()
    {
        for (const QString &option : {u"--help"_s, u"-h"_s, u"--version"_s, u"-v"_s})
            QVERIFY2(messages::commandLineHelp.contains(option), qPrintable(option));
    }

    void fromMain()
    {
        char program[] = "/usr/bin/polkano";
        char option[] = "--version";
        char japanese[] = "分数";
        char *argv[] = {program, option, japanese, nullptr};
        QCOMPARE(commandline::fromMain(3, argv), (QStringList{u"/usr/bin/polkano"_s, u"--version"_s, u"分数"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
