#pragma once

// The sound module, libpolkanosound.so, found only where the package installs it
// (by a path relative to the program) or where the POLKANO_SOUND_MODULE
// environment variable says (the build's, for tests), and loaded only when it is
// whole and of this program's version: a damaged module means no bark, never a
// fault in the program.

#include <QString>

namespace quiz {

using SoundFunction = void (*)();

// The version the module says it is through polkanoSoundVersion.
inline constexpr int soundModuleVersion = 1;

// The module's function of the given name, or nothing where there is no good
// module. The module is looked for and checked once. Runs on the sound thread only.
SoundFunction soundFunction(const char *name);

// Whether the file is a complete shared object: every part its headers name lies
// within the file. A truncated one would fault when its missing pages are touched.
bool isWholeModule(const QString &file);

} // namespace quiz
