#pragma once

// Files as the tests read and write them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// What the file holds; empty where it cannot be read.
inline QByteArray contentsOf(const QString &file)
{
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// Writes contents to the file, its folder made first; false where not all of it was written.
inline bool put(const QString &file, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile write(file);
    return write.open(QIODevice::WriteOnly) && write.write(contents) == contents.size();
}
