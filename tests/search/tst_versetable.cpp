// The verses a search answers with are kept as places and read back from
// the text when found: the verse read back is the line as written, whatever
// the file's line ends; the one reading of the text also indexes its lines
// for the reader; a text changed since the index was built gives no other
// verse's words; a copy of a result taken while the search runs stays valid.
#include "search/IndexBuilder.h"
#include "search/SearchIndex.h"
#include "search/VerseTable.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"
#include "witness/LaisseText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// A data set of one witness, P, with this text; its laisses 1 and 2 are the
// reference edition's 2 and 1.
struct OneWitness {
    QTemporaryDir dir;
    std::shared_ptr<const LoadedData> data;

    explicit OneWitness(const QByteArray& text) {
        const QString folder = u"Data/Manuscripts/P/"_s;
        test::writeFile(dir.path(), folder + u"Texte.txt"_s, text);
        test::writeFile(dir.path(), folder + u"LV.txt"_s, "1\t1,2\n2\t3,4\n");
        test::writeFile(dir.path(), folder + u"VL.txt"_s, "1\t1\n2\t1\n3\t2\n4\t2\n");
        test::writeFile(dir.path(), folder + u"MV.txt"_s, "1\t11\n2\t12\n3\t13\n4\t14\n");
        test::writeFile(dir.path(), folder + u"ML.txt"_s, "2\t1\n1\t2\n");
        data = LoadedData::load(dir.filePath(u"Data"_s), [](const QString&) {});
    }
    [[nodiscard]] QString textFile() const { return dir.filePath(u"Data/Manuscripts/P/Texte.txt"_s); }
};

QString shown(const VerseRecord& r) {
    return QStringList{r.witness, r.folio, r.laisse, r.reference, r.verse, r.referenceVerse, r.text}
        .join(u'|');
}

} // namespace

class VerseTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readBack_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<int>("shortLines"); // logged, not searched
        const QByteArray verses[] = {"1r\t1\t1\tLi quens Rolant", "1r\t1\t2\tSon espée tint",
                                     "1v\t2\t3\tRolant ot duel", "1v\t2\t4\tfiert le paien"};
        const auto joined = [&](const QByteArray& end) -> QByteArray {
            return verses[0] + end + verses[1] + end + verses[2] + end + verses[3];
        };
        const QStringList rolant{u"P|1v|2|001|3|13|Rolant ot duel"_s,
                                 u"P|1r|1|002|1|11|Li quens Rolant"_s};
        QTest::newRow("LF") << joined("\n") + "\n" << u"rolant"_s << rolant << 0;
        QTest::newRow("CR LF") << joined("\r\n") + "\r\n" << u"rolant"_s << rolant << 0;
        QTest::newRow("CR") << joined("\r") << u"rolant"_s << rolant << 0;
        QTest::newRow("no end after the last line")
            << joined("\n") << u"paien"_s << QStringList{u"P|1v|2|001|4|14|fiert le paien"_s} << 0;
        QTest::newRow("byte-order mark")
            << "\xEF\xBB\xBF" + joined("\n") << u"quens"_s
            << QStringList{u"P|1r|1|002|1|11|Li quens Rolant"_s} << 0;
        QTest::newRow("a fifth field, an empty line and a short one")
            << "1r\t1\t1\tLi quens Rolant\tnote\n\n1r\t1\n1v\t2\t3\tRolant ot duel\n"_ba
            << u"rolant"_s
            << QStringList{u"P|1v|2|001|3|13|Rolant ot duel"_s, u"P|1r|1|002|1|11|Li quens Rolant"_s}
            << 2;
        QTest::newRow("laisse unknown to the reference edition, listed last")
            << "1r\t9\t1\tRolant a\n1v\t2\t3\tRolant b\n"_ba << u"rolant"_s
            << QStringList{u"P|1v|2|001|3|13|Rolant b"_s, u"P|1r|9||1|11|Rolant a"_s} << 0;
    }
    void readBack() {
        QFETCH(QByteArray, text);
        QFETCH(QString, query);
        QFETCH(QStringList, hits);
        QFETCH(int, shortLines);
        for (int i = 0; i < shortLines; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        const OneWitness fixture(text);
        QVERIFY(fixture.data);
        const std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*fixture.data);
        QVERIFY(index);
        QStringList got;
        for (const SearchHit& hit : index->search({query, {}, false}).hits)
            got.append(shown(*hit.verse));
        QCOMPARE(got, hits);

        // The reading that built the index also indexed the lines: a laisse
        // read through it is the laisse read from the top.
        const ManuscriptObj* witness = fixture.data->manuscript(u"P");
        QVERIFY(witness);
        QVERIFY(witness->textIndex());
        for (const qint64 line : {1, 2, 3, 4, 5})
            QCOMPARE(ReadLaisseLines(*witness, {line}), ReadLaisseLines(fixture.textFile(), {line}));
    }

    // A text rewritten since it was indexed: the hit keeps its witness, never
    // the words of whatever line now stands there, and the reason is logged.
    void textChangedSinceIndexed() {
        const OneWitness fixture("1r\t1\t1\tLi quens Rolant\n1r\t1\t2\tSon espee\n");
        const std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*fixture.data);
        QVERIFY(index);
        test::writeFile(fixture.dir.path(), u"Data/Manuscripts/P/Texte.txt"_s,
                        "1r\t1\t1\tautre chose tout autre\n1r\t1\t2\tet encore\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"cannot read the verses found back"_s));
        const SearchResult result = index->search({u"rolant"_s, {}, false});
        QCOMPARE(result.hits.size(), 1);
        QCOMPARE(result.hits.first().verse->witness, u"P"_s);
        QCOMPARE(result.hits.first().verse->text, QString());
    }

    // A copy of the result taken while the search goes on (the first page)
    // points at records that neither move nor go away as more are read.
    void copyDuringSearchStaysValid() {
        QByteArray text;
        for (int i = 1; i <= 20000; ++i)
            text += "1r\t1\t" + QByteArray::number(i) + "\tamor" + QByteArray::number(i % 50) +
                    " verse " + QByteArray::number(i) + '\n';
        const OneWitness fixture(text);
        const std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*fixture.data);
        QVERIFY(index);
        std::optional<SearchResult> early;
        const SearchResult result = index->search({u"a*"_s, {}, false}, [&](const SearchResult& sofar) {
            if (!early && !sofar.hits.isEmpty())
                early = sofar;
            return true;
        });
        QCOMPARE(result.hits.size(), 20000);
        QVERIFY(early);
        QVERIFY(!early->hits.isEmpty());
        QVERIFY(early->hits.size() < result.hits.size());
        for (qsizetype i = 0; i < early->hits.size(); ++i) {
            QCOMPARE(early->hits.at(i).verse->verse, QString::number(i + 1));
            QCOMPARE(early->hits.at(i).verse->text, u"amor%1 verse %2"_s.arg((i + 1) % 50).arg(i + 1));
        }
    }
};

QTEST_GUILESS_MAIN(VerseTableTest)
#include "tst_versetable.moc"
