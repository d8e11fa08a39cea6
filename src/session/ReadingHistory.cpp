#include "session/ReadingHistory.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "session/SavedText.h"
#include "session/SessionLog.h"

#include <QDir>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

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
    places_.resize(current_ + 1);
    places_.append(place);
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
std::optional<ReadingHistory> ReadingHistory::read(const QString& file) {
    LineReader reader(file);
    if (!reader.isOpen())
        return std::nullopt;
    ReadingHistory history;
    QByteArrayView line;
    qint64 wanted = -1;
    qint64 number = 0;
    while (reader.readLine(line)) {
        const QString text = QString::fromUtf8(line);
        if (++number == 1) {
            wanted = ReadNumber(text);
            continue;
        }
        if (const std::optional<ReadingPlace> place = readPlace(text))
            history.places_.append(*place);
        else
            qCWarning(lcSession, "%s:%lld: not a place, skipped", qPrintable(file), number);
    }
    if (reader.failed())
        return std::nullopt;
    if (history.places_.size() > MaxPlaces)
        history.places_.remove(0, history.places_.size() - MaxPlaces);
    history.current_ = history.places_.isEmpty()
                           ? -1
                           : std::clamp<qsizetype>(wanted, 0, history.places_.size() - 1);
    return history;
}

bool ReadingHistory::write(const QString& file, QString* errorString) const {
    QString text = QString::number(current_) + u'\n';
    for (const ReadingPlace& place : places_)
        text += placeLine(place) + u'\n';
    return SaveTextFile(file, text, errorString);
}

} // namespace corvane
