/*
 * Drives the sheet dialog through its controls, each found by object name. The tests check the
 * options it reads, saving, printing and preview to PDFs whose text pdfText extracts, messages
 * caught by MessageRecorder, closing while a dialog is open, the keyboard and screen readers,
 * review sheets, zoom and small screens. DialogAnswers swaps the system's file, print and preview
 * dialogs for answers of its own, so output lands in a temporary folder. init makes and shows a
 * fresh form for each test, deleted when closed; form_ is a QPointer, so a closed form reads as
 * null and cleanup deletes only what remains.
 */
#include "sheets/draws.h"
#include "sheets/sheetform.h"

#include "support/pdftext.h"
#include "support/recorders.h"

#include "kernel/messages.h"
#include "kernel/zoom/zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;
using sheets::Kind;
using sheets::Level;

namespace {

// Replaces the system's dialogs for one test: each answers as the fields say.
class DialogAnswers
{
public:
    DialogAnswers()
    {
        // The save answer records the suggested name, runs whileOpen as if from inside the dialog,
        // and returns fileName; with fileName left empty it behaves as a cancel. Print and preview
        // both write a PDF to fileName, and preview paints straight into it.
        sheets::setDialogs({
            .saveFileName = [this](QWidget *, const QString &suggested) {
                suggested_ = suggested;
                if (whileOpen)
                    whileOpen();
                return fileName;
            },
            .print = [this](QPrinter &printer, QWidget *) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(fileName);
                return printAccepted;
            },
            .preview = [this](QPrinter &printer, QWidget *, const std::function<void(QPrinter *)> &paint) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(fileName);
                paint(&printer);
            },
        });
    }
    // Restores the default dialogs so that later tests do not reach this object's lambdas.
    ~DialogAnswers() { sheets::setDialogs({}); }
    // The lambdas capture this, so the object must stay where it was built and may not be copied.
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    QString fileName;
    bool printAccepted = true;
    std::function<void()> whileOpen;
    QString suggested_;
};

} // namespace

class TestSheetForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        form_ = new sheets::SheetForm;
        // Closing the form with Escape or 閉じる deletes it, which the QPointer form_ then shows as
        // null.
        form_->setAttribute(Qt::WA_DeleteOnClose);
        form_->show();
        // Fails the test if the window is not yet on screen.
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }

    // form_ may already be null after a close, and deleting null does nothing.
    void cleanup() { delete form_; }

    void choosesTheSheet()
    {
        // By index: 3 is ひき算, count index 2 is 30 problems, Check1 sets mixed, and an unchecked
        // Check2 means no answers.
        control<QComboBox>(u"Combo1"_s)->setCurrentIndex(3);
        control<QComboBox>(u"Combo2"_s)->setCurrentIndex(2);
        control<QCheckBox>(u"Check1"_s)->setChecked(true);
        control<QCheckBox>(u"Check2"_s)->setChecked(false);
        control<QSpinBox>(u"Text1"_s)->setValue(777);
        // The level is 標準 until one is chosen.
        QCOMPARE(form_->options().level, Level::Standard); // 標準 unless chosen
        QCOMPARE(control<QComboBox>(u"Combo3"_s)->currentText(), u"標準"_s);
        control<QComboBox>(u"Combo3"_s)->setCurrentIndex(2);
        const sheets::SheetOptions options = form_->options();
        QCOMPARE(options.level, Level::Advanced);
        QCOMPARE(options.kind, Kind::Subtraction);
        QCOMPARE(options.count, 30);
        QVERIFY(options.mixed);
        QVERIFY(!options.answers);
        QCOMPARE(options.number, 777u);

        // Mixed numbers only in sums and differences.
        control<QComboBox>(u"Combo1"_s)->setCurrentIndex(0);
        // Reduction (index 0) disables the mixed box, and options report no mixed numbers even
        // though the box is still checked.
        QVERIFY(!control<QCheckBox>(u"Check1"_s)->isEnabled());
        QVERIFY(!form_->options().mixed);
    }

    void newNumberFromTheProgramsDraw()
    {
        // The new-number button must take the program's draw.
        UniformSequence draws{UniformSequence::drawFor(4242, sheets::largestSheetNumber, 1)};
        control<QPushButton>(u"Command4"_s)->click();
        QCOMPARE(control<QSpinBox>(u"Text1"_s)->value(), 4242);
    }

    // The levels in the order of their difficulty, named as the sheet prints them.
    void levelsByName()
    {
        auto *levels = control<QComboBox>(u"Combo3"_s);
        QCOMPARE(levels->count(), 3);
        QCOMPARE(levels->itemText(0), u"基本"_s);
        QCOMPARE(levels->itemText(1), u"標準"_s);
        QCOMPARE(levels->itemText(2), u"発展"_s);
        levels->setCurrentIndex(0);
        QCOMPARE(form_->options().level, Level::Basic);
    }

    // The answers in a PDF of their own beside the problems', and only when there are answers.
    void savesTheAnswersApart()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        // The key goes beside this file, named with -答え before .pdf.
        answers.fileName = folder.filePath(u"sheet.pdf"_s);
        QVERIFY(!control<QCheckBox>(u"Check3"_s)->isChecked());
        control<QCheckBox>(u"Check3"_s)->setChecked(true);
        control<QSpinBox>(u"Text1"_s)->setValue(56);
        control<QPushButton>(u"Command2"_s)->click();
        const QString problems = pdfText(answers.fileName);
        QVERIFY(problems.startsWith(u"約分の練習"_s));
        QVERIFY(!problems.contains(u"答え"_s));
        const QString key = pdfText(folder.filePath(u"sheet-答え.pdf"_s));
        QVERIFY2(key.startsWith(u"答え 約分の練習"_s), qPrintable(key.left(40)));
        QVERIFY(key.contains(u"プリント番号 56"_s));

        // Without answers there is nothing to put apart.
        control<QCheckBox>(u"Check2"_s)->click();
        QVERIFY(!control<QCheckBox>(u"Check3"_s)->isEnabled());
        control<QCheckBox>(u"Check2"_s)->click();
        QVERIFY(control<QCheckBox>(u"Check3"_s)->isEnabled());
    }

    void savesThePdf()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        answers.fileName = folder.filePath(u"sheet.pdf"_s);
        control<QComboBox>(u"Combo1"_s)->setCurrentIndex(1);
        control<QSpinBox>(u"Text1"_s)->setValue(55);
        control<QPushButton>(u"Command2"_s)->click();
        // The suggested name ends with the sheet's title and its number.
        QVERIFY(answers.suggested_.endsWith(u"通分の練習-55.pdf"_s));
        const QString text = pdfText(answers.fileName);
        QVERIFY(text.startsWith(u"通分の練習"_s));
        QVERIFY(text.contains(u"プリント番号 55"_s));
        QVERIFY(text.contains(u"答え"_s));
    }

    void cancelledSaveWritesNothing()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        MessageRecorder messages;
        // fileName is empty here, so the save is cancelled: no file and no message.
        control<QPushButton>(u"Command2"_s)->click();
        QVERIFY(QDir(folder.path()).isEmpty());
        QVERIFY(messages.texts.isEmpty());
    }

    void unwritableFileSaysSo()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        MessageRecorder messages;
        answers.fileName = folder.filePath(u"no folder/sheet.pdf"_s);
        control<QPushButton>(u"Command2"_s)->click();
        // A missing folder is reported with the system's text for ENOENT.
        QCOMPARE(messages.texts, QStringList{u"「%1」に保存できませんでした：%2"_s.arg(
                                     answers.fileName, QString::fromLocal8Bit(strerror(ENOENT)))});
    }

    // A full disk (a device that is always full) is said in Japanese, and the
    // device stays a device.
    void aFullDiskSaysSo()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        MessageRecorder messages;
        answers.fileName = folder.filePath(u"full"_s);
        const QByteArray device = QFile::encodeName(answers.fileName);
        // Making the device node needs privilege, so without it the test is skipped.
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP("making a device node needs root");
        control<QPushButton>(u"Command2"_s)->click();
        QCOMPARE(messages.texts, QStringList{u"「%1」に保存できませんでした：ディスクがいっぱいです"_s.arg(answers.fileName)});
        // The save must not have replaced the device with a regular file.
        struct stat status {};
        QCOMPARE(::stat(device.constData(), &status), 0);
        QVERIFY(S_ISCHR(status.st_mode));
    }

    void closedWhileChoosingWritesNothing()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        answers.fileName = folder.filePath(u"sheet.pdf"_s);
        // The form closes while the file dialog is open, and then nothing may be written.
        answers.whileOpen = [this] { form_->close(); };
        control<QPushButton>(u"Command2"_s)->click();
        QVERIFY(!QFile::exists(answers.fileName));
    }

    // 閉じる pressed while the system's own print, preview or file dialog is open
    // (a screen reader's or a switch's press passes the dialog by): the dialog
    // closes with the sheet dialog, nothing is printed or written, and the sheet
    // dialog is deleted once, after its handler has returned.
    void closedUnderItsOwnDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("print") << u"Command1"_s;
        QTest::newRow("print the answers") << u"Command6"_s;
        QTest::newRow("save") << u"Command2"_s;
        QTest::newRow("preview") << u"Command3"_s;
    }

    void closedUnderItsOwnDialog()
    {
        QFETCH(QString, button);
        QTemporaryDir folder;
        // With the folder as the working directory, a file written anywhere relative would show up
        // in the emptiness check.
        QDir::setCurrent(folder.path());
        bool stillThereInItsHandler = false;
        // The first turn of the event loop is the system dialog's own.
        QTimer::singleShot(0, form_, [this, &stillThereInItsHandler] {
            QVERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget() != form_);
            control<QPushButton>(u"Command5"_s)->click();
            // Running pending deletes here shows the form is not deleted while its own button
            // handler is still running.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            stillThereInItsHandler = !form_.isNull();
        });
        control<QPushButton>(button)->click();
        QVERIFY(stillThereInItsHandler);
        // The form must be deleted once its handler has returned.
        QTRY_VERIFY(form_.isNull());
        QVERIFY(QDir(folder.path()).isEmpty());
        // No window may remain, neither the system dialog nor the form.
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    // 問題を印刷… prints the pupils' copies without the answers, 答えを印刷… the answers alone.
    void prints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("start");
        QTest::newRow("problems printed") << u"Command1"_s << true << u"分数のたし算の練習"_s;
        QTest::newRow("problems cancelled") << u"Command1"_s << false << QString();
        QTest::newRow("answers printed") << u"Command6"_s << true << u"答え 分数のたし算の練習"_s;
        QTest::newRow("answers cancelled") << u"Command6"_s << false << QString();
    }

    void prints()
    {
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(QString, start);
        QTemporaryDir folder;
        DialogAnswers answers;
        answers.fileName = folder.filePath(u"printed.pdf"_s);
        answers.printAccepted = accepted;
        // Index 2 is たし算, whose title is 分数のたし算の練習.
        control<QComboBox>(u"Combo1"_s)->setCurrentIndex(2);
        control<QPushButton>(button)->click();
        // A cancelled print writes no file.
        QCOMPARE(QFile::exists(answers.fileName), accepted);
        if (!accepted)
            return;
        const QString text = pdfText(answers.fileName);
        QVERIFY2(text.startsWith(start), qPrintable(text.left(40)));
        // Each is printed apart: the problems hold no answer, the answers no pupil's lines.
        QCOMPARE(text.contains(u"答え 分数のたし算の練習"_s), button == u"Command6"_s);
        QCOMPARE(text.contains(u"名前"_s), button == u"Command1"_s);
    }

    void previewShowsThePages()
    {
        QTemporaryDir folder;
        DialogAnswers answers;
        answers.fileName = folder.filePath(u"preview.pdf"_s);
        // With answers off, the preview holds no 答え.
        control<QCheckBox>(u"Check2"_s)->setChecked(false);
        control<QPushButton>(u"Command3"_s)->click();
        const QString text = pdfText(answers.fileName);
        QVERIFY(text.startsWith(u"約分の練習"_s));
        QVERIFY(!text.contains(u"答え"_s));
    }

    // Every control named for screen readers and reached with Tab; Escape closes.
    void keyboardAndScreenReaders()
    {
        const QStringList names{u"Combo1"_s,   u"Combo3"_s,   u"Combo2"_s,   u"Check1"_s,
                                u"Check2"_s,   u"Check3"_s,   u"Text1"_s,    u"Command4"_s,
                                u"Command3"_s, u"Command1"_s, u"Command6"_s, u"Command2"_s,
                                u"Command5"_s};
        // たし算 enables every control, including the mixed box.
        control<QComboBox>(u"Combo1"_s)->setCurrentIndex(2); // every control enabled
        for (const QString &name : names) {
            auto *widget = control<QWidget>(name);
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(name));
            // An accessible name must not carry a & mnemonic marker.
            QVERIFY2(!widget->accessibleName().contains(u'&'), qPrintable(name));
        }
        QSet<QString> reached;
        control<QWidget>(u"Combo1"_s)->setFocus();
        // Twice the number of controls is enough Tab presses to go round once and wrap.
        for (int press = 0; press < 2 * names.size(); ++press) {
            QWidget *focus = QApplication::focusWidget();
            // Focus may fall on a control's inner child, so parents are walked up to a named
            // control.
            for (QWidget *widget = focus; widget; widget = widget->parentWidget())
                if (names.contains(widget->objectName()))
                    reached.insert(widget->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, QSet<QString>(names.begin(), names.end()));

        const QPointer<sheets::SheetForm> form(form_);
        // Escape closes the form, which is then deleted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!form);
    }

    // A review sheet keeps its kind, its problems got wrong and what its new problems
    // are drawn by; the level is not asked; the count and number are the teacher's.
    void aReviewSheetKeepsItsProblems()
    {
        const std::vector<sheets::Problem> wrong{{{0, 1, 4}, {0, 1, 6}}, {{0, 2, 3}, {0, 3, 8}}};
        // The fillers say how new problems are drawn to fill the sheet.
        const std::vector<sheets::Filler> fillers{{sheets::drawCommon, Level::Advanced}};
        delete form_;
        form_ = new sheets::SheetForm(
            {.kind = Kind::Common, .count = 20, .number = 55, .given = wrong, .fillers = fillers});
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        QCOMPARE(form_->windowTitle(), u"まちがえた問題でプリントを作る"_s);
        QCOMPARE(control<QComboBox>(u"Combo1"_s)->currentText(), u"通分"_s);
        QVERIFY(!control<QComboBox>(u"Combo1"_s)->isEnabled());
        // A review sheet does not ask for a level.
        QVERIFY(!control<QComboBox>(u"Combo3"_s)->isVisible());
        QCOMPARE(control<QLabel>(u"Label1"_s)->text(),
                 u"学習の記録でまちがえた問題 2問を、新しいものから先にならべます。\n"
                 u"問題の数にたりない分は、同じまちがいを練習する新しい問題です。"_s);
        QVERIFY(!control<QLabel>(u"Label1"_s)->accessibleName().isEmpty());
        sheets::SheetOptions options = form_->options();
        QCOMPARE(options.kind, Kind::Common);
        QCOMPARE(options.count, 20);
        QCOMPARE(options.number, 55u);
        QVERIFY(options.given == wrong);
        QVERIFY(options.fillers == fillers);

        // The count box at index 0 means 10 problems, but the given problems and fillers stay as
        // they were.
        control<QComboBox>(u"Combo2"_s)->setCurrentIndex(0);
        control<QSpinBox>(u"Text1"_s)->setValue(56);
        options = form_->options();
        QCOMPARE(options.count, 10);
        QCOMPARE(options.number, 56u);
        QVERIFY(options.given == wrong);
        QVERIFY(options.fillers == fillers);
    }

    void followsTheZoom()
    {
        const double normal = form_->font().pointSizeF();
        // At 200% the font is twice its normal size, and back at 100% it returns to normal.
        kernel::Zoom::instance().setPercent(200);
        const double zoomed = form_->font().pointSizeF();
        kernel::Zoom::instance().setPercent(100);
        QCOMPARE(zoomed, 2 * normal);
        QCOMPARE(form_->font().pointSizeF(), normal);
    }

    // A projector unplugged leaves the dialog partly off the screen that remains:
    // it comes back, whole.
    void comesBackOntoAScreenThatShrinks()
    {
        QScreen *screen = form_->screen();
        const QRect area = screen->availableGeometry();
        // Moves the dialog so that half its width and height lie past the bottom-right corner of
        // the available area.
        form_->move(area.topLeft() + QPoint(area.width() - form_->width() / 2, area.height() - form_->height() / 2));
        QTRY_VERIFY(!area.contains(form_->frameGeometry()));
        // The signal is emitted by hand, standing for the screen's change.
        emit screen->availableGeometryChanged(area);
        QTRY_VERIFY2(area.contains(form_->frameGeometry()), qPrintable(QVariant(form_->frameGeometry()).toString()));
    }

    // On a 640 × 480 screen the dialog shows the largest step at which it fits,
    // whole, at every zoom asked for; placed in the screen's corner, every button
    // lies on it.
    void fitsASmallScreenAtEveryZoom()
    {
        kernel::Zoom &zoom = kernel::Zoom::instance();
        // A 640 × 480 area at the screen's real corner, told to the zoom through setAvailableArea.
        const QRect screen(form_->screen()->availableGeometry().topLeft(), QSize(640, 480));
        zoom.setAvailableArea(screen.size());
        form_->move(screen.topLeft());
        for (const int percent : {50, 67, 75, 90, 100, 125, 150, 175, 200, 250, 300}) {
            zoom.setPercent(percent);
            const QString at = QString::number(percent);
            // At every percent both the frame and each button must lie inside the area.
            QVERIFY2(form_->frameGeometry().width() <= 640 && form_->frameGeometry().height() <= 480, qPrintable(at));
            for (const QPushButton *button : form_->findChildren<QPushButton *>()) {
                const QRect placed(button->mapToGlobal(QPoint()), button->size());
                QVERIFY2(screen.contains(placed), qPrintable(at + u' ' + button->objectName()));
            }
        }
        // Zoom is shared across tests, so its area and percent are reset.
        zoom.setAvailableArea({});
        zoom.setPercent(100);
    }

private:
    template <class Widget>
    Widget *control(const QString &name) const
    {
        auto *found = form_->findChild<Widget *>(name);
        // Q_ASSERT_X halts a debug build on a name the form lacks.
        Q_ASSERT_X(found, "control", qPrintable(name));
        return found;
    }

    QPointer<sheets::SheetForm> form_;
};

QTEST_MAIN(TestSheetForm)
#include "tst_sheetform.moc"
