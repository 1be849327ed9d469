#pragma once

// Where the record lies: record.sqlite in the user's own data folder,
// $XDG_DATA_HOME/polkano, else ~/.local/share/polkano; nothing where neither is an
// absolute path. Tests set XDG_DATA_HOME to a folder of their own.

#include <QString>

namespace record {

QString recordFile();

} // namespace record
