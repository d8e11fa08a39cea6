// Archive entry names: a name the parser accepts must never lead outside the
// extraction folder, whatever bytes it holds.
#include "FuzzSupport.h"
#include "archive/EntryName.h"

#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString name = QString::fromUtf8(fuzz::bytes(data, size));
    const EntryName parsed = parseEntryName(name);
    if (parsed.isRefused()) {
        (void)refusedNameMessage(name, parsed.refusal);
        return 0;
    }
    QStringList fields = parsed.folders;
    if (!parsed.leaf.isEmpty())
        fields.append(parsed.leaf);
    for (const QString& field : std::as_const(fields))
        if (field.isEmpty() || field == QLatin1String("..") || field.contains(QLatin1Char('/')) ||
            field.contains(QLatin1Char('\\')) || field.contains(QChar(0)))
            std::abort();
    return 0;
}
