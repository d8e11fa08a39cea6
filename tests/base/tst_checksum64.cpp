// The checksum that seals the files kept in the private runtime folder must
// catch any single changed byte wherever it lies (in a whole stripe of the
// four lanes or in the bytes short of one), tell lengths apart, and give the
// same sum however the bytes are fed.
#include "base/Checksum64.h"

#include <QTest>

using namespace corvane;

namespace {

QByteArray sample(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) % 251);
    return bytes;
}

} // namespace

class Checksum64Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyByteCounts_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("empty") << qsizetype(0);
        QTest::newRow("less than a word") << qsizetype(5);
        QTest::newRow("one stripe") << qsizetype(32);
        QTest::newRow("stripes and words and bytes") << qsizetype(32 * 4 + 8 * 3 + 5);
        QTest::newRow("a few kilobytes") << qsizetype(4099);
    }

    void everyByteCounts() {
        QFETCH(qsizetype, size);
        const QByteArray bytes = sample(size);
        const quint64 sum = Checksum64::of(bytes);
        // Each byte changed by one bit, by all bits, and to zero.
        for (qsizetype i = 0; i < size; ++i)
            for (const char flip : {char(0x01), char(0x80), char(0xFF), bytes.at(i)}) {
                if (flip == 0)
                    continue;
                QByteArray changed = bytes;
                changed[i] = char(changed.at(i) ^ flip);
                if (Checksum64::of(changed) == sum)
                    QFAIL(qPrintable(QStringLiteral("byte %1 changed, same sum").arg(i)));
            }
        // A zero byte more or fewer.
        QVERIFY(Checksum64::of(QByteArray(bytes).append('\0')) != sum);
        if (size > 0)
            QVERIFY(Checksum64::of(bytes.chopped(1)) != sum);
        // Two words of one lane swapped.
        if (size >= 64) {
            QByteArray swapped = bytes;
            for (int k = 0; k < 8; ++k)
                std::swap(swapped[k], swapped[32 + k]);
            QVERIFY(Checksum64::of(swapped) != sum);
        }
    }

    void piecesGiveTheSameSum_data() {
        QTest::addColumn<qsizetype>("piece");
        QTest::newRow("byte by byte") << qsizetype(1);
        QTest::newRow("odd pieces") << qsizetype(7);
        QTest::newRow("just short of a stripe") << qsizetype(31);
        QTest::newRow("stripes") << qsizetype(32);
        QTest::newRow("over a stripe") << qsizetype(45);
        QTest::newRow("all at once") << qsizetype(100000);
    }

    void piecesGiveTheSameSum() {
        QFETCH(qsizetype, piece);
        const QByteArray bytes = sample(1000);
        Checksum64 checksum;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            checksum.add(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
        QCOMPARE(checksum.result(), Checksum64::of(bytes));
        // Asked midway, then fed on: the same as fed at once.
        Checksum64 asked;
        asked.add(QByteArrayView(bytes).first(300));
        QCOMPARE(asked.result(), Checksum64::of(bytes.first(300)));
        asked.add(QByteArrayView(bytes).sliced(300));
        QCOMPARE(asked.result(), Checksum64::of(bytes));
    }
};

QTEST_GUILESS_MAIN(Checksum64Test)
#include "tst_checksum64.moc"
