#pragma once

#include "answer.h"

#include <QMutex>
#include <QString>
#include <QThread>

namespace record {

class RecordWriter;

// The record as the quizzes write it: add returns at once and a thread of the
// record's own writes the answer, so that no window waits for the disk. The file
// is opened, and Qt SQL loaded, at the first answer.
class Store
{
public:
    // The record in the file at path; an empty path records nothing.
    explicit Store(const QString &path);
    // Writes what was added before and closes the file.
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    void add(const Answer &answer);
    // The name written with the last game, the pupil's on a computer account of their
    // own; now dates a file kept aside, should the file be opened here.
    QString lastName(const QDateTime &now);
    // Returns once every answer added so far is written (or refused).
    void waitForWrites();
    // What the record has to tell the pupil once (a file kept aside, the record
    // off), or empty; each notice is handed out once.
    QString takeNotice();

    // The program's record, in the user's data folder, made at first use.
    static Store &shared();
    // Writes what is left and closes the program's record; the next use opens the
    // file anew (tests give each case a folder of its own).
    static void closeShared();
    // Has the program's record written out and closed at the application's end,
    // before Qt SQL drops its connections: called once the file is open, after Qt
    // SQL has set its own routine up, so that this one runs first.
    static void closeAtTheEnd();

private:
    QThread thread_;
    RecordWriter *writer_;
    QMutex mutex_;
    QStringList notices_;
};

} // namespace record
