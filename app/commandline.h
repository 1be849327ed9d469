#pragma once

// The program's command line, read before any window or display is needed.

#include <QStringList>
#include <QTextStream>

#include <optional>

namespace commandline {

// Answers --help and --version on out and refuses anything else on err. Returns
// the exit code when the program is to end at once, nothing when it starts.
std::optional<int> answer(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The arguments as main() received them, the program's name first.
QStringList fromMain(int argc, char *argv[]);

} // namespace commandline
