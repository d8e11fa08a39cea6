/*
 * Lays out the apparatus page by page, using three QTextDocuments per page on a QPdfWriter writing
 * into a QSaveFile. The verses sit at the top, and the main and orthographic notes are stacked at
 * the foot. Each verse, with its notes, is appended tentatively. If the page then overflows, the
 * additions are cut back, the page is painted, and the verse is retried on a fresh page. pages
 * records which (laisse, verse) indices each page holds, and it is handed out only after the file
 * commits.
 */
#include "apparatuspdf/ApparatusPdf.h"

#include "apparatus/ApparatusHtml.h"
#include "apparatus/ApparatusNotes.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "ApparatusPdf", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ApparatusPdf)
};

using Entry = ApparatusEntry;

// One page's three stacked texts: the verses, then at the foot the main
// apparatus and the orthographic one.
struct PageTexts {
    std::unique_ptr<QTextDocument> body;
    std::unique_ptr<QTextDocument> main;
    std::unique_ptr<QTextDocument> second;
};

// The documents lay out on the writer's device, so their sizes are in its pixels. A zero margin
// makes the measured height match what is painted.
std::unique_ptr<QTextDocument> makeDocument(QPaintDevice& device, qreal width, int pointSize) {
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    QFont font(u"DejaVu Serif"_s);
    font.setStyleHint(QFont::Serif);
    font.setPointSize(pointSize);
    document->setDefaultFont(font);
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    return document;
}

// Each piece gets its own block; no break goes before the first, so a document's first piece
// starts at its top.
void appendHtml(QTextDocument& document, const QString& html) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    if (!document.isEmpty())
        cursor.insertBlock();
    cursor.insertHtml(html);
}

// The block of one verse's notes of one tier, or empty.
QString notesHtml(const ApparatusVerse& verse, Entry::Tier tier,
                  ApparatusRequest::Style style) {
    // Notes keep the verse's entry order and are joined by a spaced middle dot; the result is
    // empty when the tier has none.
    QStringList notes;
    for (const Entry& entry : verse.entries)
        if (entry.tier == tier)
            notes.append(ApparatusNoteHtml(entry, verse, style));
    return notes.join(u" &nbsp;&middot;&nbsp; "_s);
}

QString verseHtml(const ApparatusVerse& verse) {
    QString text;
    for (const VersePiece& piece : verse.pieces)
        text += piece.text.toHtmlEscaped();
    return u"<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\"><tr>"
           u"<td width=\"9%\"><span style=\"color:#666666\">"_s +
           verse.number.toHtmlEscaped() + u"</span></td><td>"_s + text + u"</td></tr></table>"_s;
}

// An empty document counts as zero height, so an unused notes tier takes no room.
qreal heightOf(const QTextDocument& document) {
    return document.isEmpty() ? 0 : document.size().height();
}

} // namespace

bool WriteApparatusPdf(const Apparatus& apparatus, const QString& path, QString* error,
                       ApparatusPdfLayout* layout, const QPageSize& pageSize) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = Tr::tr("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    writer.setTitle(ApparatusTitle(apparatus));
    writer.setCreator(u"Corvane"_s);
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = Tr::tr("Cannot write %1: the PDF could not be started.").arg(path);
        return false;
    }
    // The page's printable rectangle in device pixels: its width is given to every document and
    // its height is the fill limit.
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    const qreal width = page.width();
    // One eighth of an inch; at QPdfWriter's default 1200 dpi that is 150 pixels.
    const qreal gap = writer.resolution() / 8.0; // between the text and its notes
    const ApparatusRequest::Style style = apparatus.request.style;

    ApparatusPdfLayout pages;
    PageTexts texts;
    // Each new page gets fresh documents and an empty list appended to pages, so
    // pages.pages.last() is always the page being filled.
    auto newTexts = [&] {
        texts.body = makeDocument(writer, width, 11);
        texts.main = makeDocument(writer, width, 8);
        texts.second = makeDocument(writer, width, 8);
        pages.pages.append(QList<std::pair<qsizetype, qsizetype>>());
    };
    // The body's height, plus a gap and the height of each notes tier that has text.
    auto total = [&] {
        qreal h = heightOf(*texts.body);
        for (const QTextDocument* notes : {texts.main.get(), texts.second.get()})
            if (!notes->isEmpty())
                h += gap + heightOf(*notes);
        return h;
    };
    auto paint = [&] {
        painter.save();
        texts.body->drawContents(&painter);
        qreal y = page.height();
        // Notes are placed from the page bottom upward: the orthographic tier lowest, the main one
        // above it. After the loop, y sits one gap above the topmost notes block.
        for (QTextDocument* notes : {texts.second.get(), texts.main.get()}) {
            if (notes->isEmpty())
                continue;
            y -= heightOf(*notes);
            painter.save();
            painter.translate(0, y);
            notes->drawContents(&painter);
            painter.restore();
            y -= gap;
        }
        // The rule is drawn only when some notes were drawn; it spans a third of the width, midway
        // in the gap above the notes.
        if (y < page.height()) {
            painter.setPen(QPen(Qt::black, writer.resolution() / 200.0));
            painter.drawLine(QPointF(0, y + gap / 2), QPointF(width / 3, y + gap / 2));
        }
        painter.restore();
    };

    newTexts();
    // The title heads the first page and is never measured against the page height on its own.
    appendHtml(*texts.body, u"<h2>"_s + ApparatusTitle(apparatus).toHtmlEscaped() + u"</h2>"_s);
    for (qsizetype l = 0; l < apparatus.laisses.size(); ++l) {
        const ApparatusLaisse& laisse = apparatus.laisses.at(l);
        // A laisse without verses puts its heading straight on the current page, unmeasured.
        // Otherwise the heading is appended with the first verse, so it moves to a new page along
        // with it.
        QString head = u"<h3>Laisse "_s + laisse.number.toHtmlEscaped();
        if (!laisse.reference.isEmpty())
            head += u" <small>(reference "_s + laisse.reference.toHtmlEscaped() + u")</small>"_s;
        head += u"</h3><p><small><i>Witnesses:</i> "_s + NotePartsToHtml(WitnessesLine(laisse)) +
                u"</small></p>"_s;
        // The heading goes to the page of the laisse's first verse.
        if (laisse.verses.isEmpty())
            appendHtml(*texts.body, head);
        for (qsizetype v = 0; v < laisse.verses.size(); ++v) {
            const ApparatusVerse& verse = laisse.verses.at(v);
            const QString main = notesHtml(verse, Entry::Tier::Main, style);
            const QString second = notesHtml(verse, Entry::Tier::Orthographic, style);
            // At most two tries: if the first overflows a page that already holds verses, the
            // second runs on a new page, which holds none and so always accepts.
            for (int attempt = 0; attempt < 2; ++attempt) {
                // characterCount includes the final paragraph separator, so before - 1 is the end
                // of the old text. Cutting from there to End removes the added block break and
                // HTML; a document that was empty is cut from 0.
                const int before[3] = {texts.body->characterCount(), texts.main->characterCount(),
                                       texts.second->characterCount()};
                const bool wasEmpty[3] = {texts.body->isEmpty(), texts.main->isEmpty(),
                                          texts.second->isEmpty()};
                if (v == 0)
                    appendHtml(*texts.body, head);
                appendHtml(*texts.body, verseHtml(verse));
                if (!main.isEmpty())
                    appendHtml(*texts.main, main);
                if (!second.isEmpty())
                    appendHtml(*texts.second, second);
                // A verse whose notes overflow an empty page stays there, cut off.
                if (total() <= page.height() || pages.pages.last().isEmpty()) {
                    // The verse stays when it fits, or when this page holds no verse yet; in that
                    // case it is left there even if it overflows.
                    pages.pages.last().append({l, v});
                    break;
                }
                QTextDocument* documents[3] = {texts.body.get(), texts.main.get(),
                                               texts.second.get()};
                for (int d = 0; d < 3; ++d) {
                    QTextCursor cursor(documents[d]);
                    cursor.setPosition(wasEmpty[d] ? 0 : before[d] - 1);
                    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                    cursor.removeSelectedText();
                }
                paint();
                // On failure the function returns without commit, so the QSaveFile leaves path
                // untouched.
                if (!writer.newPage()) {
                    *error = Tr::tr("Cannot write %1: no new page.").arg(path);
                    return false;
                }
                newTexts();
            }
        }
    }
    // The last page is painted after the loop, and the painter is ended before commit so the PDF
    // is complete when the file replaces path.
    paint();
    painter.end();
    if (!file.commit()) {
        *error = Tr::tr("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // layout is filled only on success.
    if (layout)
        *layout = pages;
    return true;
}

} // namespace corvane
