#include "correspondence/Correspondance.h"

#include "base/LineReader.h"
#include "base/Logging.h"

#include <QCoreApplication>
#include <QHash>

namespace corvane {

Correspondance::Correspondance(const QString& name) : Name(name) {}

bool Correspondance::additem(const QString& file) {
    LineReader reader(file);
    if (!reader.isOpen())
        return false;

    // Each spelling met so far finds its column from the cell's bytes, without
    // decoding and folding the name of every cell. A table has a handful of
    // columns, compared in turn; a malformed one may name a new column on
    // every line, and those past the first few are hashed.
    constexpr qsizetype FewSpellings = 16;
    QList<std::pair<QByteArray, qsizetype>> few;
    QHash<QByteArray, qsizetype> many;
    const auto columnOf = [&](QByteArrayView name) {
        for (const auto& [bytes, position] : std::as_const(few))
            if (bytes == name)
                return position;
        if (!many.isEmpty()) {
            // A key over the line's own bytes: no copy for a spelling already met.
            const auto met = many.constFind(QByteArray::fromRawData(name.data(), name.size()));
            if (met != many.cend())
                return met.value();
        }
        const QString text = QString::fromUtf8(name);
        qsizetype position = Items.size();
        if (itemNameDic.insertNew(text, position))
            Items.append(CorrespItem(text));
        else
            position = itemNameDic.value(text);
        if (few.size() < FewSpellings)
            few.append({name.toByteArray(), position});
        else
            many.insert(name.toByteArray(), position);
        return position;
    };

    QByteArrayView line;
    while (reader.readLine(line)) {
        const qint64 row = reader.lineNumber() - 1;
        QByteArrayView cell;
        bool more = true;
        while (more) {
            more = TakePiece(line, '\t', cell);
            QByteArrayView name;
            QByteArrayView entry;
            if (!TakePiece(cell, '=', name)) {
                // An empty cell, or one without "=": the table format ignores it.
                if (!cell.isEmpty())
                    qCDebug(lcData, "%s:%lld: cell without \"=\" ignored", qPrintable(file),
                            reader.lineNumber());
                continue;
            }
            TakePiece(cell, '=', entry);
            Items[columnOf(name)].append(QString::fromUtf8(entry), row);
        }
    }
    return !reader.failed();
}

QString CorrespondenceLine::laissesText() const {
    QStringList texts;
    texts.reserve(groups.size());
    for (const QStringList& group : groups)
        texts.append(group.join(u", "));
    return texts.join(u',');
}

QList<CorrespondenceLine> Correspondance::query(const QString& column, const QString& laisse,
                                                QString* tooLarge) const {
    const qsizetype* position = itemNameDic.find(column);
    if (!position)
        return {};
    QList<qint64> rows;
    Items[*position].getRefNum(laisse, rows);
    if (rows.isEmpty())
        return {};
    if (qint64(rows.size()) * qint64(Items.size()) > AnswerLimit) {
        qCInfo(lcData, "%s: the answer for %s %s is too large to show", qPrintable(Name),
               qPrintable(column), qPrintable(laisse));
        if (tooLarge)
            *tooLarge = tooLargeMessage(column, laisse, rows.size());
        return {};
    }

    QList<CorrespondenceLine> lines;
    lines.reserve(Items.size());
    for (const CorrespItem& item : Items) {
        CorrespondenceLine line{item.Name, {}};
        line.groups.reserve(rows.size());
        for (const qint64 row : std::as_const(rows)) {
            QStringList laisses;
            item.getLaisseNum(row, laisses);
            line.groups.append(laisses);
        }
        lines.append(line);
    }
    return lines;
}

QString Correspondance::tooLargeMessage(const QString& column, const QString& laisse,
                                        qsizetype rows) const {
    return QCoreApplication::translate(
               "Correspondance",
               "Too large to show: %1 %2 stands in %3 rows of table %4, which has %5 "
               "columns (more than %6 groups of laisses).")
        .arg(column, laisse, QString::number(rows), Name, QString::number(Items.size()),
             QString::number(AnswerLimit));
}

QString Correspondance::getCorrespondance(const QString& column, const QString& laisse) const {
    QString tooLarge;
    const QList<CorrespondenceLine> lines = query(column, laisse, &tooLarge);
    if (!tooLarge.isEmpty())
        return tooLarge;
    if (lines.isEmpty())
        return QStringLiteral("None");
    QStringList texts;
    texts.reserve(lines.size());
    for (const CorrespondenceLine& line : lines)
        texts.append(line.column + u'\t' + line.laissesText());
    return texts.join(u'\r');
}

} // namespace corvane
