#pragma once

#include <QString>

namespace corvane {

// Deletes an extracted folder with everything below it. Every step goes by
// descriptor (openat, unlinkat) and holds at most two folders open, so
// neither the length of a path nor the depth of the tree limits it, and a
// symbolic link met on the way is deleted, never followed. A missing item
// counts as deleted. Returns false, with *errorString naming the item that
// stayed, when something could not be deleted.
[[nodiscard]] bool RemoveTree(const QString& path, QString* errorString = nullptr);

} // namespace corvane
