// The index numbers each verse's words through pieces folded once and kept;
// whatever was seen before, the words of a verse must be the ones folding
// the whole verse gives, markings, capitals, middle dots and letters beyond
// ASCII included.
#include "search/WordNumbering.h"
#include "text/Folding.h"

#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the expected words by folding the whole verse in one pass, decoded from UTF-8, and
// keeping each word's folded form in order.
QStringList wholeFold(const QByteArray& verse) {
    QStringList words;
    for (const Folding::Word& word : Folding::words(QString::fromUtf8(verse)))
        words.append(word.folded);
    return words;
}

// Runs the verse through the numbering under test, decodes the numbers it appends and maps each
// back through numbering.words(), so the result compares directly with wholeFold.
QStringList numbered(WordNumbering& numbering, const QByteArray& verse) {
    QByteArray numbers;
    numbering.append(verse, numbers);
    QStringList words;
    for (qsizetype at = 0; at < numbers.size();) {
        quint32 number = 0;
        // Numbers are read seven bits per byte, low group first, while the top bit is set; for
        // example bytes 0xAC 0x02 give 0x2C | 2 << 7 = 44 + 256 = 300.
        for (int shift = 0;; shift += 7) {
            const auto byte = quint8(numbers.at(at++));
            number |= quint32(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                break;
        }
        // Each decoded number must index numbering.words(), so a verse's numbers refer only to
        // words the numbering already holds.
        words.append(QString::fromUtf8(numbering.words().at(number)));
    }
    return words;
}

} // namespace

class WordNumberingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameWordsAsWholeFolding_data() {
        QTest::addColumn<QByteArray>("verse");
        QTest::newRow("plain") << "Li quens Rolant chevalche par la tere"_ba;
        QTest::newRow("apostrophe and comma") << "Son espée tint, l'escu a son col"_ba;
        QTest::newRow("capital word") << "ÉRMENFROI s'en vait, ROLANT ot duel"_ba;
        QTest::newRow("accented capitals inside") << "EspÄÏgne ÜÖ É"_ba;
        QTest::newRow("middle dots") << "·X· liues, ·N·, ·rois· a·b"_ba;
        QTest::newRow("verse number") << "ROLANT ot =12= grant=3=duel"_ba;
        QTest::newRow("numbered bar") << "ver1|se Rol|ant"_ba;
        QTest::newRow("backslash inside a word") << "Rol\\ant fiert"_ba;
        QTest::newRow("digits") << "XII 12 ans 3e"_ba;
        // The literals are split where a hex escape is followed by a letter a-f, since a C++ \x
        // escape would otherwise swallow that letter as one more hex digit.
        QTest::newRow("combining mark") << "e\xcc\x81pe\xcc\x81"
                                           "e  \xcc\x81 seul"_ba;
        QTest::newRow("curly apostrophe") << "l\xe2\x80\x99"
                                             "escu d\xe2\x80\x99or"_ba;
        QTest::newRow("Latin-1 signs") << "a\xc3\x97"
                                          "b 1\xc2\xbd \xc2\xaa\xc2\xb5 \xc2\xa0x"_ba;
        QTest::newRow("ligatures and sharp s") << "\xc5\x93vre \xc3\xa6 stra\xc3\x9f"
                                                  "e"_ba;
        QTest::newRow("beyond Latin-1") << "\xce\xa9mega \xd0\x96"
                                           "e \xe1\xba\x9e"_ba;
        // Stray and truncated byte sequences: the numbering and the whole-verse fold must read
        // them the same way.
        QTest::newRow("invalid UTF-8") << "ab\xc3 cd\xff"
                                          "ef \xe2\x80"_ba;
        QTest::newRow("separators only") << " ,;.!? '\t"_ba;
        // An empty verse must give no numbers and no words on both paths.
        QTest::newRow("empty") << QByteArray();
    }
    void sameWordsAsWholeFolding() {
        QFETCH(QByteArray, verse);
        // A new numbering for each row, so no piece kept from another verse can affect the result.
        WordNumbering fresh;
        QCOMPARE(numbered(fresh, verse), wholeFold(verse));
    }

    // Pieces are kept from verse to verse: a piece first seen beside one
    // marking must not carry that marking's effect into another verse.
    void piecesKeptAcrossVerses() {
        // Marked and plain spellings of the same words follow one another, so a piece first kept
        // beside a marking is reused by a verse without it.
        const QByteArray verses[] = {
            "·ROLANT· vint",
            "ROLANT vint",
            "Rolant vint",
            "=1=ROLANT",
            "Rol\\ant vint",
            "l'escu",
            "l\xe2\x80\x99"
            "escu",
            "escu",
            "ver1|se",
            "ver1 se",
            "ÉRMENFROI",
            "Érmenfroi",
        };
        WordNumbering numbering;
        // In the second round every piece is already kept, so the comparison checks reuse rather
        // than first folding.
        for (int round = 0; round < 2; ++round)
            for (const QByteArray& verse : verses)
                QCOMPARE(numbered(numbering, verse), wholeFold(verse));
        // A word has one number however it was reached.
        QStringList distinct;
        for (const QByteArray& word : numbering.words())
            distinct.append(QString::fromUtf8(word));
        distinct.removeDuplicates();
        // If one folded word had been given two numbers, removeDuplicates would leave fewer
        // entries than words() holds.
        QCOMPARE(distinct.size(), qsizetype(numbering.words().size()));
    }
};

QTEST_GUILESS_MAIN(WordNumberingTest)
#include "tst_wordnumbering.moc"
