// A second program for the record's tests, run as a child process:
//   recordchild write N      adds N answers to the record and ends normally;
//   recordchild play K       answers K problems in ケスタ's real window, the first
//                            of each wrong, says "answered" once the record holds
//                            them and waits to be killed in the middle of the game.
// The record is the one in $XDG_DATA_HOME, as in the program.

#include "quiz/bark.h"
#include "quiz/yakumonform.h"
#include "record/clock.h"
#include "record/store.h"
#include "support/recorders.h"

#include "kernel/widgets/layout.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

int write(int count)
{
    const quint64 game = record::newGame();
    for (int i = 0; i < count; ++i)
        record::Store::shared().add({.game = game, .quiz = record::reductionQuiz, .name = u"child"_s,
                                     .gameStarted = record::now(), .time = record::now(),
                                     .problem = u"%1/12"_s.arg(i), .typed = u"1/2"_s, .right = true});
    record::Store::closeShared();
    return 0;
}

int play(int count)
{
    const MessageRecorder messages;
    quiz::setBarkPlayer([] {});
    YakumonForm::Variables variables;
    YakumonForm window(variables);
    window.show();
    kernel::control<QPushButton>(&window, u"Command1(0)"_s)->click();
    auto *numeratorBox = kernel::control<QLineEdit>(&window, u"Text1(1)"_s);
    auto *denominatorBox = kernel::control<QLineEdit>(&window, u"Text1(0)"_s);
    auto *check = kernel::control<QPushButton>(&window, u"Command5"_s);
    for (int i = 0; i < count; ++i) {
        const qint64 numerator = *numbers::labelValue(kernel::control<kernel::Label>(&window, u"Label1(1)"_s)->caption());
        const qint64 denominator = *numbers::labelValue(kernel::control<kernel::Label>(&window, u"Label1(0)"_s)->caption());
        // The problem itself first, a wrong answer, then the lowest terms.
        numeratorBox->setText(QString::number(numerator));
        denominatorBox->setText(QString::number(denominator));
        check->click();
        const qint64 common = std::gcd(numerator, denominator);
        numeratorBox->setText(QString::number(numerator / common));
        denominatorBox->setText(QString::number(denominator / common));
        check->click();
    }
    record::Store::shared().waitForWrites();
    std::puts("answered");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int count = arguments.value(2).toInt();
    if (arguments.value(1) == u"write"_s)
        return write(count);
    return play(count);
}
