#pragma once

// The record's file: opened in the calling thread on a connection of its own, its
// tables made where they are missing. A file that is not a database, or a record of
// a newer version of the program, is kept aside under a dated name and a new record
// begins in its place.

#include <QDateTime>
#include <QString>

namespace record {

// The version of the tables this program writes, kept in the file (user_version).
constexpr int schemaVersion = 1;

struct Opened {
    bool ok = false;
    QString setAside; // the name an unreadable file was kept under, else empty
    QString error;    // why the record cannot be written, when not ok
};

// Opens path on the named connection: write-ahead log, every commit on disk, two
// programs sharing the file wait for each other's writes. now dates a file kept aside.
Opened openRecord(const QString &connection, const QString &path, const QDateTime &now);

// Opens an existing record to read, on the named connection; false when there is none
// or it cannot be read.
bool openToRead(const QString &connection, const QString &path);

} // namespace record
