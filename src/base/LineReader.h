#pragma once

#include "base/ReadOnlyFile.h"

#include <QByteArrayView>
#include <QString>
#include <memory>

namespace corvane {

// Reads the program's text files (the witness index files, Texte.txt, the
// correspondence tables and the window settings file) one line at a time. Start-up reads every
// index file and table whole, and showing the last laisse of a long witness reads most of its
// Texte.txt, so this reader fills a byte buffer in large chunks, finds the line ends there and
// hands out each line as a view into the buffer: callers cut it at tabs and decode as UTF-8 only
// the fields they keep.
//
// LF, CR LF and CR each end a line and never belong to it; a line end after
// the last line makes no extra line, and a last line without one is still a
// line. A UTF-8 byte-order mark at the start of the file is skipped.
class LineReader {
public:
    static constexpr qsizetype DefaultChunk = 128 * 1024;
    // A laisse near the start of Texte.txt needs only its first lines: the
    // buffer starts small and doubles up to the chunk size.
    static constexpr qsizetype FirstRead = 8 * 1024;
    // No line of a data file comes near this length (a verse, a table row, a
    // laisse's list of verses); a longer one is no data and would cost its
    // whole length in memory. Reading stops there: failed(), and
    // errorString() says which line.
    static constexpr qsizetype MaxLineBytes = 4 * 1024 * 1024;

    // Opens the file; isOpen() tells whether that worked. The chunk size only
    // matters to tests that put line ends on chunk boundaries.
    explicit LineReader(const QString& path, qsizetype chunkSize = DefaultChunk);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    [[nodiscard]] bool isOpen() const { return open_; }

    // Why the file could not be opened or read to its end.
    [[nodiscard]] QString errorString() const { return error_; }

    // The next line, without its line end. The view stays valid until the
    // next call. Returns false at the end of the file or on a read error.
    [[nodiscard]] bool readLine(QByteArrayView& line);

    // Number of the line last returned, counted from 1 (0 before the first).
    [[nodiscard]] qint64 lineNumber() const { return lineNumber_; }

    // Where in the file the next line starts: past the byte-order mark before
    // the first line, past the whole line end (CR LF counts as one) after
    // each line, the file's size once readLine has reported its end. Lets an
    // index find a line again without reading the lines before it.
    [[nodiscard]] qint64 position() const { return bufferStart_ + pos_; }

    // About how many lines the file holds, from its size and the length of
    // the lines in the first chunk; lets a loader size its dictionary once.
    // Call it before the first readLine.
    [[nodiscard]] qsizetype expectedLines() const;

    // True when a read error or a line longer than MaxLineBytes ended the
    // file early.
    [[nodiscard]] bool failed() const { return failed_; }

private:
    bool refill();
    qsizetype findFrom(char ch, qsizetype& cache) const;

    ReadOnlyFile file_;
    std::unique_ptr<char[]> buffer_;
    qsizetype chunk_;    // what the buffer grows to
    qsizetype capacity_; // what it holds now
    qsizetype pos_ = 0;  // start of the unread part
    qsizetype end_ = 0;  // end of the bytes in the buffer
    // The file offset of the buffer's first byte.
    qint64 bufferStart_ = 0;
    // Where the next LF / CR was found, or end_ at the time of the search when
    // there was none: the bytes before it hold no such character.
    mutable qsizetype nextLf_ = 0;
    mutable qsizetype nextCr_ = 0;
    qint64 lineNumber_ = 0;
    bool open_ = false;
    bool filled_ = false; // a read has put bytes into the buffer
    bool eof_ = false;
    bool failed_ = false;
    QString error_;
};

// Cuts the piece before the first sep off the front of text and leaves text
// at the byte after that sep. Returns false when text holds no sep: the
// piece is then all of text, and nothing is left. Lines are cut this way at
// tabs and cells at "=", as QString::split would cut them.
inline bool TakePiece(QByteArrayView& text, char sep, QByteArrayView& piece) {
    const qsizetype at = text.indexOf(sep);
    if (at < 0) {
        piece = text;
        text = {};
        return false;
    }
    piece = text.first(at);
    text = text.sliced(at + 1);
    return true;
}

} // namespace corvane
