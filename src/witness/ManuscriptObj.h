#pragma once

#include "base/LoadProblem.h"
#include "witness/IndexDic.h"
#include "witness/LineIndex.h"

#include <QString>

namespace corvane {

// Which index files of a witness are read: all four, or only the two that
// map it to the reference edition (MV.txt and ML.txt), and those only one
// way, from the witness to the reference (EMVdic, EMLdic): all a search of
// the texts looks up. The other dictionaries are then left empty.
enum class WitnessFiles { All, ReferenceMaps };

// One witness (manuscript) in memory: its siglum, the path of its text file
// and six dictionaries read once from its four index files (LV.txt, VL.txt,
// MV.txt, ML.txt), each kept compactly (IndexDic.h). Keys and values are the field texts exactly as
// they stand in the files, so a key is only found by the same canonical decimal text. The object
// never changes after construction; Texte.txt itself is read only when a laisse is shown (see
// LaisseText.h), through an index of its lines made when the first laisse is shown.
class ManuscriptObj {
public:
    using Dic = IndexDic;

    // An empty witness; tests fill the dictionaries by hand.
    ManuscriptObj() = default;

    // Loads the witness folder <manuscriptsFolder>/<siglum>. Faults that do not
    // stop loading (a missing folder or index file, a line with fewer than two
    // fields, which is skipped) are appended to *problems when given.
    ManuscriptObj(const QString& siglum, const QString& manuscriptsFolder,
                  LoadProblems* problems = nullptr, WitnessFiles files = WitnessFiles::All);

    QString TextFi; // Texte.txt of the witness folder; set even if it does not exist
    Dic LVdic;      // laisse -> comma-separated line positions in Texte.txt
    Dic VLdic;      // verse -> laisse
    QString MySigla;
    Dic MEVdic; // reference-edition verse -> witness verse
    Dic MELdic; // reference-edition laisse -> witness laisse
    Dic EMLdic; // witness laisse -> reference-edition laisse
    Dic EMVdic; // witness verse -> reference-edition verse

    // Where each line of TextFi starts, read on the first call; nullptr when
    // TextFi cannot be read.
    [[nodiscard]] const LineIndex* textIndex() const { return textIndex_.of(TextFi); }
    // Hands over an index of TextFi made while reading it for another end
    // (the search index), unless textIndex() built one first.
    void offerTextIndex(LineIndex index) const { textIndex_.offer(TextFi, std::move(index)); }

private:
    LazyLineIndex textIndex_;
};

} // namespace corvane
