/*
 * Looks up sound functions by name in a module that a function-local static loads once, on the
 * first call.
 */
#include "soundmodule.h"

#include "kernel/modules.h"

namespace quiz {

SoundFunction soundFunction(const char *name)
{
    static kernel::LazyModule module({"POLKANO_SOUND_MODULE", POLKANO_SOUND_MODULE_FROM_PROGRAM,
                                      "polkanoSoundVersion", soundModuleVersion});
    return module.function<SoundFunction>(name);
}

} // namespace quiz
