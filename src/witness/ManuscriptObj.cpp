#include "witness/ManuscriptObj.h"

#include "witness/IndexDicFiller.h"
#include "witness/IndexProblemLog.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

ManuscriptObj::ManuscriptObj(const QString& siglum, const QString& manuscriptsFolder,
                             LoadProblems* problems, WitnessFiles files)
    : MySigla(siglum) {
    const QDir folder(QDir(manuscriptsFolder).filePath(siglum));
    TextFi = folder.filePath(QStringLiteral("Texte.txt"));

    if (!QFileInfo(folder.path()).isDir()) {
        IndexProblemLog(problems, folder.path()).add(0, QStringLiteral("missing witness folder"));
        return;
    }

    if (files == WitnessFiles::All) {
        IndexDicFiller::Load(folder.filePath(QStringLiteral("LV.txt")), problems, LVdic);
        IndexDicFiller::Load(folder.filePath(QStringLiteral("VL.txt")), problems, VLdic);
    }
    // One buffer feeds both directions: each dictionary still sees the records
    // in file order, so the later record wins in each, and a faulty line is
    // reported once.
    const bool both = files == WitnessFiles::All;
    IndexDicFiller::Load(folder.filePath(QStringLiteral("MV.txt")), problems, EMVdic,
                         both ? &MEVdic : nullptr);
    IndexDicFiller::Load(folder.filePath(QStringLiteral("ML.txt")), problems, EMLdic,
                         both ? &MELdic : nullptr);
}

} // namespace corvane
