/*
 * Renders an Apparatus as a standalone HTML page with an inline style sheet. It gives a title and
 * sigla line, then for each laisse a heading, a witnesses line, an ordered list of verses with
 * lemma pieces marked, and the notes. Each note's text comes from PrintNote, and NotePartsToHtml
 * maps part kinds to markup. Every piece of data is HTML-escaped before it is inserted.
 */
#include "apparatus/ApparatusHtml.h"

#include "apparatus/ApparatusNotes.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Lemma pieces are wrapped in a span of class "lemma", which the style sheet underlines with dots;
// other pieces are only escaped.
QString verseHtml(const ApparatusVerse& verse) {
    QString out;
    for (const VersePiece& piece : verse.pieces)
        out += piece.lemma ? u"<span class=\"lemma\">"_s + escaped(piece.text) + u"</span>"_s
                           : escaped(piece.text);
    return out;
}

} // namespace

// Editor words become italic and sigla a bold span; text and plain parts differ only in the other
// formats, and here both are just escaped.
QString NotePartsToHtml(const NoteParts& parts) {
    QString out;
    for (const NotePart& part : parts) {
        switch (part.kind) {
        case NotePart::Kind::Editor:
            out += u"<i>"_s + escaped(part.text) + u"</i>"_s;
            break;
        case NotePart::Kind::Sigla:
            out += u"<span class=\"sigla\">"_s + escaped(part.text) + u"</span>"_s;
            break;
        case NotePart::Kind::Text:
        case NotePart::Kind::Plain:
            out += escaped(part.text);
            break;
        }
    }
    return out;
}

// Puts the verse number in bold, then the lemma part, "] " and the note part.
QString ApparatusNoteHtml(const ApparatusEntry& entry, const ApparatusVerse& verse,
                          ApparatusRequest::Style style) {
    const PrintedNote printed = PrintNote(entry, verse, style);
    return u"<b>"_s + escaped(verse.number) + u"</b> "_s + NotePartsToHtml(printed.lemma) +
           u"] "_s + NotePartsToHtml(printed.note);
}

QString ApparatusToHtml(const Apparatus& apparatus) {
    const ApparatusRequest::Style style = apparatus.request.style;
    QString out =
        u"<!DOCTYPE html>\n<html lang=\"fro\">\n<head>\n<meta charset=\"utf-8\">\n<title>"_s +
        escaped(ApparatusTitle(apparatus)) + uR"(</title>
<style>
body { font-family: serif; max-width: 46em; margin: 2em auto; line-height: 1.4; }
ol.verses { padding-left: 4em; }
ol.verses li::marker { color: #777; font-size: 85%; }
.lemma { text-decoration: underline dotted #a05a00; }
.witnesses { font-size: 90%; color: #444; }
.apparatus { font-size: 88%; border-top: 1px solid #999; margin-top: .5em; padding-top: .3em; }
.apparatus p { margin: .15em 0; }
.apparatus.orthographic { color: #205080; }
.sigla { font-weight: bold; }
</style>
</head>
<body>
)"_s;
    // ApparatusTitle is escaped again here, once for the page title and once for the heading.
    out += u"<h1>"_s + escaped(ApparatusTitle(apparatus)) + u"</h1>\n"_s;
    out += u"<p class=\"witnesses\"><i>Sigla:</i> "_s +
           escaped(apparatus.witnesses.join(u", "_s)) + u". <i>Base:</i> "_s +
           escaped(apparatus.base) + u".</p>\n"_s;
    for (const ApparatusLaisse& laisse : apparatus.laisses) {
        out += u"<section class=\"laisse\">\n<h2>Laisse "_s + escaped(laisse.number);
        if (!laisse.reference.isEmpty())
            out += u" <small>(reference "_s + escaped(laisse.reference) + u")</small>"_s;
        out += u"</h2>\n<p class=\"witnesses\"><i>Witnesses:</i> "_s +
               NotePartsToHtml(WitnessesLine(laisse)) + u"</p>\n<ol class=\"verses\">\n"_s;
        QString main;
        QString second;
        for (const ApparatusVerse& verse : laisse.verses) {
            bool number = false;
            // A numeric verse number sets the list item's value, so the list follows the base's
            // numbering across gaps; other numbers leave the browser's count.
            const qint64 n = verse.number.toLongLong(&number);
            out += number ? u"<li value=\""_s + QString::number(n) + u"\">"_s : u"<li>"_s;
            out += verseHtml(verse) + u"</li>\n"_s;
            // Notes go into the main or the orthographic buffer by tier, and each buffer is
            // written after the verse list only when it is non-empty.
            for (const Entry& entry : verse.entries)
                (entry.tier == Entry::Tier::Main ? main : second) +=
                    u"<p>"_s + ApparatusNoteHtml(entry, verse, style) + u"</p>\n"_s;
        }
        out += u"</ol>\n"_s;
        if (!main.isEmpty())
            out += u"<div class=\"apparatus\">\n"_s + main + u"</div>\n"_s;
        if (!second.isEmpty())
            out += u"<div class=\"apparatus orthographic\">\n"_s + second + u"</div>\n"_s;
        out += u"</section>\n"_s;
    }
    return out + u"</body>\n</html>\n"_s;
}

} // namespace corvane
