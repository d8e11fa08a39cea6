// Stub: replaced by the real registry.
#include "app/WitnessRegistry.h"

#include "app/ThisApp.h"

namespace corvane {
QStringList Sigla() { return QString::fromLatin1(SiglaList).split(u','); }
void MakeManuscriptDic(ThisApp&) {}
void FillDescriptionDic(ThisApp& app) { app.DescriptionDic.emplace(); }
} // namespace corvane
