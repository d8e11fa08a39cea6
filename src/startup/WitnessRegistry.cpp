/*
 * Holds the registry order of the witnesses and fills two parts of LoadedData: the witness
 * dictionary, built one witness at a time, and a fixed dictionary of descriptions.
 */
#include "startup/WitnessRegistry.h"

#include "startup/LoadedData.h"

#include <memory>

namespace corvane {

// Splitting on commas gives the seven sigla in list order; WitnessLoader sizes its lists from this
// same call.
QStringList Sigla() {
    return QString::fromLatin1(SiglaList).split(u',');
}

// Every witness appends to the one data.Problems list, so the problems come in registry order, the
// order WitnessLoader::finish also gives.
void MakeManuscriptDic(LoadedData& data) {
    // One after the other in list order; a witness is stored only once built.
    for (const QString& siglum : Sigla())
        data.ManuscriptDic.set(siglum, std::make_shared<const ManuscriptObj>(
                                           siglum, data.ManuscriptsFolder, &data.Problems));
}

// The keys go beyond Sigla(): lv and F have descriptions here but no witness in SiglaList.
void FillDescriptionDic(LoadedData& data) {
    using namespace Qt::Literals::StringLiterals;
    TextDic<QString>& dic = data.DescriptionDic;
    dic.set(u"P", u"ms. de Paris, éd. Odile Belmor, Edition électronique du poème, ms. de "
                  u"Paris (in preparation)."_s);
    dic.set(u"T", u"ms. de Cambridge, éd. Odile Belmor, Edition électronique du poème, ms. de "
                  u"Cambridge (in preparation)."_s);
    dic.set(u"L", u"ms. de Lyon, éd. Odile Belmor, Edition électronique du poème, ms. de Lyon "
                  u"(in preparation)."_s);
    dic.set(u"C", u"ms. de Châteauroux, éd. Thibor Dravelle, Les Versions du poème, recueil "
                  u"des textes, t. I."_s);
    dic.set(u"V7", u"Sorry, ms. de V7, not yet available."_s);
    dic.set(u"V4", u"ms. de Venise 4, éd. Thibor Dravelle, Les Versions du poème, recueil des "
                   u"textes, t. II."_s);
    dic.set(u"O", u"ms. d'Oxford, éd. Odile Belmor et Marc Aurignac, Edition électronique du "
                  u"poème, ms. d'Oxford (available on the project's web site)."_s);
    dic.set(u"lv", u"Sorry, frag. de Corbisse not yet available."_s);
    dic.set(u"F", u"Sorry, frag. de Fenestrol not yet available."_s);
}

} // namespace corvane
