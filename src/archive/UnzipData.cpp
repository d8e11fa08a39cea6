// Stub: replaced by the real extraction.
#include "archive/UnzipData.h"

namespace corvane {
bool UnzipData(const QString&, const QString&, const QString&, QString*) { return true; }
QString GetPath(const QString&, const QString&, QString*) { return {}; }
} // namespace corvane
