/*
 * Reaches the record's SQLite file through functions looked up by name in a module that is loaded
 * on first use. When the module or a function is missing, newWriter falls back to a writer that
 * only reports, and the readings return nullopt. A record file that does not exist reads as an
 * empty record or empty progress without touching the module.
 */
#include "database.h"
#include "progress.h"
#include "reading.h"

#include "kernel/messages.h"
#include "kernel/modules.h"

#include <QFileInfo>

namespace record {

namespace {

// Looked for at the first use.
kernel::LazyModule recordModule({"POLKANO_RECORD_MODULE", POLKANO_RECORD_MODULE_FROM_PROGRAM, "polkanoRecordVersion",
                                 recordModuleVersion});

// The writer without a module: nothing can be written, which the quiz is told once.
class Refusing : public RecordWriter
{
public:
    explicit Refusing(std::function<void(const QString &notice)> notify) : notify_(std::move(notify)) {}

    void write(const Answer &) override
    {
        // The notice goes out at the first write only; every later answer is dropped without a
        // word.
        if (!told_)
            notify_(messages::recordOff.arg(messages::noRecordModule));
        told_ = true;
    }

    // Nothing is written, so there is no last name.
    QString lastName(const QDateTime &) override { return {}; }

private:
    std::function<void(const QString &notice)> notify_;
    bool told_ = false;
};

} // namespace

RecordWriter *newWriter(const QString &path, std::function<void(const QString &notice)> notify,
                        std::function<void()> opened)
{
    using New = RecordWriter *(*)(const QString &, std::function<void(const QString &)>, std::function<void()>);
    // notify and opened are moved on, so they end up in either the module's writer or Refusing.
    if (const auto made = recordModule.function<New>("polkanoNewWriter"))
        return made(path, std::move(notify), std::move(opened));
    return new Refusing(std::move(notify));
}

std::optional<QList<Row>> readRecord(const QString &path)
{
    // A record file that does not exist yet reads as no answers, without loading the module.
    if (!QFileInfo::exists(path))
        return QList<Row>();
    using Read = std::optional<QList<Row>> (*)(const QString &);
    const auto read = recordModule.function<Read>("polkanoReadRows");
    // A missing module or function gives nullopt, the same result as a record that cannot be read.
    return read ? read(path) : std::nullopt;
}

std::optional<Progress> readProgress(const QString &path, const QString &name)
{
    // An empty path or a missing file gives empty progress, without loading the module.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Progress();
    using Read = std::optional<Progress> (*)(const QString &, const QString &);
    const auto read = recordModule.function<Read>("polkanoReadProgress");
    return read ? read(path, name) : std::nullopt;
}

} // namespace record
