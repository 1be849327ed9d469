// Every message and window title that the program's design names, written out here
// letter for letter: a typo in the program's own texts fails here, where a test that
// compares the program with its own constants would pass it.

#include "app/program.h"
#include "kernel/messages.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Compares each named text and window title with its text written out here.
class TestTexts : public QObject
{
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("designed");
        // Each row pairs a row name with the program's constant and the text written here.
        const std::pair<const char *, std::pair<QString, QString>> rows[] = {
            {"the application title", {messages::applicationTitle, u"ポルカノ"_s}},
            {"ピコル, a box empty", {messages::enterNumeratorAndDenominator, u"分母と分子を入力してください"_s}},
            {"ピコル, numerator too large",
             {messages::numeratorAboveDenominator, u"分子の数は分母と同じか、分母より小さくしてください"_s}},
            {"ルベッタ and モルジェ, a box empty", {messages::enterNumbers, u"数字をいれてください"_s}},
            {"ルベッタ and モルジェ, nothing to reduce", {messages::cannotReduce, u"約分はできません！"_s}},
            {"ケスタ, a box empty", {messages::enterAnswer, u"答えを入力してください"_s}},
            {"ケスタ, a wrong answer", {messages::answerAgain, u"答えをもう一度入力してください！"_s}},
            {"ケスタ, a right answer", {messages::nextProblem, u"次の問題にいきますか"_s}},
            {"ケスタ, the game over", {messages::reductionGameOver, u"３分ゲームの終了です"_s}},
            {"ヴォリン, a box empty", {messages::enterAnswers, u"答えを入力してください！"_s}},
            {"ヴォリン, a wrong answer", {messages::answersAgain, u"もう一度答えを入力してください"_s}},
            {"ヴォリン, a right answer", {messages::tryNextProblem, u"次の問題にちょう戦しますか"_s}},
            {"ヴォリン, the game over", {messages::commonGameOver, u"終わりです"_s}},
        };
        // Each row name becomes the QTest row name, so a failure reports which text differs.
        for (const auto &[name, texts] : rows)
            QTest::newRow(name) << texts.first << texts.second;
    }

    void messages()
    {
        QFETCH(QString, shown);
        QFETCH(QString, designed);
        // On failure, QCOMPARE shows both strings.
        QCOMPARE(shown, designed);
    }

    void windowTitles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        // The row names are the window names that program.show takes.
        const std::pair<const char *, QString> rows[] = {
            {"mainForm", u"ポルカノ"_s},
            {"yakuForm", u"ピコル"_s},
            {"Form1", u"ナムリ"_s},
            {"tasiForm", u"ルベッタ"_s},
            {"hikiForm", u"モルジェ"_s},
            {"yakumonForm", u"ケスタ"_s},
            {"tuuwanForm", u"ヴォリン"_s},
            {"Formyakutuka", u"「ピコル」の使い方"_s},
            {"Formtuutuka", u"「ナムリ」の使い方"_s},
            {"Formtasituka", u"「ルベッタ」の使い方"_s},
            {"Formhikituka", u"「モルジェ」の使い方"_s},
            {"Formyakuwantuka", u"「ケスタ」使い方"_s},
            {"Formtuuwantuka", u"「ヴォリン」の使い方"_s},
            {"Formversion", u"Version"_s},
        };
        for (const auto &[window, title] : rows)
            QTest::newRow(window) << QString::fromLatin1(window) << title;
    }

    // Each window opened as the program opens it, on a screen where it shows whole.
    void windowTitles()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        // A fresh Program for each row keeps one window's opening apart from another's.
        Program program;
        QCOMPARE(program.show(window)->windowTitle(), title);
    }
};

QTEST_MAIN(TestTexts)
#include "tst_texts.moc"
