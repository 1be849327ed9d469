#include "quiz/yakumonform.h"

#include "quiz/bark.h"

#include "support/recorders.h"

#include "quizwindow.h"

#include "numbers/numbers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <numeric>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A sound server that takes every connection and never says a word, as a hung
// PulseAudio or a broken remote session does: the system completes each connection
// into the listening socket's queue, and nobody ever reads or writes.
class HungSoundServer
{
public:
    HungSoundServer()
        : path_(QFile::encodeName(folder_.filePath(u"native"_s)))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.constData(), sizeof address.sun_path - 1);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                     && ::listen(socket_, 64) == 0;
    }
    ~HungSoundServer() { ::close(socket_); }
    HungSoundServer(const HungSoundServer &) = delete;
    HungSoundServer &operator=(const HungSoundServer &) = delete;

    bool isListening() const { return listening_; }
    QByteArray address() const { return "unix:" + path_; }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    int socket_ = -1;
    bool listening_ = false;
};

// How long a busy machine may take to run a few game-clock ticks, or a program that
// barked to end. Only a hang comes near it: the tests pass as soon as the window
// answers, and a reward that waits for the sound server never returns at all.
constexpr int hangMilliseconds = 60'000;

} // namespace

// The dog's bark goes through the real sound system here, never through the tests'
// silent player, against a sound server that never answers.
class TestSoundServer : public QObject, QuizWindow<YakumonForm>
{
    Q_OBJECT

    HungSoundServer hungServer;

    void answerRight()
    {
        const qint64 numerator = *numbers::labelValue(caption(u"Label1(1)"_s));
        const qint64 denominator = *numbers::labelValue(caption(u"Label1(0)"_s));
        const qint64 common = std::gcd(numerator, denominator);
        box(1)->setText(numbers::plainText(numerator / common));
        box(0)->setText(numbers::plainText(denominator / common));
        button(u"Command5"_s)->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(hungServer.isListening());
        qputenv("PULSE_SERVER", hungServer.address());
    }

    void init()
    {
        setUp({0.1, 0.5, 0.9});
        quiz::setBarkPlayer({});
    }

    void cleanup() { tearDown(); }

    void rewardsAndTicksAreNotHeldByTheSoundServer()
    {
        button(u"Command3"_s)->click();
        timer1()->setInterval(10);
        for (int answer = 0; answer < 3; ++answer) {
            const int ticks = variables.tt1;
            answerRight();
            QCOMPARE(variables.n, answer + 1);
            // The bark is still waiting for the server on its own thread: the window
            // answers an event and its clock goes on ticking meanwhile.
            bool answered = false;
            QMetaObject::invokeMethod(window, [&answered] { answered = true; }, Qt::QueuedConnection);
            QCoreApplication::sendPostedEvents(window);
            QVERIFY(answered);
            QTRY_VERIFY_WITH_TIMEOUT(variables.tt1 >= ticks + 5, hangMilliseconds);
        }
    }

    void endsPromptlyAfterABark_data()
    {
        QTest::addColumn<bool>("hung");
        QTest::newRow("a server that never answers") << true;
        QTest::newRow("no server at all") << false;
    }

    void endsPromptlyAfterABark()
    {
        QFETCH(bool, hung);
        QTemporaryDir empty;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PULSE_SERVER"_s, QString::fromLocal8Bit(hung ? hungServer.address()
                                                                          : "unix:" + QFile::encodeName(empty.filePath(u"none"_s))));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(BARKTHENQUIT_PROGRAM), QStringList());
        QVERIFY(program.waitForFinished(hangMilliseconds));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
