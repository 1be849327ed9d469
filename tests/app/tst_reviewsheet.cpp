/*
 * Checks the review sheet, which holds the problems someone got wrong followed by new ones of the
 * same quiz. review::sheetOf turns record rows, a name, a problem count and a draw number into
 * sheet options, and sheets::drawProblems and sheets::answerOf turn those options into problems
 * and keys. The new problems and every key are checked against the test's own arithmetic in meets
 * and keyOf, not against the program's. Later tests write answers into a temporary record under
 * XDG_DATA_HOME and then drive the record window, the sheet dialog and the command line. Each of
 * those tests has to call record::Store::closeShared and reset sheets::setDialogs before it ends,
 * because that state is shared across tests.
 */
#include "app/commandline.h"
#include "app/program.h"
#include "app/reviewsheet.h"
#include "kernel/widgets/layout.h"
#include "record/store.h"
#include "sheets/sheetdraw.h"
#include "sheets/sheetform.h"

#include "support/draws.h"
#include "support/pdftext.h"
#include "support/recorders.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;
using record::Mistake;

// These declarations let the types serve as QTest data columns, through addColumn and QFETCH.
Q_DECLARE_METATYPE(record::Mistake)
Q_DECLARE_METATYPE(sheets::Kind)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// What a new problem on a review sheet asks again, by the test's own arithmetic.
enum Aim {
    SmallDivisor, // reduce by 2, 3 or 5, numbers up to 50
    InSteps,      // reduce by a divisor of two prime factors or more
    Reducible,    // the quiz's reduction: any divisor, up to 81
    Coprime,      // two fractions whose denominators share no factor
    SharedFactor, // denominators sharing a factor, neither a multiple of the other
};

// Uses trial division up to the square root, so 7 stops after divisor 2 because 3·3 is more than
// 7. For 0, 1 and negatives the loop never runs and the final test returns false.
bool isPrime(qint64 number)
{
    for (qint64 divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0)
            return false;
    }
    return number > 1;
}

// The fraction must be proper, have a numerator of 1 or more, and share no factor with its
// denominator. So 3/8 passes, 6/12 fails on gcd 6, and 5/5 fails on size.
bool inLowestTerms(const sheets::Mixed &fraction)
{
    return fraction.numerator >= 1 && fraction.numerator < fraction.denominator
           && std::gcd(fraction.numerator, fraction.denominator) == 1;
}

// Reads only the first fraction and the second's denominator. For a reduction problem the second
// fraction stays at its default.
bool meets(Aim aim, const sheets::Problem &problem)
{
    const qint64 n = problem.first.numerator;
    const qint64 d = problem.first.denominator;
    const qint64 d2 = problem.second.denominator;
    const qint64 divisor = std::gcd(n, d);
    switch (aim) {
    // The gcd must be exactly one small prime. For example, 4/10 has gcd 2 and denominator 10 and
    // passes, while 6/12 has gcd 6 and fails.
    case SmallDivisor: return (divisor == 2 || divisor == 3 || divisor == 5) && d <= 50 && n < d;
    // A composite gcd means the reduction takes more than one prime step. For example, 8/12 has
    // gcd 4 = 2·2 and passes, while 4/10 with gcd 2 fails.
    case InSteps: return divisor > 1 && !isPrime(divisor) && n < d;
    case Reducible: return divisor > 1 && d <= 81 && n < d;
    case Coprime:
        // For example, 1/4 and 1/3 pass because gcd(4, 3) is 1, while 1/4 and 1/6 fail.
        return inLowestTerms(problem.first) && inLowestTerms(problem.second) && d != d2 && std::gcd(d, d2) == 1;
    case SharedFactor:
        // For example, 1/4 and 1/6 pass because they share 2 and neither denominator divides the
        // other. 1/4 and 1/8 fail because 8 % 4 is 0.
        return inLowestTerms(problem.first) && inLowestTerms(problem.second) && std::gcd(d, d2) > 1
               && d % d2 != 0 && d2 % d != 0;
    }
    // Reached only when aim holds a value outside Aim, which the int-to-Aim cast in the
    // data-driven test could give.
    return false;
}

// The key of a problem by the test's own arithmetic: the fraction in lowest terms,
// or the two fractions over their least common denominator.
std::vector<sheets::Mixed> keyOf(sheets::Kind kind, const sheets::Problem &problem)
{
    const sheets::Mixed &a = problem.first;
    const sheets::Mixed &b = problem.second;
    // Divides both parts by their gcd with a whole part of 0, so 8/12 with gcd 4 gives 2/3.
    if (kind == sheets::Kind::Reduction) {
        const qint64 common = std::gcd(a.numerator, a.denominator);
        return {{0, a.numerator / common, a.denominator / common}};
    }
    // Scales both fractions to the lcm of the denominators, so 1/4 and 1/6 over 12 give 3/12 and
    // 2/12.
    const qint64 least = std::lcm(a.denominator, b.denominator);
    return {{0, a.numerator * (least / a.denominator), least}, {0, b.numerator * (least / b.denominator), least}};
}

// Problems of each quiz as the record writes them, with what the test reads them as.
const QStringList reductionProblems{u"6/12"_s, u"8/12"_s, u"4/10"_s, u"9/12"_s};
// Each entry holds two fractions split by a space. The data-driven test pairs its i-th mistake
// with the i-th entry, so a data row can hold at most four mistakes per quiz.
const QStringList commonProblems{u"1/4 1/6"_s, u"2/3 3/8"_s, u"1/6 3/10"_s, u"3/4 1/6"_s};

// Splits on the space and then on '/'. The first fraction goes into first and any later one into
// second, each with a whole part of 0.
sheets::Problem problemOf(const QString &text)
{
    sheets::Problem problem;
    const QStringList fractions = text.split(u' ');
    for (qsizetype i = 0; i < fractions.size(); ++i) {
        const QStringList parts = fractions[i].split(u'/');
        (i == 0 ? problem.first : problem.second) = {0, parts[0].toLongLong(), parts[1].toLongLong()};
    }
    return problem;
}

// Every row it builds has the mistake SizeChanged and the typed text "x"; only the quiz, name and
// problem vary.
record::Row wrong(const QString &quiz, const QString &name, const QString &problem)
{
    record::Row row;
    row.quiz = quiz;
    row.name = name;
    row.problem = problem;
    row.typed = u"x"_s;
    row.mistake = record::Mistake::SizeChanged;
    return row;
}

sheets::Mixed fraction(qint64 numerator, qint64 denominator)
{
    return {0, numerator, denominator};
}

// Writes the answers into the record of the data folder, each a game of its own.
void writeRecord(const QString &dataFolder, const QList<record::Answer> &answers)
{
    // The same path the program reads once XDG_DATA_HOME points at this folder, which every caller
    // sets first.
    record::Store store(dataFolder + u"/polkano/record.sqlite"_s);
    // Takes each answer by value, so the caller's list stays unchanged while game, time and typed
    // text are filled in.
    for (record::Answer answer : answers) {
        answer.game = record::newGame();
        // All answers share one fixed time, so the sheet's order cannot come from time. Even so,
        // the record-window test expects the answer written last to come first.
        answer.gameStarted = answer.time = QDateTime(QDate(2026, 4, 8), QTime(9, 0));
        answer.typed = u"x"_s;
        store.add(answer);
    }
}

record::Answer reductionAnswer(const QString &name, const QString &problem, bool right, Mistake mistake)
{
    record::Answer answer;
    answer.quiz = record::reductionQuiz;
    answer.name = name;
    answer.problem = problem;
    answer.right = right;
    answer.mistake = mistake;
    return answer;
}

record::Answer wrongAnswer(const QString &name, const QString &problem, Mistake mistake)
{
    return reductionAnswer(name, problem, false, mistake);
}

// The sheet dialogs that show, the review's among them.
QList<sheets::SheetForm *> sheetDialogs()
{
    // Destroys the widgets already scheduled with deleteLater, so a closed or replaced dialog has
    // left the top-level list before it is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<sheets::SheetForm *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<sheets::SheetForm *>(top); form && form->isVisible())
            shown << form;
    }
    return shown;
}

} // namespace

class TestReviewSheet : public QObject
{
    Q_OBJECT

private slots:
    void theProblemsGotWrongComeFirstLatestFirst()
    {
        // Hanako's reduction rows are 6/12, 8/12 and 6/12 again; Taro's 4/10 is excluded by name.
        // Her reduction rows outnumber her single common row, and the latest first order gives
        // 6/12 and then 8/12, each only once.
        const QList<record::Row> rows{wrong(record::reductionQuiz, u"はなこ"_s, u"6/12"_s),
                                      wrong(record::commonQuiz, u"はなこ"_s, u"1/4 1/6"_s),
                                      wrong(record::reductionQuiz, u"はなこ"_s, u"8/12"_s),
                                      wrong(record::reductionQuiz, u"はなこ"_s, u"6/12"_s),
                                      wrong(record::reductionQuiz, u"たろう"_s, u"4/10"_s)};
        // Asks for 10 problems with draw number 7.
        const auto sheet = review::sheetOf(rows, u"はなこ"_s, 10, 7);
        QVERIFY(sheet);
        QCOMPARE(sheet->kind, sheets::Kind::Reduction);
        const std::vector<sheets::Problem> problems = sheets::drawProblems(*sheet);
        QCOMPARE(problems.size(), std::size_t(10));
        QCOMPARE(problems[0].first, fraction(6, 12));
        QCOMPARE(problems[1].first, fraction(8, 12));
        // New problems of the same kind fill the sheet, none of them twice.
        for (std::size_t i = 2; i < problems.size(); ++i) {
            // Counting over the whole sheet also shows that no new problem repeats one got wrong.
            QVERIFY(std::count(problems.begin(), problems.end(), problems[i]) == 1);
            QVERIFY(std::gcd(problems[i].first.numerator, problems[i].first.denominator) > 1);
        }
        // The key is exact: 8/12 in lowest terms.
        const qint64 common = std::gcd(8, 12);
        // gcd(8, 12) is 4, so the key is 2/3.
        QCOMPARE(sheets::answerOf(sheet->kind, problems[1]), std::vector<sheets::Mixed>{fraction(8 / common, 12 / common)});
    }

    void theQuizWithMoreMistakesGivesTheKind()
    {
        // Two common rows against one reduction row make the sheet a common-denominator sheet, and
        // 2/3 3/8 is the latest of them.
        const QList<record::Row> rows{wrong(record::commonQuiz, QString(), u"1/4 1/6"_s),
                                      wrong(record::commonQuiz, QString(), u"2/3 3/8"_s),
                                      wrong(record::reductionQuiz, QString(), u"6/12"_s)};
        const auto sheet = review::sheetOf(rows, QString(), 10, 7);
        QVERIFY(sheet);
        QCOMPARE(sheet->kind, sheets::Kind::Common);
        const std::vector<sheets::Problem> problems = sheets::drawProblems(*sheet);
        QCOMPARE(problems[0].first, fraction(2, 3));
        QCOMPARE(problems[0].second, fraction(3, 8));
        // lcm(3, 8) is 24, so the key is 16/24 and 9/24.
        const qint64 least = std::lcm(3, 8);
        QCOMPARE(sheets::answerOf(sheet->kind, problems[0]),
                 (std::vector<sheets::Mixed>{fraction(2 * least / 3, least), fraction(3 * least / 8, least)}));
    }

    // After the problems got wrong come new ones of the kinds of mistake made in
    // the sheet's quiz, every kind made among them; the key of every problem is exact.
    void newProblemsOfTheKindsOfMistake_data()
    {
        QTest::addColumn<QList<Mistake>>("reduction");
        QTest::addColumn<QList<Mistake>>("common");
        QTest::addColumn<sheets::Kind>("kind");
        QTest::addColumn<QList<int>>("aims");
        // The aims are Aim values stored as ints, one for each kind of new problem the mistakes
        // should bring. A repeated mistake, as in the fourth row, still gives one aim.
        QTest::newRow("reduced half-way") << QList{Mistake::ReduceFurther} << QList<Mistake>()
                                          << sheets::Kind::Reduction << QList<int>{InSteps};
        QTest::newRow("the size changed") << QList{Mistake::SizeChanged, Mistake::DivideBoth} << QList<Mistake>()
                                          << sheets::Kind::Reduction << QList<int>{SmallDivisor};
        QTest::newRow("upside down") << QList{Mistake::UpsideDown} << QList<Mistake>() << sheets::Kind::Reduction
                                     << QList<int>{Reducible};
        QTest::newRow("half-way and the size")
            << QList{Mistake::ReduceFurther, Mistake::SizeChanged, Mistake::ReduceFurther} << QList<Mistake>()
            << sheets::Kind::Reduction << QList<int>{InSteps, SmallDivisor};
        QTest::newRow("not the least denominator") << QList<Mistake>() << QList{Mistake::SmallerDenominator}
                                                   << sheets::Kind::Common << QList<int>{SharedFactor};
        QTest::newRow("a numerator") << QList<Mistake>() << QList{Mistake::LeftNumerator, Mistake::CommonMultiple}
                                     << sheets::Kind::Common << QList<int>{Coprime};
        QTest::newRow("the least and the numerators")
            << QList<Mistake>() << QList{Mistake::MultiplyNumerators, Mistake::SmallerDenominator}
            << sheets::Kind::Common << QList<int>{Coprime, SharedFactor};
        // The quiz with fewer problems got wrong gives no new problems.
        QTest::newRow("the other quiz's mistakes")
            << QList{Mistake::ReduceFurther, Mistake::ReduceFurther} << QList{Mistake::SmallerDenominator}
            << sheets::Kind::Reduction << QList<int>{InSteps};
    }

    void newProblemsOfTheKindsOfMistake()
    {
        QFETCH(QList<Mistake>, reduction);
        QFETCH(QList<Mistake>, common);
        QFETCH(sheets::Kind, kind);
        QFETCH(QList<int>, aims);
        QList<record::Row> rows;
        // The rows carry no name, so sheetOf is called with an empty name.
        const auto row = [](const QString &quiz, const QString &problem, Mistake mistake) {
            record::Row row;
            row.quiz = quiz;
            row.problem = problem;
            row.mistake = mistake;
            return row;
        };
        for (qsizetype i = 0; i < reduction.size(); ++i)
            rows << row(record::reductionQuiz, reductionProblems[i], reduction[i]);
        for (qsizetype i = 0; i < common.size(); ++i)
            rows << row(record::commonQuiz, commonProblems[i], common[i]);
        // given counts the rows of the sheet's quiz, and those rows all come first on the sheet.
        const QStringList &recorded = kind == sheets::Kind::Reduction ? reductionProblems : commonProblems;
        const qsizetype given = kind == sheets::Kind::Reduction ? reduction.size() : common.size();

        // Three draw numbers show the checks hold for more than one draw.
        for (const quint32 number : {1u, 7u, 99999u}) {
            const auto sheet = review::sheetOf(rows, QString(), 20, number);
            QVERIFY(sheet);
            QCOMPARE(sheet->kind, kind);
            const std::vector<sheets::Problem> problems = sheets::drawProblems(*sheet);
            // 20 problems with at most three given leave 17 or more new ones, room enough to reach
            // every aim.
            QCOMPARE(problems.size(), std::size_t(20));
            // The recorded problems first, the latest first.
            for (qsizetype i = 0; i < given; ++i)
                QCOMPARE(problems[std::size_t(i)], problemOf(recorded[given - 1 - i]));
            QList<int> met;
            for (auto problem = problems.begin() + given; problem != problems.end(); ++problem) {
                QCOMPARE(std::count(problems.begin(), problems.end(), *problem), 1);
                // The aims paired in one row never overlap. SmallDivisor's divisors are prime
                // while InSteps needs a composite one, and Coprime and SharedFactor differ on the
                // gcd of the denominators. So the first match is the only match, and met records
                // exact aims.
                const auto aim = std::ranges::find_if(aims, [&](int each) { return meets(Aim(each), *problem); });
                QVERIFY2(aim != aims.end(), qPrintable(u"%1/%2 %3/%4"_s.arg(problem->first.numerator)
                                                           .arg(problem->first.denominator)
                                                           .arg(problem->second.numerator)
                                                           .arg(problem->second.denominator)));
                met << *aim;
            }
            // Every aim must be met by at least one new problem, not merely allowed.
            for (const int aim : std::as_const(aims))
                QVERIFY2(met.contains(aim), qPrintable(QString::number(aim)));
            // Covers the given problems as well as the new ones.
            for (const sheets::Problem &problem : problems)
                QCOMPARE(sheets::answerOf(kind, problem), keyOf(kind, problem));
        }
    }

    void noMistakeNoSheet()
    {
        // Taro's row is the only wrong one, so a sheet for Hanako has nothing to hold.
        QVERIFY(!review::sheetOf({wrong(record::reductionQuiz, u"たろう"_s, u"6/12"_s)}, u"はなこ"_s, 10, 7));
    }

    // 「まちがえた問題でプリントを作る」 in the record window: the sheet dialog with the
    // wrong problems of the name typed, a new number from the program's draw, and the
    // count that holds them; printed through the dialog, key and all.
    void theRecordWindowOpensTheReviewSheet()
    {
        const QTemporaryDir folder;
        // Points the program's data folder at the temporary folder, so the record it opens is the
        // one written just below.
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        // Taro's 8/12 is excluded by name, which leaves Hanako's 6/12 and 4/10, both of the
        // mistake ReduceFurther.
        writeRecord(folder.path(), {wrongAnswer(u"はなこ"_s, u"6/12"_s, Mistake::ReduceFurther),
                                    wrongAnswer(u"たろう"_s, u"8/12"_s, Mistake::UpsideDown),
                                    wrongAnswer(u"はなこ"_s, u"4/10"_s, Mistake::ReduceFurther)});
        MessageRecorder messages;
        // With this in place the sheet's number is expected to be 7, as checked below.
        const UniformSequence number{UniformSequence::drawFor(7, 99999, 1)};
        const QString pdf = folder.filePath(u"review.pdf"_s);
        // The save dialog is replaced so that it returns the PDF path without asking; print and
        // preview are left empty.
        sheets::setDialogs({.saveFileName = [&](QWidget *, const QString &) { return pdf; }, .print = {}, .preview = {}});
        {
            // The program lives in the inner block, so it and its dialogs are destroyed before the
            // count after the block.
            Program program;
            QWidget *window = program.show(u"recordForm"_s);
            // The name is typed with spaces around it, and Hanako's problems are still expected.
            kernel::control<QLineEdit>(window, u"Text1"_s)->setText(u" はなこ "_s);
            kernel::control<QPushButton>(window, u"Command4"_s)->click();
            QCOMPARE(sheetDialogs().size(), 1);
            sheets::SheetForm *form = sheetDialogs().first();
            QCOMPARE(form->windowTitle(), u"まちがえた問題でプリントを作る"_s);
            QVERIFY(!form->findChild<QComboBox *>(u"Combo1"_s)->isEnabled());
            const sheets::SheetOptions sheet = form->options();
            QCOMPARE(sheet.kind, sheets::Kind::Reduction);
            // Two problems got wrong fit in a count of 10; the count test below gives the full
            // steps.
            QCOMPARE(sheet.count, 10);
            QCOMPARE(sheet.number, 7u);
            const std::vector<sheets::Problem> problems = sheets::drawProblems(sheet);
            // 4/10 was written last, so it comes first.
            QCOMPARE(problems[0], problemOf(u"4/10"_s));
            QCOMPARE(problems[1], problemOf(u"6/12"_s));
            // Both mistakes are ReduceFurther, so every new problem must be reducible in steps.
            for (std::size_t i = 2; i < problems.size(); ++i)
                QVERIFY(meets(InSteps, problems[i]));
            for (const sheets::Problem &problem : problems)
                QCOMPARE(sheets::answerOf(sheet.kind, problem), keyOf(sheet.kind, problem));

            // Prints through the replaced save dialog to the PDF read next.
            form->findChild<QPushButton *>(u"Command2"_s)->click();
            const QString printed = pdfText(pdf);
            QVERIFY(printed.contains(u"約分の練習"_s));
            QVERIFY(printed.contains(u"答え"_s));
            // Its new problems are of several levels: the sheet says 復習, no one level.
            QVERIFY(printed.contains(u"復習"_s));
            for (const QString &level : {u"基本"_s, u"標準"_s, u"発展"_s})
                QVERIFY2(!printed.contains(level), qPrintable(level));
            // Asked again, the dialog is made anew in place of the first.
            kernel::control<QPushButton>(window, u"Command4"_s)->click();
            // After the deferred deletes are flushed, only the new dialog is left.
            QCOMPARE(sheetDialogs().size(), 1);
            sheetDialogs().first()->close();
        }
        // Destroying the program took its dialog with it.
        QCOMPARE(sheetDialogs().size(), 0);
        // No message box was shown along the way.
        QCOMPARE(messages.texts, QStringList());
        // Resets the shared store and the dialogs so later tests start fresh.
        record::Store::closeShared();
        sheets::setDialogs({});
    }

    // From the record window the sheet holds every problem got wrong, 30 at most;
    // the command line's count stands as asked.
    void theCountHoldsTheProblemsGotWrong_data()
    {
        QTest::addColumn<int>("wrong");
        QTest::addColumn<std::optional<int>>("asked");
        QTest::addColumn<int>("count");
        // The count rounds the number of wrong problems up to a multiple of 10, capped at 30: 11
        // gives 20 and 35 gives 30. A count asked for stands even when it is lower, as 10 for 11
        // wrong.
        QTest::newRow("one") << 1 << std::optional<int>() << 10;
        QTest::newRow("ten") << 10 << std::optional<int>() << 10;
        QTest::newRow("eleven") << 11 << std::optional<int>() << 20;
        QTest::newRow("twenty-one") << 21 << std::optional<int>() << 30;
        QTest::newRow("thirty-five") << 35 << std::optional<int>() << 30;
        QTest::newRow("asked for") << 11 << std::optional<int>(10) << 10;
    }

    void theCountHoldsTheProblemsGotWrong()
    {
        QFETCH(int, wrong);
        QFETCH(std::optional<int>, asked);
        QFETCH(int, count);
        const QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        QList<record::Answer> answers;
        // Gives 2/4, 4/6, 6/8 and so on: every problem is distinct and reducible by 2.
        for (int i = 1; i <= wrong; ++i)
            answers << wrongAnswer(QString(), u"%1/%2"_s.arg(2 * i).arg(2 * i + 2), Mistake::SizeChanged);
        writeRecord(folder.path(), answers);
        const auto sheet = review::fromRecord(QString(), asked, 7);
        QVERIFY(sheet);
        QCOMPARE(sheet->count, count);
        // given keeps every wrong problem, 35 in that row, even past the count.
        QCOMPARE(sheet->given.size(), std::size_t(wrong));
        // The drawn sheet is still cut to the count, so 35 given yield 30 problems.
        QCOMPARE(sheets::drawProblems(*sheet).size(), std::size_t(count));
    }

    // The record window may close while its sheet dialog is open: the dialog goes on
    // and nothing runs on the window; the dialog goes with the program.
    void theRecordWindowMayCloseFirst()
    {
        const QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        writeRecord(folder.path(), {wrongAnswer(QString(), u"6/12"_s, Mistake::SizeChanged)});
        MessageRecorder messages;
        const QString pdf = folder.filePath(u"review.pdf"_s);
        sheets::setDialogs({.saveFileName = [&](QWidget *, const QString &) { return pdf; }, .print = {}, .preview = {}});
        // The pointer outlives the block, so it can show whether the dialog went with the program.
        QPointer<sheets::SheetForm> form;
        {
            Program program;
            const QPointer<QWidget> window = program.show(u"recordForm"_s);
            kernel::control<QPushButton>(window, u"Command4"_s)->click();
            QCOMPARE(sheetDialogs().size(), 1);
            form = sheetDialogs().first();
            window->close();
            // Flushing the deferred deletes lets the guarded pointer show the window was destroyed
            // on closing.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!window);
            QVERIFY(form && form->isVisible());
            // The dialog still prints with its window gone.
            form->findChild<QPushButton *>(u"Command2"_s)->click();
            QVERIFY(QFileInfo(pdf).size() > 0);
        }
        // The dialog was destroyed along with the program.
        QVERIFY(!form);
        QCOMPARE(messages.texts, QStringList());
        record::Store::closeShared();
        sheets::setDialogs({});
    }

    // A record without a wrong problem, of everyone or of the name typed, says so.
    void noWrongProblemIsSaid()
    {
        const QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        // Hanako's only answer is right, so only Taro has a wrong one.
        writeRecord(folder.path(), {reductionAnswer(u"はなこ"_s, u"6/12"_s, true, Mistake::None),
                                    wrongAnswer(u"たろう"_s, u"8/12"_s, Mistake::UpsideDown)});
        MessageRecorder messages;
        Program program;
        QWidget *window = program.show(u"recordForm"_s);
        kernel::control<QLineEdit>(window, u"Text1"_s)->setText(u"はなこ"_s);
        kernel::control<QPushButton>(window, u"Command4"_s)->click();
        // The message names the person typed.
        QCOMPARE(messages.texts, QStringList{u"「はなこ」の学習の記録に、まちがえた問題がありません"_s});
        QCOMPARE(sheetDialogs().size(), 0);
        // The shared store must close before its file can be removed. Without the file, nobody has
        // a wrong problem, and the message names no one.
        record::Store::closeShared();
        QFile::remove(folder.filePath(u"polkano/record.sqlite"_s));
        kernel::control<QLineEdit>(window, u"Text1"_s)->clear();
        kernel::control<QPushButton>(window, u"Command4"_s)->click();
        QCOMPARE(messages.texts.last(), u"学習の記録に、まちがえた問題がありません"_s);
        QCOMPARE(sheetDialogs().size(), 0);
        record::Store::closeShared();
    }

    void theCommandLineWritesItFromTheRecord()
    {
        const QTemporaryDir folder;
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
        const QString pdf = folder.filePath(u"review.pdf"_s);
        const QStringList arguments{u"polkano"_s, u"--sheet"_s, u"review"_s, u"--from-record"_s, u"--output"_s, pdf};
        QString said;
        QTextStream out(&said);
        // Both streams write into the same string, so said holds everything written to either.
        QTextStream err(&said);
        // The command fails with exit code 1 while the record holds no wrong problem.
        QCOMPARE(commandline::writeSheet(commandline::read(arguments), out, err), 1);
        QCOMPARE(said, u"polkano: 学習の記録に、まちがえた問題がありません。\n"_s);
        {
            // The store lives in its own block, so it is destroyed before the command line reads
            // the record.
            record::Store store(folder.filePath(u"polkano/record.sqlite"_s));
            record::Answer answer = wrongAnswer({}, u"6/12"_s, Mistake::ReduceFurther);
            answer.game = record::newGame();
            answer.gameStarted = answer.time = QDateTime::currentDateTime();
            answer.typed = u"3/6"_s;
            store.add(answer);
        }
        said.clear();
        // Once there is a wrong answer, the command succeeds and writes the PDF.
        QCOMPARE(commandline::writeSheet(commandline::read(arguments), out, err), 0);
        QVERIFY(QFileInfo(pdf).size() > 0);
        // Without --from-record, the command line refuses review at read time.
        QCOMPARE(commandline::read({u"polkano"_s, u"--sheet"_s, u"review"_s, u"--output"_s, pdf}).refusal,
                 u"polkano: --sheet review と --from-record は、いっしょに使います。\n"_s);
    }
};

// Runs every private slot, and feeds each one from its _data slot where one exists.
QTEST_MAIN(TestReviewSheet)
#include "tst_reviewsheet.moc"
