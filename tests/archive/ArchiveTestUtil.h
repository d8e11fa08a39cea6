#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace corvane::test {

inline const QString ArchivePassword = QStringLiteral("Qz4#Lw9!");

inline QString archiveFixture(const QString& name) {
    return QStringLiteral(CORVANE_FIXTURES "/archive/") + name;
}

// The content of a file, or "<missing>" when it cannot be read, so that a
// comparison failure shows what was there.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

// Every item below root, relative to it and sorted: folders end in "/",
// symbolic links in "@" (and are not followed).
inline QStringList listTree(const QString& root) {
    QStringList items;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString item = base.relativeFilePath(info.filePath());
        if (info.isSymLink())
            item += u'@';
        else if (info.isDir())
            item += u'/';
        items << item;
    }
    items.sort();
    return items;
}

// Bytes that differ from their neighbours and repeat only every 251 bytes, so
// a chunk copied twice, lost or shifted shows in a byte comparison.
inline QByteArray patternedBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) % 256);
    return bytes;
}

} // namespace corvane::test
