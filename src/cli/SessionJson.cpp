/*
 * Serializes a reading session's visible state into one JSON object, reading only the session's
 * getters. writeRows is shared by the text table and by each correspondence list. Keys come out in
 * the order of the key calls, so moving a call changes the line that scripts compare.
 */
#include "cli/SessionJson.h"

#include "base/JsonWriter.h"
#include "session/ReadingSession.h"

namespace corvane {

namespace {

// Writes a table as an array of arrays of strings, one inner array per row; an empty table gives
// [].
void writeRows(JsonWriter& json, const QList<QStringList>& rows) {
    json.beginArray();
    for (const QStringList& row : rows) {
        json.beginArray();
        for (const QString& cell : row)
            json.value(cell);
        json.endArray();
    }
    json.endArray();
}

} // namespace

QString SessionStateJson(const ReadingSession& session) {
    JsonWriter json;
    json.beginObject();
    json.key(u"status").value(session.status());
    json.key(u"witnessMenu").value(session.witnessMenu());
    json.key(u"edition").value(session.edition());
    json.key(u"mode").value(session.mode());
    json.key(u"sigla").value(session.CurrentSigla());
    json.key(u"laisseNum").value(session.CurrentLaisseNum());

    json.key(u"text").beginObject();
    json.key(u"rows");
    writeRows(json, session.textRows());
    json.key(u"selected").beginArray();
    for (const int row : session.textSelection())
        json.value(row);
    json.endArray().endObject();

    json.key(u"lists").beginArray();
    for (int i = 0; i < ReadingSession::ListCount; ++i) {
        const CorrespondenceList& list = session.list(i);
        json.beginObject();
        json.key(u"title").value(list.title);
        json.key(u"rows");
        writeRows(json, list.rows);
        json.key(u"selected").value(list.selected);
        json.endObject();
    }
    json.endArray();

    json.key(u"clipboard");
    // No clipboard content is written as null, while copied content is written as a string even
    // when empty, so a script can tell the two apart.
    if (const std::optional<QString> clipboard = session.clipboard())
        json.value(*clipboard);
    else
        json.null();
    json.key(u"size").value(session.appliedSize());
    // Where the reader is and how far Back and Forward reach.
    json.key(u"location").value(session.location());
    // Only the history's current index and its count of places are written, not the places
    // themselves.
    json.key(u"history").beginObject();
    json.key(u"current").value(session.history().currentIndex());
    json.key(u"places").value(session.history().places().size());
    json.endObject();
    json.endObject();
    return json.text();
}

} // namespace corvane
