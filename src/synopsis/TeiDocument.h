#pragma once

#include <QList>
#include <QString>

class QXmlStreamWriter;

namespace corvane {

// The opening every TEI P5 file Corvane writes shares (the synopsis's, the
// apparatus's): the XML declaration, <TEI> in the TEI namespace and a
// <teiHeader> with the title, the witnesses in a <listWit> and the parallel
// segmentation declared, then <text> and <body> opened: the writer is left
// inside <body>, indenting by one space, for the document's own content.
struct TeiWitness {
    QString id;          // an XML name, for the readings' @wit
    QString description; // the text of its <witness>
};

void WriteTeiStart(QXmlStreamWriter& xml, const QString& title, const QList<TeiWitness>& witnesses);

} // namespace corvane
