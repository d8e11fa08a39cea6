/*
 * Builds one SynopsisStrip per filled cell of the synopsis, walking column by column and, within
 * each, row by row; a gap (a line index below zero) gives no strip. Each column's facsimile source
 * is fetched once, and only when the witness has an origin in the library and has lines. A cell
 * gets its image from CutVerseStrip, or a note naming the first thing missing: the source, the
 * folio, or a zone for the verse.
 */
#include "gui/SynopsisStrips.h"

#include "facsimile/FacsimileLibrary.h"
#include "facsimile/VerseStrip.h"
#include "synopsis/Synopsis.h"

#include <QCoreApplication>

namespace corvane {

QList<SynopsisStrip> CutSynopsisStrips(const Synopsis& synopsis, FacsimileLibrary& library,
                                       const std::atomic_bool* cancel) {
    QList<SynopsisStrip> strips;
    for (qsizetype c = 0; c < synopsis.columns.size(); ++c) {
        const SynopsisColumn& column = synopsis.columns.at(c);
        QString error;
        const bool chosen = library.origin(column.witness).has_value();
        const std::shared_ptr<const FacsimileSource> source =
            chosen && !column.lines.isEmpty() ? library.source(column.witness, &error, cancel)
                                              : nullptr;
        for (qsizetype r = 0; r < synopsis.rows.size(); ++r) {
            // Checked before each cell; once cancelled, the strips cut so far are returned rather
            // than an empty list.
            if (cancel && cancel->load())
                return strips;
            const qsizetype line = synopsis.rows.at(r).at(c);
            if (line < 0)
                continue;
            SynopsisStrip strip{int(r), int(c), {}, {}};
            const SynopsisLine& verse = column.lines.at(line);
            if (!source) {
                strip.note =
                    chosen ? error : QCoreApplication::translate("Facsimile", "no images");
            } else if (const Folio* folio = source->folio(verse.folio.trimmed()); !folio) {
                strip.note = source->noImageMessage(verse.folio.trimmed());
            } else if (folio->zonesOf(verse.verse.trimmed()).isEmpty()) {
                strip.note = QCoreApplication::translate("Facsimile", "no zone for verse %1")
                                 .arg(verse.verse.trimmed());
            } else {
                QString cutError;
                if (!CutVerseStrip(*source, *folio, {verse.verse.trimmed()}, &strip.image,
                                   &cutError, cancel))
                    strip.note = cutError;
            }
            strips.append(strip);
        }
    }
    return strips;
}

} // namespace corvane
