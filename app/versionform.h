#pragma once

#include <QWidget>

// The version window: the program's icon and a label with its name, version,
// copyright and contact, closed with the frame's close box.
class FormVersion : public QWidget
{
    Q_OBJECT

public:
    FormVersion();
};
