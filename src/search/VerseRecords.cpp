#include "search/VerseRecords.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace corvane {

Q_LOGGING_CATEGORY(lcSearch, "corvane.search")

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
        VerseRecord record;
        record.witness = siglum;
        record.witnessOrder = order;
        record.folio = QString::fromUtf8(fields[0]);
        record.laisse = QString::fromUtf8(fields[1]);
        record.verse = QString::fromUtf8(fields[2]);
        // A fifth field or more is not part of the record.
        QByteArrayView text;
        TakePiece(rest, '\t', text);
        record.text = QString::fromUtf8(text);
        const std::optional<QString> reference = valueOf(witness.EMLdic, record.laisse);
        qint64 referenceNumber = std::numeric_limits<qint64>::max();
        if (reference) {
            referenceNumber = ReadNumber(*reference);
            record.reference = Format000(referenceNumber);
        }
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
    QList<VerseRecord> sorted;
    sorted.reserve(records.size());
    for (const qsizetype i : std::as_const(order))
        sorted.append(std::move(records[i]));
    return sorted;
}

} // namespace corvane
