#include "recorders.h"

#include "kernel/message.h"

MessageRecorder::MessageRecorder()
{
    kernel::setMessageShower([this](const QString &text) {
        texts.append(text);
        if (whileOpen)
            whileOpen(text);
    });
}

MessageRecorder::~MessageRecorder()
{
    kernel::setMessageShower({});
}
