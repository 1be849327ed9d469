/*
 * Runs a poppler command-line tool on a PDF and returns its printed output, or a line naming the
 * tool and its error output.
 */
#include "pdftext.h"

#include <QProcess>

using namespace Qt::StringLiterals;

QString poppler(const QString &tool, QStringList arguments, const QString &file)
{
    QProcess process;
    // The trailing "-" makes the tool write to standard output.
    process.start(tool, arguments << file << u"-"_s);
    // A run over sixty seconds or a nonzero exit yields the failure line in place of text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return u"%1 failed: %2"_s.arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString &file)
{
    return poppler(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s}, file);
}
