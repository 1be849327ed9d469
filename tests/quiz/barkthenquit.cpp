// A program that barks once and ends a moment later, as the pupil's program ends
// after a right answer: tst_soundserver runs it beside a sound server that never
// answers and beside none at all.
#include "quiz/bark.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    quiz::bark();
    QTimer::singleShot(200, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
