#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace corvane {

// One place of the reading: the laisse the text list shows (witness and
// laisse in that witness's own numbering, the verse marked in it) and what
// the correspondence lists showed beside it (the witness and reference
// number they were filled for, and the row picked, if any). The data set is
// read-only, so these few values bring the same view back, also in a later
// run.
struct ReadingPlace {
    QString witness;
    QString laisse;
    qint64 verse = -1;   // -1: none marked
    QString listWitness; // empty: the lists were never filled
    QString listQuery;   // the reference number the tables were asked for, "005"
    int pickedList = -1;
    int pickedRow = -1;

    friend bool operator==(const ReadingPlace&, const ReadingPlace&) = default;
};

// The places a reader looked up or opened from a list, in order, and the one
// being read, with Back and Forward as in a browser: a new place drops the
// places ahead of the current one. Stepping to the previous or next laisse
// moves the current place rather than adding one. Kept in "History.txt"
// beside the window's settings file, so Corvane reopens where the reader
// stopped.
class ReadingHistory {
public:
    static constexpr qsizetype MaxPlaces = 100;
    // What of the file is read: far more than MaxPlaces lines of a few dozen
    // bytes each.
    static constexpr qint64 HeadBytes = 256 * 1024;

    [[nodiscard]] const QList<ReadingPlace>& places() const { return places_; }
    [[nodiscard]] qsizetype currentIndex() const { return current_; } // -1: empty
    [[nodiscard]] const ReadingPlace* current() const;
    [[nodiscard]] bool canGoBack() const { return current_ > 0; }
    [[nodiscard]] bool canGoForward() const { return current_ + 1 < places_.size(); }

    // Adds place after the current one (unless it is the current one again).
    void visit(const ReadingPlace& place);
    // The current place becomes place; the first place when there is none.
    void replaceCurrent(const ReadingPlace& place);
    // Each returns the place now current, or nullptr when there is none that way.
    const ReadingPlace* back();
    const ReadingPlace* forward();

    [[nodiscard]] static QString filePath(const QString& preferenceFolder);
    // nullopt when the file is missing or unreadable; lines that are not a
    // place are skipped (and logged). Only the first HeadBytes bytes and the
    // first MaxPlaces places are read.
    [[nodiscard]] static std::optional<ReadingHistory> read(const QString& file);
    // Atomically, as the settings file; false with *errorString on failure.
    [[nodiscard]] bool write(const QString& file, QString* errorString = nullptr) const;

    friend bool operator==(const ReadingHistory&, const ReadingHistory&) = default;

private:
    QList<ReadingPlace> places_;
    qsizetype current_ = -1;
};

} // namespace corvane
