#pragma once

#include <QString>
#include <QStringList>

namespace corvane {

struct LoadedData;

// The witnesses with data, in the order they are loaded and offered.
inline constexpr char SiglaList[] = "P,T,L,C,V7,V4,O";
[[nodiscard]] QStringList Sigla();

// Fills data.ManuscriptDic with one ManuscriptObj per siglum of SiglaList,
// read from data.ManuscriptsFolder in list order; load problems go to
// data.Problems.
void MakeManuscriptDic(LoadedData& data);

// Fills data.DescriptionDic with its nine entries (the seven witnesses and
// the fragments lv and F).
void FillDescriptionDic(LoadedData& data);

} // namespace corvane
