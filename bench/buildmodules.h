#pragma once

// The benchmarks load the build's modules, as the installed program loads its own
// beside it: a picture at another zoom is drawn from its SVG, a printer is made by
// the print module, an answer is written with SQLite. A module named in the
// environment is kept. Called before the application is made.

#include <QtGlobal>

namespace bench {

inline void useBuildModules()
{
    const char *const modules[][2] = {{"POLKANO_SVG_MODULE", POLKANO_BUILD_SVG_MODULE},
                                      {"POLKANO_PRINT_MODULE", POLKANO_BUILD_PRINT_MODULE},
                                      {"POLKANO_RECORD_MODULE", POLKANO_BUILD_RECORD_MODULE}};
    for (const auto &[variable, path] : modules) {
        if (qEnvironmentVariableIsEmpty(variable))
            qputenv(variable, path);
    }
}

} // namespace bench
