#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace corvane {

// Where each line of a witness's Texte.txt starts, so that showing a laisse
// reads only its own lines: without it every lookup reads the text from its
// first line, and the last laisse of a long witness costs as much as reading
// the whole file. The offsets are taken from LineReader as it reads the file
// once, so a line found through the index is exactly the line that reading
// from the top gives, whatever its line ends (LF, CR, CR LF, none after the
// last line) and past a byte-order mark. Costs 8 bytes per line; the text
// itself is never held.
class LineIndex {
public:
    // Reads the whole file once. nullopt when it cannot be opened or a read
    // error cuts it short.
    [[nodiscard]] static std::optional<LineIndex> build(const QString& textFile);

    // The index of a file read by someone else, from LineReader::position()
    // before each line and after the last: one reading of the file serves
    // its reader and the index.
    [[nodiscard]] static LineIndex fromStarts(std::vector<qint64> starts);

    [[nodiscard]] qint64 lineCount() const { return static_cast<qint64>(starts_.size()) - 1; }

    // Where each line starts, then the file's size (what fromStarts takes).
    [[nodiscard]] const std::vector<qint64>& starts() const { return starts_; }

    // The bytes the index holds, for the loading benchmark.
    [[nodiscard]] qint64 memoryBytes() const {
        return static_cast<qint64>(starts_.capacity() * sizeof(qint64));
    }

    // The wanted lines as ReadLaisseLines(textFile, wanted) gives them: in
    // file order, each once, split at tabs; numbers that name no line are not
    // found. nullopt when the file cannot be opened or read, or no longer has
    // the size it was indexed at: the caller then reads it from the top.
    [[nodiscard]] std::optional<QList<QStringList>> read(const QString& textFile,
                                                         const QSet<qint64>& wanted) const;

    // Calls found with each wanted line's bytes (without its line end), in
    // the order of numbers, which must be sorted; numbers that name no line
    // are passed over. The same checks as read(): false when the file cannot
    // be opened or read or no longer has the size it was indexed at.
    [[nodiscard]] bool readEach(const QString& textFile, const std::vector<qint64>& numbers,
                                const std::function<void(qint64, QByteArrayView)>& found) const;

private:
    // Line n starts at starts_[n - 1]; the last entry is the file's size.
    std::vector<qint64> starts_;
};

// The index of one text file, built on its first use: a witness whose text is
// never shown costs nothing, and loading stays as it was. Safe to use from
// several threads at once (the loaded data is shared read-only). A copy
// builds its own index when first used.
class LazyLineIndex {
public:
    LazyLineIndex() : slot_(std::make_unique<Slot>()) {}
    LazyLineIndex(const LazyLineIndex&) : LazyLineIndex() {}
    LazyLineIndex& operator=(const LazyLineIndex&) {
        slot_ = std::make_unique<Slot>();
        return *this;
    }
    ~LazyLineIndex() = default;

    // The index of textFile, built by the first call; nullptr when the file
    // could not be indexed then, or when asked for another file than the one
    // indexed.
    [[nodiscard]] const LineIndex* of(const QString& textFile) const;

    // Takes an index of textFile made elsewhere, unless one was built or
    // taken before (that one stays).
    void offer(const QString& textFile, LineIndex index) const;

private:
    struct Slot {
        std::once_flag once;
        QString textFile;
        std::optional<LineIndex> index;
    };
    std::unique_ptr<Slot> slot_;
};

} // namespace corvane
