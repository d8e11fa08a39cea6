#include "correspondence/Correspondance.h"

#include "base/LineReader.h"
#include "base/Logging.h"

namespace corvane {

Correspondance::Correspondance(const QString& name) : Name(name) {}

bool Correspondance::additem(const QString& file) {
    LineReader reader(file);
    if (!reader.isOpen())
        return false;

    // Tables have a handful of columns, each named on almost every line: the
    // bytes of the spellings met so far find the column without decoding and
    // folding the name of every cell.
    QList<std::pair<QByteArray, qsizetype>> spellings;
    const auto columnOf = [&](QByteArrayView name) {
        for (const auto& [bytes, position] : std::as_const(spellings))
            if (bytes == name)
                return position;
        const QString text = QString::fromUtf8(name);
        qsizetype position = 0;
        if (const qsizetype* known = itemNameDic.find(text)) {
            position = *known;
        } else {
            position = Items.size();
            Items.append(CorrespItem(text));
            itemNameDic.set(text, position);
        }
        spellings.append({name.toByteArray(), position});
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

QList<CorrespondenceLine> Correspondance::query(const QString& column,
                                                const QString& laisse) const {
    const qsizetype* position = itemNameDic.find(column);
    if (!position)
        return {};
    QList<qint64> rows;
    Items[*position].getRefNum(laisse, rows);
    if (rows.isEmpty())
        return {};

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

QString Correspondance::getCorrespondance(const QString& column, const QString& laisse) const {
    const QList<CorrespondenceLine> lines = query(column, laisse);
    if (lines.isEmpty())
        return QStringLiteral("None");
    QStringList texts;
    texts.reserve(lines.size());
    for (const CorrespondenceLine& line : lines)
        texts.append(line.column + u'\t' + line.laissesText());
    return texts.join(u'\r');
}

} // namespace corvane
