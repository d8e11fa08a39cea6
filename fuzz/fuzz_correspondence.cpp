// A hostile correspondence table: loaded, then asked about entries of its own
// columns, both for the structured answer and for the text answer.
#include "FuzzSupport.h"
#include "correspondence/Correspondance.h"

#include <QHash>

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text = fuzz::bytes(data, size);
    const QString path = fuzz::writeScratchFile(QStringLiteral("table.txt"), text);

    Correspondance table(QStringLiteral("T"));
    (void)table.additem(path);

    // The questions: the first cells of the input, as a user would type them.
    int asked = 0;
    for (const QByteArray& line : text.split('\n')) {
        for (const QByteArray& cell : line.split('\t')) {
            const qsizetype at = cell.indexOf('=');
            if (at < 0)
                continue;
            const QString column = QString::fromUtf8(cell.first(at));
            const QString entry = QString::fromUtf8(cell.sliced(at + 1)).trimmed();
            (void)table.query(column, entry);
            (void)table.getCorrespondance(column, entry);
            if (++asked == 16)
                return 0;
        }
    }
    return 0;
}
