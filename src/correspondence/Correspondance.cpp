// Stub: replaced by the real table.
#include "correspondence/Correspondance.h"

#include "app/ThisApp.h"

namespace corvane {
Correspondance::Correspondance(const QString& name) : Name(name) {}
bool Correspondance::additem(const QString&) { return true; }
QString Correspondance::getCorrespondance(const QString&, const QString&) const {
    return QStringLiteral("None");
}
void TreatDataOrig(ThisApp&, const MessageSink&) {}
} // namespace corvane
