// An index kept in a file for other instances answers as the index built
// afresh does, and a file that is not sound for this data is never used:
// missing, sealed for another archive, cut short or altered anywhere, a
// link, another user's, or made from texts that changed since.
#include "SearchFixture.h"
#include "search/IndexBuilder.h"
#include "search/SearchIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <unistd.h>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString Identity = u"2049:131 1234 1700000000"_s;

QStringList answer(const SearchIndex& index, const SearchQuery& query) {
    const SearchResult result = index.search(query);
    QStringList lines{result.error};
    for (const SearchHit& hit : result.hits) {
        const VerseRecord& v = *hit.verse;
        QStringList runs;
        for (const MatchedTokens& run : hit.matched)
            runs.append(u"%1+%2"_s.arg(run.first).arg(run.count));
        lines.append(QStringList{v.witness, v.folio, v.laisse, v.reference, v.verse,
                                 v.referenceVerse, v.text, runs.join(u',')}
                         .join(u'|'));
    }
    return lines;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class KeptIndexTest : public QObject {
    Q_OBJECT

    test::SearchFixture fixture_;
    std::unique_ptr<SearchIndex> built_;
    QString kept_;

private Q_SLOTS:
    void initTestCase() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        built_ = IndexBuilder::buildNow(*fixture_.data);
        QVERIFY(built_);
        kept_ = fixture_.dir.filePath(u"kept.sqlite"_s);
        QString error;
        QVERIFY2(built_->save(kept_, Identity, &error), qPrintable(error));
        QCOMPARE(QFile::permissions(kept_) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    void sameAnswers_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("spelling");
        QTest::addColumn<QStringList>("witnesses");
        QTest::newRow("word") << u"rolant"_s << false << QStringList();
        QTest::newRow("accented word") << u"espée"_s << false << QStringList();
        QTest::newRow("phrase") << u"\"grant duel de sa gent\""_s << false << QStringList();
        QTest::newRow("spelling folds") << u"chevalche"_s << true << QStringList();
        QTest::newRow("prefix") << u"ro*"_s << false << QStringList();
        QTest::newRow("witness filter") << u"rolant"_s << false << QStringList{u"T"_s, u"v4"_s};
        QTest::newRow("unreadable query") << u"\"unclosed"_s << false << QStringList();
        QTest::newRow("nothing found") << u"zzz"_s << false << QStringList();
    }
    void sameAnswers() {
        QFETCH(QString, query);
        QFETCH(bool, spelling);
        QFETCH(QStringList, witnesses);
        QString error;
        const std::unique_ptr<SearchIndex> opened =
            SearchIndex::open(kept_, Identity, *fixture_.data, &error);
        QVERIFY2(opened, qPrintable(error));
        QCOMPARE(opened->verseCount(), built_->verseCount());
        const SearchQuery asked{query, witnesses, spelling};
        QCOMPARE(answer(*opened, asked), answer(*built_, asked));
    }

    // How the file is spoilt: its bytes changed, or the file put aside.
    void refused_data() {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"missing"_s << u"No such file"_s;
        QTest::newRow("another archive") << u"identity"_s << u"another archive"_s;
        QTest::newRow("cut short") << u"cut"_s << u"not a sealed index"_s;
        QTest::newRow("a byte of the database altered") << u"flip-database"_s << u"damaged"_s;
        QTest::newRow("a byte of the seal's checksum altered") << u"flip-seal"_s << u"damaged"_s;
        QTest::newRow("a byte of the identity altered") << u"flip-identity"_s << u"damaged"_s;
        // A file an older program sealed another way is built afresh.
        QTest::newRow("sealed the older way") << u"older"_s << u"not a sealed index"_s;
        QTest::newRow("sizes in the seal altered") << u"flip-size"_s << u"cut short or damaged"_s;
        QTest::newRow("empty") << u"empty"_s << u"not a sealed index"_s;
        QTest::newRow("a link to a sound index") << u"link"_s << u"Too many levels|link"_s;
        QTest::newRow("another user's") << u"owner"_s << u"another user"_s;
    }
    void refused() {
        QFETCH(QString, spoil);
        QFETCH(QString, reason);
        const QString path = fixture_.dir.filePath(u"spoilt.sqlite"_s);
        QFile::remove(path);
        const QByteArray sound = readAll(kept_);
        QVERIFY(sound.size() > 100);
        QByteArray bytes = sound;
        QString identity = Identity;
        if (spoil == u"identity")
            identity = u"2049:131 1234 1700000001"_s;
        else if (spoil == u"cut")
            bytes.chop(7);
        else if (spoil == u"flip-database")
            bytes[bytes.size() / 3] = char(bytes.at(bytes.size() / 3) ^ 0x20);
        // The seal's last 28 bytes: the checksum (8), the two sizes (8 and
        // 4), the magic (8); the identity just before them.
        else if (spoil == u"flip-seal")
            bytes[bytes.size() - 25] = char(bytes.at(bytes.size() - 25) ^ 0x01);
        else if (spoil == u"flip-identity")
            bytes[bytes.size() - 30] = char(bytes.at(bytes.size() - 30) ^ 0x01);
        else if (spoil == u"older")
            bytes = bytes.chopped(8) + "CVSRCH01";
        else if (spoil == u"flip-size")
            bytes[bytes.size() - 20] = char(bytes.at(bytes.size() - 20) ^ 0x01);
        else if (spoil == u"empty")
            bytes.clear();
        if (spoil == u"link") {
            QVERIFY(QFile::link(kept_, path));
        } else if (spoil != u"missing") {
            QVERIFY(writeAll(path, bytes));
            if (spoil == u"owner") {
                if (::geteuid() != 0)
                    QSKIP("only the superuser can give a file to another user");
                QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
            }
        }
        QString error;
        QVERIFY(!SearchIndex::open(path, identity, *fixture_.data, &error));
        QVERIFY2(error.contains(QRegularExpression(reason)), qPrintable(error));
    }

    // A text rewritten since the index was kept: its places would name
    // other lines, so the index is built afresh.
    void textChanged() {
        test::SearchFixture changed;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        const std::unique_ptr<SearchIndex> index = IndexBuilder::buildNow(*changed.data);
        QVERIFY(index);
        const QString path = changed.dir.filePath(u"kept.sqlite"_s);
        QVERIFY(index->save(path, Identity));
        test::writeFile(changed.dir.path(), u"Data/Manuscripts/O/Texte.txt"_s,
                        "4r\t1\t1\tHome de grant valor et plus\n");
        QString error;
        QVERIFY(!SearchIndex::open(path, Identity, *changed.data, &error));
        QVERIFY2(error.contains(u"text of O"_s), qPrintable(error));
    }

    // The builder opens a sound kept index rather than building, and builds
    // (then keeps) when the kept one is refused.
    void openOrBuild() {
        const QString path = fixture_.dir.filePath(u"builder.sqlite"_s);
        QVERIFY(writeAll(path, "not an index at all"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"is not used"_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fewer than four fields"_s));
        std::unique_ptr<SearchIndex> index =
            IndexBuilder::openOrBuild(*fixture_.data, path, Identity, true);
        QVERIFY(index);
        QString error;
        QVERIFY2(SearchIndex::open(path, Identity, *fixture_.data, &error), qPrintable(error));
        // A second time it is opened: no text is read, so nothing is logged.
        index = IndexBuilder::openOrBuild(*fixture_.data, path, Identity, true);
        QVERIFY(index);
        QCOMPARE(answer(*index, {u"rolant"_s, {}, false}),
                 answer(*built_, {u"rolant"_s, {}, false}));
    }

    // A save asked to stop (a termination signal, the window closing) at its
    // first or a later check leaves no file, neither the index nor its
    // temporary, and an index kept before stays as it was.
    void stoppedSaveLeavesNothing_data() {
        QTest::addColumn<int>("answeredBeforeStop");
        QTest::newRow("at once") << 0;
        QTest::newRow("while hashing") << 1;
    }
    void stoppedSaveLeavesNothing() {
        QFETCH(int, answeredBeforeStop);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"kept.sqlite"_s);
        QVERIFY(writeAll(path, "an older index"));
        int asked = 0;
        QString error;
        QVERIFY(!built_->save(path, Identity, &error, [&] { return asked++ >= answeredBeforeStop; }));
        QVERIFY2(error.contains(u"stopped"_s), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kept.sqlite"_s});
        QCOMPARE(readAll(path), QByteArray("an older index"));
    }

    // An index of records held in memory has no places to keep.
    void memoryIndexNotKept() {
        const std::unique_ptr<SearchIndex> memory =
            SearchIndex::build({{u"P"_s, 0, u"1r"_s, u"1"_s, u"001"_s, {}, u"1"_s, u"verse"_s}});
        QVERIFY(memory);
        QString error;
        QVERIFY(!memory->save(fixture_.dir.filePath(u"memory.sqlite"_s), Identity, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(KeptIndexTest)
#include "tst_keptindex.moc"
