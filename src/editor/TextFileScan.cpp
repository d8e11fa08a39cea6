/*
 * Reads a data file through LineReader, cuts each line at tabs, decodes it as UTF-8 and hands it
 * with its line number to a handler. Before that, scanLineEnds reads the raw bytes a second time
 * to find byte-order marks and mixed line ends that LineReader hides. Lines that are not UTF-8 are
 * counted and reported once after the loop, at the first such line, and a read error ends the scan
 * with a report and false.
 */
#include "editor/TextFileScan.h"

#include "base/LineReader.h"
#include "base/QuitOnSignal.h"
#include "base/NumberText.h"
#include "base/ReadOnlyFile.h"

#include <QCoreApplication>
#include <array>

namespace corvane {

namespace {

// Translated in the context "TextFileScan", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TextFileScan)
};

// Length of the UTF-8 sequence at bytes[i], or 0 when it is malformed.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype i) {
    const auto at = [&](qsizetype k) {
        return static_cast<unsigned char>(bytes[k]);
    };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0 and 0xC1 fall through to the malformed case, since they could only encode
    // overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would spell U+0000 in three bytes, so after E0 the second byte must be at least
        // 0xA0.
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is malformed rather than read past the end.
    if (i + length > bytes.size())
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (qsizetype k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return length;
}

// LineEndKinds doubles as the count for the arrays and as a "none yet" marker.
enum LineEnd { Lf, CrLf, Cr, LineEndKinds };

// Indexed by LineEnd, so the order must match the enum.
const std::array<const char*, LineEndKinds> LineEndNames = {"LF", "CR LF", "CR"};

} // namespace

bool IsUtf8(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = sequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// The line ends, counted the way LineReader counts lines, straight from the
// bytes: the reader hides them.
void TextFileScan::scanLineEnds() {
    ReadOnlyFile file;
    if (!file.open(path_))
        return;
    // Zero means the kind has not been met; line numbers start at 1.
    std::array<qint64, LineEndKinds> firstLine{};
    qint64 line = 1;
    bool pendingCr = false;
    bool atStart = true;
    char buffer[64 * 1024];
    qint64 got = 0;
    while ((got = file.read(buffer, sizeof buffer)) > 0) {
        qint64 i = 0;
        // Only the first chunk can hold the mark; a file shorter than three bytes is never checked
        // for one.
        if (atStart && got >= 3 && QByteArrayView(buffer, 3) == "\xEF\xBB\xBF")
            out_.warning(1, Tr::tr("starts with a byte-order mark; the program skips it, other "
                                   "tools may not"));
        atStart = false;
        for (; i < got; ++i) {
            const char c = buffer[i];
            LineEnd kind = LineEndKinds;
            // A CR's kind is decided by the byte after it, which may lie in the next chunk, so
            // pendingCr carries across reads.
            if (pendingCr) {
                pendingCr = false;
                kind = c == '\n' ? CrLf : Cr;
                if (!firstLine[kind])
                    firstLine[kind] = line;
                ++line;
                if (c == '\n')
                    continue;
            }
            if (c == '\r') {
                pendingCr = true;
            } else if (c == '\n') {
                if (!firstLine[Lf])
                    firstLine[Lf] = line;
                ++line;
            }
        }
    }
    // A CR that is the file's last byte has no follower and counts as a lone CR.
    if (pendingCr && !firstLine[Cr])
        firstLine[Cr] = line;

    // The kind met first sets the rule; each other kind is reported once, at
    // the first line that uses it.
    LineEnd rule = LineEndKinds;
    // The rule is the kind with the smallest first line; kinds not met stay out.
    for (int kind = 0; kind < LineEndKinds; ++kind)
        if (firstLine[kind] && (rule == LineEndKinds || firstLine[kind] < firstLine[rule]))
            rule = LineEnd(kind);
    for (int kind = 0; kind < LineEndKinds; ++kind)
        if (firstLine[kind] && kind != rule)
            out_.warning(firstLine[kind],
                         Tr::tr("line ends with %1 where the file's first lines end with %2 "
                                "(mixed line ends)")
                             .arg(QLatin1StringView(LineEndNames[kind]),
                                  QLatin1StringView(LineEndNames[rule])));
}

bool TextFileScan::run(const LineHandler& handler) {
    LineReader reader(path_);
    if (!reader.isOpen()) {
        out_.error(0, Tr::tr("cannot be read: %1").arg(reader.errorString()));
        return false;
    }
    // Runs only once the reader opened, so an unreadable file gives just the one error.
    scanLineEnds();

    qint64 badLines = 0;
    qint64 firstBad = 0;
    QByteArrayView line;
    QStringList fields;
    while (reader.readLine(line)) {
        // A large text takes seconds; a termination signal must not wait.
        if (reader.lineNumber() % 4096 == 0 && QuitOnSignal::received() != 0)
            return false;
        // Every bad line is counted, but only the first one's number is kept for the report.
        if (!IsUtf8(line) && badLines++ == 0)
            firstBad = reader.lineNumber();
        fields.clear();
        QByteArrayView field;
        bool more = true;
        while (more) {
            // The loop appends one field more than there are tabs, so an empty line still yields
            // one empty field.
            more = TakePiece(line, '\t', field);
            fields.append(QString::fromUtf8(field));
        }
        handler(reader.lineNumber(), fields);
    }
    if (badLines > 0)
        out_.error(firstBad,
                   badLines == 1
                       ? Tr::tr("not UTF-8: the program shows replacement characters here")
                       : Tr::tr("not UTF-8: the program shows replacement characters here "
                                "and on %1 more lines")
                             .arg(NumberText(badLines - 1)));
    // Findings made before a read error are kept; the error is placed at the last line read.
    if (reader.failed()) {
        out_.error(reader.lineNumber(),
                   Tr::tr("reading stopped early: %1").arg(reader.errorString()));
        return false;
    }
    return true;
}

} // namespace corvane
