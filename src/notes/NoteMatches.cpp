/*
 * Marks where a notes query's words occur in a note body. queryWords folds the query's words,
 * skips the operators and any word directly followed by a colon, and flags a word directly
 * followed by "*" as a prefix. NoteMatches then gives each body word that matches any of them one
 * span.
 */
#include "notes/NoteMatches.h"

#include "text/Folding.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

struct QueryWord {
    QString folded;
    bool prefix = false;
};

QList<QueryWord> queryWords(const QString& query) {
    static const QStringList operators{u"AND"_s, u"OR"_s, u"NOT"_s, u"NEAR"_s};
    QList<QueryWord> words;
    for (const Folding::Word& word : Folding::words(query)) {
        const QStringView original = QStringView(query).mid(word.start, word.length);
        const qsizetype end = word.start + word.length;
        const QChar next = end < query.size() ? query.at(end) : QChar();
        // Operators are compared on the unfolded text, so only upper-case AND, OR, NOT and NEAR
        // are passed over; a lower-case "and" is a word to find.
        if (operators.contains(original) || next == u':')
            continue;
        words.append({word.folded, next == u'*'});
    }
    return words;
}

} // namespace

QList<TextSpan> NoteMatches(const QString& query, const QString& body) {
    const QList<QueryWord> wanted = queryWords(query);
    QList<TextSpan> spans;
    if (wanted.isEmpty())
        return spans;
    for (const Folding::Word& word : Folding::words(body)) {
        for (const QueryWord& one : wanted) {
            if (one.prefix ? word.folded.startsWith(one.folded) : word.folded == one.folded) {
                spans.append({word.start, word.length});
                break;
            }
        }
    }
    return spans;
}

} // namespace corvane
