// The correspondence lists of ReadingSession: Search fills them after a
// lookup, and selecting one of their rows shows that witness's laisse.

#include "base/NumberText.h"
#include "session/ReadingSession.h"
#include "startup/LoadedData.h"

#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Column 2 of a list row: every laisse of column 1 (reference numbering) in
// the witness's own numbering, "-" where the witness has none.
QString ownNumbers(const ManuscriptObj* witness, const QString& referenceLaisses) {
    if (referenceLaisses.isEmpty())
        return QString();
    QStringList own;
    for (const QStringView piece : QStringView(referenceLaisses).split(u',')) {
        const QString number = NumberText(ReadNumber(piece));
        own.append(witness ? witness->MELdic.value(number, u"-"_s) : u"-"_s);
    }
    return own.join(u',');
}

// What the tables are asked for a laisse of the witness given by its
// reference number: the laisse must be known to the witness in both
// numberings. The witness's own number only names the same place where both
// numberings agree, so the tables never see it.
std::optional<QString> tableQuery(const ManuscriptObj& witness, const QString& reference) {
    if (!witness.MELdic.contains(reference))
        return std::nullopt;
    const qint64 number = ReadNumber(reference);
    if (number == 0)
        return std::nullopt;
    return Format000(number);
}

} // namespace

void ReadingSession::Search(const QString& laisseText, qint64 numberingFlag) {
    if (witnessMenu_ < 0 || searchText_.isEmpty() || !hasRegistries())
        return;
    const ManuscriptObj* witness = data_->manuscript(currentSigla_);
    if (!witness)
        return;
    const std::optional<QString> query = numberingFlag == OwnNumbering
                                             ? referenceQuery(currentSigla_, laisseText)
                                             : tableQuery(*witness, laisseText);
    if (!query)
        return;
    // The window has four lists; tables beyond the fourth have no place.
    fillLists(currentSigla_, *query);
}

std::optional<QString> ReadingSession::referenceQuery(const QString& siglum,
                                                      const QString& ownLaisse) const {
    const ManuscriptObj* witness = hasRegistries() ? data_->manuscript(siglum) : nullptr;
    if (!witness)
        return std::nullopt;
    return tableQuery(*witness, witness->EMLdic.value(ownLaisse));
}

void ReadingSession::fillLists(const QString& siglum, const QString& query) {
    listSigla_ = siglum;
    listQuery_ = query;
    const qsizetype shown = std::min<qsizetype>(data_->Correspondances.size(), ListCount);
    for (qsizetype i = 0; i < shown; ++i)
        fillList(static_cast<int>(i), data_->Correspondances.at(i), siglum, query);
}

// The lists as they were before the first lookup.
void ReadingSession::clearLists() {
    listSigla_.clear();
    listQuery_.clear();
    for (int index = 0; index < ListCount; ++index) {
        CorrespondenceList& list = lists_.at(static_cast<size_t>(index));
        list = CorrespondenceList{untitledList(), {}, -1, list.revision + 1};
        Q_EMIT listChanged(index);
    }
}

void ReadingSession::fillList(int index, const Correspondance& table, const QString& siglum,
                              const QString& query) {
    CorrespondenceList& list = lists_.at(static_cast<size_t>(index));
    list.rows.clear();
    list.selected = -1;
    ++list.revision;
    list.title = table.Name;

    QString tooLarge;
    for (const CorrespondenceLine& line : table.query(siglum, query, &tooLarge)) {
        const QString laisses = line.laissesText();
        list.rows.append(
            {line.column, laisses, ownNumbers(data_->manuscript(line.column), laisses)});
    }
    Q_EMIT listChanged(index);
    // The list stays empty; the status line says why.
    if (!tooLarge.isEmpty())
        setStatus(tooLarge);
}

bool ReadingSession::pickCorrespondence(int listIndex, int row) {
    if (listIndex < 0 || listIndex >= ListCount)
        return false;
    CorrespondenceList& list = lists_.at(static_cast<size_t>(listIndex));
    if (row < -1 || row >= list.rows.size())
        return false;
    if (row == list.selected)
        return true;
    list.selected = row;
    Q_EMIT listChanged(listIndex);
    if (row < 0)
        return true;

    const QStringList& cells = list.rows.at(row);
    currentSigla_ = cells.at(0);
    setStatus(tr("This is the text of ms. ") + cells.at(0));
    if (cells.at(2).isEmpty())
        return true;
    const qint64 laisse = ReadNumber(QStringView(cells.at(2)).split(u',').constFirst());
    if (laisse == 0)
        return true;
    GetLaisseText(NumberText(laisse), 0, true);
    if (!textSigla_.isEmpty()) {
        ReadingPlace place = currentPlace();
        place.pickedList = listIndex;
        place.pickedRow = row;
        history_.visit(place);
        Q_EMIT historyChanged();
    }
    return true;
}

} // namespace corvane
