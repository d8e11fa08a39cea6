#include "correspondence/Correspondance.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace corvane {

namespace {

// The table files in a fixed order, whatever the platform's listing order:
// by name without regard to letter case, the exact name breaking ties. Hidden
// entries and links count (a link that leads nowhere is still an entry and
// is reported when it cannot be read).
QFileInfoList TableFiles(const QString& folder) {
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    entries.removeIf([](const QFileInfo& entry) {
        return !entry.fileName().endsWith(u".txt", Qt::CaseInsensitive);
    });
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
    return entries;
}

QString TableName(const QString& fileName) {
    QString name = fileName;
    return name.remove(name.indexOf(u".txt", 0, Qt::CaseInsensitive), 4);
}

} // namespace

void TreatDataOrig(const QString& folder, QList<Correspondance>& tables,
                   const MessageSink& showMessage) {
    for (const QFileInfo& entry : TableFiles(folder)) {
        // The table takes its place before its file is read, so a file that
        // cannot be read still has its (empty) list in the window.
        tables.append(Correspondance(TableName(entry.fileName())));
        QString readError;
        if (!tables.last().additem(entry.absoluteFilePath(), &readError) && showMessage)
            showMessage(u"Data error ! Data: " +
                        QDir::toNativeSeparators(entry.absoluteFilePath()) +
                        (readError.isEmpty() ? QString() : u'\n' + readError));
    }
}

} // namespace corvane
