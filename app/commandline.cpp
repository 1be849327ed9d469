#include "commandline.h"

#include "kernel/messages.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace commandline {

std::optional<int> answer(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    QCommandLineParser parser;
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // Named as typed: the parser's own names lose the dashes.
        const QStringList spelled{u"-h"_s, u"--help"_s, u"-v"_s, u"--version"_s};
        const QStringList given = arguments.mid(1);
        const auto refused = std::ranges::find_if(given, [&](const QString &argument) {
            return !spelled.contains(argument);
        });
        err << messages::unknownArgument.arg(refused == given.end() ? given.join(u' ') : *refused) << Qt::flush;
        return 1;
    }
    if (parser.isSet(help)) {
        out << messages::commandLineHelp << Qt::flush;
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n'
            << Qt::flush;
        return 0;
    }
    return std::nullopt;
}

QStringList fromMain(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

} // namespace commandline
