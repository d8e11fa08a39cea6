// A witness folder made of hostile files: the four index files and Texte.txt,
// cut from one input at the byte 0x01. Loading it and reading every laisse it
// names must neither crash nor hang.
#include "FuzzSupport.h"
#include "witness/LaisseText.h"
#include "witness/ManuscriptObj.h"

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList names{QStringLiteral("LV.txt"), QStringLiteral("VL.txt"),
                            QStringLiteral("MV.txt"), QStringLiteral("ML.txt"),
                            QStringLiteral("Texte.txt")};
    const QByteArrayList parts = fuzz::splitParts(fuzz::bytes(data, size), int(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        fuzz::writeScratchFile(QStringLiteral("Manuscripts/W/") + names[i], parts[i]);

    LoadProblems problems;
    const ManuscriptObj witness(QStringLiteral("W"),
                                fuzz::scratchFolder() + QStringLiteral("/Manuscripts"), &problems);
    int shown = 0;
    for (auto it = witness.LVdic.cbegin(); it != witness.LVdic.cend() && shown < 64; ++it, ++shown)
        (void)ReadLaisseLines(witness.TextFi, WantedLines(it.value()));
    return 0;
}
