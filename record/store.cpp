/*
 * Owns the writer on a thread of its own. Answers are queued to it without waiting, while lastName
 * and waitForWrites block until that thread has run them. Notices from the writer are kept under a
 * mutex until takeNotice hands them out. One shared Store is made on first use; once the writer
 * reports the file opened, it is destroyed at application end.
 */
#include "store.h"

#include "database.h"
#include "folder.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <memory>

using namespace Qt::StringLiterals;

namespace record {

namespace {

std::unique_ptr<Store> &sharedStore()
{
    static std::unique_ptr<Store> store;
    return store;
}

} // namespace

void Store::closeAtTheEnd()
{
    qAddPostRoutine(&Store::closeShared);
}

Store::Store(const QString &path)
    : writer_(newWriter(
          path,
          [this](const QString &notice) {
              // The mutex guards notices_, which takeNotice reads.
              const QMutexLocker lock(&mutex_);
              notices_.append(notice);
          },
          &Store::closeAtTheEnd))
{
    thread_.setObjectName(u"record"_s);
    writer_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
    thread_.start();
}

Store::~Store()
{
    // Behind the answers still waiting, so that every one is written first; once
    // the application is gone no event reaches the thread, and it just ends.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(writer_, [this] { thread_.quit(); }, Qt::QueuedConnection);
    else
        thread_.quit();
    thread_.wait();
}

void Store::add(const Answer &answer)
{
    QMetaObject::invokeMethod(writer_, [writer = writer_, answer] { writer->write(answer); }, Qt::QueuedConnection);
}

QString Store::lastName(const QDateTime &now)
{
    QString name;
    QMetaObject::invokeMethod(
        writer_, [writer = writer_, now, &name] { name = writer->lastName(now); }, Qt::BlockingQueuedConnection);
    return name;
}

void Store::waitForWrites()
{
    // This returns only after every call queued before it, each answer included, has run.
    QMetaObject::invokeMethod(writer_, [] {}, Qt::BlockingQueuedConnection);
}

QString Store::takeNotice()
{
    const QMutexLocker lock(&mutex_);
    return notices_.isEmpty() ? QString() : notices_.takeFirst();
}

Store &Store::shared()
{
    if (!sharedStore()) {
        sharedStore() = std::make_unique<Store>(recordFile());
    }
    return *sharedStore();
}

void Store::closeShared()
{
    sharedStore().reset();
}

} // namespace record
