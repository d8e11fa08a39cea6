// The line reader under any bytes and any chunk size: no line may hold a line
// end, the line count must match the count made the slow way, and nothing may
// read past the buffer.
#include "FuzzSupport.h"
#include "base/LineReader.h"

#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

namespace {

qsizetype slowLineCount(QByteArrayView text) {
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    qsizetype lines = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            ++lines;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (i + 1 == text.size()) {
            ++lines;
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const qsizetype chunk = 1 + data[0] % 64;
    const QByteArray text = fuzz::bytes(data + 1, size - 1);
    const QString path = fuzz::writeScratchFile(QStringLiteral("lines.txt"), text);

    LineReader reader(path, chunk);
    if (!reader.isOpen())
        std::abort();
    (void)reader.expectedLines();
    QByteArrayView line;
    qsizetype lines = 0;
    while (reader.readLine(line)) {
        if (line.contains('\n') || line.contains('\r'))
            std::abort();
        ++lines;
    }
    if (reader.failed() || lines != slowLineCount(text))
        std::abort();
    return 0;
}
