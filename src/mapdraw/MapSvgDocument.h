#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;

namespace corvane {

// One SVG document made of titled parts. QSvgGenerator draws each part on its
// own; the document then wraps each in a <g id=...> with its own <title>,
// moved to its place, which the generator alone cannot do.
class MapSvgDocument {
public:
    MapSvgDocument(QSize size, QString title, QString description);

    // Draws a part of the given height whose top lies at y in the document.
    void addPart(const QString& id, const QString& title, double y, double height,
                 const std::function<void(QPainter&)>& paint);

    [[nodiscard]] bool write(QIODevice& out, QString* error) const;

private:
    struct Part {
        QString id;
        QString title;
        double y;
        QByteArray svg;
    };

    QSize size_;
    QString title_;
    QString description_;
    QList<Part> parts_;
};

} // namespace corvane
