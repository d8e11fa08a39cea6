#include "search/VerseRecords.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "search/SearchLog.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace corvane {

namespace {

struct SortKey {
    qint64 reference;
    int witnessOrder;
    qint64 verse;
    qsizetype read; // file order breaks the remaining ties
    auto operator<=>(const SortKey&) const = default;
};

std::optional<QString> valueOf(const ManuscriptObj::Dic& dic, const QString& key) {
    const auto found = dic.constFind(key);
    if (found == dic.constEnd())
        return std::nullopt;
    return *found;
}

// Reads one witness's Texte.txt; false when progress asked to stop.
bool readWitness(const ManuscriptObj& witness, const QString& siglum, int order,
                 QList<VerseRecord>& records, QList<SortKey>& keys, qint64& bytesDone,
                 qint64 bytesTotal, const ProgressFn& progress) {
    LineReader reader(witness.TextFi);
    if (!reader.isOpen()) {
        qCWarning(lcSearch) << "cannot read" << witness.TextFi << reader.errorString();
        return true;
    }
    // Folio, laisse and so reference repeat from verse to verse: the record
    // shares the previous one's strings then, which at a large scale saves a
    // fifth of what the records hold.
    QByteArray folioBytes, laisseBytes;
    QString folio, laisse, reference;
    qint64 referenceNumber = std::numeric_limits<qint64>::max();
    QByteArrayView line;
    while (reader.readLine(line)) {
        bytesDone += line.size() + 1;
        QByteArrayView rest = line;
        QByteArrayView fields[3];
        bool complete = true;
        for (QByteArrayView& field : fields)
            complete = complete && TakePiece(rest, '\t', field);
        if (!complete) {
            qCWarning(lcSearch).noquote()
                << QStringLiteral("%1:%2: fewer than four fields, not searched")
                       .arg(witness.TextFi)
                       .arg(reader.lineNumber());
            continue;
        }
        if (folioBytes.isNull() || fields[0] != folioBytes) {
            folioBytes = fields[0].toByteArray();
            folio = QString::fromUtf8(fields[0]);
        }
        if (laisseBytes.isNull() || fields[1] != laisseBytes) {
            laisseBytes = fields[1].toByteArray();
            laisse = QString::fromUtf8(fields[1]);
            const std::optional<QString> found = valueOf(witness.EMLdic, laisse);
            referenceNumber = found ? ReadNumber(*found) : std::numeric_limits<qint64>::max();
            reference = found ? Format000(referenceNumber) : QString();
        }
        VerseRecord record;
        record.witness = siglum;
        record.witnessOrder = order;
        record.folio = folio;
        record.laisse = laisse;
        record.verse = QString::fromUtf8(fields[2]);
        // A fifth field or more is not part of the record.
        QByteArrayView text;
        TakePiece(rest, '\t', text);
        record.text = QString::fromUtf8(text);
        record.reference = reference;
        record.referenceVerse = valueOf(witness.EMVdic, record.verse).value_or(QString());
        keys.append({referenceNumber, order, ReadNumber(record.verse), keys.size()});
        records.append(std::move(record));
        if (progress && reader.lineNumber() % 4096 == 0 && !progress(bytesDone, bytesTotal))
            return false;
    }
    if (reader.failed())
        qCWarning(lcSearch) << "read error in" << witness.TextFi << reader.errorString();
    return true;
}

} // namespace

QList<VerseRecord> ReadVerseRecords(const LoadedData& data, const ProgressFn& progress) {
    const QStringList sigla = Sigla();
    qint64 bytesTotal = 0;
    for (const QString& siglum : sigla)
        if (const ManuscriptObj* witness = data.manuscript(siglum))
            bytesTotal += QFileInfo(witness->TextFi).size();

    QList<VerseRecord> records;
    QList<SortKey> keys;
    qint64 bytesDone = 0;
    for (int order = 0; order < sigla.size(); ++order) {
        const ManuscriptObj* witness = data.manuscript(sigla.at(order));
        if (!witness || witness->TextFi.isEmpty() || !QFileInfo(witness->TextFi).isFile())
            continue;
        if (!readWitness(*witness, sigla.at(order), order, records, keys, bytesDone, bytesTotal,
                         progress))
            return {};
    }

    QList<qsizetype> order(records.size());
    for (qsizetype i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&keys](qsizetype a, qsizetype b) { return keys.at(a) < keys.at(b); });
    // Into that order in place, cycle by cycle: a second list of records
    // would double the peak while the index is built.
    for (qsizetype start = 0; start < order.size(); ++start) {
        if (order[start] < 0)
            continue;
        VerseRecord held = std::move(records[start]);
        qsizetype at = start;
        while (order[at] != start) {
            const qsizetype from = order[at];
            records[at] = std::move(records[from]);
            order[at] = -1;
            at = from;
        }
        records[at] = std::move(held);
        order[at] = -1;
    }
    return records;
}

} // namespace corvane
