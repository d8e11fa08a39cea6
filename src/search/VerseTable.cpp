/*
 * Builds a table of verse places by reading every witness's text file on worker threads. Each
 * worker keys each verse line by reference laisse and verse number and, when asked, encodes its
 * folded words as variable-length word numbers. Meanwhile the calling thread polls progress and
 * passes a stop on. The keys are then sorted into (line, witness) places. The places can be
 * written out as raw bytes and rebuilt from them, checked against each witness's line index.
 * records() turns ids back into full records by rereading only the wanted lines, one pass per
 * witness. Folded::verse and spelledVerse decode a verse's numbers back into words.
 */
#include "search/VerseTable.h"

#include "base/LineReader.h"
#include "base/NumberText.h"
#include "search/SearchLog.h"
#include "search/WordNumbering.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "text/Folding.h"

#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>
#include <tuple>

namespace corvane {

namespace {

// The largest qint64, so in the tuple comparison of the sort an unknown reference laisse comes
// after every known one.
constexpr qint64 Unknown = std::numeric_limits<qint64>::max();

// One witness's text as one reading of it gives it.
struct WitnessReading {
    // Sort key of one verse; line counts from 1 in file order and also breaks ties between equal
    // verse numbers.
    struct Key {
        qint64 reference;
        qint64 verse;
        quint32 line;
    };
    std::vector<Key> keys; // in file order
    VerseTable::Folded::Witness folded;
    WordNumbering numbering;
};

// Workers add to bytesDone and the calling thread reads it for progress; stop may be set by either
// side, and workers check it only every 4096 lines.
struct Shared {
    std::atomic<qint64> bytesDone{0};
    std::atomic<bool> stop{false};
};

// The words a witness's numbers stand for, and each one's spelling folds,
// folded once: the spelling table's verses are joined from them.
void finishFolded(WitnessReading& reading) {
    // takeWords hands the distinct words over in number order and clears the numbering's lookups,
    // so it must come after the witness's last append.
    reading.folded.words = reading.numbering.takeWords();
    // spellings runs parallel to words: index n holds the spelling fold of word n, so the same
    // numbers decode into either list.
    reading.folded.spellings.reserve(reading.folded.words.size());
    for (const QByteArray& word : reading.folded.words)
        reading.folded.spellings.push_back(Folding::spelling(QString::fromUtf8(word)).toUtf8());
}

// Reads one witness's Texte.txt; false when asked to stop.
bool readWitness(const ManuscriptObj& witness, bool fold, WitnessReading& reading, Shared& shared) {
    LineReader reader(witness.TextFi);
    if (!reader.isOpen()) {
        qCWarning(lcSearch) << "cannot read" << witness.TextFi << reader.errorString();
        // An unopenable file is logged and the witness simply has no verses; only a stop returns
        // false.
        return true;
    }
    // A negative line estimate is clamped so that nothing is reserved.
    const auto expected = std::size_t(std::max<qsizetype>(0, reader.expectedLines()));
    std::vector<qint64> starts;
    // One slot more than the lines, for the end-of-file position pushed after the loop.
    starts.reserve(expected + 1);
    reading.keys.reserve(expected);
    if (fold)
        reading.folded.ends.reserve(expected);
    // Null before the first verse, so the first verse always looks its laisse up; consecutive
    // verses of the same laisse reuse the reference found.
    QByteArray laisseBytes;
    qint64 reference = Unknown;
    QByteArrayView line;
    qint64 sinceReport = 0;
    for (;;) {
        // The position before reading is this line's start offset.
        const qint64 start = reader.position();
        if (!reader.readLine(line))
            break;
        starts.push_back(start);
        // Every line, verse or not, gets an ends entry, so ends[n − 1] belongs to line n; a line
        // skipped below keeps the previous end and decodes to no words.
        if (fold) // a line that is no verse has no words
            reading.folded.ends.push_back(quint32(reading.folded.numbers.size()));
        // One byte is added for the line break that the line view does not hold.
        sinceReport += line.size() + 1;
        // Bytes are published and the stop flag is checked every 4096 lines, so a stopped worker
        // may still read up to 4095 more lines.
        if (starts.size() % 4096 == 0) {
            shared.bytesDone += std::exchange(sinceReport, 0);
            if (shared.stop.load(std::memory_order_relaxed))
                return false;
        }
        VerseFields fields;
        if (!SplitVerseLine(line, fields)) {
            qCWarning(lcSearch).noquote()
                << QStringLiteral("%1:%2: fewer than four fields, not searched")
                       .arg(witness.TextFi)
                       .arg(starts.size());
            continue;
        }
        if (laisseBytes.isNull() || fields.laisse != laisseBytes) {
            laisseBytes = fields.laisse.toByteArray();
            const auto found = witness.EMLdic.constFind(QString::fromUtf8(fields.laisse));
            // A laisse missing from EMLdic sorts last through Unknown.
            reference = found == witness.EMLdic.constEnd() ? Unknown : ReadNumber(*found);
        }
        reading.keys.push_back(
            {reference, ReadNumber(QString::fromUtf8(fields.verse)), quint32(starts.size())});
        if (fold) {
            reading.numbering.append(fields.text, reading.folded.numbers);
            // The entry pushed for this line is raised to the new size of numbers, closing this
            // verse's range.
            reading.folded.ends.back() = quint32(reading.folded.numbers.size());
        }
    }
    // Flushes the bytes counted since the last report.
    shared.bytesDone += sinceReport;
    if (reader.failed()) {
        qCWarning(lcSearch) << "read error in" << witness.TextFi << reader.errorString();
        // On a read error the verses already keyed stay, but no line index is offered.
        return true;
    }
    // With the end position added, line n runs from starts[n − 1] to starts[n].
    starts.push_back(reader.position());
    witness.offerTextIndex(LineIndex::fromStarts(std::move(starts)));
    return true;
}

} // namespace

std::optional<VerseTable> VerseTable::read(const LoadedData& data, Folded* folded,
                                           const ProgressFn& progress) {
    VerseTable table;
    // The table holds every registry witness, even one without data, so a witness index is its
    // registry order.
    table.takeWitnesses(data);
    qint64 bytesTotal = 0;
    std::vector<int> withText;
    for (int order = 0; order < int(table.witnesses_.size()); ++order) {
        const Witness& witness = table.witnesses_[std::size_t(order)];
        // Witnesses without a manuscript, a file name or a regular file are skipped and keep an
        // empty reading.
        if (!witness.manuscript || witness.manuscript->TextFi.isEmpty() ||
            !QFileInfo(witness.manuscript->TextFi).isFile())
            continue;
        withText.push_back(order);
        // The total is the sum of the file sizes; bytesDone counts line lengths plus one, so the
        // two are compared as bytes.
        bytesTotal += QFileInfo(witness.manuscript->TextFi).size();
    }

    // Each worker takes the next witness not yet read; the calling thread
    // reports the progress and passes a stop on.
    std::vector<WitnessReading> readings(table.witnesses_.size());
    Shared shared;
    std::atomic<std::size_t> next{0};
    std::atomic<int> running{0};
    const auto work = [&] {
        // next++ is an atomic fetch-and-add, so each witness index goes to exactly one worker.
        for (std::size_t i = next++; i < withText.size() && !shared.stop; i = next++) {
            WitnessReading& reading = readings[std::size_t(withText[i])];
            if (!readWitness(*table.witnesses_[std::size_t(withText[i])].manuscript,
                             folded != nullptr, reading, shared))
                shared.stop = true;
            else if (folded)
                finishFolded(reading);
        }
        // The poll loop below ends when the last worker has left.
        --running;
    };
    const int workers =
        std::clamp(QThread::idealThreadCount(), 1, std::max(1, int(withText.size())));
    std::vector<std::thread> threads;
    // Set before any thread starts, so the poll loop cannot see zero before a worker has begun.
    running = workers;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);
    while (running > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // progress is called only on this thread, every 10 ms, and not again once stop is set.
        if (progress && !shared.stop && !progress(shared.bytesDone, bytesTotal))
            shared.stop = true;
    }
    for (std::thread& thread : threads)
        thread.join();
    // A stop discards every reading, complete or not.
    if (shared.stop)
        return std::nullopt;

    // Sorted as places (witness << 32 | verse of the witness): eight bytes a
    // verse, where a copy of each key would take thirty-two at the peak.
    std::size_t count = 0;
    for (const WitnessReading& reading : readings)
        count += reading.keys.size();
    std::vector<quint64> order;
    order.reserve(count);
    for (std::size_t w = 0; w < readings.size(); ++w)
        for (std::size_t k = 0; k < readings[w].keys.size(); ++k)
            order.push_back(quint64(w) << 32 | k);
    const auto keyOf = [&readings](quint64 place) {
        const WitnessReading::Key& key = readings[place >> 32].keys[place & 0xFFFFFFFFu];
        // Compared in order: reference, witness order, verse number and line; the line makes every
        // key distinct.
        return std::tuple(key.reference, place >> 32, key.verse, key.line);
    };
    std::sort(order.begin(), order.end(),
              [&keyOf](quint64 a, quint64 b) { return keyOf(a) < keyOf(b); });
    table.places_.reserve(order.size());
    for (const quint64 place : order)
        table.places_.push_back(
            {readings[place >> 32].keys[place & 0xFFFFFFFFu].line, qint32(place >> 32)});
    if (folded)
        for (WitnessReading& reading : readings) {
            // Spare capacity is dropped before the move; one entry is appended per registry
            // witness, so the indexes match place.witness only when folded starts with no
            // witnesses.
            reading.folded.numbers.squeeze();
            folded->witnesses.push_back(std::move(reading.folded));
        }
    return table;
}

namespace {

// The words of a verse's numbers, single spaces between them, into out.
void joinWords(const VerseTable::Folded::Witness& witness, quint32 line,
               const std::vector<QByteArray>& wordOf, QByteArray& out) {
    out.clear();
    const quint32 end = witness.ends[line - 1];
    quint32 at = line == 1 ? 0 : witness.ends[line - 2];
    while (at < end) {
        quint32 number = 0;
        // Little-endian base 128, low seven bits first, high bit set while more bytes follow: 0xAC
        // 0x02 gives 44 + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            const auto byte = quint8(witness.numbers[at++]);
            number |= quint32(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        if (!out.isEmpty())
            out.append(' ');
        // The same numbers index either the words or the spellings, whichever list is passed.
        out.append(wordOf[number]);
    }
}

} // namespace

void VerseTable::Folded::verse(const VerseTable& table, qsizetype id, QByteArray& out) const {
    // id indexes the table's places, so this Folded must come from the same read as the table.
    const Place place = table.places_[std::size_t(id)];
    const Witness& witness = witnesses[std::size_t(place.witness)];
    joinWords(witness, place.line, witness.words, out);
}

void VerseTable::Folded::spelledVerse(const VerseTable& table, qsizetype id,
                                      QByteArray& out) const {
    const Place place = table.places_[std::size_t(id)];
    const Witness& witness = witnesses[std::size_t(place.witness)];
    joinWords(witness, place.line, witness.spellings, out);
}

void VerseTable::takeWitnesses(const LoadedData& data) {
    for (const QString& siglum : Sigla()) {
        Witness& witness = witnesses_.emplace_back();
        witness.siglum = siglum;
        // A siglum the data lacks leaves manuscript null; read skips such witnesses, and
        // fromPlaceBytes refuses places that name them.
        if (const auto* found = data.ManuscriptDic.find(siglum))
            witness.manuscript = *found;
    }
}

QByteArrayView VerseTable::placeBytes() const {
    // A place is its line and its witness, two 32-bit numbers, as they lie.
    static_assert(sizeof(Place) == 2 * sizeof(quint32));
    // The bytes are the vector's own, in the machine's byte order, valid until the table changes
    // or goes away.
    return QByteArrayView(reinterpret_cast<const char*>(places_.data()),
                          qsizetype(places_.size() * sizeof(Place)));
}

std::vector<std::pair<int, const std::vector<qint64>*>> VerseTable::lineStarts() const {
    std::vector<bool> used(witnesses_.size());
    for (const Place& place : places_)
        used[std::size_t(place.witness)] = true;
    std::vector<std::pair<int, const std::vector<qint64>*>> starts;
    for (std::size_t order = 0; order < witnesses_.size(); ++order)
        if (used[order])
            if (const LineIndex* index = witnesses_[order].manuscript->textIndex())
                starts.emplace_back(int(order), &index->starts());
    return starts;
}

std::optional<VerseTable> VerseTable::fromPlaceBytes(const LoadedData& data, QByteArrayView bytes,
                                                     QString* errorString) {
    const auto fail = [&](const QString& why) {
        if (errorString)
            *errorString = why;
        return std::nullopt;
    };
    constexpr qsizetype PlaceSize = 2 * sizeof(quint32);
    // Each place takes 8 bytes; a length that is not a multiple of 8 fails.
    if (bytes.size() % PlaceSize != 0)
        return fail(QStringLiteral("the verse places are cut short"));
    VerseTable table;
    table.takeWitnesses(data);
    // −1 means the witness's line count has not been looked up yet; each count is fetched once and
    // cached.
    std::vector<qint64> lineCounts(table.witnesses_.size(), -1);
    table.places_.reserve(std::size_t(bytes.size() / PlaceSize));
    for (qsizetype at = 0; at < bytes.size(); at += PlaceSize) {
        quint32 pair[2];
        // memcpy reads the pair without depending on the alignment of the bytes.
        std::memcpy(pair, bytes.constData() + at, sizeof pair);
        const quint32 line = pair[0];
        const quint32 order = pair[1];
        if (order >= table.witnesses_.size() || !table.witnesses_[order].manuscript)
            return fail(QStringLiteral("a verse of a witness the data does not have"));
        qint64& count = lineCounts[order];
        if (count < 0) {
            const LineIndex* index = table.witnesses_[order].manuscript->textIndex();
            // Without a line index the count is 0, so every line of that witness fails below.
            count = index ? index->lineCount() : 0;
        }
        // Lines run from 1 to the count: with 120 lines, both 0 and 121 are refused.
        if (line < 1 || line > count)
            return fail(QStringLiteral("a verse on a line its witness's text does not have"));
        // Places keep the order the bytes give them; they are not sorted again.
        table.places_.push_back({line, qint32(order)});
    }
    return table;
}

QList<VerseRecord> VerseTable::records(const std::vector<qint64>& ids) const {
    // Default records, one per id, filled in place, so the result follows the order of ids.
    QList<VerseRecord> records(qsizetype(ids.size()));
    // By witness and line, so each witness's file is read once, front to back.
    std::vector<std::pair<Place, qsizetype>> wanted;
    wanted.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        wanted.push_back({places_[std::size_t(ids[i])], qsizetype(i)});
    std::sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
        return a.first.witness != b.first.witness ? a.first.witness < b.first.witness
                                                  : a.first.line < b.first.line;
    });
    for (auto first = wanted.cbegin(); first != wanted.cend();) {
        const int order = first->first.witness;
        auto past = std::find_if(first, wanted.cend(),
                                 [order](const auto& w) { return w.first.witness != order; });
        const Witness& witness = witnesses_[std::size_t(order)];
        std::vector<qint64> lines;
        for (auto w = first; w != past; ++w) {
            VerseRecord& record = records[w->second];
            record.witness = witness.siglum;
            record.witnessOrder = order;
            // Siglum and order are set before any reading, so a failed read still leaves them.
            lines.push_back(w->first.line);
        }
        const LineIndex* index = witness.manuscript->textIndex();
        auto at = first;
        const bool read =
            index && index->readEach(witness.manuscript->TextFi, lines,
                                     [&](qint64 number, QByteArrayView line) {
                                         // at only moves forward, skipping entries of lines below
                                         // number; it matches as long as numbers come no lower
                                         // than the last one.
                                         while (at != past && at->first.line < number)
                                             ++at;
                                         VerseFields fields;
                                         const bool split = SplitVerseLine(line, fields);
                                         // A line asked for by several ids fills every one of
                                         // those records; a line that does not split into four
                                         // fields leaves them unfilled.
                                         for (; at != past && at->first.line == number; ++at)
                                             if (split)
                                                 FillVerseRecord(*witness.manuscript, fields,
                                                                 records[at->second]);
                                     });
        // False when the witness has no line index or readEach fails; the group's records keep
        // only their witness.
        if (!read)
            qCWarning(lcSearch) << "cannot read the verses found back from"
                                << witness.manuscript->TextFi
                                << "(changed or removed since it was indexed)";
        first = past;
    }
    return records;
}

} // namespace corvane
