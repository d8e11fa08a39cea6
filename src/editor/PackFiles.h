#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace corvane {

// The files a data folder packs into: every regular file below folder, named
// relative to it with "/" separators, in byte order of their names so that
// the same folder always gives the same archive. A symbolic link or a special
// file (a pipe, a socket, a device) anywhere below folder refuses the whole
// folder: packing one would put into the archive what lies outside the data
// set, or block on a read. nullopt, with *error naming the item, then.
[[nodiscard]] std::optional<QStringList> ListPackedFiles(const QString& folder, QString* error);

} // namespace corvane
