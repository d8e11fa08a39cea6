/*
 * Keeps a string-to-string dictionary in one of two forms. In the textual form, records sit in one
 * byte buffer, indexed by a linear-probing table of record offsets. In the numeric form, used
 * while every key and value is a plain number and the keys stay dense, the table is indexed by the
 * key and holds the value plus one. insert turns a numeric dictionary textual for good when a pair
 * does not fit. Lookups go through findSlot, which picks findNumber or findBytes by form. In both
 * forms a slot of 0 is empty, hence the plus one.
 */
#include "witness/IndexDic.h"

#include "witness/WitnessLog.h"
#include "base/NumberText.h"
#include "witness/IndexRecord.h"

#include <QHashFunctions>
#include <QVarLengthArray>
#include <algorithm>

namespace corvane {

namespace {

// The UTF-8 of a key asked for. A text with a lone surrogate can match no key
// (decoding never makes one), so it gives false rather than a look-alike.
bool KeyBytes(QStringView key, QVarLengthArray<char, 64>& ascii, QByteArray& other) {
    // ascii is sized for an all-ASCII key, one byte per UTF-16 unit. At the first unit of 0x80 or
    // above, the whole key is checked for lone surrogates and converted into other, and ascii goes
    // unused. For "laisse", ascii holds six bytes and other stays null, which is how findSlot
    // tells the two cases apart.
    ascii.resize(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t unit = key[i].unicode();
        if (unit >= 0x80) {
            for (qsizetype j = i; j < key.size(); ++j) {
                // A high surrogate followed by a low one is a valid pair and both are skipped; any
                // other surrogate is lone.
                if (key[j].isHighSurrogate() && j + 1 < key.size() && key[j + 1].isLowSurrogate())
                    ++j;
                else if (key[j].isSurrogate())
                    return false;
            }
            other = key.toUtf8();
            return true;
        }
        ascii[i] = static_cast<char>(unit);
    }
    return true;
}

} // namespace

IndexDic::IndexDic(std::initializer_list<std::pair<QString, QString>> pairs) {
    for (const auto& [key, value] : pairs)
        insert(key, value);
}

// Texts holding a tab, CR or LF are refused before either form is touched, because a record's
// fields end at those characters.
void IndexDic::insert(const QString& key, const QString& value) {
    for (const QString* text : {&key, &value}) {
        if (text->contains(u'\t') || text->contains(u'\r') || text->contains(u'\n')) {
            qCWarning(lcWitness) << "dictionary entry with a tab or line end left out:" << key;
            return;
        }
    }
    // A pair stays numeric only when both texts read as non-negative plain numbers and DenseKeys
    // accepts the key for size_ + 1 keys; otherwise every pair is turned into text and this one is
    // added as text below.
    if (numeric_) {
        const qint64 number = ReadPlainNumber(QStringView(key));
        const qint64 valueNumber = ReadPlainNumber(QStringView(value));
        if (number >= 0 && valueNumber >= 0 && DenseKeys(number, size_ + 1)) {
            // The table grows to key + 1 slots: inserting 12 -> 3 into an empty numeric table
            // gives 13 slots, with slot 12 holding 4.
            if (number >= capacity())
                slots_.resize(size_t(number) + 1, 0);
            quint32& there = slots_[size_t(number)];
            // size_ grows only when the slot was empty, so replacing a value keeps the count.
            size_ += there == 0;
            there = quint32(valueNumber) + 1;
            return;
        }
        makeTextual();
    }
    const QByteArray keyUtf8 = key.toUtf8();
    const QByteArray valueUtf8 = value.toUtf8();
    // The field order follows keySecond_, so a key-second dictionary writes the value first; the
    // table is still placed by the key's bytes.
    const qsizetype record =
        AppendRecord(bytes_, keySecond_ ? valueUtf8 : keyUtf8, keySecond_ ? keyUtf8 : valueUtf8);
    if (record < 0) {
        qCWarning(lcWitness) << "dictionary full; entry left out:" << key;
        return;
    }
    // bytes_.constData() is taken after the append, which can move the buffer.
    add(bytes_.constData(), static_cast<quint32>(record), keyUtf8);
}

// Rebuilds every held pair as decimal text: slot n holding v becomes key "n" with value "v - 1".
// reserve sizes the now empty table for the old count first, so the adds in the loop never grow it
// again.
void IndexDic::makeTextual() {
    std::vector<quint32> numbers;
    numbers.swap(slots_);
    const qsizetype keys = size_;
    numeric_ = false;
    size_ = 0;
    bytes_.clear();
    reserve(keys);
    for (size_t number = 0; number < numbers.size(); ++number) {
        if (numbers[number] == 0)
            continue;
        const QByteArray key = QByteArray::number(quint64(number));
        const QByteArray value = QByteArray::number(numbers[number] - 1);
        const qsizetype record =
            AppendRecord(bytes_, keySecond_ ? value : key, keySecond_ ? key : value);
        add(bytes_.constData(), static_cast<quint32>(record), key);
    }
}

// Gives fallback when the key is absent, in either form.
QString IndexDic::value(QStringView key, const QString& fallback) const {
    const qsizetype slot = findSlot(key);
    return slot < 0 ? fallback : valueAt(slot);
}

// A missing key gives the end iterator, whose slot is capacity().
IndexDic::const_iterator IndexDic::constFind(QStringView key) const {
    const qsizetype slot = findSlot(key);
    return {this, slot < 0 ? capacity() : slot};
}

// Keys come in slot order, which in the textual form follows the hash and not insertion.
QStringList IndexDic::keys() const {
    QStringList all;
    all.reserve(size_);
    for (auto it = cbegin(); it != cend(); ++it)
        all.append(it.key());
    return all;
}

// The buffer's capacity is counted in full even when another dictionary shares it.
qsizetype IndexDic::memoryBytes() const {
    return bytes_.capacity() + capacity() * qsizetype(sizeof(quint32));
}

// Equal sizes, plus every key of a found in b with an equal value, are enough, because each
// dictionary holds a key once. The comparison goes through decoded strings, so a numeric and a
// textual dictionary can be equal.
bool operator==(const IndexDic& a, const IndexDic& b) {
    if (a.size_ != b.size_)
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const qsizetype there = b.findSlot(it.key());
        if (there < 0 || b.valueAt(there) != it.value())
            return false;
    }
    return true;
}

// Scans from slot inclusive and gives capacity() when no used slot follows, which is cend().
qsizetype IndexDic::nextUsed(qsizetype slot) const {
    while (slot < capacity() && slots_[slot] == 0)
        ++slot;
    return slot;
}

QByteArrayView IndexDic::keyBytes(quint32 record) const {
    return RecordField(bytes_.constData() + record, keySecond_);
}

QByteArrayView IndexDic::valueBytes(quint32 record) const {
    return RecordField(bytes_.constData() + record, !keySecond_);
}

// In the numeric form the slot index is the key itself.
QString IndexDic::keyAt(qsizetype slot) const {
    if (numeric_)
        return NumberText(slot);
    return QString::fromUtf8(keyBytes(slots_[slot] - 1));
}

QString IndexDic::valueAt(qsizetype slot) const {
    if (numeric_)
        return NumberText(slots_[slot] - 1);
    return QString::fromUtf8(valueBytes(slots_[slot] - 1));
}

// An empty dictionary answers before slots_ is read, since slots_ may have no slots.
qsizetype IndexDic::findSlot(QStringView key) const {
    if (size_ == 0)
        return -1;
    if (numeric_)
        return findNumber(key);
    QVarLengthArray<char, 64> ascii;
    QByteArray other;
    if (!KeyBytes(key, ascii, other))
        return -1;
    return findBytes(other.isNull() ? QByteArrayView(ascii.constData(), ascii.size())
                                    : QByteArrayView(other));
}

// Probes linearly from home and wraps at the end. It stops at the first empty slot, which the
// two-thirds limit in add keeps in the table.
qsizetype IndexDic::findBytes(QByteArrayView key) const {
    if (size_ == 0)
        return -1;
    for (qsizetype slot = home(key);;) {
        const quint32 record = slots_[slot];
        if (record == 0)
            return -1;
        if (keyBytes(record - 1) == key)
            return slot;
        if (++slot == capacity())
            slot = 0;
    }
}

// A key that does not read as a non-negative number, lies past the table or meets a zero slot
// gives -1.
qsizetype IndexDic::findNumber(QStringView key) const {
    const qint64 number = ReadPlainNumber(key);
    return number >= 0 && number < capacity() && slots_[size_t(number)] != 0 ? number : -1;
}

// Folds the hash to 32 bits and maps it onto the table by multiplying and shifting, with no
// division: capacity 8 and folded 0x80000000 give slot 4. The global seed can differ between runs,
// and iteration order with it.
qsizetype IndexDic::home(QByteArrayView key) const {
    const size_t hash = qHashBits(key.data(), size_t(key.size()), QHashSeed::globalSeed());
    const quint64 folded = quint32(hash) ^ quint32(quint64(hash) >> 32);
    return static_cast<qsizetype>((folded * quint64(capacity())) >> 32);
}

// wanted is 1.5 times the larger of keys and size_, plus one, so 8 keys give 13 slots. Entries
// already held are placed again from records, so records must be the buffer their offsets point
// into; place counts size_ up again.
void IndexDic::reserve(qsizetype keys, const char* records) {
    const qsizetype wanted = std::max(keys, size_) * 3 / 2 + 1;
    if (wanted <= capacity())
        return;
    std::vector<quint32> old(static_cast<size_t>(wanted), 0);
    slots_.swap(old);
    size_ = 0;
    for (const quint32 record : old)
        if (record != 0)
            place(records, record - 1, RecordField(records + record - 1, keySecond_));
}

// With 13 slots and 8 keys, a ninth gives 27 > 26, so the table is sized for max(8, 18) = 18 keys,
// which is 28 slots.
void IndexDic::add(const char* records, quint32 record, QByteArrayView key) {
    if ((size_ + 1) * 3 > capacity() * 2)
        reserve(std::max<qsizetype>(8, (size_ + 1) * 2), records);
    place(records, record, key);
}

// A duplicate key replaces the slot's offset and leaves size_ unchanged; the earlier record stays
// in the buffer with no slot pointing to it.
void IndexDic::place(const char* records, quint32 record, QByteArrayView key) {
    for (qsizetype slot = home(key);;) {
        quint32& there = slots_[slot];
        if (there == 0) {
            ++size_;
            there = record + 1;
            return;
        }
        if (RecordField(records + there - 1, keySecond_) == key) {
            there = record + 1;
            return;
        }
        if (++slot == capacity())
            slot = 0;
    }
}

} // namespace corvane
