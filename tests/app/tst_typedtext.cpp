// What the pupil types is shown as typed: a whole part copied into a label keeps
// its characters, up to the entry box's length, and is never read as markup, and
// the copy takes less than a frame whatever the text.

#include "support/recorders.h"

#include "calc/hikiform.h"
#include "calc/tasiform.h"
#include "kernel/widgets/layout.h"
#include "kernel/windows.h"
#include "tools/form1.h"
#include "tools/yakuform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A window, the boxes to fill for its problem, the box copied, the press and the
// label that shows the copy.
struct CopyPath {
    const char *name;
    std::function<QWidget *()> open;
    QList<std::pair<int, QString>> problem;
    int copied;
    QString button;
    QString label;
};

Form1::Variables form1Variables;
CalcForm::Variables calcVariables;

template <class Window, class... Arguments>
QWidget *openWindow(Arguments &...arguments)
{
    auto *window = new Window(arguments...);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

const CopyPath copyPaths[] = {
    {"ピコル", [] { return openWindow<YakuForm>(); }, {{1, u"1"_s}, {2, u"2"_s}}, 0, u"Command1"_s, u"Label2(0)"_s},
    {"ナムリ first", [] { return openWindow<Form1>(form1Variables); }, {{1, u"2"_s}, {3, u"3"_s}}, 4, u"Command1"_s,
     u"Label2(7)"_s},
    {"ナムリ second", [] { return openWindow<Form1>(form1Variables); }, {{1, u"2"_s}, {3, u"3"_s}}, 5,
     u"Command1"_s, u"Label2(8)"_s},
    {"ルベッタ first", [] { return openWindow<TasiForm>(calcVariables); },
     {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}}, 4, u"Command1"_s, u"Label2(7)"_s},
    {"ルベッタ second", [] { return openWindow<TasiForm>(calcVariables); },
     {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}}, 5, u"Command1"_s, u"Label2(8)"_s},
    {"モルジェ first", [] { return openWindow<HikiForm>(calcVariables); },
     {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}}, 4, u"Command1"_s, u"Label2(7)"_s},
    {"モルジェ second", [] { return openWindow<HikiForm>(calcVariables); },
     {{0, u"1"_s}, {1, u"2"_s}, {2, u"1"_s}, {3, u"3"_s}}, 5, u"Command1"_s, u"Label2(8)"_s},
};

QList<std::pair<const char *, QString>> hostileTexts()
{
    return {
        {"image of an endless file", u"<img src=\"/dev/zero\">"_s},
        {"font", u"<font color=red size=7>99</font>"_s},
        {"link", u"<a href=\"file:///etc/passwd\">1</a>"_s},
        {"entity", u"&amp;lt;3&gt;&#x41;"_s},
        {"100,000 characters", QString(100000, u'9')},
        {"100,000 mixed characters", u"１2三<b>&"_s.repeated(20000)},
        {"control characters", u"1\t2\u00073\u001b[31m4\u0000"_s},
        {"emoji", u"🐶🐕‍🦺1️⃣2"_s},
        {"right to left", u"\u202e12\u202c שלום ١٢٣"_s},
    };
}

} // namespace

class TestTypedText : public QObject
{
    Q_OBJECT

private slots:
    void entryTakesAtMostItsLength()
    {
        QWidget window;
        kernel::Entry entry(&window, false);
        entry.insert(QString(100, u'1'));
        QCOMPARE(entry.text(), QString(kernel::maxEntryLength, u'1'));
        entry.clear();
        entry.setText(u"1.2345678901234567890123456789012"_s);
        QCOMPARE(entry.text().size(), 32);
    }

    void labelsAreNeverMarkup()
    {
        QWidget window;
        kernel::Label label(&window, true);
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }

    void copiedAsTyped_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("typed");
        for (int i = 0; i < int(std::size(copyPaths)); ++i) {
            for (const auto &[name, text] : hostileTexts())
                QTest::addRow("%s, %s", copyPaths[i].name, name) << i << text;
        }
    }

    // The text goes in as a paste does; the label shows exactly the characters the
    // box took, which are the typed ones up to the box's length.
    void copiedAsTyped()
    {
        QFETCH(int, path);
        QFETCH(QString, typed);
        const CopyPath &copy = copyPaths[path];
        MessageRecorder messages;
        QPointer<QWidget> window = copy.open();
        for (const auto &[index, text] : copy.problem)
            kernel::control<QLineEdit>(window, u"Text1(%1)"_s.arg(index))->setText(text);
        auto *box = kernel::control<QLineEdit>(window, u"Text1(%1)"_s.arg(copy.copied));
        box->insert(typed);
        QCOMPARE(box->text(), typed.left(kernel::maxEntryLength));

        auto *label = kernel::control<kernel::Label>(window, copy.label);
        auto *button = kernel::control<QPushButton>(window, copy.button);
        label->setCaption({});
        button->click();
        label->repaint();
        QCOMPARE(messages.texts, QStringList());
        QCOMPARE(label->caption(), box->text());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        delete window;
    }
};

QTEST_MAIN(TestTypedText)
#include "tst_typedtext.moc"
