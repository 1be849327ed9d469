#include "app/commandline.h"
#include "app/reviewsheet.h"
#include "record/store.h"
#include "sheets/sheetdraw.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

record::Row wrong(const QString &quiz, const QString &name, const QString &problem)
{
    return {.quiz = quiz, .name = name, .problem = problem, .typed = u"x"_s, .right = false,
            .mistake = record::Mistake::SizeChanged};
}

sheets::Mixed fraction(qint64 numerator, qint64 denominator)
{
    return {0, numerator, denominator};
}

} // namespace

class TestReviewSheet : public QObject
{
    Q_OBJECT

private slots:
    void theProblemsGotWrongComeFirstLatestFirst()
    {
        const QList<record::Row> rows{wrong(record::reductionQuiz, u"はなこ"_s, u"6/12"_s),
                                      wrong(record::commonQuiz, u"はなこ"_s, u"1/4 1/6"_s),
                                      wrong(record::reductionQuiz, u"はなこ"_s, u"8/12"_s),
                                      wrong(record::reductionQuiz, u"はなこ"_s, u"6/12"_s),
                                      wrong(record::reductionQuiz, u"たろう"_s, u"4/10"_s)};
        const auto sheet = commandline::reviewSheet(rows, u"はなこ"_s, 10, 7);
        QVERIFY(sheet);
        QCOMPARE(sheet->kind, sheets::Kind::Reduction);
        const std::vector<sheets::Problem> problems = sheets::drawProblems(*sheet);
        QCOMPARE(problems.size(), std::size_t(10));
        QCOMPARE(problems[0].first, fraction(6, 12));
        QCOMPARE(problems[1].first, fraction(8, 12));
        // New problems of the same kind fill the sheet, none of them twice.
        for (std::size_t i = 2; i < problems.size(); ++i) {
            QVERIFY(std::count(problems.begin(), problems.end(), problems[i]) == 1);
            QVERIFY(std::gcd(problems[i].first.numerator, problems[i].first.denominator) > 1);
        }
        // The key is exact: 8/12 in lowest terms.
        const qint64 common = std::gcd(8, 12);
        QCOMPARE(sheets::answerOf(sheet->kind, problems[1]), std::vector<sheets::Mixed>{fraction(8 / common, 12 / common)});
    }

    void theQuizWithMoreMistakesGivesTheKind()
    {
        const QList<record::Row> rows{wrong(record::commonQuiz, QString(), u"1/4 1/6"_s),
                                      wrong(record::commonQuiz, QString(), u"2/3 3/8"_s),
                                      wrong(record::reductionQuiz, QString(), u"6/12"_s)};
        const auto sheet = commandline::reviewSheet(rows, QString(), 10, 7);
        QVERIFY(sheet);
        QCOMPARE(sheet->kind, sheets::Kind::Common);
        const std::vector<sheets::Problem> problems = sheets::drawProblems(*sheet);
        QCOMPARE(problems[0].first, fraction(2, 3));
        QCOMPARE(problems[0].second, fraction(3, 8));
        const qint64 least = std::lcm(3, 8);
        QCOMPARE(sheets::answerOf(sheet->kind, problems[0]),
                 (std::vector<sheets::Mixed>{fraction(2 * least / 3, least), fraction(3 * least / 8, least)}));
    }

    void noMistakeNoSheet()
    {
        QVERIFY(!commandline::reviewSheet({wrong(record::reductionQuiz, u"たろう"_s, u"6/12"_s)}, u"はなこ"_s, 10, 7));
    }

    void theCommandLineWritesItFromTheRecord()
    {
        const QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        const QString pdf = folder.filePath(u"review.pdf"_s);
        const QStringList arguments{u"polkano"_s, u"--sheet"_s, u"review"_s, u"--from-record"_s, u"--output"_s, pdf};
        QString said;
        QTextStream out(&said);
        QTextStream err(&said);
        QCOMPARE(commandline::writeSheet(commandline::read(arguments), out, err), 1);
        QCOMPARE(said, u"polkano: 学習の記録に、まちがえた問題がありません。\n"_s);
        {
            record::Store store(folder.filePath(u"polkano/record.sqlite"_s));
            store.add({.game = record::newGame(), .quiz = record::reductionQuiz, .gameStarted = QDateTime::currentDateTime(),
                       .time = QDateTime::currentDateTime(), .problem = u"6/12"_s, .typed = u"3/6"_s,
                       .mistake = record::Mistake::ReduceFurther});
        }
        said.clear();
        QCOMPARE(commandline::writeSheet(commandline::read(arguments), out, err), 0);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(commandline::read({u"polkano"_s, u"--sheet"_s, u"review"_s, u"--output"_s, pdf}).refusal,
                 u"polkano: --sheet review と --from-record は、いっしょに使います。\n"_s);
    }
};

QTEST_MAIN(TestReviewSheet)
#include "tst_reviewsheet.moc"
