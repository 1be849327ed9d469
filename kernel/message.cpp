#include "message.h"

#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kernel {

namespace {

MessageShower &replacement()
{
    static MessageShower shower;
    return shower;
}

} // namespace

void message(const QString &text)
{
    if (replacement()) {
        replacement()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, messages::applicationTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setEscapeButton(QMessageBox::Ok); // the close box answers OK as well
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void setMessageShower(MessageShower shower)
{
    replacement() = std::move(shower);
}

} // namespace kernel
