#pragma once

#include <QColor>

namespace quiz {

// The colours the quizzes write in: the count and the countdown blue, the cross
// after a wrong answer red; the countdown turns yellow, then red, as the game
// runs out.
inline const QColor blue(0, 0, 255);
inline const QColor yellow(255, 255, 0);
inline const QColor red(255, 0, 0);

} // namespace quiz
