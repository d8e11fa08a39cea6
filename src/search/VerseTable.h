#pragma once

#include "search/VerseRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class ManuscriptObj;
struct LoadedData;

// The verses the search index answers with, as places rather than text: for
// each verse, in the order hits are listed, its witness and its line in the
// witness's Texte.txt (eight bytes; a record of strings took some 440). The
// text, folio, laisse and reference numbers of a verse are read back through
// the witness's line index and dictionaries only for the verses a search
// found (records()). The table keeps the witnesses it reads alive, so it
// outlives the loaded data it came from.
class VerseTable {
public:
    // What reading every text gives besides the table: each verse's words
    // folded for case and diacritics, by the verse's place in the table. A
    // witness's words are kept as numbers into its own list of distinct
    // words, a byte or two each where the words themselves took some five:
    // the index is built from them, and then they are let go.
    struct Folded {
        struct Witness {
            std::vector<QByteArray> words;     // by number, UTF-8
            std::vector<QByteArray> spellings; // the spelling folds of each word, by number
            QByteArray numbers;                // each verse's word numbers, variable length
            std::vector<quint32> ends;         // by line: where its verse's numbers end
        };
        std::vector<Witness> witnesses; // by registry order
        // The folded words of the table's verse id, single spaces between
        // them, into out.
        void verse(const VerseTable& table, qsizetype id, QByteArray& out) const;
        // The same words after the spelling folds.
        void spelledVerse(const VerseTable& table, qsizetype id, QByteArray& out) const;
    };

    // Reads each witness's Texte.txt once, witnesses in parallel: the lines
    // become places, the line starts become the witness's line index (unless
    // it has one already) and, when folded is given, the words are folded.
    // Sorted by reference laisse (unknown last), witness and verse number,
    // then file order. Lines with fewer than four fields are skipped and
    // logged; a witness without Texte.txt has no verses. nullopt when
    // progress (asked on the calling thread, in bytes) said stop.
    [[nodiscard]] static std::optional<VerseTable> read(const LoadedData& data, Folded* folded,
                                                        const ProgressFn& progress = {});

    [[nodiscard]] qsizetype size() const { return qsizetype(places_.size()); }
    // The witness's place in the registry order.
    [[nodiscard]] int witnessOrder(qsizetype id) const { return places_[std::size_t(id)].witness; }

    // The records of these verses, in the order asked. A verse whose line
    // cannot be read back (its text changed or went away since) keeps its
    // witness and verse place only, and the reason is logged.
    [[nodiscard]] QList<VerseRecord> records(const std::vector<qint64>& ids) const;

    // The places as bytes, for an index kept in a file, and back. nullopt,
    // with the reason, when the bytes are not places or name a witness
    // without text or a line its text does not have.
    // (The bytes are the table's own, valid while it lives.)
    [[nodiscard]] QByteArrayView placeBytes() const;
    // The line starts of each witness the table has verses of, by its place in
    // the registry order (see LineIndex::starts()), valid while it lives.
    [[nodiscard]] std::vector<std::pair<int, const std::vector<qint64>*>> lineStarts() const;
    [[nodiscard]] static std::optional<VerseTable>
    fromPlaceBytes(const LoadedData& data, QByteArrayView bytes, QString* errorString);

private:
    struct Place {
        quint32 line = 0; // from 1
        qint32 witness = 0;
    };
    struct Witness {
        std::shared_ptr<const ManuscriptObj> manuscript;
        QString siglum;
    };

    // Every witness of the registry, with its data when it has any.
    void takeWitnesses(const LoadedData& data);

    std::vector<Place> places_;
    std::vector<Witness> witnesses_; // by registry order
};

} // namespace corvane
