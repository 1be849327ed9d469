// The teacher's class summary: CSV files written by the record's export, read back
// from a folder through the record window, shown and printed.

#include "record/classform.h"
#include "record/classsummary.h"
#include "record/csv.h"
#include "record/dialogs.h"
#include "record/recordform.h"
#include "record/store.h"

#include "support/pdftext.h"
#include "support/recorders.h"

#include "recordfile.h"

#include "kernel/widgets/controls.h"
#include "kernel/widgets/layout.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using record::Mistake;

namespace {

// One answer by name, right exactly when mistake is None, so each pupil's totals in writeClass
// follow from the mistakes passed alone; every answer shares the same game, problem and times.
record::Row answer(const QString &name, Mistake mistake)
{
    return {.game = 1, .quiz = record::reductionQuiz, .name = name, .started = u"2026-04-08T09:00:00"_s,
            .time = u"2026-04-08T09:00:00"_s, .problem = u"6/12"_s, .typed = u"x"_s,
            .right = mistake == Mistake::None, .mistake = mistake};
}

// A failing QVERIFY returns from this helper only, so the calling test carries on and fails later
// on the missing file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestClassSummary : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordWindowTest> fixture;

    // Lies inside the fixture's own data folder, so it needs init to have run first.
    QString classFolder() const { return fixture->folder.path() + u"/class"_s; }

    // はなこ in her own file; たろう's file without his name, so its file names him.
    void writeClass()
    {
        QDir().mkpath(classFolder());
        // はなこ's file holds four answers with one right, two UpsideDown and one ReduceFurther;
        // たろう's holds three with two right and one ReduceFurther.
        writeFile(classFolder() + u"/1.csv"_s,
                  record::csvOf({answer(u"はなこ"_s, Mistake::UpsideDown), answer(u"はなこ"_s, Mistake::UpsideDown),
                                 answer(u"はなこ"_s, Mistake::None), answer(u"はなこ"_s, Mistake::ReduceFurther)}));
        writeFile(classFolder() + u"/たろう.csv"_s,
                  record::csvOf({answer(QString(), Mistake::ReduceFurther), answer(QString(), Mistake::None),
                                 answer(QString(), Mistake::None)}));
    }

private slots:
    void init()
    {
        // A fresh fixture per test gives each its own XDG_DATA_HOME and message recorder;
        // cleanup's reset runs its destructor, which closes the shared record and puts the
        // system's dialogs back.
        fixture = std::make_unique<RecordWindowTest>();
    }

    void cleanup()
    {
        fixture.reset();
    }

    void theClassIsSummedUpPerPupilAndKind()
    {
        writeClass();
        // The result is either the pupils or something else, so the alternative is checked before
        // std::get, which would otherwise throw.
        const auto read = record::readClass(classFolder());
        QVERIFY(std::holds_alternative<QList<record::PupilTotals>>(read));
        const auto pupils = std::get<QList<record::PupilTotals>>(read);
        QCOMPARE(pupils.size(), 2);
        // たろう comes first here; his 3 answers and 2 right come from ReduceFurther, None and None
        // in his file.
        QCOMPARE(pupils[0].name, u"たろう"_s);
        QCOMPARE(pupils[0].answers, 3);
        QCOMPARE(pupils[0].right, 2);
        QCOMPARE(pupils[1].name, u"はなこ"_s);
        QCOMPARE(pupils[1].mistakes.value(Mistake::UpsideDown), 2);
        // One line per pupil with right over answers and the kinds of mistake, a blank line, then
        // one line per kind naming each pupil with that kind.
        QCOMPARE(record::classText(pupils),
                 u"たろう（正解 2／3）　約分のとちゅう　１回\n"
                 u"はなこ（正解 1／4）　約分のとちゅう　１回、分子と分母の入れかわり　２回\n"
                 u"\n"
                 u"約分のとちゅう：　たろう 1回、はなこ 1回\n"
                 u"分子と分母の入れかわり：　はなこ 2回"_s);
    }

    void theRecordWindowReadsTheFolderAndPrintsTheTable()
    {
        writeClass();
        const QString pdf = fixture->folder.path() + u"/class.pdf"_s;
        // The folder picker answers with the class folder, and the print dialog is accepted after
        // pointing the printer at a PDF file, so printing can be read back without a real printer.
        record::setDialogs({.saveFileName = {},
                            .folder = [this](QWidget *) { return classFolder(); },
                            .print = [&](QPrinter &printer, QWidget *) {
                                printer.setOutputFormat(QPrinter::PdfFormat);
                                printer.setOutputFileName(pdf);
                                return true;
                            }});
        RecordForm window(fixture->review);
        window.show();
        // The summary window is not returned by the click, so it is found among the top-level
        // widgets; the loop keeps the first ClassForm it meets.
        kernel::control<QPushButton>(&window, u"Command3"_s)->click();
        ClassForm *summary = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            summary = summary ? summary : qobject_cast<ClassForm *>(top);
        QVERIFY(summary);
        QVERIFY(kernel::control<kernel::Label>(summary, u"Label1"_s)->caption().startsWith(u"たろう（正解 2／3）"_s));
        // Printing goes through the replaced print dialog into pdf, whose text is then searched
        // for the title, both names and both kinds.
        kernel::control<QPushButton>(summary, u"Command1"_s)->click();
        const QString printed = pdfText(pdf);
        for (const QString &word : {u"クラスの学習の記録"_s, u"はなこ"_s, u"たろう"_s, u"約分のとちゅう"_s,
                                    u"分子と分母の入れかわり"_s})
            QVERIFY2(printed.contains(word), qPrintable(word));
        summary->close();
        QCOMPARE(fixture->messages.texts, QStringList());
    }

    void aFileOfOtherColumnsIsRefusedWithItsLine()
    {
        writeClass();
        writeFile(classFolder() + u"/2.csv"_s, record::csvOf({answer(u"じろう"_s, Mistake::None)})
                                                   + "じろう,ケスタ,1\r\n");
        record::setDialogs({.saveFileName = {}, .folder = [this](QWidget *) { return classFolder(); }, .print = {}});
        RecordForm window(fixture->review);
        window.show();
        kernel::control<QPushButton>(&window, u"Command3"_s)->click();
        QCOMPARE(fixture->messages.texts, QStringList{u"「2.csv」の 3 行目が学習の記録の列と合わないので、読みこめませんでした"_s});
        // One bad file refuses the whole folder: no summary opens even though 1.csv and たろう.csv
        // are readable.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<ClassForm *>(top));
    }
};

QTEST_MAIN(TestClassSummary)
#include "tst_classsummary.moc"
