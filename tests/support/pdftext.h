#pragma once

// Reading a PDF back as a teacher's tools would, through poppler-utils.

#include <QString>
#include <QStringList>

// Runs one of poppler's tools on a file, its output to standard output, and returns
// what it printed, or a line saying that it failed.
QString poppler(const QString &tool, QStringList arguments, const QString &file);

// The text of the PDF in the order the file gives it (pdftotext -raw), pages
// separated by form feeds.
QString pdfText(const QString &file);
