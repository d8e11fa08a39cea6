#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <utility>
#include <vector>

namespace corvane {

// One of a witness's read-only dictionaries (laisse -> line positions, verse
// -> laisse, ...), kept as compactly as the index files allow: the file's bytes
// in one buffer, and a flat open-addressing table of 32-bit offsets of the
// records in it. A record is "first<TAB>second" up to the next tab or line end;
// its key is the first field, or the second in a dictionary that reads the
// file backwards (MV.txt and ML.txt feed one dictionary each way from one
// shared buffer). A QHash of QStrings held some 130 bytes and two allocations
// per record beyond the text; this holds about six bytes and none.
//
// Most index files are numbers to numbers (verse 12 is in laisse 3). When every
// record of a file is two numbers written plainly (digits, no leading zero) and
// the keys are dense, the dictionary keeps no bytes at all: the table is then
// indexed by the key and holds the value. That is four bytes per key where the
// text and its slot took some fourteen, and it is what keeps a large tradition
// within memory. Lookups, iteration and hand edits behave the same either way.
//
// Keys and values are the field texts decoded as UTF-8, exactly as a
// QHash<QString, QString> filled with QString::fromUtf8 of the fields would
// hold them: a key whose bytes are not valid UTF-8 is stored as the UTF-8 of
// its decoded text, so two keys match when their texts do. Iteration follows
// no particular order.
class IndexDic {
public:
    class const_iterator {
    public:
        [[nodiscard]] QString key() const { return dic_->keyAt(slot_); }
        [[nodiscard]] QString value() const { return dic_->valueAt(slot_); }
        [[nodiscard]] QString operator*() const { return value(); }
        const_iterator& operator++() {
            slot_ = dic_->nextUsed(slot_ + 1);
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.slot_ == b.slot_;
        }

    private:
        friend class IndexDic;
        const_iterator(const IndexDic* dic, qsizetype slot) : dic_(dic), slot_(slot) {}
        const IndexDic* dic_;
        qsizetype slot_;
    };

    IndexDic() = default;
    // For tests and hand-made witnesses: the pairs inserted in order.
    IndexDic(std::initializer_list<std::pair<QString, QString>> pairs);

    // Stores the value under the key, replacing any value it had. Loading
    // does not go through here. Texts holding a tab or line end cannot be
    // records and are refused with a warning.
    void insert(const QString& key, const QString& value);

    [[nodiscard]] bool contains(QStringView key) const { return findSlot(key) >= 0; }
    [[nodiscard]] QString value(QStringView key, const QString& fallback = QString()) const;
    [[nodiscard]] const_iterator constFind(QStringView key) const;
    [[nodiscard]] const_iterator cbegin() const { return {this, nextUsed(0)}; }
    [[nodiscard]] const_iterator cend() const { return {this, capacity()}; }
    [[nodiscard]] const_iterator begin() const { return cbegin(); }
    [[nodiscard]] const_iterator end() const { return cend(); }
    [[nodiscard]] const_iterator constEnd() const { return cend(); }
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] qsizetype size() const { return size_; }
    [[nodiscard]] bool isEmpty() const { return size_ == 0; }

    // Bytes held: the buffer and the table. The two dictionaries of one file
    // share its buffer (bufferBytes() of either).
    [[nodiscard]] qsizetype memoryBytes() const;
    [[nodiscard]] qsizetype bufferBytes() const { return bytes_.capacity(); }
    // Whether the dictionary holds its records as numbers (see above).
    [[nodiscard]] bool isNumeric() const { return numeric_; }

    // Same keys with the same values.
    friend bool operator==(const IndexDic& a, const IndexDic& b);

private:
    friend class IndexDicFiller;

    [[nodiscard]] qsizetype capacity() const { return static_cast<qsizetype>(slots_.size()); }
    [[nodiscard]] qsizetype nextUsed(qsizetype slot) const;
    [[nodiscard]] QByteArrayView keyBytes(quint32 record) const;
    [[nodiscard]] QByteArrayView valueBytes(quint32 record) const;
    [[nodiscard]] QString keyAt(qsizetype slot) const;
    [[nodiscard]] QString valueAt(qsizetype slot) const;
    [[nodiscard]] qsizetype findSlot(QStringView key) const;
    [[nodiscard]] qsizetype findBytes(QByteArrayView key) const;
    [[nodiscard]] qsizetype findNumber(QStringView key) const;
    // Gives up the numeric form, keeping every record.
    void makeTextual();
    [[nodiscard]] qsizetype home(QByteArrayView key) const;
    // Sizes the table for this many keys; keeps those it holds, whose
    // records are in records.
    void reserve(qsizetype keys, const char* records = nullptr);
    // place(), after making room when the table is two thirds full.
    void add(const char* records, quint32 record, QByteArrayView key);
    // Stores the record at this offset of records under key (its key bytes);
    // a later record of the same key replaces the earlier one. The table must
    // have room. While a file loads, records is the loader's buffer, which
    // becomes bytes_ once it is complete.
    void place(const char* records, quint32 record, QByteArrayView key);

    QByteArray bytes_; // the records; each field ends at a tab or line end
    // Record offset + 1, 0 for a free slot; numeric: indexed by the key, the
    // value + 1, 0 for a key not held.
    std::vector<quint32> slots_;
    qsizetype size_ = 0;
    bool keySecond_ = false; // the key is the record's second field
    bool numeric_ = false;
};

} // namespace corvane

Q_DECLARE_METATYPE(corvane::IndexDic)
