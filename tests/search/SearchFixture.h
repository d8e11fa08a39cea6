#pragma once

#include "startup/LoadedData.h"
#include "support/DataFixture.h"

#include <QTemporaryDir>
#include <memory>

namespace corvane::test {

// A data set whose verses exercise the folds: accents, capitals, markings
// inside words and between words of a phrase, spelling variants across
// witnesses. T numbers its laisses against the reference edition the other
// way round (its laisse 1 is reference laisse 2), C has a line of three
// fields, L and V7 have no Texte.txt.
struct SearchFixture {
    QTemporaryDir dir;
    std::shared_ptr<const LoadedData> data;

    SearchFixture() {
        const auto witness = [this](const char* siglum, const QByteArray& text,
                                    const QByteArray& ml = "1\t1\n2\t2\n") {
            const QString folder = QStringLiteral("Data/Manuscripts/") +
                                   QString::fromLatin1(siglum) + QLatin1Char('/');
            if (!text.isEmpty())
                writeFile(dir.path(), folder + QStringLiteral("Texte.txt"), text);
            writeFile(dir.path(), folder + QStringLiteral("LV.txt"), "1\t1,2\n2\t3,4\n");
            writeFile(dir.path(), folder + QStringLiteral("VL.txt"), "1\t1\n2\t1\n3\t2\n4\t2\n");
            writeFile(dir.path(), folder + QStringLiteral("MV.txt"), "1\t1\n2\t2\n3\t3\n4\t4\n");
            writeFile(dir.path(), folder + QStringLiteral("ML.txt"), ml);
        };
        witness("P", "1r\t1\t1\tLi quens Rolant chevalche par la tere\n"
                     "1r\t1\t2\tSon espée tint, l'escu a son col\n"
                     "1v\t2\t3\tROLANT ot grant duel =12= de sa gent\n"
                     "1v\t2\t4\tRol\\ant| fiert le paien\n");
        witness("T",
                "2v\t1\t1\tLi cuens Rollant cheualche par la terre\n"
                "2v\t1\t2\tSon espee tint, l'escu al col\n"
                "2v\t2\t3\tRolant ot grant doel de sa gent\n"
                "2v\t2\t4\tÉspée ·X· liues kar il est amiz\n",
                "1\t2\n2\t1\n");
        witness("L", {});
        witness("C", "3r\t1\t1\tEn Espaigne est li rois\n"
                     "3r\t1\t2\n"
                     "3r\t2\t3\tQuar il est amis\n"
                     "3r\t2\t4\tvassal de France\n");
        witness("V7", {});
        witness("V4", "5r\t1\t1\tLi ber Rolant\n");
        witness("O", "4r\t1\t1\tHome de grant valor\n"
                     "4r\t1\t2\tIurat le roy\n"
                     "4r\t2\t3\tapellet son vassal\n"
                     "4r\t2\t4\tchevax corant\n");
        data = LoadedData::load(dir.filePath(QStringLiteral("Data")), [](const QString&) {});
    }
};

} // namespace corvane::test
