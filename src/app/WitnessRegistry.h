#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

class ThisApp;

// The witnesses with data, in the order they are loaded and offered.
inline constexpr char SiglaList[] = "P,T,L,C,V7,V4,O";
[[nodiscard]] QStringList Sigla();

// Fills app.ManuscriptDic (which must exist) with one ManuscriptObj per
// siglum of SiglaList, in list order; load problems go to app.Problems.
void MakeManuscriptDic(ThisApp& app);

// Creates app.DescriptionDic with its nine entries (the seven witnesses and
// the fragments lv and F).
void FillDescriptionDic(ThisApp& app);

} // namespace corvane
