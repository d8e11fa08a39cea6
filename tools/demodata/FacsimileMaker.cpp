/*
 * Draws invented page images from the first folios of three witnesses' texts and writes them in
 * two forms. readPages groups tab-separated text lines into pages by their first field, and
 * drawPage renders one page with a ruled zone per line taken from zoneOf. For P and T, writeFolder
 * saves each page as a JPEG plus a zones.txt listing each verse's rectangle. For C, writeManifest
 * writes tiles through IiifTileWriter and a IIIF Presentation 3 manifest whose canvases carry the
 * same rectangles as annotations. Because all three use zoneOf, the drawn rules, zones.txt and the
 * manifest targets agree.
 */
#include "FacsimileMaker.h"

#include "facsimile/IiifTileWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTextStream>

namespace corvane::demodata {

using namespace Qt::Literals::StringLiterals;

namespace {

// Every page has this fixed pixel size, and the manifest states it for each canvas and image.
constexpr int PageWidth = 700;
constexpr int PageHeight = 1050;
constexpr int Margin = 70;
// Margin and LineHeight fix every line zone; see zoneOf for the numbers.
constexpr int LineHeight = 22;

struct Line {
    QString laisse;
    QString verse;
    QString text;
};

struct Page {
    QString folio;
    QList<Line> lines;
};

// The first folios of a witness's text, in text order.
bool readPages(const QString& textFile, int folios, QList<Page>* pages, QString* error) {
    QFile file(textFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = u"cannot read %1"_s.arg(textFile);
        return false;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u'\t');
        // Lines with fewer than four fields are skipped, and fields after the fourth are ignored.
        if (fields.size() < 4)
            continue;
        // A new page starts whenever the first field changes, so a folio that reappears after
        // another one starts a second page of the same name.
        if (pages->isEmpty() || pages->last().folio != fields.at(0)) {
            // The loop stops only when one more folio would begin, so the last kept page holds all
            // of its lines. With folios 0, no page is ever added.
            if (pages->size() == folios)
                break;
            pages->append({fields.at(0), {}});
        }
        pages->last().lines.append({fields.at(1), fields.at(2), fields.at(3)});
    }
    return true;
}

QRect zoneOf(int index) {
    // Line i spans the width between the margins, 22 pixels high. For example, zoneOf(2) is x 70,
    // y 70 + 2·22 = 114, width 700 − 140 = 560, height 22.
    return QRect(Margin, Margin + index * LineHeight, PageWidth - 2 * Margin, LineHeight);
}

QImage drawPage(const Page& page) {
    QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
    image.fill(QColor(0xf1, 0xe6, 0xcc));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor(0xc9, 0xb6, 0x90), 6));
    painter.drawRect(QRect(12, 12, PageWidth - 24, PageHeight - 24));
    QFont hand(u"DejaVu Serif"_s);
    hand.setPixelSize(15);
    hand.setItalic(true);
    QFont small = hand;
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(QColor(0x8a, 0x6d, 0x45));
    // The folio name is printed right-aligned in the top band, ending 30 pixels from the right
    // edge.
    painter.drawText(QRect(0, 24, PageWidth - 30, 30), Qt::AlignRight | Qt::AlignVCenter,
                     page.folio);
    QString laisse;
    for (int i = 0; i < page.lines.size(); ++i) {
        const Line& line = page.lines.at(i);
        const QRect zone = zoneOf(i);
        painter.setPen(QPen(QColor(0xe0, 0xd0, 0xaf), 1));
        painter.drawLine(zone.bottomLeft(), zone.bottomRight());
        QRect textBox = zone.adjusted(4, 0, -4, 0);
        // laisse starts empty, so the page's first line gets an initial unless its laisse field is
        // empty, even when that laisse began on an earlier page.
        if (line.laisse != laisse) {
            // A red initial opens each laisse.
            laisse = line.laisse;
            QFont initial = hand;
            initial.setPixelSize(20);
            initial.setBold(true);
            painter.setFont(initial);
            painter.setPen(QColor(0xa3, 0x1f, 0x1f));
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, line.text.left(1));
            // The first character is drawn larger and in red; the rest of the verse starts 18
            // pixels further right and is cut with an ellipsis to fit the box.
            textBox.setLeft(textBox.left() + 18);
            painter.setFont(hand);
            painter.setPen(QColor(0x3b, 0x2a, 0x1a));
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(line.text.mid(1), Qt::ElideRight,
                                                              textBox.width()));
        } else {
            painter.setFont(hand);
            painter.setPen(QColor(0x3b, 0x2a, 0x1a));
            painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(line.text, Qt::ElideRight,
                                                              textBox.width()));
        }
        // Every fifth verse gets its number in the right margin. A verse field that is not a
        // number reads as 0 and is printed too.
        if (line.verse.toInt() % 5 == 0) {
            painter.setFont(small);
            painter.setPen(QColor(0x8a, 0x6d, 0x45));
            painter.drawText(QRect(zone.right() + 6, zone.top(), Margin - 10, zone.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, line.verse);
        }
    }
    return image;
}

bool writeText(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    *error = u"cannot write %1"_s.arg(path);
    return false;
}

bool writeFolder(const QList<Page>& pages, const QString& folder, QString* error) {
    QDir().mkpath(folder);
    // After this header, each verse gets one line with folio, verse and zone, e.g. "1r", "3",
    // "70,114,560,22" for the third line of folio 1r.
    QByteArray zones = "# folio\tverse\tx,y,width,height (pixels of the folio's image)\n";
    for (const Page& page : pages) {
        const QString path = QDir(folder).filePath(page.folio + u".jpg"_s);
        if (!drawPage(page).save(path, "JPEG", 60)) {
            *error = u"cannot write %1"_s.arg(path);
            return false;
        }
        for (int i = 0; i < page.lines.size(); ++i) {
            const QRect zone = zoneOf(i);
            zones += u"%1\t%2\t%3,%4,%5,%6\n"_s.arg(page.folio, page.lines.at(i).verse)
                         .arg(zone.x()).arg(zone.y()).arg(zone.width()).arg(zone.height())
                         .toUtf8();
        }
    }
    return writeText(QDir(folder).filePath(u"zones.txt"_s), zones, error);
}

QJsonObject languageMap(const QString& text) {
    return {{u"none"_s, QJsonArray{text}}};
}

bool writeManifest(const QList<Page>& pages, const QString& siglum, const QUrl& base,
                   const QString& folder, QString* error) {
    // Ids are built by plain concatenation of base's string form, the siglum and a slash, with
    // nothing inserted between base and siglum.
    const QString root = base.toString() + siglum + u'/';
    QJsonArray canvases;
    for (const Page& page : pages) {
        const QString canvas = root + u"canvas/"_s + page.folio;
        const QString service = root + u"iiif/"_s + page.folio;
        // Each page is drawn again here for the tiles, with the same drawPage as the folder form.
        // The tiles go under folder/iiif/<folio>, and a writer failure returns with its error.
        if (!IiifTileWriter().write(drawPage(page), QUrl(service),
                                    QDir(folder).filePath(u"iiif/"_s + page.folio), error))
            return false;
        QJsonArray zones;
        for (int i = 0; i < page.lines.size(); ++i) {
            const QRect zone = zoneOf(i);
            // Each line becomes a supplementing annotation whose body is the verse number and
            // whose target is the canvas with an xywh fragment of the line's zone.
            zones.append(QJsonObject{
                {u"id"_s, QString(canvas + u"/zone/"_s + page.lines.at(i).verse)},
                {u"type"_s, u"Annotation"_s},
                {u"motivation"_s, u"supplementing"_s},
                {u"body"_s, QJsonObject{{u"type"_s, u"TextualBody"_s},
                                        {u"value"_s, page.lines.at(i).verse}}},
                {u"target"_s, u"%1#xywh=%2,%3,%4,%5"_s.arg(canvas).arg(zone.x()).arg(zone.y())
                                  .arg(zone.width()).arg(zone.height())}});
        }
        // The painting annotation points at the full-size image of the page's level-0 image
        // service and states the fixed page size.
        const QJsonObject painting{
            {u"id"_s, QString(canvas + u"/painting"_s)},
            {u"type"_s, u"Annotation"_s},
            {u"motivation"_s, u"painting"_s},
            {u"body"_s,
             QJsonObject{{u"id"_s, QString(service + u"/full/max/0/default.jpg"_s)},
                         {u"type"_s, u"Image"_s},
                         {u"format"_s, u"image/jpeg"_s},
                         {u"width"_s, PageWidth},
                         {u"height"_s, PageHeight},
                         {u"service"_s, QJsonArray{QJsonObject{{u"id"_s, service},
                                                               {u"type"_s, u"ImageService3"_s},
                                                               {u"profile"_s, u"level0"_s}}}}}},
            {u"target"_s, canvas}};
        canvases.append(QJsonObject{
            {u"id"_s, canvas},
            {u"type"_s, u"Canvas"_s},
            {u"label"_s, languageMap(page.folio)},
            {u"width"_s, PageWidth},
            {u"height"_s, PageHeight},
            {u"items"_s, QJsonArray{QJsonObject{{u"id"_s, QString(canvas + u"/page"_s)},
                                                {u"type"_s, u"AnnotationPage"_s},
                                                {u"items"_s, QJsonArray{painting}}}}},
            {u"annotations"_s, QJsonArray{QJsonObject{{u"id"_s, QString(canvas + u"/lines"_s)},
                                                      {u"type"_s, u"AnnotationPage"_s},
                                                      {u"items"_s, zones}}}}});
    }
    const QJsonObject manifest{
        {u"@context"_s, u"http://iiif.io/api/presentation/3/context.json"_s},
        {u"id"_s, QString(root + u"manifest.json"_s)},
        {u"type"_s, u"Manifest"_s},
        {u"label"_s, languageMap(u"Witness %1 (invented facsimile)"_s.arg(siglum))},
        {u"items"_s, canvases}};
    return writeText(QDir(folder).filePath(u"manifest.json"_s), QJsonDocument(manifest).toJson(),
                     error);
}

} // namespace

bool writeFacsimiles(const FacsimilePlan& plan, QString* error) {
    // The output folder is removed first, so files from an earlier run do not mix with the new
    // ones.
    QDir(plan.out).removeRecursively();
    struct Witness {
        QString siglum;
        bool manifest;
    };
    // Only P, T and C get facsimiles, and only C gets a manifest; the other two get plain image
    // folders.
    for (const Witness& witness : {Witness{u"P"_s, false}, Witness{u"T"_s, false},
                                   Witness{u"C"_s, true}}) {
        QList<Page> pages;
        const QString text =
            QDir(plan.manuscripts).filePath(witness.siglum + u"/Texte.txt"_s);
        // A witness without a readable Texte.txt stops the whole run, leaving the earlier
        // witnesses' output in place.
        if (!readPages(text, plan.folios, &pages, error))
            return false;
        const QString folder = QDir(plan.out).filePath(witness.siglum);
        if (!(witness.manifest ? writeManifest(pages, witness.siglum, plan.base, folder, error)
                               : writeFolder(pages, folder, error)))
            return false;
    }
    return true;
}

} // namespace corvane::demodata
