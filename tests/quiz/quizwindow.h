#pragma once

// What the tests of both quizzes share: the countdown's colours and one window of
// the quiz under test, opened on variables that outlive it, with its controls.

#include "quiz/bark.h"
#include "support/pixels.h"
#include "support/recorders.h"

#include "kernel/widgets/layout.h"
#include "kernel/widgets/surface.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

inline const QColor blue(0, 0, 255);
inline const QColor yellow(255, 255, 0);
inline const QColor red(255, 0, 0);

inline QColor textColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

inline tiles::Primitives operator+(tiles::Primitives first, const tiles::Primitives &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The summary of a game without a mistake, as the pupil reads it, with the clock
// standing still: the counts are given in full-width digits.
inline QString faultlessSummary(const QString &right, const QString &tries)
{
    return QStringLiteral("正解　") + right + QStringLiteral("問\n答えた回数　") + tries
           + QStringLiteral("回\n１問の時間　平均０秒\nまちがいはありませんでした");
}

template <class Form>
class QuizWindow
{
protected:
    typename Form::Variables variables;
    QPointer<Form> window;
    std::unique_ptr<MessageRecorder> messages;
    std::unique_ptr<UniformSequence> draws;
    std::unique_ptr<FixedClock> clock;
    // One entry per bark: whether the dog was showing when it started.
    QList<bool> barks;

    // A fresh window on fresh variables, its problems drawn from the given draws.
    void setUp(const std::vector<double> &problemDraws)
    {
        variables = {};
        messages = std::make_unique<MessageRecorder>();
        draws = std::make_unique<UniformSequence>(problemDraws);
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 4, 8), QTime(9, 0)));
        barks.clear();
        quiz::setBarkPlayer([this] { barks.append(picture()->isVisible()); });
        open();
    }

    void tearDown()
    {
        delete window;
        quiz::setBarkPlayer({});
        draws.reset();
        clock.reset();
        messages.reset();
        kernel::Zoom::instance().setPercent(100);
        kernel::Zoom::instance().setAvailableArea({});
    }

    void open()
    {
        window = new Form(variables);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }

    QLineEdit *box(int index) const
    {
        return kernel::control<QLineEdit>(window, QStringLiteral("Text1(%1)").arg(index));
    }
    kernel::Label *label(const QString &name) const { return kernel::control<kernel::Label>(window, name); }
    QString caption(const QString &name) const { return label(name)->caption(); }
    QPushButton *button(const QString &name) const { return kernel::control<QPushButton>(window, name); }
    kernel::Picture *picture() const { return kernel::control<kernel::Picture>(window, QStringLiteral("Picture1")); }
    QTimer *timer1() const { return window->template findChild<QTimer *>(QStringLiteral("Timer1")); }
    const tiles::Primitives &drawn() const
    {
        return window->template findChild<kernel::DrawingSurface *>()->primitives();
    }

    // The drawing as the pupil sees it: whether anything drawn lies under the named
    // label, and the colour drawn at a point given in twips, at the window's zoom.
    QImage drawing() const { return window->template findChild<kernel::DrawingSurface *>()->grab().toImage(); }
    int drawnPixelsUnder(const QString &name) const
    {
        const QImage image = drawing();
        const QRgb background = image.pixel(0, 0); // a corner no window draws in
        return countPixels(image, label(name)->geometry(), [background](QRgb pixel) { return pixel != background; });
    }
    QRgb drawnAt(int xTwips, int yTwips) const
    {
        const QImage image = drawing();
        const kernel::Scale scale = kernel::scaleOf(window);
        return image.pixel((QPointF(scale.left(xTwips), scale.top(yTwips)) * image.devicePixelRatio()).toPoint());
    }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QVERIFY(QMetaObject::invokeMethod(window, "Timer1_Timer"));
    }
};
