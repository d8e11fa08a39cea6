// Where the reading session is: the place it shows, the line that names it,
// and Back and Forward through the places visited.

#include "base/NumberText.h"
#include "session/ReadingSession.h"
#include "startup/LoadedData.h"

namespace corvane {

namespace {

// The first and last verse numbers of the rows shown (rows without one are
// passed over); 0 when there is none.
std::pair<qint64, qint64> verseRange(const QList<QStringList>& rows) {
    qint64 first = 0;
    qint64 last = 0;
    for (const QStringList& row : rows) {
        const qint64 verse = ReadNumber(row.at(2));
        if (verse == 0)
            continue;
        if (first == 0)
            first = verse;
        last = verse;
    }
    return {first, last};
}

} // namespace

QString ReadingSession::location() const {
    if (!hasRegistries())
        return tr("No data set is loaded");
    if (textSigla_.isEmpty())
        return tr("No laisse shown");
    const ManuscriptObj* witness = hasRegistries() ? data_->manuscript(textSigla_) : nullptr;
    const QString reference = witness ? witness->EMLdic.value(textLaisse_) : QString();
    QString text = tr("Witness %1, laisse %2").arg(textSigla_, NumberText(ReadNumber(textLaisse_)));
    text += reference.isEmpty() ? tr(" (no Dravelle number)")
                                : tr(" (Dravelle %1)").arg(NumberText(ReadNumber(reference)));
    const auto [first, last] = verseRange(textRows_);
    if (first != 0)
        text += first == last ? tr(", verse %1").arg(NumberText(first))
                              : tr(", verses %1–%2").arg(NumberText(first), NumberText(last));
    return text;
}

qint64 ReadingSession::textReference() const {
    if (textSigla_.isEmpty() || !hasRegistries())
        return 0;
    if (!listQuery_.isEmpty() && listSigla_.compare(textSigla_, Qt::CaseInsensitive) == 0)
        return ReadNumber(listQuery_);
    for (const CorrespondenceList& list : lists_) {
        if (list.selected < 0 || list.selected >= list.rows.size())
            continue;
        const QStringList& cells = list.rows.at(list.selected);
        if (cells.at(0).compare(textSigla_, Qt::CaseInsensitive) == 0)
            if (const qint64 first = ReadNumber(QStringView(cells.at(1)).split(u',').constFirst()))
                return first;
    }
    const ManuscriptObj* witness = data_->manuscript(textSigla_);
    return witness ? ReadNumber(witness->EMLdic.value(textLaisse_)) : 0;
}

ReadingPlace ReadingSession::currentPlace() const {
    return ReadingPlace{textSigla_, textLaisse_, markedVerse_, listSigla_, listQuery_, -1, -1};
}

void ReadingSession::visitCurrentPlace() {
    if (textSigla_.isEmpty())
        return;
    history_.visit(currentPlace());
    Q_EMIT historyChanged();
}

// Brings back what the window showed at the place: the witness menu set to
// the witness the lookup was made in (or, for a place opened elsewhere, the
// witness shown) where the menu can hold it, the lists it filled with the
// row that was picked, and the laisse with its marked verse. The status line
// names the witness shown, as a click on a list does, so it never speaks of
// another place than the one brought back.
void ReadingSession::showPlace(const ReadingPlace& place) {
    if (!hasRegistries())
        return;
    const QString menuWitness = place.listWitness.isEmpty() ? place.witness : place.listWitness;
    const qsizetype menu = witnessItems().indexOf(menuWitness);
    if (menu >= 0 && menu != witnessMenu_ && !isUnreadableWitness(static_cast<int>(menu))) {
        witnessMenu_ = static_cast<int>(menu);
        Q_EMIT witnessMenuChanged();
    }
    setStatus(tr("This is the text of ms. ") + place.witness);
    if (place.listQuery.isEmpty())
        clearLists();
    else
        fillLists(place.listWitness, place.listQuery);
    if (place.pickedList >= 0 && place.pickedList < ListCount) {
        CorrespondenceList& list = lists_.at(static_cast<size_t>(place.pickedList));
        if (place.pickedRow >= 0 && place.pickedRow < list.rows.size()) {
            list.selected = place.pickedRow;
            Q_EMIT listChanged(place.pickedList);
        }
    }
    currentSigla_ = place.witness;
    GetLaisseText(place.laisse, place.verse, true);
}

bool ReadingSession::openPlace(const QString& witness, qint64 laisse, qint64 verse) {
    if (!hasRegistries() || laisse < 1 || verse < 0 || !witnessItems().contains(witness) ||
        !data_->manuscript(witness))
        return false;
    ReadingPlace place{witness, NumberText(laisse), verse > 0 ? verse : -1, {}, {}, -1, -1};
    // A laisse without a reference number stands at no place of the tables:
    // the lists are emptied rather than left speaking of the place before.
    if (const std::optional<QString> query = referenceQuery(witness, place.laisse)) {
        place.listWitness = witness;
        place.listQuery = *query;
    }
    showPlace(place);
    visitCurrentPlace();
    return true;
}

bool ReadingSession::openVerse(const QString& witness, qint64 verse) {
    if (!hasRegistries() || verse < 1)
        return false;
    const ManuscriptObj* manuscript = data_->manuscript(witness);
    if (!manuscript)
        return false;
    const auto found = manuscript->VLdic.constFind(NumberText(verse));
    if (found == manuscript->VLdic.cend())
        return false;
    return openPlace(witness, ReadNumber(found.value()), verse);
}

bool ReadingSession::goBack() {
    return showHistoryPlace(history_.back());
}

bool ReadingSession::goForward() {
    return showHistoryPlace(history_.forward());
}

bool ReadingSession::showHistoryPlace(const ReadingPlace* place) {
    if (!place)
        return false;
    showPlace(ReadingPlace(*place));
    Q_EMIT historyChanged();
    return true;
}

void ReadingSession::restoreHistory(const ReadingHistory& history) {
    history_ = history;
    if (const ReadingPlace* place = history_.current())
        showPlace(ReadingPlace(*place));
    Q_EMIT historyChanged();
}

} // namespace corvane
