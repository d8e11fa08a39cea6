/*
 * Turns the bytes of a notes CSV file into records: DecodeCsv first makes text of them, then
 * SplitCsvRecords reads that text one UTF-16 unit at a time. As it reads, it tracks the current
 * line and column, whether it is inside quotes, and whether the field just closed its quote. Both
 * functions append to their output, which on failure keeps what was read before the fault.
 */
#include "notes/CsvRecords.h"

#include "notes/NotesImportChecks.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace corvane {

namespace {

// Translated in the context "Notes", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Notes)
};

} // namespace

bool SplitCsvRecords(const QString& text, QList<CsvRecord>* records, QString* error) {
    CsvRecord record;
    CsvField current;
    qsizetype line = 1, column = 1;
    bool quoted = false, afterQuote = false, fieldStarted = false;
    // The column set here is the one just past the comma. It only survives when the text ends
    // right after the comma; otherwise the next character sets the field's start.
    const auto endField = [&] {
        record.append(current);
        current = CsvField{QString(), line, column + 1};
        fieldStarted = afterQuote = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!fieldStarted) {
            current.line = line;
            current.column = column;
            fieldStarted = true;
            if (c == u'"') {
                quoted = true;
                ++column;
                continue;
            }
        }
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote and takes two columns.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                current.text.append(c);
                ++i;
                column += 2;
                continue;
            }
            if (c == u'"') {
                quoted = false;
                afterQuote = true;
            } else {
                current.text.append(c);
            }
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            record.append(current);
            // A blank line yields one empty unquoted field and is dropped; a line holding only ""
            // has afterQuote set and is kept as one empty field.
            if (record.size() > 1 || !record.first().text.isEmpty() || afterQuote)
                records->append(record);
            record.clear();
            current = CsvField{QString(), line + 1, 1};
            fieldStarted = afterQuote = false;
            ++line;
            column = 1;
            continue;
        } else if (afterQuote) {
            *error = Tr::tr("%1: a quoted field goes on after its closing quote")
                         .arg(notesimport::lineColumn(line, column));
            return false;
        } else if (c == u'"') {
            *error = Tr::tr("%1: a quote inside a field that is not quoted")
                         .arg(notesimport::lineColumn(line, column));
            return false;
        } else {
            current.text.append(c);
        }
        if (c == u'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    if (quoted) {
        *error = Tr::tr("%1: the quoted field that starts here has no closing quote")
                     .arg(notesimport::lineColumn(current.line, current.column));
        return false;
    }
    // Text without a final line end still yields its last record; after a final line end nothing
    // has started, so no empty record is added.
    if (fieldStarted || !record.isEmpty()) {
        record.append(current);
        records->append(record);
    }
    return true;
}


bool DecodeCsv(const QByteArray& bytes, QString* text, QString* error) {
    qsizetype start = 0;
    for (qsizetype line = 1; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        // Each line is decoded apart with a fresh stateless decoder so that a fault can be given
        // its line; a newline byte never occurs inside a UTF-8 sequence, so the cuts split no
        // character.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text->append(utf8.decode(QByteArrayView(bytes).sliced(start, end - start)));
        if (utf8.hasError()) {
            *error = Tr::tr("line %1: the text is not UTF-8").arg(line);
            return false;
        }
        start = end;
    }
    if (text->startsWith(QChar(0xFEFF))) // a spreadsheet's byte order mark
        text->remove(0, 1);
    return true;
}

} // namespace corvane
