// Renders the screenshots that the metainfo shows: the launcher and each tool
// window in one worked state, at 100 %, and the addition once more at the 200 %
// of a classroom projector, drawn offscreen. The quizzes are caught
// while their "right answer" message is up, which is when the dog shows.
// Usage: QT_QPA_PLATFORM=offscreen screenshots OUTPUT_FOLDER
// (scripts/make-screenshots writes them into resources/screenshots).

#include "app/program.h"
#include "quiz/bark.h"
#include "sheets/sheetpages.h"
#include "support/actions.h"
#include "support/recorders.h"

#include "kernel/zoom/zoom.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

using actions::click;
using actions::type;

QString outputFolder;

QWidget *window(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    qFatal("no window %s", qPrintable(name));
}

template <class Widget>
Widget *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Widget *>(name);
    if (!found)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// Keeps the window as the pupil sees it, in a palette of at most 256 colours so
// that the picture stays small.
void save(QWidget *window, const QString &name)
{
    QApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QString file = QDir(outputFolder).filePath(name + u".png"_s);
    if (!image.save(file, "PNG", 0))
        qFatal("cannot write %s", qPrintable(file));
    QTextStream(stdout) << file << '\n';
}

// The first page of a printed sheet as poppler renders it, in grey.
void saveSheet(const sheets::SheetOptions &options, const QString &name)
{
    const QString pdf = QDir(outputFolder).filePath(name + u".pdf"_s);
    if (!sheets::writePdf(pdf, options))
        qFatal("cannot write %s", qPrintable(pdf));
    const QStringList arguments{u"-png"_s, u"-gray"_s, u"-r"_s, u"80"_s, u"-singlefile"_s, pdf,
                                QDir(outputFolder).filePath(name)};
    if (QProcess::execute(u"pdftoppm"_s, arguments) != 0)
        qFatal("pdftoppm could not render %s", qPrintable(pdf));
    QFile::remove(pdf);
    QTextStream(stdout) << QDir(outputFolder).filePath(name + u".png"_s) << '\n';
}

double drawFor(qint64 value, qint64 count, qint64 base)
{
    return UniformSequence::drawFor(value, count, base);
}

} // namespace

int main(int argc, char *argv[])
{
    // As on a new account: the quizzes' answers and the projector's zoom go to
    // folders of this run's own, never to the user's record and settings.
    const QTemporaryDir account;
    qputenv("XDG_DATA_HOME", QFile::encodeName(account.filePath(u"data"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(account.filePath(u"config"_s)));
    QApplication application(argc, argv);
    if (QApplication::arguments().size() != 2) {
        QTextStream(stderr) << "usage: screenshots OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    outputFolder = QApplication::arguments().at(1);
    QDir().mkpath(outputFolder);
    // The usual user-interface font; the windows are laid out for it.
    QApplication::setFont(QFont(u"Sans Serif"_s, 9));
    quiz::setBarkPlayer([] {});

    Program program;
    program.showLauncher();
    save(window(u"mainForm"_s), u"launcher"_s);

    program.show(u"yakuForm"_s);
    QWidget *yakuForm = window(u"yakuForm"_s);
    type(yakuForm, {{1, u"6"_s}, {2, u"8"_s}});
    click(yakuForm, u"Command1"_s);
    save(yakuForm, u"reduction"_s);

    program.show(u"Form1"_s);
    QWidget *form1 = window(u"Form1"_s);
    type(form1, {{0, u"1"_s}, {1, u"6"_s}, {2, u"3"_s}, {3, u"4"_s}});
    click(form1, u"Command3"_s);
    save(form1, u"common-denominator"_s);

    program.show(u"tasiForm"_s);
    QWidget *tasiForm = window(u"tasiForm"_s);
    type(tasiForm, {{4, u"1"_s}, {0, u"2"_s}, {1, u"3"_s}, {5, u"2"_s}, {2, u"3"_s}, {3, u"4"_s}});
    click(tasiForm, u"Command4"_s);
    save(tasiForm, u"addition"_s);
    // Room for the projector's zoom whatever the size of the offscreen screen.
    kernel::Zoom::instance().setAvailableArea(QSize(4000, 3000));
    kernel::Zoom::instance().setPercent(200);
    save(tasiForm, u"addition-projector"_s);
    kernel::Zoom::instance().setPercent(100);
    kernel::Zoom::instance().setAvailableArea({});

    program.show(u"hikiForm"_s);
    QWidget *hikiForm = window(u"hikiForm"_s);
    type(hikiForm, {{4, u"3"_s}, {0, u"1"_s}, {1, u"4"_s}, {5, u"1"_s}, {2, u"2"_s}, {3, u"3"_s}});
    click(hikiForm, u"Command4"_s);
    save(hikiForm, u"subtraction"_s);

    MessageRecorder messages;
    {
        // 6/12, answered 1/2.
        UniformSequence sixTwelfths{drawFor(4, 8, 2), drawFor(2, 3, 1), drawFor(3, 8, 2)};
        program.show(u"yakumonForm"_s);
        QWidget *yakumonForm = window(u"yakumonForm"_s);
        click(yakumonForm, u"Command1(0)"_s);
        type(yakumonForm, {{1, u"1"_s}, {0, u"2"_s}});
        messages.whileOpen = [&](const QString &) { save(yakumonForm, u"reduction-quiz"_s); };
        click(yakumonForm, u"Command5"_s);
    }
    {
        // 1/4 and 1/6, answered 3/12 and 2/12.
        UniformSequence quarterAndSixth{drawFor(4, 9, 2), drawFor(6, 9, 2), drawFor(1, 3, 1), drawFor(1, 5, 1)};
        program.show(u"tuuwanForm"_s);
        QWidget *tuuwanForm = window(u"tuuwanForm"_s);
        click(tuuwanForm, u"Command1"_s);
        type(tuuwanForm, {{0, u"3"_s}, {1, u"12"_s}, {2, u"2"_s}});
        messages.whileOpen = [&](const QString &) { save(tuuwanForm, u"common-denominator-quiz"_s); };
        click(tuuwanForm, u"Command2"_s);
    }
    saveSheet({.kind = sheets::Kind::Addition, .count = 20, .mixed = true, .answers = false, .number = 12},
              u"sheet"_s);
    if (messages.texts.size() != 2)
        qFatal("the quizzes did not take the right answers: %s", qPrintable(messages.texts.join(u" / "_s)));
    return EXIT_SUCCESS;
}
