#pragma once

// What a test reads from a picture of a widget: the device pixels of an image
// that lie in a rectangle given in the widget's logical pixels.

#include <QImage>
#include <QRect>

#include <functional>

// How many device pixels of image within logical (at the image's device pixel
// ratio) are counted; a pixel partly within counts as within.
int countPixels(const QImage &image, const QRect &logical, const std::function<bool(QRgb)> &counted);
