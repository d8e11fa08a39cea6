#pragma once

#include "concordance/Concordance.h"
#include "search/SearchIndex.h"

#include <QStringList>
#include <memory>

namespace corvane::test {

// A small invented text for the concordance: a name at the start, in the
// middle and at the end of verses, twice in one verse, written in capitals,
// with markings inside it, a phrase across an apostrophe and one across a
// verse number. The verses come in the search's order (reference laisse,
// witness, verse), so P's verse of laisse 2 is last by place and second by
// witness.
struct KwicFixture {
    std::unique_ptr<SearchIndex> index;

    KwicFixture() {
        const auto verse = [](const char* witness, int order, const char* reference,
                              const char* number, const char* text) {
            VerseRecord record;
            record.witness = QString::fromLatin1(witness);
            record.witnessOrder = order;
            record.folio = QStringLiteral("1r");
            record.laisse = QString::fromLatin1(reference).right(1);
            record.reference = QString::fromLatin1(reference);
            record.referenceVerse = QString::fromLatin1(number);
            record.verse = QString::fromLatin1(number);
            record.text = QString::fromUtf8(text);
            return record;
        };
        index = SearchIndex::build({
            verse("P", 0, "001", "1", "Rolant fiert l'escu del paien"),
            verse("P", 0, "001", "2", "Li quens Rolant chevalche par la tere"),
            verse("T", 1, "001", "1", "Par grant ire chevalche li quens Rolant"),
            verse("T", 1, "001", "2", "Ço dist ROLANT, li ber Rolant"),
            verse("O", 6, "001", "1", "Rollant et Oliver chevalchent"),
            verse("O", 6, "001", "2", "Rol\\ant| prent l'escu"),
            verse("P", 0, "002", "3", "Rolant ot duel =12= de sa gent"),
        });
    }

    [[nodiscard]] Concordance concordance(const QString& query, int context,
                                          bool spelling = false) const {
        SearchQuery search;
        search.text = query;
        search.spelling = spelling;
        return BuildConcordance(index->search(search), context);
    }

    // A line as "P 1: left words | match | right words".
    [[nodiscard]] static QString shown(const KwicLine& line) {
        return line.verse->witness + u' ' + line.verse->verse + u": " + line.left.join(u' ') +
               u" | " + line.match + u" | " + line.right.join(u' ');
    }
};

} // namespace corvane::test
