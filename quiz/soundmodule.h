#pragma once

// The sound module, libpolkanosound.so (see kernel/modules.h for where it is
// looked for and how it is checked): a damaged module means no bark.

namespace quiz {

using SoundFunction = void (*)();

// The version the module says it is through polkanoSoundVersion.
inline constexpr int soundModuleVersion = 1;

// The module's function of the given name, or nothing where there is no good
// module. The module is looked for and checked once. Runs on the sound thread only.
SoundFunction soundFunction(const char *name);

} // namespace quiz
