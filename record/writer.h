#pragma once

#include "database.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace record {

// Writes answers into the record, inside the record module (recordmodule.cpp), on
// the thread it lives on: the file is opened at the first answer, each answer is
// committed as it comes, and a game's row is written with its first answer. When
// the file cannot be written, nothing more is tried for the rest of the run;
// notify says so once, from this thread.
class Writer : public RecordWriter
{
public:
    // opened runs once the file is open, on this thread.
    Writer(const QString &path, std::function<void(const QString &notice)> notify, std::function<void()> opened);
    ~Writer() override;

    void write(const Answer &answer) override;
    QString lastName(const QDateTime &now) override;

private:
    bool open(const QDateTime &now);
    qint64 gameRow(const Answer &answer);
    void stop(const QString &reason);

    QString path_;
    QString connection_;
    std::function<void(const QString &notice)> notify_;
    std::function<void()> whenOpened_;
    bool opened_ = false;
    bool stopped_ = false;
    QHash<quint64, qint64> games_; // this run's games and their rows
};

} // namespace record
