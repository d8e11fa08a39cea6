// The copy forms over hostile verse lines: marking removal and the citation
// form, on rows cut from the input at line ends and tabs.
#include "FuzzSupport.h"
#include "session/CopyForms.h"

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    QList<QStringList> rows;
    QList<int> selected;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        selected.append(int(rows.size()));
        rows.append(line.split(QLatin1Char('\t')));
    }
    QStringList lines;
    CopyList(rows, selected, lines);
    QStringList marked = lines;
    Copy_RemoveMarking(marked);
    if (!lines.isEmpty())
        Copy_ArrangeVerseNum(lines, QStringLiteral("P"));
    return 0;
}
