// The sound system, kept out of the program's start: bark.cpp loads this module on
// the sound's own thread at the first right answer, so Qt Multimedia and the
// libraries it brings are linked only then.
#include "soundmodule.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// One player for the whole run, made on the first right answer.
QSoundEffect *effect = nullptr;

} // namespace

// Which module this is: the program loads only its own version.
extern "C" Q_DECL_EXPORT int polkanoSoundVersion()
{
    return quiz::soundModuleVersion;
}

// Plays the bark and returns at once. Called on the sound's thread alone, as the
// player belongs to it. Without a sound device the call does nothing.
extern "C" Q_DECL_EXPORT void polkanoPlayBark()
{
    if (!effect) {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        // A sound that cannot play is no concern of the pupil's.
        QLoggingCategory::setFilterRules(u"qt.multimedia*=false"_s);
        effect = new QSoundEffect;
        effect->setSource(QUrl(u"qrc:/dog2.wav"_s));
    }
    // Before the sound has loaded this asks it to start as soon as it is ready.
    effect->play();
}

// Lets the player go at the end of the program, on the sound's thread.
extern "C" Q_DECL_EXPORT void polkanoEndSound()
{
    delete effect;
    effect = nullptr;
}
