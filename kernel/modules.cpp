/*
 * Loads each module of the program at most once a run, at the first function asked of it.
 * LazyModule::resolve calls loadModule, which takes the file from the module's environment
 * variable or else relative to the program's folder, refuses it unless isWholeModule passes, then
 * loads it and compares what its version function answers with the expected version. isWholeModule
 * reads the ELF header and program headers and checks that no part they name ends past the file's
 * size.
 */
#include "kernel/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <elf.h>

#include <algorithm>
#include <cstring>

namespace kernel {

namespace {

QString placeOf(const Module &module)
{
    // A variable that is set but empty counts as unset, so the installed place is used.
    const QString asked = qEnvironmentVariable(module.environmentVariable);
    if (!asked.isEmpty())
        return asked;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(module.fromProgram));
}

template <class Header>
bool read(QFile &file, qint64 at, Header &header)
{
    // A short read counts as a failure, so a header cut off by the end of the file is refused.
    return file.seek(at) && file.read(reinterpret_cast<char *>(&header), sizeof header) == qint64(sizeof header);
}

// The module loaded and checked, kept for the rest of the run; nothing where there
// is no good module.
QLibrary *loadModule(const Module &module)
{
    const QString place = placeOf(module);
    if (!isWholeModule(place))
        return nullptr;
    auto *library = new QLibrary(place);
    using Version = int (*)();
    const auto version = reinterpret_cast<Version>(library->resolve(module.versionFunction));
    // On a mismatch the library is unloaded and deleted; on success the QLibrary is never deleted
    // and stays loaded for the run.
    if (!version || version() != module.version) {
        library->unload();
        delete library;
        return nullptr;
    }
    return library;
}

} // namespace

QFunctionPointer LazyModule::resolve(const char *name)
{
    // Set even when loading failed, so a bad module is looked for once and later calls answer
    // nullptr without retrying.
    if (!lookedFor_) {
        library_ = loadModule(module_);
        lookedFor_ = true;
    }
    return library_ ? library_->resolve(name) : nullptr;
}

bool isWholeModule(const QString &fileName)
{
    // A FIFO or a device is not opened: nothing waits on it.
    if (!QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return false;
    const qint64 size = file.size();
    Elf64_Ehdr elf{};
    if (!read(file, 0, elf) || std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 || elf.e_ident[EI_CLASS] != ELFCLASS64
        || elf.e_type != ET_DYN || elf.e_phentsize != sizeof(Elf64_Phdr))
        return false;
    // The section header table's end starts the search: e_shoff 10000 with 30 entries of 64 bytes
    // ends at 11920.
    qint64 end = qint64(elf.e_shoff) + qint64(elf.e_shnum) * elf.e_shentsize;
    for (int i = 0; i < elf.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!read(file, qint64(elf.e_phoff) + i * qint64(sizeof segment), segment))
            return false;
        end = std::max(end, qint64(segment.p_offset + segment.p_filesz));
    }
    return end <= size;
}

} // namespace kernel
