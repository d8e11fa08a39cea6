#include "archive/EntryName.h"

#include <QFile>

namespace corvane {

namespace {

bool startsWithDriveLetter(const QString& field) {
    return field.size() >= 2 && field.at(1) == u':' && field.at(0).unicode() < 128 &&
           field.at(0).isLetter();
}

} // namespace

EntryName parseEntryName(const QString& name) {
    EntryName result;
    if (name.contains(u'\\')) {
        result.refusal = QStringLiteral("it holds a backslash");
        return result;
    }
    // A file name cannot hold a NUL: the system would cut the name there and
    // write some other file than the one this entry names.
    if (name.contains(QChar(0))) {
        result.refusal = QStringLiteral("it holds a NUL character");
        return result;
    }
    const QStringList fields = name.split(u'/');
    bool first = true;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        if (field == u"..") {
            result.refusal = QStringLiteral("it climbs out of the folder with \"..\"");
            return result;
        }
        if (first && startsWithDriveLetter(field)) {
            result.refusal = QStringLiteral("it begins with a drive letter");
            return result;
        }
        // Every field becomes a file or folder name, which the system limits.
        if (QFile::encodeName(field).size() > EntryName::MaxFieldBytes) {
            result.refusal = QStringLiteral("a part of it is longer than %1 bytes, more than a "
                                            "file name may be")
                                 .arg(EntryName::MaxFieldBytes);
            return result;
        }
        if (!field.isEmpty())
            first = false;
        if (i + 1 < fields.size()) {
            if (!field.isEmpty() && field != u".")
                result.folders.append(field);
        } else {
            result.leaf = field;
        }
    }
    if (result.leaf == u"." || name.isEmpty())
        result.refusal = QStringLiteral("it names no file or folder");
    return result;
}

QString refusedNameMessage(const QString& name, const QString& refusal) {
    return QStringLiteral("Corvane refuses the archive entry \"%1\": %2.").arg(name, refusal);
}

} // namespace corvane
