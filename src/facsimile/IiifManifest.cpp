/*
 * Parses a Presentation 3 manifest into folios, one per usable canvas, recording and logging each
 * skipped part instead of failing. parse checks the size, the JSON syntax, and the top object's
 * type and items, then hands each canvas to a Reader. The Reader takes the canvas label as the
 * folio name, its declared size, the first usable painting image, and the zone annotations that
 * target that canvas. The helpers accept both the Presentation 3 keys and the "@"-prefixed keys of
 * Image API 2 services.
 */
#include "facsimile/IiifManifest.h"

#include "facsimile/FacsimileLog.h"
#include "facsimile/ZonesFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

// A member that may be one object or an array of them.
QJsonArray asArray(const QJsonValue& value) {
    // A single object is wrapped in an array; any other value gives an empty array, so loops over
    // it do nothing.
    if (value.isArray())
        return value.toArray();
    if (value.isObject())
        return QJsonArray{value};
    return {};
}

// "id" in Presentation 3 and Image API 3, "@id" in Image API 2 services.
QString idOf(const QJsonObject& object) {
    const QString id = object.value(u"id"_s).toString();
    return id.isEmpty() ? object.value(u"@id"_s).toString() : id;
}

QString typeOf(const QJsonObject& object) {
    const QString type = object.value(u"type"_s).toString();
    return type.isEmpty() ? object.value(u"@type"_s).toString() : type;
}

// The same test as HttpFetch::isFetchable: an http or https scheme and a host.
bool isHttp(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

// The canvas address and the region of an annotation's target.
bool readTarget(const QJsonValue& target, QString* source, QRect* rect) {
    QString fragment;
    if (target.isString()) {
        const QString text = target.toString();
        const qsizetype hash = text.lastIndexOf(u'#');
        if (hash < 0)
            return false;
        *source = text.left(hash);
        fragment = text.mid(hash + 1);
    } else if (target.isObject()) {
        const QJsonObject object = target.toObject();
        *source = object.value(u"source"_s).isObject()
                      ? idOf(object.value(u"source"_s).toObject())
                      : object.value(u"source"_s).toString();
        fragment = object.value(u"selector"_s).toObject().value(u"value"_s).toString();
    }
    if (!fragment.startsWith(u"xywh="_s))
        return false;
    QStringView value = QStringView(fragment).mid(5);
    // A "pixel:" unit prefix is dropped before the numbers are parsed.
    if (value.startsWith(u"pixel:"_s))
        value = value.mid(6);
    return ParseXywh(value, rect);
}

// The verse a zone annotation names: the value of its first TextualBody.
QString verseOf(const QJsonValue& body) {
    // Bodies that are not TextualBody are passed over; the value is trimmed, and the result is
    // empty when no body qualifies.
    for (const QJsonValue& item : asArray(body)) {
        const QJsonObject object = item.toObject();
        if (typeOf(object) == u"TextualBody"_s)
            return object.value(u"value"_s).toString().trimmed();
    }
    return {};
}

class Reader {
public:
    Reader(const QString& fileName, IiifManifest* manifest)
        : fileName_(fileName), manifest_(manifest) {}

    // Each skipped part is both logged and stored in the manifest's problems, and reading goes on.
    void skip(const QString& path, const QString& why) {
        const QString problem = Tr::tr("%1: %2: %3").arg(fileName_, path, why);
        qCWarning(lcFacsimile).noquote() << problem;
        manifest_->problems.append(problem);
    }

    // Painting annotations are tried in order, looking only at each one's first body. An http(s)
    // service whose type starts with "ImageService" is preferred over the body's own address, and
    // the first success ends the search. An annotation with neither adds a problem, and the search
    // moves to the next one.
    void readImage(const QJsonObject& canvas, const QString& path, Folio* folio) {
        const QJsonArray pages = canvas.value(u"items"_s).toArray();
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QJsonArray annotations = pages.at(p).toObject().value(u"items"_s).toArray();
            for (qsizetype a = 0; a < annotations.size(); ++a) {
                const QJsonObject annotation = annotations.at(a).toObject();
                if (annotation.value(u"motivation"_s).toString() != u"painting"_s)
                    continue;
                const QJsonObject body = asArray(annotation.value(u"body"_s)).at(0).toObject();
                for (const QJsonValue& service : asArray(body.value(u"service"_s))) {
                    const QUrl url(idOf(service.toObject()));
                    if (isHttp(url) && typeOf(service.toObject()).startsWith(u"ImageService"_s)) {
                        folio->image = {ImageLocation::Kind::ImageService, {}, url};
                        return;
                    }
                }
                const QUrl url(idOf(body));
                if (isHttp(url)) {
                    folio->image = {ImageLocation::Kind::Url, {}, url};
                    return;
                }
                skip(u"%1.items[%2].items[%3].body"_s.arg(path).arg(p).arg(a),
                     Tr::tr("no http(s) image address"));
            }
        }
    }

    void readZones(const QJsonObject& canvas, const QString& canvasId, const QString& path,
                   Folio* folio) {
        // If annotations is absent, there are no zones and nothing is reported; any other
        // non-array value is reported once for the whole canvas.
        if (canvas.contains(u"annotations"_s) && !canvas.value(u"annotations"_s).isArray())
            return skip(path + u".annotations"_s, Tr::tr("not a list of annotation pages"));
        const QJsonArray pages = canvas.value(u"annotations"_s).toArray();
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QJsonObject page = pages.at(p).toObject();
            const QString pagePath = u"%1.annotations[%2]"_s.arg(path).arg(p);
            // A page given only by reference would need another fetch, which this parser does not
            // make.
            if (!page.contains(u"items"_s)) {
                skip(pagePath, Tr::tr("annotation page %1 is not embedded; it is not fetched")
                                   .arg(idOf(page)));
                continue;
            }
            const QJsonArray annotations = page.value(u"items"_s).toArray();
            for (qsizetype a = 0; a < annotations.size(); ++a) {
                const QJsonObject annotation = annotations.at(a).toObject();
                const QString where = u"%1.items[%2]"_s.arg(pagePath).arg(a);
                QString source;
                QRect rect;
                const QString verse = verseOf(annotation.value(u"body"_s));
                // The verse is read first, but the target is checked first, so each annotation
                // reports only its first failure.
                if (!readTarget(annotation.value(u"target"_s), &source, &rect))
                    skip(where, Tr::tr("the target is not a region (#xywh=x,y,w,h) of a canvas"));
                else if (source != canvasId)
                    skip(where, Tr::tr("the target %1 is another canvas").arg(source));
                else if (verse.isEmpty())
                    skip(where, Tr::tr("no TextualBody names the verse"));
                else
                    folio->zones.append({verse, rect});
            }
        }
    }

    // A canvas is dropped only for its type, its name or its size. One without an image is still
    // appended, with the kind None, keeping its zones.
    void readCanvas(const QJsonValue& value, qsizetype index) {
        const QString path = u"items[%1]"_s.arg(index);
        const QJsonObject canvas = value.toObject();
        if (typeOf(canvas) != u"Canvas"_s)
            return skip(path, Tr::tr("not a Canvas"));
        Folio folio;
        folio.name = IiifLabel(canvas.value(u"label"_s)).trimmed();
        if (folio.name.isEmpty())
            return skip(path + u".label"_s, Tr::tr("no folio name"));
        // A missing or non-numeric width or height reads as 0 and is rejected.
        const int width = canvas.value(u"width"_s).toInt(0);
        const int height = canvas.value(u"height"_s).toInt(0);
        if (width <= 0 || height <= 0 || width > ZonesFile::MaximumCoordinate ||
            height > ZonesFile::MaximumCoordinate)
            return skip(path + u".width"_s, Tr::tr("the canvas has no usable width and height"));
        folio.size = QSize(width, height);
        readImage(canvas, path, &folio);
        if (folio.image.kind == ImageLocation::Kind::None)
            skip(path + u".items"_s, Tr::tr("the canvas gives no image of folio %1")
                                         .arg(folio.name));
        readZones(canvas, idOf(canvas), path, &folio);
        manifest_->folios.append(folio);
    }

private:
    QString fileName_;
    IiifManifest* manifest_;
};

} // namespace

// A language map yields the first string of the first language whose array starts with one, in the
// object's key order.
QString IiifLabel(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    const QJsonObject map = value.toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QJsonArray texts = it.value().toArray();
        if (!texts.isEmpty() && texts.first().isString())
            return texts.first().toString();
    }
    return {};
}

QString TextPlace(QByteArrayView text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        if (text.at(i) == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return Tr::tr("line %1, column %2").arg(line).arg(column);
}

bool IiifManifest::parse(QByteArrayView json, const QString& fileName, IiifManifest* manifest,
                         QString* error) {
    *manifest = IiifManifest();
    if (json.size() > MaximumBytes) {
        *error = Tr::tr("%1: larger than %2 MB").arg(fileName).arg(MaximumBytes / (1024 * 1024));
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = Tr::tr("%1, %2: %3")
                     .arg(fileName, TextPlace(json, parseError.offset), parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    // Presentation 2 is tested before the general type check, so it gets its own message.
    if (typeOf(root) == u"sc:Manifest"_s) {
        *error = Tr::tr("%1: a IIIF Presentation 2 manifest (sc:Manifest); Corvane reads "
                    "Presentation 3")
                     .arg(fileName);
        return false;
    }
    // An array at the top also fails here, since its object is empty.
    if (!document.isObject() || typeOf(root) != u"Manifest"_s) {
        *error = Tr::tr("%1: not a IIIF manifest (the top object's type is not \"Manifest\")")
                     .arg(fileName);
        return false;
    }
    if (!root.value(u"items"_s).isArray()) {
        *error = Tr::tr("%1: items: a Presentation 3 manifest lists its canvases in \"items\"")
                     .arg(fileName);
        return false;
    }
    // The id may be empty when the manifest has none.
    manifest->id = QUrl(idOf(root));
    manifest->label = IiifLabel(root.value(u"label"_s));
    Reader reader(fileName, manifest);
    const QJsonArray items = root.value(u"items"_s).toArray();
    for (qsizetype i = 0; i < items.size(); ++i)
        reader.readCanvas(items.at(i), i);
    return true;
}

// The first folio whose name matches exactly, case included. The pointer is into folios and holds
// only while that list is unchanged.
const Folio* IiifManifest::folio(QStringView name) const {
    for (const Folio& folio : folios)
        if (folio.name == name)
            return &folio;
    return nullptr;
}

} // namespace corvane
