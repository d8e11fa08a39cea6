// Stub: replaced by the real copy forms.
#include "ui/CopyForms.h"

namespace corvane {
void CopyList(const QList<QStringList>&, const QList<int>&, QStringList&) {}
void Copy_RemoveMarking(QStringList&) {}
void Copy_ArrangeVerseNum(QStringList&, const QString&) {}
} // namespace corvane
