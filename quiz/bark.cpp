#include "bark.h"

#include "soundmodule.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace quiz {

namespace {

BarkPlayer &replacement()
{
    static BarkPlayer player;
    return player;
}

// The sound is loaded, set up and played on a thread of its own, so that a sound
// server that never answers holds that thread and nothing the pupil sees.
QObject *soundContext = nullptr;
// Barks asked for and not yet handed to the sound system.
std::atomic<int> barksUnderway = 0;

// At the end of the program the sound thread lets its player go and ends. Held by
// a sound server that never answers, it would hold the sound system's own
// tear-down at the process's exit too, so the program ends at once without it.
void endSoundThread()
{
    QThread *thread = soundContext->thread();
    QMetaObject::invokeMethod(soundContext, [] {
        if (barksUnderway == 0) {
            if (const SoundFunction end = soundFunction("polkanoEndSound"))
                end();
        }
    });
    thread->quit();
    if (!thread->wait(QDeadlineTimer(500)) || barksUnderway > 0) {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    }
    delete soundContext;
    soundContext = nullptr;
    delete thread;
}

QObject *soundThread()
{
    if (!soundContext) {
        auto *thread = new QThread;
        thread->setObjectName(u"sound"_s);
        soundContext = new QObject;
        soundContext->moveToThread(thread);
        thread->start(QThread::LowPriority);
        qAddPostRoutine(endSoundThread);
    }
    return soundContext;
}

void playBark()
{
    ++barksUnderway;
    QMetaObject::invokeMethod(soundThread(), [] {
        if (const SoundFunction play = soundFunction("polkanoPlayBark"))
            play();
        --barksUnderway;
    });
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
