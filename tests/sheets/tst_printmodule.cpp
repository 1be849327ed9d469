// Without its print module the sheet dialog says it cannot print, prints and
// previews nothing, and goes on: saving a PDF needs no module.

#include "sheets/sheetform.h"

#include "support/recorders.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPrintModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Read at the first print: none lies where this names.
        qputenv("POLKANO_PRINT_MODULE", "/nonexistent/libpolkanoprint.so");
    }

    void printingWithoutTheModuleSaysSo_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("print") << u"Command1"_s;
        QTest::newRow("print the answers") << u"Command6"_s;
        QTest::newRow("preview") << u"Command3"_s;
    }

    void printingWithoutTheModuleSaysSo()
    {
        QFETCH(QString, button);
        int dialogs = 0;
        sheets::setDialogs({.saveFileName = {},
                            .print = [&](QPrinter &, QWidget *) { return ++dialogs, true; },
                            .preview = [&](QPrinter &, QWidget *, const std::function<void(QPrinter *)> &) {
                                ++dialogs;
                            }});
        MessageRecorder messages;
        sheets::SheetForm form;
        form.show();
        form.findChild<QPushButton *>(button)->click();
        QCOMPARE(dialogs, 0);
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.front().contains(u"印刷できません"_s), qPrintable(messages.texts.front()));
        QVERIFY(form.isVisible());
        sheets::setDialogs({});
    }
};

QTEST_MAIN(TestPrintModule)
#include "tst_printmodule.moc"
