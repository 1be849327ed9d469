#include "soundmodule.h"

#include "kernel/modules.h"

#include <QLibrary>

#include <optional>

namespace quiz {

SoundFunction soundFunction(const char *name)
{
    static std::optional<QLibrary *> module;
    if (!module)
        module = kernel::loadModule({"POLKANO_SOUND_MODULE", POLKANO_SOUND_MODULE_FROM_PROGRAM, "polkanoSoundVersion",
                                     soundModuleVersion});
    return *module ? reinterpret_cast<SoundFunction>((*module)->resolve(name)) : nullptr;
}

} // namespace quiz
