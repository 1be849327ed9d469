#pragma once

// The settings file, where the zoom is kept between runs: in the user's own
// configuration folder, or nowhere where the user has none.

#include <QString>

#include <optional>

namespace kernel {

// The settings file's path, empty where the user has no configuration folder.
QString zoomSettingsFile();

// What reading the file found: whether it may be written, and the zoom it keeps
// (nothing where it keeps none or one that cannot be read).
struct SavedZoom {
    bool writable = false;
    std::optional<int> percent;
};
SavedZoom readZoom(const QString &file);

// Keeps percent in the file.
void writeZoom(const QString &file, int percent);

} // namespace kernel
