/*
 * Hashes the verses under a note's place and compares the result with the hash the note kept.
 * PlaceTextHash finds the laisses that hold the place through the witness's VLdic, and their lines
 * through LVdic and ReadLaisseLines. It then hashes the texts in verse order; any gap along the
 * way gives nullopt. CheckNoteText turns that result into Current, Earlier or Unknown.
 */
#include "notes/VerseText.h"

#include "base/NumberText.h"
#include "startup/LoadedData.h"
#include "witness/LaisseText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMap>

namespace corvane {

namespace {

// nullopt tells a missing key apart from a key whose value is empty.
std::optional<QString> valueOf(const ManuscriptObj::Dic& dic, const QString& key) {
    const auto found = dic.constFind(key);
    if (found == dic.constEnd())
        return std::nullopt;
    return *found;
}

// The texts of the verses of a witness, by verse number, read from the lines
// of the given laisses (own numbering).
std::optional<QMap<qint64, QString>> versesOfLaisses(const ManuscriptObj& witness,
                                                     const QSet<QString>& laisses) {
    // The wanted line positions of every laisse are gathered first, so the lines are read in one
    // call; one unknown laisse makes the whole result nullopt.
    QSet<qint64> wanted;
    for (const QString& laisse : laisses) {
        const std::optional<QString> positions = valueOf(witness.LVdic, laisse);
        if (!positions)
            return std::nullopt;
        wanted.unite(WantedLines(*positions));
    }
    const std::optional<QList<QStringList>> lines = ReadLaisseLines(witness, wanted);
    if (!lines)
        return std::nullopt;
    QMap<qint64, QString> verses;
    for (const QStringList& fields : *lines)
        if (fields.size() >= 3)
            verses.insert(ReadNumber(fields.at(2)), fields.value(3));
    return verses;
}

QString hashOf(const QStringList& texts) {
    // Example: the texts "a" and "b" hash the UTF-8 bytes of "a\nb", with no line end after the
    // last verse.
    return QString::fromLatin1(
        QCryptographicHash::hash(texts.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

std::optional<QString> PlaceTextHash(const LoadedData& data, const NotePlace& place) {
    if (place.kind == NotePlace::Kind::Reference || !place.problem().isEmpty())
        return std::nullopt;
    const ManuscriptObj* witness = data.manuscript(place.witness);
    if (!witness)
        return std::nullopt;
    QSet<QString> laisses;
    if (place.kind == NotePlace::Kind::Laisse) {
        laisses.insert(NumberText(place.first));
    } else {
        // Each verse of the range is looked up, so a range crossing two laisses gathers both.
        for (qint64 verse = place.first; verse <= place.last; ++verse) {
            const std::optional<QString> laisse = valueOf(witness->VLdic, NumberText(verse));
            if (!laisse)
                return std::nullopt;
            laisses.insert(*laisse);
        }
    }
    const std::optional<QMap<qint64, QString>> verses = versesOfLaisses(*witness, laisses);
    if (!verses || verses->isEmpty())
        return std::nullopt;
    if (place.kind == NotePlace::Kind::Laisse)
        return hashOf(verses->values());
    QStringList texts;
    // A range needs every verse in it: one missing number gives nullopt rather than a hash of
    // fewer verses.
    for (qint64 verse = place.first; verse <= place.last; ++verse) {
        const auto found = verses->constFind(verse);
        if (found == verses->constEnd())
            return std::nullopt;
        texts.append(*found);
    }
    return hashOf(texts);
}

NoteTextState CheckNoteText(const LoadedData& data, const Note& note) {
    if (note.textHash.isEmpty())
        return NoteTextState::Unknown;
    const std::optional<QString> now = PlaceTextHash(data, note.place);
    // A place whose text cannot be found now is Unknown, not Earlier.
    if (!now)
        return NoteTextState::Unknown;
    return *now == note.textHash ? NoteTextState::Current : NoteTextState::Earlier;
}

QString EarlierTextWarning() {
    return QCoreApplication::translate("Notes", "written on an earlier text of this verse");
}

} // namespace corvane
