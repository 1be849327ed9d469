#pragma once

// The program's modules: shared objects loaded at their first use, so that the
// libraries they link (Qt Multimedia for the bark, Qt SVG for pictures at other
// zooms, Qt Print Support for printing, Qt SQL for the learning record) cost the
// start nothing. A module is found only where the package installs it, by a path
// relative to the program, or where an environment variable says (the build's,
// for tests and runs from the build); no path of the build is written into the
// program. It is loaded only when it is whole and of this program's version: a
// damaged module means its work is not done, never a fault in the program.

#include <QString>
#include <QtGlobal>

class QLibrary;

namespace kernel {

struct Module {
    const char *environmentVariable; // names the module's file in place of the installed one
    const char *fromProgram;         // the installed module, relative to the program's folder
    const char *versionFunction;     // which the module exports: int ()
    int version;                     // what that function answers for this program
};

// A module looked for at the first use of one of its functions, once for the run.
// Used from one thread.
class LazyModule
{
public:
    explicit LazyModule(const Module &module) : module_(module) {}

    // The module's function of the given name; nothing where there is no good module.
    template <class Function>
    Function function(const char *name)
    {
        return reinterpret_cast<Function>(resolve(name));
    }

private:
    QFunctionPointer resolve(const char *name);

    Module module_;
    bool lookedFor_ = false;
    QLibrary *library_ = nullptr;
};

// Whether the file is a complete shared object: every part its headers name lies
// within the file. A truncated one would fault when its missing pages are touched.
bool isWholeModule(const QString &file);

} // namespace kernel
