#pragma once

// What screen readers are told: which of the program's plain widgets are windows
// and which are images, and the words for the tile diagrams.

#include <QString>
#include <QtGlobal>

class QWidget;

namespace kernel {

// Teaches Qt's accessibility which plain widgets are windows and images; done once,
// before any window or control meets a screen reader.
void installAccessibleWidgets();

// Makes screen readers announce the widget as an image, by its accessible name
// and description.
void showAsImage(QWidget *widget);

// The words for a tile diagram of bunbo strips, bunsi of them blue.
QString tileDescription(qint64 bunbo, qint64 bunsi);

} // namespace kernel
