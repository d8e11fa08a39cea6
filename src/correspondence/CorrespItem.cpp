#include "correspondence/CorrespItem.h"

#include "base/NumberText.h"

namespace corvane {

namespace {

// "0" and the empty entry mean that the witness has no laisse in the row.
QString DisplayLaisse(QStringView entry) {
    if (entry.isEmpty() || entry == u"0")
        return QStringLiteral("-");
    return Format000(ReadNumber(entry));
}

} // namespace

CorrespItem::CorrespItem(const QString& name) : Name(name) {}

void CorrespItem::append(const QString& entry, qint64 row) {
    if (!LaisseNumDic.insertNew(entry, row)) {
        Supp_LN.append(entry);
        Supp_Ref.append(row);
        suppRowsOfEntry_[entry].append(row);
        suppEntriesOfRow_[row].append(entry);
        return;
    }
    const auto known = RefNumDic.find(row);
    if (known != RefNumDic.end())
        *known += u", " + entry;
    else
        RefNumDic.insert(row, entry);
}

void CorrespItem::getRefNum(const QString& laisse, QList<qint64>& rows) const {
    if (const qint64* first = LaisseNumDic.find(laisse))
        rows.append(*first);
    if (const QList<qint64>* repeats = suppRowsOfEntry_.find(laisse))
        rows.append(*repeats);
}

void CorrespItem::getLaisseNum(qint64 row, QStringList& laisses) const {
    const auto first = RefNumDic.constFind(row);
    if (first != RefNumDic.cend())
        laisses.append(first.value());
    const auto repeats = suppEntriesOfRow_.constFind(row);
    if (repeats != suppEntriesOfRow_.cend())
        laisses.append(repeats.value());

    // A row where one line named this column more than once with new entries
    // holds them joined by ", "; each is shown on its own, so none is lost.
    for (QString& element : laisses) {
        QStringList shown;
        for (const QStringView entry : QStringView(element).tokenize(u", "))
            shown.append(DisplayLaisse(entry));
        element = shown.join(u", ");
    }
}

} // namespace corvane
