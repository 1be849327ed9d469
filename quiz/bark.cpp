#include "bark.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace quiz {

namespace {

BarkPlayer &replacement()
{
    static BarkPlayer player;
    return player;
}

void playBark()
{
    // One player for the whole run, made on the first right answer; it belongs to
    // the application, so a window that closes while it barks does not cut it off.
    static QPointer<QSoundEffect> effect;
    if (!effect) {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        // A sound that cannot play is no concern of the pupil's.
        QLoggingCategory::setFilterRules(u"qt.multimedia*=false"_s);
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl(u"qrc:/dog2.wav"_s));
    }
    // Before the sound has loaded this asks it to start as soon as it is ready.
    effect->play();
}

} // namespace

void bark()
{
    if (replacement())
        replacement()();
    else
        playBark();
}

void setBarkPlayer(BarkPlayer player)
{
    replacement() = std::move(player);
}

} // namespace quiz
