// Stub: replaced by the real column.
#include "correspondence/CorrespItem.h"

namespace corvane {
CorrespItem::CorrespItem(const QString& name) : Name(name) {}
void CorrespItem::append(const QString&, qint64) {}
void CorrespItem::getRefNum(const QString&, QList<qint64>&) const {}
void CorrespItem::getLaisseNum(qint64, QStringList&) const {}
} // namespace corvane
