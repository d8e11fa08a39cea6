#include "session/SavedText.h"

#include <QSaveFile>

namespace corvane {

bool SaveTextFile(const QString& file, const QString& text, QString* errorString) {
    // The new file replaces the old one only once it is completely written.
    // Unbuffered, the write itself tells when the disk took only part of the
    // text; through a buffer, a short final write can still pass the commit
    // and a truncated file would replace the good one.
    QSaveFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QByteArray bytes = text.toUtf8();
        if (out.write(bytes) == bytes.size() && out.commit())
            return true;
    }
    if (errorString)
        *errorString = out.errorString();
    out.cancelWriting();
    return false;
}

} // namespace corvane
