// The editor's data check over a data set of one witness and one table, all
// six files cut from one input at the byte 0x01.
#include "FuzzSupport.h"
#include "editor/DataSetCheck.h"

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList files{QStringLiteral("Data/Manuscripts/P/LV.txt"),
                            QStringLiteral("Data/Manuscripts/P/VL.txt"),
                            QStringLiteral("Data/Manuscripts/P/MV.txt"),
                            QStringLiteral("Data/Manuscripts/P/ML.txt"),
                            QStringLiteral("Data/Manuscripts/P/Texte.txt"),
                            QStringLiteral("Data/Correspondances/PT.txt")};
    const QByteArrayList parts = fuzz::splitParts(fuzz::bytes(data, size), int(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i)
        fuzz::writeScratchFile(files[i], parts[i]);
    (void)CheckDataSet(fuzz::scratchFolder() + QStringLiteral("/Data"));
    return 0;
}
