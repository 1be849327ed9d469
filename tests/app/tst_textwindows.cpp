/*
 * Checks the usage windows and the version window. Each UsageWindow row is built into a UsageForm,
 * and the form must have the expected object name, caption and client size, and hold one
 * word-wrapped label. That label's text must follow a fixed line layout, keep certain wordings and
 * contain only example-domain addresses. Other slots show the windows and check that the text fits
 * and is shown whole at the 9-point font, at zooms of 100 to 300 percent and at 14 points, and
 * that resizing moves no control. The table from usageWindow_data is reused by two other data
 * slots, so its rows and columns are shared.
 */
#include "app/usageform.h"
#include "app/version.h"
#include "app/versionform.h"

#include "kernel/widgets/layout.h"
#include "kernel/zoom/zoom.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Registers the pointer type with the meta-type system so that QTest data columns can hold a
// UsageWindow pointer; QFETCH and addColumn need this.
Q_DECLARE_METATYPE(const UsageWindow *)

namespace {

// Every window checked here keeps its text in the control named Label1, so one lookup through
// kernel::control serves them all.
kernel::Label *label1(const QWidget *window)
{
    return kernel::control<kernel::Label>(window, u"Label1"_s);
}

// The height the label's text takes when wrapped to the label's width.
int textHeight(const QLabel *label)
{
    // Comparing this with height() tells whether wrapping at the current width needs more rows
    // than the label has.
    return label->heightForWidth(label->width());
}

// The part of the label that the window's client area shows, in the label's own coordinates.
QRect shownPart(const QWidget *label)
{
    // The parent's rectangle is moved into label coordinates before the intersection. For a label
    // at (8,8) sized 529×249 in a 545×264 window, the parent becomes x −8..536 and y −8..255, so
    // the whole label (0..528, 0..248) survives. A window shorter than pos.y + height would cut
    // off the bottom rows.
    return label->rect() & label->parentWidget()->rect().translated(-label->pos());
}

// Resizable, with the system's minimise and maximise buttons.
bool hasOrdinaryFrame(const QWidget *window)
{
    // Qt's default minimum and maximum sizes are compared as well, so any size constraint on the
    // window counts as a failure, not only the fixed-size hint.
    const Qt::WindowFlags flags = window->windowFlags();
    return flags.testFlag(Qt::WindowMinMaxButtonsHint) && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)
           && window->minimumSize() == QSize(0, 0)
           && window->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace

// Most slots build their windows on the stack, so each row cleans up its own window; the zoom slot
// also resets the shared zoom and font itself.
class TestTextWindows : public QObject
{
    Q_OBJECT

private slots:
    // The labels do not set their own font (usageWindow checks WA_SetFont), so this
    // application-wide font is the one their geometry and wrapping are measured with.
    void initTestCase()
    {
        // The usual user-interface font; the labels are laid out for it.
        QApplication::setFont(QFont(u"Sans Serif"_s, 9));
    }

    // One row per usage window. usageWindow reads the form columns and usageText reads title,
    // buttons and disclaimer.
    void usageWindow_data()
    {
        // The row points at a usage table entry; the forms are built from *row, and the text
        // checks read row->text.
        QTest::addColumn<const UsageWindow *>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The expected window size, followed by Label1's expected geometry within it.
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QString>("title");
        // Button names that must appear in corner brackets among the steps, in this order.
        QTest::addColumn<QStringList>("buttons");
        // Whether the text carries the 【著作権と免責】 heading.
        QTest::addColumn<bool>("disclaimer");

        // Every title line is this common prefix followed by the window's name in corner brackets.
        const QString titleStart = u"５年生算数CAIソフト（学習支援ソフト）"_s;
        QTest::newRow("ピコル") << &usage::yakutukaWindow << u"Formyakutuka"_s << u"「ピコル」の使い方"_s
                             << QSize(545, 264) << QRect(8, 8, 529, 249) << titleStart + u"「ピコル」"_s
                             << QStringList{u"ピコル"_s, u"答えをたしかめる"_s, u"はじめから"_s, u"おわる"_s}
                             << false;
        QTest::newRow("ナムリ") << &usage::tuutukaWindow << u"Formtuutuka"_s << u"「ナムリ」の使い方"_s
                             << QSize(494, 289) << QRect(16, 8, 473, 265) << titleStart + u"「ナムリ」"_s
                             << QStringList{u"ナムリ"_s, u"通分(分母）"_s, u"通分(分母・分子）"_s, u"はじめから"_s,
                                            u"おわる"_s}
                             << false;
        QTest::newRow("ルベッタ") << &usage::tasitukaWindow << u"Formtasituka"_s << u"「ルベッタ」の使い方"_s
                               << QSize(514, 387) << QRect(16, 16, 481, 361) << titleStart + u"「ルベッタ」"_s
                               << QStringList{u"ルベッタ"_s, u"通分(分母）"_s, u"通分(分母・分子）"_s, u"答え"_s,
                                              u"約分"_s, u"はじめから"_s, u"おわる"_s}
                               << true;
        QTest::newRow("モルジェ") << &usage::hikitukaWindow << u"Formhikituka"_s << u"「モルジェ」の使い方"_s
                               << QSize(565, 378) << QRect(8, 8, 545, 337) << titleStart + u"「モルジェ」"_s
                               << QStringList{u"モルジェ"_s, u"通分(分母）"_s, u"通分(分母・分子）"_s, u"答え"_s,
                                              u"約分"_s, u"はじめから"_s, u"おわる"_s}
                               << true;
        QTest::newRow("ケスタ") << &usage::yakuwantukaWindow << u"Formyakuwantuka"_s << u"「ケスタ」使い方"_s
                             << QSize(557, 445) << QRect(8, 16, 521, 421) << titleStart + u"「ケスタ」"_s
                             << QStringList{u"ケスタ"_s, u"はじめる"_s, u"３分ゲームにちょう戦"_s,
                                            u"答えを確かめる"_s, u"やり直し"_s, u"おわる"_s}
                             << false;
        QTest::newRow("ヴォリン") << &usage::tuuwantukaWindow << u"Formtuuwantuka"_s << u"「ヴォリン」の使い方"_s
                               << QSize(557, 517) << QRect(8, 8, 537, 501) << titleStart + u"「ヴォリン」"_s
                               << QStringList{u"ヴォリン"_s, u"はじめる"_s, u"３分ゲームをする"_s,
                                              u"答えを確かめる"_s, u"やり直し"_s, u"おわる"_s}
                               << true;
    }

    void usageWindow()
    {
        QFETCH(const UsageWindow *, row);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QRect, label);

        // A stack window, so it is destroyed at the end of each row and never shown; size and
        // geometry are checked as built, not as a window manager would leave them.
        UsageForm window(*row);
        QCOMPARE(window.objectName(), name);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.size(), client);
        QVERIFY(hasOrdinaryFrame(&window));

        kernel::Label *text = label1(&window);
        QCOMPARE(text->geometry(), label);
        // Top-left alignment together with word wrap makes the text start at the label's corner,
        // which textHeight's comparison assumes.
        QCOMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(text->wordWrap());
        // An unset WA_SetFont means the label inherits the application font, so changing
        // QApplication's font reaches it; textShownWholeAtEveryZoom depends on this.
        QVERIFY(!text->testAttribute(Qt::WA_SetFont));
        // The label shows the table text verbatim, so usageText's checks on row->text are checks
        // on what is displayed.
        QCOMPARE(text->caption(), row->text);
        // findChildren searches recursively, so a count of 1 means the label is the window's only
        // widget.
        QCOMPARE(window.findChildren<QWidget *>().size(), 1);
    }

    // Title, blank line, purpose, 【使い方】 with its steps, the closing note
    // (under 【著作権と免責】 where it has a disclaimer), blank line, contact.
    void usageText_data() { usageWindow_data(); }

    void usageText()
    {
        QFETCH(const UsageWindow *, row);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(bool, disclaimer);

        // lines.value(i) returns an empty string past the end, so a text that is too short fails
        // the comparisons below instead of reading out of range.
        const QStringList lines = row->text.split(u'\n');
        QCOMPARE(lines.value(0), title);
        QCOMPARE(lines.value(1), QString());
        // The purpose line is indented with a full-width space.
        QVERIFY(lines.value(2).startsWith(u'　'));
        QCOMPARE(lines.value(3), u"【使い方】"_s);

        // next starts after the 【使い方】 line. The loop collects consecutive lines that begin with
        // '・' and leaves next on the first line that does not.
        qsizetype next = 4;
        QStringList steps;
        while (lines.value(next).startsWith(u'・'))
            steps.append(lines.value(next++));
        // Every row lists buttons, so this also keeps steps.first() on the next line from reading
        // an empty list.
        QVERIFY(steps.size() >= buttons.size());
        QVERIFY2(steps.first().contains(u"ポルカノの最初の画面"_s), qPrintable(steps.first()));
        // Each button must appear in corner brackets somewhere in the steps.
        for (const QString &button : std::as_const(buttons)) {
            const QString quoted = u"「"_s + button + u"」"_s;
            QVERIFY2(steps.join(u'\n').contains(quoted), qPrintable(quoted));
        }
        // The steps name the buttons in the order the list gives.
        qsizetype step = 0;
        // step only moves forward, so each button must be found on the same line as the previous
        // one or later. Two buttons on one line pass. If B appears only on step 0 and A on step 2,
        // finding A sets step to 2, and the search for B then runs off the end.
        for (const QString &button : std::as_const(buttons)) {
            while (step < steps.size() && !steps[step].contains(u"「"_s + button + u"」"_s))
                ++step;
            QVERIFY2(step < steps.size(), qPrintable(button));
        }

        // next is not advanced after the disclaimer check, so the line holding 責任を負いません is also
        // the note line read below.
        if (disclaimer) {
            QCOMPARE(lines.value(next++), u"【著作権と免責】"_s);
            QVERIFY(lines.value(next).contains(u"責任を負いません"_s));
        }
        // The converse of the flag: rows without it must not have the heading anywhere in the
        // text.
        QVERIFY(!row->text.contains(u"【著作権と免責】"_s) || disclaimer);
        const QString note = lines.value(next++);
        QVERIFY(note.startsWith(u'　'));
        QVERIFY(note.contains(u"フリーソフト"_s));
        QVERIFY(note.contains(u"著作権は作者にあります"_s));
        QVERIFY(note.contains(u"メール"_s));

        // A blank line must follow the note; mid takes every remaining line, so an extra trailing
        // line makes the count differ from 3.
        QCOMPARE(lines.value(next++), QString());
        const QStringList contact = lines.mid(next);
        QCOMPARE(contact.size(), 3);
        QVERIFY(contact[0].startsWith(u"作者"_s));
        QVERIFY(contact[1].endsWith(u"polkano@example.org"_s));
        QVERIFY(contact[2].startsWith(u"ホームページ"_s));
        QVERIFY(contact[2].endsWith(u"https://polkano.example.org/"_s));
    }

    // Sentences that say plainly who does what: the program converts the answer,
    // problems change each time, and the reward comes with every right answer,
    // not only in the game.
    void wordings_data()
    {
        // The text to search, a phrase it must contain, and a phrase it must not contain.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("unsaid");
        // The 'unsaid' column holds the older wording that the 'said' one replaces, so a text
        // carrying both still fails.
        QTest::newRow("ルベッタ converts") << usage::tasitukaWindow.text << u"仮分数の答えは帯分数で表示します。"_s
                                        << u"帯分数に直します。"_s;
        QTest::newRow("ケスタ each time") << usage::yakuwantukaWindow.text << u"問題は毎回変わります。"_s
                                       << u"そのたび"_s;
        QTest::newRow("ケスタ reward") << usage::yakuwantukaWindow.text
                                     << u"正解すると、子犬の絵が出て鳴き声が聞こえます。"_s << u"ゲームもあり、正解すると"_s;
        QTest::newRow("ヴォリン each time") << usage::tuuwantukaWindow.text << u"問題は毎回変わります。"_s
                                        << u"そのたび"_s;
        // In the quizzes Return goes on from box to box and checks the answer in the last.
        for (const auto &[name, window] : {std::pair{"ケスタ Enter", &usage::yakuwantukaWindow},
                                           std::pair{"ヴォリン Enter", &usage::tuuwantukaWindow}})
            QTest::newRow(name) << window->text << u"Enterキーを押すと次の□へ進み、最後の□では答えを確かめます。"_s
                                << u"Tabキーで移動"_s;
        // The mouse and Tab choose a box as well, and a wrong answer brings a hint.
        for (const auto &[name, window] : {std::pair{"ケスタ mouse and Tab", &usage::yakuwantukaWindow},
                                           std::pair{"ヴォリン mouse and Tab", &usage::tuuwantukaWindow}})
            QTest::newRow(name) << window->text << u"・□はマウスのクリックかTabキーで選びます。"_s
                                << u"Tabキーで移動"_s;
        // The hint stands under the tiles in both quizzes.
        for (const auto &[name, window] : {std::pair{"ケスタ hint", &usage::yakuwantukaWindow},
                                           std::pair{"ヴォリン hint", &usage::tuuwantukaWindow}})
            QTest::newRow(name) << window->text
                                << u"・まちがえるとタイル図の下にヒントが出て、２回目は手がかり、３回目は答えも出ます。\n"_s
                                << u"答えの下にヒント"_s;
        // A right answer after the hint gave it away is not counted, said on a line of its own.
        for (const auto &[name, window] : {std::pair{"ケスタ not counted", &usage::yakuwantukaWindow},
                                           std::pair{"ヴォリン not counted", &usage::tuuwantukaWindow}})
            QTest::newRow(name) << window->text << u"\n・答えが出たあとの正解は、正解の数に数えません。\n"_s
                                << u"（答えが出たあとの正解は数えません）"_s;
        // The quizzes' record: what it keeps, where, that it stays on the computer and how to delete it.
        for (const auto &[name, window] : {std::pair{"ケスタ", &usage::yakuwantukaWindow},
                                           std::pair{"ヴォリン", &usage::tuuwantukaWindow}}) {
            // addRow formats the window name into the row title, so each of the two quizzes gets
            // its own three record rows.
            QTest::addRow("%s record kept", name)
                << window->text
                << u"問題、入力した答え、まちがいの種類、名前の□に入れた名前が、このパソコンの学習の記録に残ります。"_s
                << u"送信"_s;
            QTest::addRow("%s record where", name)
                << window->text
                << u"記録はこのパソコンの利用者のフォルダー（ふつうは ~/.local/share/polkano/record.sqlite）にあり、"_s
                << u"$XDG_DATA_HOME"_s;
            QTest::addRow("%s record deleted", name)
                << window->text
                << u"書き出さないかぎりパソコンの外には出ません。消すときは、ポルカノを閉じてから、このファイルと、"
                   u"同じ名前で始まるファイルを削除します。\n"_s
                << u"インターネット"_s;
        }
        QTest::newRow("ケスタ answer again") << usage::yakuwantukaWindow.text
                                          << u"\n・まちがえたときは、正しい答えを入力し直します。\n"_s
                                          << u"もう一度答えを入力します。"_s;
    }

    // Both checks run on the same text; on failure the message is the phrase concerned.
    void wordings()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        QFETCH(QString, unsaid);
        QVERIFY2(text.contains(said), qPrintable(said));
        QVERIFY2(!text.contains(unsaid), qPrintable(unsaid));
    }

    // One row per usage text, and one for the version window's label.
    void onlyExampleAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ピコル") << usage::yakutukaWindow.text;
        QTest::newRow("ナムリ") << usage::tuutukaWindow.text;
        QTest::newRow("ルベッタ") << usage::tasitukaWindow.text;
        QTest::newRow("モルジェ") << usage::hikitukaWindow.text;
        QTest::newRow("ケスタ") << usage::yakuwantukaWindow.text;
        QTest::newRow("ヴォリン") << usage::tuuwantukaWindow.text;
        // The temporary form lives only until the end of this statement, after its caption has
        // been copied into the row.
        QTest::newRow("Version") << label1(std::make_unique<FormVersion>().get())->caption();
    }

    void onlyExampleAddresses()
    {
        QFETCH(QString, text);
        // The pattern matches word@word forms, and http or https followed by the host, stopping at
        // the first slash or whitespace. A URL therefore matches only its scheme and host, and the
        // path is not tested. The expression is static, so it is compiled once for all rows.
        static const QRegularExpression address(u"[\\w.]+@[\\w.]+|https?://[^\\s/]+"_s);
        auto found = address.globalMatch(text);
        // Each text must contain at least one address, so a text that loses its contact lines
        // fails here instead of passing with nothing to check.
        QVERIFY(found.hasNext());
        while (found.hasNext()) {
            const QString match = found.next().captured();
            // Every match must end with the example domain, both in the addresses and in the URL
            // hosts.
            QVERIFY2(match.endsWith(u"example.org"_s), qPrintable(match));
        }
    }

    // At the usual font every text wraps inside its label, and the window shows
    // the whole label.
    void textFitsItsLabel_data() { usageWindow_data(); }

    void textFitsItsLabel()
    {
        QFETCH(const UsageWindow *, row);
        // Unlike usageWindow, this slot shows the window and waits for exposure, so sizes are
        // checked after the window is really laid out on screen.
        UsageForm window(*row);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        kernel::Label *text = label1(&window);

        QVERIFY2(textHeight(text) <= text->height(),
                 qPrintable(u"%1 of %2 pixels"_s.arg(textHeight(text)).arg(text->height())));
        // The label must lie wholly inside the window's client area, not just be tall enough for
        // its text.
        QCOMPARE(shownPart(text), text->rect());
    }

    // One size larger and one smaller than both windows; hasOrdinaryFrame allows both.
    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(900, 700);
        QTest::newRow("smaller") << QSize(200, 100);
    }

    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        UsageForm usageWindow(usage::tasitukaWindow);
        FormVersion versionWindow;
        // The casts give the initializer list one element type, so both windows go through the
        // same loop.
        for (QWidget *window : {static_cast<QWidget *>(&usageWindow), static_cast<QWidget *>(&versionWindow)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QList<QRect> before;
            // findChildren is recursive and no child is added between the two walks, so before and
            // after list the same widgets in the same order.
            for (const QWidget *control : window->findChildren<QWidget *>())
                before.append(control->geometry());
            window->resize(size);
            // The window system may apply the resize later, so the size is polled until it
            // arrives.
            QTRY_COMPARE(window->size(), size);
            QList<QRect> after;
            for (const QWidget *control : window->findChildren<QWidget *>())
                after.append(control->geometry());
            // Every control keeps its geometry, so nothing follows the window's edges.
            QCOMPARE(after, before);
        }
    }

    // Every text window shows its text whole at every zoom, and with a larger font
    // than the one its labels were laid out for: the window grows to its text.
    void textShownWholeAtEveryZoom_data()
    {
        // The row is null for the version window, which has no UsageWindow entry.
        QTest::addColumn<const UsageWindow *>("row");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("points");
        const std::pair<const char *, const UsageWindow *> windows[] = {
            {"ピコル", &usage::yakutukaWindow},   {"ナムリ", &usage::tuutukaWindow},
            {"ルベッタ", &usage::tasitukaWindow}, {"モルジェ", &usage::hikitukaWindow},
            {"ケスタ", &usage::yakuwantukaWindow}, {"ヴォリン", &usage::tuuwantukaWindow},
            {"Version", nullptr}};
        // 7 windows × 4 zooms × 2 font sizes give 56 rows.
        for (const auto &[name, row] : windows)
            for (int zoom : {100, 150, 200, 300})
                for (double points : {9.0, 14.0})
                    QTest::addRow("%s at %d %%, %g points", name, zoom, points) << row << zoom << points;
    }

    void textShownWholeAtEveryZoom()
    {
        QFETCH(const UsageWindow *, row);
        QFETCH(int, zoom);
        QFETCH(double, points);
        // The font is set before the window is built, so its labels are laid out with it from the
        // start.
        QApplication::setFont(QFont(u"Sans Serif"_s, points));
        // A large available area, so the screen's size does not hold the window below the
        // requested percent.
        kernel::Zoom::instance().setAvailableArea(QSize(8000, 6000));
        std::unique_ptr<QWidget> window;
        if (row)
            window = std::make_unique<UsageForm>(*row);
        else
            window = std::make_unique<FormVersion>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The zoom is applied to a window that is already shown, as a user would change it.
        kernel::Zoom::instance().setPercent(zoom);
        // The outcome is kept, not checked yet. A failing QVERIFY returns from the slot, so
        // checking first would skip the restoring lines and leave the zoom, area and font set for
        // the later rows.
        const bool zoomed = kernel::Zoom::instance().percent() == zoom;
        kernel::Label *text = label1(window.get());
        // All measurements are taken while the zoom and font are still applied.
        const int needed = textHeight(text);
        const QRect shown = shownPart(text);
        const QRect whole = text->rect();
        // These lines restore the shared state before any check can fail.
        kernel::Zoom::instance().setPercent(100);
        kernel::Zoom::instance().setAvailableArea({});
        QApplication::setFont(QFont(u"Sans Serif"_s, 9));
        // If the zoom refused this percent, the row fails here, after everything has been
        // restored.
        QVERIFY(zoomed);
        QVERIFY2(needed <= shown.height(),
                 qPrintable(u"%1 pixels of text, %2 shown"_s.arg(needed).arg(shown.height())));
        // The window has grown to show the whole label, as well as the text fitting the part that
        // is shown.
        QCOMPARE(shown, whole);
    }

    void versionWindow()
    {
        FormVersion window;
        QCOMPARE(window.objectName(), u"Formversion"_s);
        QCOMPARE(window.windowTitle(), u"Version"_s);
        QCOMPARE(window.size(), QSize(396, 211));
        QVERIFY(hasOrdinaryFrame(&window));

        kernel::Label *text = label1(&window);
        // The label starts below the picture, at y 56, which leaves the top for the 36-pixel icon
        // box.
        QCOMPARE(text->geometry(), QRect(8, 56, 321, 145));
        QCOMPARE(text->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(text->wordWrap());
        QVERIFY(!text->testAttribute(Qt::WA_SetFont));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Checked after showing, as in textFitsItsLabel, so the label's final width is used.
        QVERIFY(textHeight(text) <= text->height());

        const QStringList lines = text->caption().split(u'\n');
        QCOMPARE(lines.size(), 10);
        // The third line is built by literal concatenation with the version macro, so it follows
        // the build's version.
        QCOMPARE(lines.mid(0, 4), (QStringList{u"「ポルカノ」"_s, {}, u"Polkano Ver" POLKANO_VERSION ""_s, {}}));
        QVERIFY(lines[4].startsWith(u"Copyright (C) "_s));
        QCOMPARE(lines[5], QString());
        QVERIFY(lines[6].endsWith(u"polkano@example.org"_s));
        QCOMPARE(lines[7], QString());
        QVERIFY(!lines[8].isEmpty());
        QCOMPARE(lines[9], u"https://polkano.example.org/"_s);
    }

    // The program's icon in a sunken box that takes the icon's size.
    void versionPicture()
    {
        FormVersion window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The box is 36×36, and the pixel checks below sample its corners and its middle.
        auto *picture = kernel::control<kernel::Picture>(&window, u"Picture1"_s);
        QCOMPARE(picture->geometry(), QRect(16, 8, 36, 36));
        QVERIFY(picture->isVisible());

        const QImage image = picture->grab().toImage();
        const QPalette palette = picture->palette();
        // Dark at the top-left and light at the bottom-right is the shading of a sunken frame; the
        // two corners are the frame's outermost pixels.
        QCOMPARE(image.pixel(0, 0), palette.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(35, 35), palette.color(QPalette::Light).rgb());
        // The middle differs from the window background, so an icon is drawn inside the frame.
        QVERIFY(image.pixel(18, 18) != palette.color(QPalette::Window).rgb()); // the icon itself
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestTextWindows)
#include "tst_textwindows.moc"
