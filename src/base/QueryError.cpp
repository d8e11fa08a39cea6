/*
 * Turns SQLite's FTS5 error texts into translated messages for a search field, in the SearchIndex
 * translation context. Two patterns are tried in turn: a syntax error near a token, and an unknown
 * column. Each quotes the offending text back to the user; any other error gets a general list of
 * what a search may contain. The two size messages only fill in their limits.
 */
#include "base/QueryError.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

QString QueryErrorMessage(const QString& sqliteError) {
    // Compiled once on the first call; the greedy (.*) takes everything up to the last double
    // quote in the text.
    static const QRegularExpression near(u"syntax error near \"(.*)\""_s);
    static const QRegularExpression column(u"no such column: (.*)"_s);
    if (const QRegularExpressionMatch match = near.match(sqliteError); match.hasMatch()) {
        const QString token = match.captured(1);
        // An empty quoted token is reported as the search ending too early.
        if (token.isEmpty())
            return QCoreApplication::translate(
                "SearchIndex", "The search ends too early: something is missing at its end.");
        return QCoreApplication::translate("SearchIndex",
                                           "The search cannot be read at “%1”. Put words with "
                                           "punctuation in \"double quotes\".")
            .arg(token);
    }
    // FTS5 reads a word followed by a colon as a column filter, so the unknown name is shown back
    // with its colon.
    if (const QRegularExpressionMatch match = column.match(sqliteError); match.hasMatch())
        return QCoreApplication::translate("SearchIndex",
                                           "“%1:” is not a word to search. Put words with a colon "
                                           "in \"double quotes\".")
            .arg(match.captured(1));
    return QCoreApplication::translate("SearchIndex",
                                       "The search cannot be read. Use words, \"phrases\", "
                                       "prefix*, AND, OR, NOT and NEAR(…).");
}

QString QueryTooLargeMessage(int maxTerms) {
    return QCoreApplication::translate("SearchIndex",
                                       "The search has more than %1 words. Search for fewer "
                                       "words at a time.")
        .arg(maxTerms);
}

QString PrefixesTooWideMessage(qint64 maxWords) {
    return QCoreApplication::translate("SearchIndex",
                                       "The prefixes* of the search stand for more than %1 words "
                                       "together. Give longer prefixes, or fewer.")
        .arg(maxWords);
}

} // namespace corvane
