/*
 * Writes the apparatus as reledmac input. Note parts are set with only editor words in italics.
 * Each entry becomes a \lemma plus an \Afootnote or \Bfootnote by tier, and its scope decides
 * where the note's \edtext wraps in the verse. Laisses become numbered sections, and the full
 * document adds a preamble that declares both footnote series around the same body.
 */
#include "apparatus/ApparatusLatex.h"

#include "apparatus/ApparatusNotes.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

using Entry = ApparatusEntry;

// Unlike the HTML output, sigla get no markup here; only editor words are set in italics.
QString parts(const NoteParts& note) {
    QString out;
    for (const NotePart& part : note) {
        switch (part.kind) {
        case NotePart::Kind::Editor:
            out += u"\\textit{"_s + LatexEscaped(part.text) + u'}';
            break;
        case NotePart::Kind::Text:
        case NotePart::Kind::Sigla:
        case NotePart::Kind::Plain:
            out += LatexEscaped(part.text);
            break;
        }
    }
    return out;
}

// The footnote of an entry: \Afootnote for the main tier, \Bfootnote for
// the orthographic one; \lemma when the note repeats more or less than the
// lemma's words.
QString footnote(const Entry& entry, const ApparatusVerse& verse,
                 ApparatusRequest::Style style) {
    const PrintedNote printed = PrintNote(entry, verse, style);
    QString out;
    // \lemma is written for verse and after-verse notes, and when the printed lemma has more than
    // one part. In positive style with lemma witnesses it has three parts (text, space, sigla), so
    // those are shown in the lemma too.
    if (entry.scope != Entry::Scope::Words || printed.lemma.size() > 1)
        out += u"\\lemma{"_s + parts(printed.lemma) + u'}';
    out += entry.tier == Entry::Tier::Main ? u"\\Afootnote{"_s : u"\\Bfootnote{"_s;
    return out + parts(printed.note) + u'}';
}

QString verseBody(const ApparatusVerse& verse, ApparatusRequest::Style style) {
    QString body;
    // The piece index p is matched against entry.piece, so each Words entry attaches to the lemma
    // piece it names.
    for (qsizetype p = 0; p < verse.pieces.size(); ++p) {
        const VersePiece& piece = verse.pieces.at(p);
        if (!piece.lemma) {
            body += LatexEscaped(piece.text);
            continue;
        }
        QString notes;
        for (const Entry& entry : verse.entries)
            if (entry.scope == Entry::Scope::Words && entry.piece == p)
                notes += footnote(entry, verse, style);
        body += u"\\edtext{"_s + LatexEscaped(piece.text) + u"}{"_s + notes + u'}';
    }
    // Notes on the whole verse wrap it, the first outermost.
    for (qsizetype e = verse.entries.size() - 1; e >= 0; --e) {
        const Entry& entry = verse.entries.at(e);
        if (entry.scope == Entry::Scope::Verse)
            body = u"\\edtext{"_s + body + u"}{"_s + footnote(entry, verse, style) + u'}';
    }
    // Notes after the verse hang on an empty \edtext appended to the body.
    for (const Entry& entry : verse.entries)
        if (entry.scope == Entry::Scope::AfterVerse)
            body += u"\\edtext{}{"_s + footnote(entry, verse, style) + u'}';
    return body;
}

QString laisseBody(const ApparatusLaisse& laisse, ApparatusRequest::Style style) {
    QString out = u"\\section*{Laisse "_s + LatexEscaped(laisse.number);
    if (!laisse.reference.isEmpty())
        out += u" \\normalfont\\small(reference "_s + LatexEscaped(laisse.reference) + u')';
    out += u"}\n\\noindent\\textit{Witnesses:} "_s + parts(WitnessesLine(laisse)) +
           u"\n\n\\beginnumbering\n"_s;
    // Holds the number the previous verse implies, -1 at first, so the first numeric verse always
    // sets its line. For verses 1, 2 and 5, \setline{1} and \setline{5} are written and none is
    // written for 2.
    qint64 expected = -1;
    for (const ApparatusVerse& verse : laisse.verses) {
        out += u"\\pstart "_s;
        // Lines are counted by reledmac; set where the base's numbers jump.
        bool number = false;
        const qint64 n = verse.number.toLongLong(&number);
        if (number && n != expected)
            out += u"\\setline{"_s + QString::number(n) + u"}"_s;
        // A non-numeric verse resets the expectation, so the next numeric verse sets its line
        // again.
        expected = number ? n + 1 : -1;
        out += verseBody(verse, style) + u" \\pend\n"_s;
    }
    return out + u"\\endnumbering\n\n"_s;
}

} // namespace

QString LatexEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
        case '%':
        case '#':
        case '_':
        case '{':
        case '}':
        case '$':
            out += u'\\';
            out += c;
            break;
        case '~':
            out += u"\\textasciitilde{}"_s;
            break;
        case '^':
            out += u"\\textasciicircum{}"_s;
            break;
        case '\\':
            out += u"\\textbackslash{}"_s;
            break;
        // Brackets are braced so that text following a command is not read as its optional
        // argument.
        case '[': // an option bracket right after a command would be read as one
            out += u"{[}"_s;
            break;
        case ']':
            out += u"{]}"_s;
            break;
        default:
            // Characters below 0x20, tab and newline included, become spaces.
            out += c.unicode() < 0x20 ? QChar(u' ') : c;
        }
    }
    return out;
}

QString ApparatusToLatexBody(const Apparatus& apparatus) {
    // The body opens with a TeX comment naming the title and the two series, with no preamble, so
    // that it can be included in another document.
    QString out = u"% "_s + ApparatusTitle(apparatus) +
                  u": critical text and apparatus for reledmac (\\Afootnote: readings, "_s
                  u"\\Bfootnote: spellings).\n"_s;
    for (const ApparatusLaisse& laisse : apparatus.laisses)
        out += laisseBody(laisse, apparatus.request.style);
    return out;
}

// The preamble loads reledmac with series A and B, which the footnotes of the body use, and lays
// out both series as paragraphs.
QString ApparatusToLatex(const Apparatus& apparatus) {
    QString out = uR"(% Compile with lualatex or xelatex (reledmac: Debian's texlive-humanities).
\documentclass[11pt,a4paper]{article}
\usepackage{fontspec}
\usepackage[series={A,B}]{reledmac}
\Xarrangement[A]{paragraph}
\Xarrangement[B]{paragraph}
\Xlemmafont[A]{\normalfont}
\Xlemmafont[B]{\normalfont}
\firstlinenum{5}
\linenumincrement{5}
\setlength{\parindent}{0pt}
)"_s;
    out += u"\\title{"_s + LatexEscaped(ApparatusTitle(apparatus)) + u"}\n\\date{}\n"_s;
    out += u"\\begin{document}\n\\maketitle\n\\noindent\\textit{Sigla:} "_s;
    out += LatexEscaped(apparatus.witnesses.join(u", "_s)) + u". \\textit{Base:} "_s +
           LatexEscaped(apparatus.base) + u".\n\n"_s;
    out += ApparatusToLatexBody(apparatus);
    return out + u"\\end{document}\n"_s;
}

} // namespace corvane
