// Stub: replaced by the real reader.
#include "witness/LaisseText.h"

namespace corvane {
QSet<qint64> WantedLines(QStringView) { return {}; }
std::optional<QList<QStringList>> ReadLaisseLines(const QString&, QSet<qint64>) { return std::nullopt; }
} // namespace corvane
