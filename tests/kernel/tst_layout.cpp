/*
 * Builds windows from tables of controls and bars and checks what the kernel's layout code makes
 * of them: pixel geometry, fonts, pictures, focus and the sizes labels and boxes take for their
 * texts. Positions and sizes in the tables are in twips and come out at 15 twips a pixel; for
 * example, 7560 by 1200 twips becomes 504 by 80 pixels. Labels are changed through setCaption, and
 * their font, size and background are checked after each change. Several tests hold a kernel label
 * up against a plain QLabel given the same text, font and box: for its height, its size hint and
 * its painted pixels.
 */
#include "kernel/widgets/layout.h"
#include "support/legibility.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::StringLiterals;
using kernel::Kind;

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void gothicResolvesToAJapaneseGothic()
    {
        const QFont font = kernel::gothic(12);
        QCOMPARE(font.pointSizeF(), 12.0);
        // The set-up installs IPAPGothic, the first choice after the Windows font.
        QCOMPARE(QFontInfo(font).family(), u"IPAPGothic"_s);
        QCOMPARE(kernel::gothic(9.75).pointSizeF(), 9.75);
    }

    // What the build rendered is what the SVG renders at 100 %: the windows show it
    // in the SVG's place.
    void picturesRenderedAtBuildTimeAreTheirSvg_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QString>("rendered");
        QTest::addColumn<QSize>("size");
        // Full-size pictures get an invalid QSize, so the expected image is rendered at the SVG's
        // default size; icons are rendered at their fixed square sizes.
        for (const char *picture : {"launcher-background", "launcher-collage", "polkano", "dog-puppy", "dog-family"}) {
            const QString name = QString::fromLatin1(picture);
            QTest::newRow(picture) << (u":/"_s + name + u".svg"_s) << (u":/"_s + name + u".argb32"_s) << QSize();
        }
        for (int size : {16, 32, 64, 128})
            QTest::addRow("icon %d", size) << u":/polkano.svg"_s << u":/polkano-%1.argb32"_s.arg(size) << QSize(size, size);
    }

    void picturesRenderedAtBuildTimeAreTheirSvg()
    {
        QFETCH(QString, svg);
        QFETCH(QString, rendered);
        QFETCH(QSize, size);
        QSvgRenderer renderer(svg);
        // Premultiplied ARGB32 on a transparent fill is compared pixel for pixel against the built
        // image, so the format and background have to match what the build used.
        QImage expected(size.isValid() ? size : renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        renderer.render(&painter);
        painter.end();
        const QImage image = kernel::renderedImage(rendered);
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(image, expected);
    }

    void aPictureShowsTheSameAtEveryZoomFromItsOwnSvg()
    {
        QWidget window;
        auto *picture = new kernel::Picture(&window, u":/dog-puppy.svg"_s, false);
        // 172 by 193 at scale 1, and exactly double, 344 by 386, at scale 2.
        QCOMPARE(picture->pictureSize(), QSize(172, 193));
        picture->resize(picture->pictureSize());
        const QImage atNormalSize = picture->grab().toImage();
        QCOMPARE(atNormalSize.pixel(86, 96), kernel::renderedImage(u":/dog-puppy.argb32"_s).pixel(86, 96));
        picture->setScale(2);
        QCOMPARE(picture->pictureSize(), QSize(344, 386));
        picture->resize(picture->pictureSize());
        const QImage twice = picture->grab().toImage();
        QCOMPARE(twice.size(), QSize(344, 386));
        // Sharp from the SVG once the first frame, scaled from the 100 % image, is shown.
        const auto shownTwice = [picture] { return picture->grab().toImage(); };
        // QTRY_COMPARE polls until the sharp frame arrives. Shrinking it back to 172 by 193 lets
        // its centre pixel (86, 96) be compared with the scale 1 image.
        QTRY_COMPARE(shownTwice().scaled(172, 193, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixel(86, 96),
                     atNormalSize.pixel(86, 96));
    }

    void aResourceThatIsNoRenderedImageGivesNone_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("missing") << u":/none.argb32"_s;
        QTest::newRow("an SVG") << u":/polkano.svg"_s;
        QTest::newRow("a sound") << u":/dog2.wav"_s;
    }

    void aResourceThatIsNoRenderedImageGivesNone()
    {
        QFETCH(QString, resource);
        // A missing resource, an SVG and a sound all give a null image, not an error or a garbled
        // one.
        QVERIFY(kernel::renderedImage(resource).isNull());
    }

    void buildsTheTableInPixels()
    {
        QWidget window;
        const kernel::Control table[] = {
            {u"Command1"_s, Kind::Button, 7560, 1200, 2415, 540, u"答えをたしかめる"_s, 12},
            {u"Text1(0)"_s, Kind::Entry, 480, 1680, 1095, 1095, {}, 48, kernel::Centred, u"整数の部分"_s},
            {u"Label2(1)"_s, Kind::Label, 5640, 1200, 300, 960, {}, 48, kernel::Centred | kernel::AutoSize},
            {u"Label3"_s, Kind::Label, 240, 120, 7095, 615, u"□に数字を入力してください！"_s, 12, kernel::Plain, {},
             QColor(255, 0, 0)},
            {u"Picture1"_s, Kind::Picture, 7800, 5160, 2655, 2895, {}, 0, kernel::Hidden},
            {u"Label1(0)"_s, Kind::Label, 600, 3000, 975, 975, {}, 48, kernel::Centred},
        };
        // A bar is a name, a left and a right end, and a height, all in twips. A trailing false
        // hides it.
        const kernel::Bar bars[] = {{u"Line1(0)"_s, 1680, 3240, 2280}, {u"Line1(1)"_s, 5400, 6240, 2280, false}};
        kernel::build(&window, table, bars);

        auto *button = kernel::control<QPushButton>(&window, u"Command1"_s);
        // 7560, 1200, 2415, 540 twips divided by 15 give 504, 80, 161, 36 pixels.
        QCOMPARE(button->geometry(), QRect(504, 80, 161, 36));
        QCOMPARE(button->text(), u"答えをたしかめる"_s);
        QCOMPARE(button->font().pointSizeF(), 12.0);

        auto *entry = kernel::control<QLineEdit>(&window, u"Text1(0)"_s);
        // 480, 1680 and 1095 twips give 32, 112 and 73 pixels.
        QCOMPARE(entry->geometry(), QRect(32, 112, 73, 73));
        QVERIFY(entry->alignment() & Qt::AlignHCenter);
        QCOMPARE(entry->accessibleName(), u"整数の部分"_s);

        auto *label = kernel::control<kernel::Label>(&window, u"Label2(1)"_s);
        label->setCaption(u"12"_s);
        // 5640 twips is 376 pixels, and the left edge stays there however wide the caption grows.
        QCOMPARE(label->x(), 376);
        QVERIFY(label->width() > 20); // grew to its text, left edge staying
        const int grown = label->width();
        label->setCaption(u"123"_s);
        QVERIFY(label->width() > grown);
        label->setCaption({}); // nothing to show, no patch of colour left behind
        QCOMPARE(label->width(), 0);
        // Even at zero width the label keeps its place, ready for the next caption.
        QCOMPARE(label->x(), 376);

        auto *centred = kernel::control<kernel::Label>(&window, u"Label1(0)"_s);
        centred->setCaption(u"8"_s);
        // 600, 3000 and 975 twips give 40, 200 and 65 pixels; one digit fits inside the box, so
        // the label keeps the box exactly.
        QCOMPARE(centred->geometry(), QRect(40, 200, 65, 65));
        centred->setCaption(u"100"_s); // wider than its box: grows on both sides alike
        QVERIFY(centred->width() > 65);
        // The centres are compared within a pixel, since a width grown by an odd number of pixels
        // cannot split evenly on both sides.
        QVERIFY(qAbs(centred->geometry().center().x() - QRect(40, 200, 65, 65).center().x()) <= 1);
        centred->setCaption(u"9"_s);
        // A short caption again brings the label back to its box, not to the widest size it had.
        QCOMPARE(centred->geometry(), QRect(40, 200, 65, 65));

        auto *instruction = kernel::control<kernel::Label>(&window, u"Label3"_s);
        QCOMPARE(instruction->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Label3 has a caption from its table, so it fills its background.
        QVERIFY(instruction->autoFillBackground());

        QVERIFY(kernel::control<QWidget>(&window, u"Picture1"_s)->isHidden());
        QVERIFY(!kernel::control<QWidget>(&window, u"Line1(0)"_s)->isHidden());
        QVERIFY(kernel::control<QWidget>(&window, u"Line1(1)"_s)->isHidden());
        // The bar runs from 1680/15 = 112 to 3240/15 = 216, which is 104 pixels. It is 3 pixels
        // tall, centred on 2280/15 = 152, so its top is 151.
        QCOMPARE(kernel::control<QWidget>(&window, u"Line1(0)"_s)->geometry(), QRect(112, 151, 104, 3));
    }

    void entriesCanKeepTheirSelectionShown()
    {
        QWidget window;
        const kernel::Control table[] = {
            {u"Text1(1)"_s, Kind::Entry, 0, 0, 1095, 1095, {}, 48, kernel::Centred | kernel::KeepSelection},
            {u"Text1(2)"_s, Kind::Entry, 0, 1200, 1095, 1095, {}, 48, kernel::Centred},
        };
        kernel::build(&window, table);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *keeping = kernel::control<QLineEdit>(&window, u"Text1(1)"_s);
        auto *plain = kernel::control<QLineEdit>(&window, u"Text1(2)"_s);
        keeping->setText(u"32768"_s);
        plain->setText(u"abc"_s);

        // Focus goes to the keeping box first, so its select-all is real before focus leaves it by
        // mouse.
        keeping->setFocus(Qt::OtherFocusReason);
        keeping->selectAll();
        plain->setFocus(Qt::MouseFocusReason);
        // The KeepSelection box still shows its selection after focus has left it.
        QCOMPARE(keeping->selectedText(), u"32768"_s);

        plain->selectAll();
        keeping->setFocus(Qt::MouseFocusReason);
        // The plain box loses its selection once focus leaves it.
        QVERIFY(!plain->hasSelectedText());
    }

    // Return in a box goes on to the next box in the window's keyboard order, past
    // buttons and hidden boxes and round to the first, its text selected; a box
    // given a button presses it instead. Buttons keep Return for themselves.
    void returnGoesOnToTheNextBox()
    {
        QWidget window;
        const kernel::Control table[] = {
            {u"Text1(0)"_s, Kind::Entry, 0, 0, 900, 400},
            {u"Command1"_s, Kind::Button, 1000, 0, 900, 400, u"答え"_s},
            {u"Text1(1)"_s, Kind::Entry, 0, 500, 900, 400},
            {u"Text1(2)"_s, Kind::Entry, 0, 1000, 900, 400, {}, 0, kernel::Hidden},
            {u"Text1(3)"_s, Kind::Entry, 0, 1500, 900, 400},
        };
        kernel::build(&window, table);
        // The keyboard order differs from the table's order, so the walk below follows this list
        // and not where the boxes are placed.
        kernel::setFocusOrder(&window, {u"Text1(3)"_s, u"Text1(0)"_s, u"Command1"_s, u"Text1(2)"_s, u"Text1(1)"_s});
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto box = [&window](int index) {
            return kernel::control<QLineEdit>(&window, u"Text1(%1)"_s.arg(index));
        };
        auto *command1 = kernel::control<QPushButton>(&window, u"Command1"_s);
        QSignalSpy pressed(command1, &QPushButton::clicked);
        // Only the visible boxes get text, so each box reached can be checked for its whole text
        // being selected.
        for (int index : {0, 1, 3})
            box(index)->setText(u"12"_s);

        box(3)->setFocus();
        QStringList walk;
        for (int i = 0; i < 4; ++i) {
            // Return and Enter alternate, so both keys are checked to go on.
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Enter : Qt::Key_Return);
            walk << QApplication::focusWidget()->objectName();
            // "Text1(" is six characters, so mid(6, 1) picks out the box's digit from the focused
            // widget's name.
            QCOMPARE(box(walk.last().mid(6, 1).toInt())->selectedText(), u"12"_s);
        }
        // From 3, Return goes to 0. Enter passes Command1 and the hidden 2 to reach 1. Return
        // wraps round to 3 and Enter comes back to 0.
        QCOMPARE(walk, (QStringList{u"Text1(0)"_s, u"Text1(1)"_s, u"Text1(3)"_s, u"Text1(0)"_s}));
        // Walking past the button never presses it.
        QCOMPARE(pressed.count(), 0);

        kernel::setReturnButton(box(1), command1);
        box(1)->setFocus();
        QTest::keyClick(box(1), Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        // A box that presses its button keeps the focus instead of moving on.
        QCOMPARE(QApplication::focusWidget(), box(1));
        // With the button itself focused, Return presses it a second time.
        QTest::keyClick(command1, Qt::Key_Return);
        QCOMPARE(pressed.count(), 2);
    }

    void entriesShrinkTheirFontForLongTextsAndGrowBack()
    {
        QWidget window;
        const kernel::Control table[] = {
            {u"Text1(0)"_s, Kind::Entry, 0, 0, 855, 855, {}, 36, kernel::Centred},
        };
        kernel::build(&window, table);
        auto *box = kernel::control<QLineEdit>(&window, u"Text1(0)"_s);
        box->setText(u"8"_s);
        QCOMPARE(box->font().pointSizeF(), 36.0);
        box->setText(u"32767"_s); // five digits cannot show whole at 36 points in 57 pixels
        QVERIFY(box->font().pointSizeF() < 36.0);
        // The text's advance plus 2 pixels has to fit inside the box's contents, so no digit is
        // clipped.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) + 2 <= box->contentsRect().width());
        box->setText(u"88"_s);
        const double twoDigits = box->font().pointSizeF();
        // Two digits shrink far less than five, so the font is worked out again from the text each
        // time and not only made smaller.
        QVERIFY(twoDigits > 20.0);
        box->clear();
        // An empty box goes back to its full size.
        QCOMPARE(box->font().pointSizeF(), 36.0);
        // The cast relies on the box built for Kind::Entry being a kernel::Entry. A new full font
        // becomes the size an empty box shows.
        static_cast<kernel::Entry *>(box)->setFullFont(kernel::gothic(24));
        QCOMPARE(box->font().pointSizeF(), 24.0);
    }

    void numbersShrinkToStayInsideTheWindowAndClearOfBars()
    {
        QWidget window;
        window.resize(300, 200);
        const kernel::Control table[] = {
            {u"Label2(0)"_s, Kind::Label, 300, 300, 240, 720, {}, 36, kernel::AutoSize | kernel::Centred},
            {u"Label2(1)"_s, Kind::Label, 1500, 1320, 240, 720, {}, 36, kernel::AutoSize},
            {u"Label5"_s, Kind::Label, 1500, 2400, 735, 735, {}, 36, kernel::Centred},
        };
        const kernel::Bar bars[] = {{u"Line1(0)"_s, 1860, 2460, 1680}};
        kernel::build(&window, table, bars);
        auto *wide = kernel::control<kernel::Label>(&window, u"Label2(0)"_s);
        // Ten digits at 36 points would not fit in the 300 by 200 pixel window, so the font
        // shrinks until the label lies inside it.
        wide->setCaption(u"1073643522"_s);
        QVERIFY(wide->font().pointSizeF() < 36.0);
        QVERIFY(window.rect().contains(wide->geometry()));
        wide->setCaption(u"3"_s);
        // A single digit fits, so the label returns to its full 36 points.
        QCOMPARE(wide->font().pointSizeF(), 36.0);

        // A whole part beside a bar: one digit keeps its size, two shrink short of the bar.
        auto *whole = kernel::control<kernel::Label>(&window, u"Label2(1)"_s);
        whole->setCaption(u"1"_s);
        QCOMPARE(whole->font().pointSizeF(), 36.0);
        whole->setCaption(u"12"_s);
        QVERIFY(whole->font().pointSizeF() < 36.0);
        // tightBoundingRect measures the ink of the glyphs, not their advance, so side bearings do
        // not count against the bar.
        const int inkRight = whole->x() + whole->fontMetrics().tightBoundingRect(whole->caption()).right();
        // The bar starts at 1860/15 = 124 pixels, and the label starts at 1500/15 = 100.
        QVERIFY(inkRight < kernel::control<QWidget>(&window, u"Line1(0)"_s)->x());

        auto *empty = kernel::control<kernel::Label>(&window, u"Label5"_s);
        // The table gives Label5 no caption, so it covers nothing behind it.
        QVERIFY(!empty->autoFillBackground()); // nothing to show, nothing covered
        empty->setCaption(u"正解"_s);
        // With text it fills its background; clearing it stops the fill again.
        QVERIFY(empty->autoFillBackground());
        empty->setCaption({});
        QVERIFY(!empty->autoFillBackground());
    }

    // A text in a fixed box shows whole: the font shrinks where the text would wrap
    // past the box's bottom and comes back with a shorter text, and glyphs that rise
    // above the font's ascent at a few points (the brackets at 6 points) are not cut
    // at the box's top. The box is ケスタ's first line, at 100 % and at 50 %.
    void textsShowWholeInTheirFixedBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");  // in twips
        QTest::addColumn<int>("height"); // in twips
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("shrinks");
        const QString line = u"「はじめる」または、「３分ゲームにちょう戦」をクリックしてください"_s;
        // 7095 by 495 twips is one line's box; the 50 % rows halve both the box and the point
        // size.
        QTest::newRow("one line at 100 %") << line << 7095 << 495 << 12.0 << false;
        QTest::newRow("three lines in a box for one") << line + line + line << 7095 << 495 << 12.0 << true;
        QTest::newRow("one line at 50 %") << line << 3548 << 248 << 6.0 << false;
        QTest::newRow("three lines in a box for one at 50 %") << line + line + line << 3548 << 248 << 6.0 << true;
    }

    void textsShowWholeInTheirFixedBoxes()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, points);
        QFETCH(bool, shrinks);
        QWidget window;
        window.resize(800, 200);
        const kernel::Control table[] = {{u"Label6"_s, Kind::Label, 0, 0, width, height, {}, points}};
        kernel::build(&window, table);
        auto *label = kernel::control<kernel::Label>(&window, u"Label6"_s);
        label->setCaption(text);
        // Only the three-line texts may shrink; one line keeps its size at 100 % and at 50 %.
        QCOMPARE(label->font().pointSizeF() < points, shrinks);
        QCOMPARE(legibility::faults(&window), QStringList());
        label->setCaption(u"はい"_s);
        // A short caption afterwards brings the label back to its table's size.
        QCOMPARE(label->font().pointSizeF(), points);
    }

    // A text window's label grows to the height its wrapped text needs at its
    // width: the height Qt's own label gives for it, at any width and size.
    void wholeTextHeightIsTheWrappedTextsHeight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // in twips
        QTest::addColumn<double>("points");
        const QString line = u"「はじめる」または、「３分ゲームにちょう戦」をクリックしてください。"_s;
        QTest::newRow("one short line") << u"はい"_s << 7095 << 12.0;
        QTest::newRow("one line wrapped in three") << line + line + line << 7095 << 12.0;
        QTest::newRow("lines of their own") << line + u"\n\n"_s + line << 4000 << 12.0;
        QTest::newRow("narrow and large") << line + line << 2000 << 24.0;
        QTest::newRow("wide and small") << line + line + line + line << 12000 << 6.0;
    }

    void wholeTextHeightIsTheWrappedTextsHeight()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(double, points);
        QWidget window;
        window.resize(1000, 400);
        const kernel::Control table[] = {{u"Label1"_s, Kind::Label, 120, 120, width, 375, text, points}};
        kernel::build(&window, table);
        auto *label = kernel::control<kernel::Label>(&window, u"Label1"_s);
        // The label has to grow downwards before it wraps and measures its whole text.
        label->setGrowsDown();
        QVERIFY(label->wordWrap());
        // The qualified call runs QLabel's own heightForWidth, bypassing any override in
        // kernel::Label, so the label is measured against plain Qt.
        QCOMPARE(label->wholeTextHeight(), label->QLabel::heightForWidth(label->width()));
    }

    // A wrapped label paints its text from the lines it measured: pixel for pixel
    // what Qt's own label paints for the same text, font, box and alignment.
    void wrappedLabelPaintsAsQtsOwnLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width"); // in twips
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("vertical");
        const QString line = u"「はじめる」または、「３分ゲームにちょう戦」をクリックしてください。"_s;
        const int top = Qt::AlignTop, centre = Qt::AlignVCenter, bottom = Qt::AlignBottom;
        QTest::newRow("one line") << u"はい、12/35"_s << 7095 << 375 << 12.0 << top;
        QTest::newRow("wrapped in three") << line + line + line << 7095 << 1500 << 12.0 << top;
        QTest::newRow("lines of their own") << line + u"\n\n"_s + line << 4000 << 2400 << 12.0 << top;
        QTest::newRow("a carriage return") << line + u"\r"_s + line << 4000 << 2400 << 9.75 << top;
        QTest::newRow("centred down") << line + line << 4000 << 3000 << 12.0 << centre;
        QTest::newRow("at the bottom") << line + line << 4000 << 3000 << 24.0 << bottom;
        QTest::newRow("small") << line + line + line + line << 6000 << 1200 << 6.0 << top;
    }

    void wrappedLabelPaintsAsQtsOwnLabel()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, points);
        QFETCH(int, vertical);
        QWidget window;
        window.resize(1000, 600);
        const kernel::Control table[] = {{u"Label1"_s, Kind::Label, 120, 120, width, height, text, points}};
        kernel::build(&window, table);
        auto *label = kernel::control<kernel::Label>(&window, u"Label1"_s);
        // The vertical alignment travels in the data as an int and is turned back into
        // Qt::Alignment here.
        label->setAlignment(Qt::AlignLeft | Qt::Alignment(vertical));
        label->setCaption(text);
        QVERIFY(label->wordWrap());

        // Each property that affects painting is copied onto a plain QLabel with the same
        // geometry, so the text layout is the only thing that can differ.
        QLabel own(&window);
        own.setWordWrap(true);
        own.setAlignment(label->alignment());
        own.setFont(label->font());
        own.setText(label->text());
        own.setContentsMargins(label->contentsMargins());
        own.setAutoFillBackground(label->autoFillBackground());
        own.setPalette(label->palette());
        own.setGeometry(label->geometry());
        // The grabbed images must match pixel for pixel, background fill included.
        QCOMPARE(label->grab().toImage(), own.grab().toImage());
    }

    // A label that sizes itself to its text takes at least the size Qt's own label
    // asks for it, tabs and control characters included, and its height exactly.
    void selfSizingLabelsTakeTheirTextsSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::newRow("a number") << u"32767"_s << 36.0;
        QTest::newRow("Japanese") << u"約分できません"_s << 12.0;
        // Tabs, a bell and an escape sequence are measured as Qt's label measures them, not
        // dropped.
        QTest::newRow("a tab and control characters") << u"1\t2\a3\x1b[31m4"_s << 24.0;
        QTest::newRow("small") << u"1/2"_s << 4.0;
    }

    void selfSizingLabelsTakeTheirTextsSize()
    {
        QFETCH(QString, text);
        QFETCH(double, points);
        QWidget window;
        window.resize(1000, 400);
        const kernel::Control table[] = {{u"Label2"_s, Kind::Label, 120, 120, 600, 600, {}, points, kernel::AutoSize}};
        kernel::build(&window, table);
        auto *label = kernel::control<kernel::Label>(&window, u"Label2"_s);
        label->setCaption(text);
        // The qualified call asks QLabel's own sizeHint, bypassing any override in kernel::Label.
        const QSize asked = label->QLabel::sizeHint();
        QCOMPARE(label->height(), asked.height());
        // The width may be larger than asked but never smaller; the height must be exact.
        QVERIFY2(label->width() >= asked.width(), qPrintable(u"%1 < %2"_s.arg(label->width()).arg(asked.width())));
    }

    void fixedWindowsCannotBeResized()
    {
        QWidget window;
        kernel::setUpWindow(&window, u"ナムリ"_s, 8925, 7215, kernel::Frame::FixedSingle);
        QCOMPARE(window.windowTitle(), u"ナムリ"_s);
        // 8925 by 7215 twips is 595 by 481 pixels. Equal minimum and maximum sizes leave nothing
        // to drag.
        QCOMPARE(window.minimumSize(), QSize(595, 481));
        QCOMPARE(window.maximumSize(), QSize(595, 481));
        // A fixed single frame offers neither minimize nor maximize buttons.
        QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
