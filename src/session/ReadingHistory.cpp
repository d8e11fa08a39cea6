/*
 * Keeps the reading places in order with a current index, and saves and loads them as text: first
 * the current index, then one place per line in seven tab-separated fields. visit drops the places
 * ahead of the current one, appends, and trims the oldest beyond MaxPlaces. back and forward only
 * move the index. read bounds both the bytes and the places it takes, and clamps the saved index
 * to the places it kept.
 */
#include "session/ReadingHistory.h"

#include "base/ReadOnlyFile.h"
#include "base/NumberText.h"
#include "session/SavedText.h"
#include "session/SessionLog.h"

#include <QDir>
#include <algorithm>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The seven fields that placeLine writes, in the order readPlace reads them.
constexpr qsizetype FieldCount = 7;

// A place as one line of tab-separated fields; none of them can hold a tab
// or a line end (sigla and numbers).
QString placeLine(const ReadingPlace& place) {
    return QStringList{place.witness,
                       place.laisse,
                       NumberText(place.verse),
                       place.listWitness,
                       place.listQuery,
                       QString::number(place.pickedList),
                       QString::number(place.pickedRow)}
        .join(u'\t');
}

std::optional<ReadingPlace> readPlace(const QString& line) {
    const QStringList fields = line.split(u'\t');
    // Witness and laisse must be present; the list fields may be empty.
    if (fields.size() != FieldCount || fields.at(0).isEmpty() || fields.at(1).isEmpty())
        return std::nullopt;
    bool listOk = false;
    bool rowOk = false;
    ReadingPlace place{fields.at(0),
                       fields.at(1),
                       ReadNumber(fields.at(2)),
                       fields.at(3),
                       fields.at(4),
                       fields.at(5).toInt(&listOk),
                       fields.at(6).toInt(&rowOk)};
    // A picked list or row of -1 parses, so only non-numbers reject the line.
    if (!listOk || !rowOk)
        return std::nullopt;
    return place;
}

} // namespace

const ReadingPlace* ReadingHistory::current() const {
    return current_ >= 0 ? &places_.at(current_) : nullptr;
}

void ReadingHistory::visit(const ReadingPlace& place) {
    if (const ReadingPlace* now = current(); now && *now == place)
        return;
    // Drops the places ahead of the current one; on an empty history current_ is -1, so this
    // resizes to 0.
    places_.resize(current_ + 1);
    places_.append(place);
    // With 101 places the first is removed and current_ becomes 99.
    if (places_.size() > MaxPlaces)
        places_.remove(0, places_.size() - MaxPlaces);
    current_ = places_.size() - 1;
}

void ReadingHistory::replaceCurrent(const ReadingPlace& place) {
    if (current_ < 0)
        visit(place);
    else
        places_[current_] = place;
}

const ReadingPlace* ReadingHistory::back() {
    if (!canGoBack())
        return nullptr;
    --current_;
    return current();
}

const ReadingPlace* ReadingHistory::forward() {
    if (!canGoForward())
        return nullptr;
    ++current_;
    return current();
}

QString ReadingHistory::filePath(const QString& preferenceFolder) {
    return QDir(preferenceFolder).filePath(u"History.txt"_s);
}

// The first line is the current place's position, each further line a place.
// Only the head of the file is read, and only the first MaxPlaces places of
// it kept: the file never holds more, so a larger one is not the history
// Corvane wrote, and its size must not cost memory or time.
std::optional<ReadingHistory> ReadingHistory::read(const QString& file) {
    ReadOnlyFile in;
    if (!in.open(file))
        return std::nullopt;
    // One byte beyond HeadBytes is asked for, to tell a file longer than the bound.
    QByteArray head(HeadBytes + 1, Qt::Uninitialized);
    qint64 size = 0;
    // Reads until the buffer is full or read returns 0 at the file's end.
    for (qint64 got = 1; got > 0 && size < head.size(); size += got) {
        got = in.read(head.data() + size, head.size() - size);
        if (got < 0)
            return std::nullopt;
    }
    head.truncate(size);
    const bool cut = head.size() > HeadBytes;
    if (cut) {
        // The line the bound cuts is not read.
        head.truncate(HeadBytes);
        // Cuts back to the last line end; with none, nothing is read.
        const qsizetype lastEnd = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
        head.truncate(std::max<qsizetype>(lastEnd, 0));
        qCWarning(lcSession, "%s: only the first %lld bytes are read", qPrintable(file),
                  qint64(HeadBytes));
    }

    ReadingHistory history;
    QByteArrayView rest(head);
    // Skips a UTF-8 byte order mark.
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    qint64 wanted = -1;
    for (qint64 number = 1; !rest.isEmpty(); ++number) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        const QString text = QString::fromUtf8(rest.first(end));
        rest = rest.sliced(end);
        // Takes "\r\n", "\n" or "\r" as one line end.
        rest = rest.sliced(rest.startsWith("\r\n") ? 2 : std::min<qsizetype>(rest.size(), 1));
        if (number == 1) {
            wanted = ReadNumber(text);
            continue;
        }
        // Checked before parsing, so reading stops at the first line beyond MaxPlaces, even an
        // invalid one.
        if (history.places_.size() == MaxPlaces) {
            qCWarning(lcSession, "%s:%lld: more than %lld places, the rest is not read",
                      qPrintable(file), number, qint64(MaxPlaces));
            break;
        }
        if (const std::optional<ReadingPlace> place = readPlace(text))
            history.places_.append(*place);
        else
            qCWarning(lcSession, "%s:%lld: not a place, skipped", qPrintable(file), number);
    }
    // A saved index of 150 with 40 places gives 39; a negative one gives 0.
    history.current_ = history.places_.isEmpty()
                           ? -1
                           : std::clamp<qsizetype>(wanted, 0, history.places_.size() - 1);
    return history;
}

bool ReadingHistory::write(const QString& file, QString* errorString) const {
    // An empty history writes -1, which read turns back into -1 because no places follow.
    QString text = QString::number(current_) + u'\n';
    for (const ReadingPlace& place : places_)
        text += placeLine(place) + u'\n';
    return SaveTextFile(file, text, errorString);
}

} // namespace corvane
