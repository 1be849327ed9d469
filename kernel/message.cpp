#include "kernel/message.h"

#include "kernel/widgets/layout.h"
#include "kernel/messages.h"
#include "kernel/zoom/windowzoom.h"
#include "kernel/zoom/zoom.h"
#include "kernel/painting/zoomedstyle.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kernel {

namespace {

MessageShower &replacement()
{
    static MessageShower shower;
    return shower;
}

// Watches a window from its first message on. A box waits in a nested event loop
// on the stack of the handler that showed it; were the window deleted in that
// loop, the handler would go on in a deleted window. So while a message is open
// the window's deferred deletion is held back, and handed back once the last
// message has closed, to be delivered after the handler has returned. The
// program's windows never refuse to close, so a close event closes the window.
class MessageGuard : public QObject
{
    Q_OBJECT

public:
    explicit MessageGuard(QWidget *window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    static MessageGuard *of(QWidget *window)
    {
        auto *guard = window->findChild<MessageGuard *>(QString(), Qt::FindDirectChildrenOnly);
        return guard ? guard : new MessageGuard(window);
    }

    bool closed() const { return closed_; }
    bool open() const { return open_ > 0; }

    void messageOpened() { ++open_; }

    // Once the last message of the window has closed, its deletion held back meanwhile
    // goes ahead, delivered when control is back in the event loop. A courier of its
    // own carries it: Qt drops a second deferred deletion posted to the window itself
    // while other events of the window wait.
    void messageClosed()
    {
        if (--open_ == 0 && deletionHeld_) {
            deletionHeld_ = false;
            auto *courier = new QObject(QCoreApplication::instance());
            connect(courier, &QObject::destroyed, window_, [window = window_] { delete window; });
            courier->deleteLater();
        }
    }

    void addBox(QMessageBox *box)
    {
        boxes_.removeIf([](const QPointer<QMessageBox> &closed) { return closed.isNull(); });
        boxes_.append(box);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::DeferredDelete:
            closeWindow();
            if (open_ > 0) {
                deletionHeld_ = true;
                return true;
            }
            return false;
        case QEvent::Close:
            closeWindow();
            return false;
        case QEvent::Show:
            // A window kept on closing may be shown again, and is open again.
            closed_ = false;
            return false;
        case QEvent::Hide:
            // A minimised window is hidden by the window system, not closed.
            if (!event->spontaneous())
                closeWindow();
            return false;
        default:
            return false;
        }
    }

private:
    // Its messages close with it, and so do the other dialogs of its own that are
    // open (a file, print or preview dialog), which close as if cancelled.
    void closeWindow()
    {
        closed_ = true;
        for (const QPointer<QMessageBox> &box : std::as_const(boxes_)) {
            if (box)
                box->reject();
        }
        boxes_.clear();
        // Guarded before the first is closed: closing one may delete another.
        QList<QPointer<QDialog>> dialogs;
        for (QDialog *dialog : window_->findChildren<QDialog *>())
            dialogs << dialog;
        for (const QPointer<QDialog> &dialog : std::as_const(dialogs)) {
            if (dialog && dialog->isVisible())
                dialog->reject();
        }
    }

    QWidget *window_;
    QList<QPointer<QMessageBox>> boxes_;
    int open_ = 0;
    bool closed_ = false;
    bool deletionHeld_ = false;
};

// A message is read from as far away as its window: in the program's gothic, at
// the window's zoom and never smaller than the captions of the window's buttons.
QFont messageFont(const QWidget *window, const QFont &plain)
{
    const double points = plain.pointSizeF() > 0 ? plain.pointSizeF() : 9;
    QFont font = gothic(points * scaleOf(window).factor);
    int pixels = QFontInfo(font).pixelSize();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly))
        pixels = std::max(pixels, QFontInfo(button->font()).pixelSize());
    if (pixels > QFontInfo(font).pixelSize())
        font.setPixelSize(pixels);
    return font;
}

void showBox(MessageGuard *guard, QWidget *window, const QString &text, const QImage &picture)
{
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, messages::applicationTitle, text, QMessageBox::Ok, window);
    if (!picture.isNull())
        box->setIconPixmap(QPixmap::fromImage(picture));
    box->setTextFormat(Qt::PlainText);
    box->setEscapeButton(QMessageBox::Ok); // the close box answers OK as well
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    const QFont plain = box->font();
    box->setFont(messageFont(window, plain));
    zoomStyle(box, scaleOf(window).factor);
    QObject::connect(&Zoom::instance(), &Zoom::changed, box, [box, window, plain] {
        box->setFont(messageFont(window, plain));
        zoomStyle(box, scaleOf(window).factor);
        box->setText(box->text()); // the box measures itself anew only for a new text
    });
    guard->addBox(box);
    box->exec();
    delete box;
}

bool guarded(QWidget *window, const std::function<void(MessageGuard *)> &wait)
{
    QPointer<MessageGuard> guard = MessageGuard::of(window);
    if (guard->closed())
        return false;
    guard->messageOpened();
    wait(guard);
    // A window deleted outright takes its guard with it.
    if (!guard)
        return false;
    guard->messageClosed();
    return !guard->closed();
}

} // namespace

bool message(QWidget *window, const QString &text)
{
    return message(window, text, QImage());
}

bool message(QWidget *window, const QString &text, const QImage &picture)
{
    return window && guarded(window, [&](MessageGuard *guard) {
        if (replacement())
            replacement()(text);
        else
            showBox(guard, window, text, picture);
    });
}

bool underDialog(QWidget *window, const std::function<void()> &wait)
{
    return window && guarded(window, [&](MessageGuard *) { wait(); });
}

bool messageOpen(QWidget *window)
{
    const auto *guard = window->findChild<MessageGuard *>(QString(), Qt::FindDirectChildrenOnly);
    return guard && guard->open();
}

void setMessageShower(MessageShower shower)
{
    replacement() = std::move(shower);
}

} // namespace kernel

#include "message.moc"
