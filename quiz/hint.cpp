/*
 * Grows the hint with the wrong tries: the mistake, then the step, then the answer.
 */
#include "hint.h"

namespace quiz {

QString hintOnTry(int tries, const QString &mistake, const QString &step, const QString &answer)
{
    if (tries >= answerTry)
        return mistake + u'\n' + answer;
    if (tries == answerTry - 1)
        return mistake + u'\n' + step;
    return mistake;
}

} // namespace quiz
