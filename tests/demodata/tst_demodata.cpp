// The demo data set must satisfy everything the reader relies on: indexes
// that point at real lines, reference numbers that the correspondence tables
// and the witnesses share, the sizes of a real edition, and a byte-identical
// result on every run.
#include "demodata/DemoData.h"
#include "editor/DataPacker.h"
#include "editor/DataSetCheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <ctime>
#include <optional>
#include <zip.h>

using namespace corvane::demodata;

namespace {

// The seven witnesses the generator writes. V7 gets the index files but no Texte.txt, which
// layout, textRecords and textCarriesEveryMarking all allow for.
const QStringList kSigla = {QStringLiteral("P"), QStringLiteral("T"),  QStringLiteral("L"),
                            QStringLiteral("C"), QStringLiteral("V7"), QStringLiteral("V4"),
                            QStringLiteral("O")};
// The four index files each witness gets, in the order in which layout expects them in the
// summary.
const QStringList kIndexFiles = {QStringLiteral("LV.txt"), QStringLiteral("VL.txt"),
                                 QStringLiteral("MV.txt"), QStringLiteral("ML.txt")};

// A read failure ends the whole run through qFatal, so no caller has to handle a missing file.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The records of a data file: lines split at tabs. Every line, the last one
// included, must end in one line feed and hold no carriage return.
QList<QStringList> records(const QString& path) {
    const QString text = QString::fromUtf8(readBytes(path));
    if (text.isEmpty() || !text.endsWith(u'\n') || text.contains(u'\r'))
        qFatal("%s does not consist of LF-terminated lines", qPrintable(path));
    QList<QStringList> result;
    // Dropping the final line feed before splitting keeps out a trailing empty record: "a\tb\nc\n"
    // gives [[a, b], [c]].
    const QStringList lines = text.first(text.size() - 1).split(u'\n');
    for (const QString& line : lines)
        result.append(line.split(u'\t'));
    return result;
}

// Accepts positive decimal integers without leading zeros: 1 and 120 match, while 0, 007 and the
// empty text do not.
bool isKey(const QString& text) {
    static const QRegularExpression canonical(QStringLiteral("^[1-9][0-9]*$"));
    return canonical.match(text).hasMatch();
}

QString witnessFile(const QString& root, const QString& siglum, const QString& name) {
    return root + QStringLiteral("/Data/Manuscripts/") + siglum + u'/' + name;
}

// Every regular file below root, in subfolders too, as a root-relative path. The list is sorted so
// that two trees compare element by element.
QStringList filesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// initTestCase builds one data set at scale 1 before any other slot runs. The other slots read
// that tree and summary_; those that build again use folders of their own, so the shared tree is
// never rewritten.
class DemoDataTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layout();
    void witnessIndexes_data();
    void witnessIndexes();
    void textRecords_data();
    void textRecords();
    void numberingDiffersFromReference();
    void correspondenceTables_data();
    void correspondenceTables();
    void textCarriesEveryMarking();
    void sameScaleGivesSameBytes();
    void rewritesAnExistingTree();
    void scaleMultipliesTheVerses();
    void archiveIsEncryptedAndComplete();
    void checkerFindsNoError();

private:
    // Lives as long as the test object, so the shared tree stays on disk until every slot has run.
    QTemporaryDir dir_;
    QString root_;
    // What writeDataSet reported for the shared tree; the slots hold it against the files on disk.
    DataSetSummary summary_;
};

void DemoDataTest::initTestCase() {
    QVERIFY(dir_.isValid());
    root_ = dir_.path();
    QString error;
    QVERIFY2(writeDataSet(root_, 1, &summary_, &error), qPrintable(error));
}

void DemoDataTest::layout() {
    QStringList expected;
    for (const QString& siglum : kSigla) {
        if (siglum != u"V7")
            expected << QStringLiteral("Data/Manuscripts/%1/Texte.txt").arg(siglum);
        for (const QString& name : kIndexFiles)
            expected << QStringLiteral("Data/Manuscripts/%1/%2").arg(siglum, name);
    }
    QStringList tableNames;
    for (const TableSummary& table : summary_.tables) {
        expected << QStringLiteral("Data/Correspondances/%1.txt").arg(table.name);
        tableNames << table.name;
    }
    QCOMPARE(tableNames, QStringList({QStringLiteral("PTL"), QStringLiteral("CV4O"),
                                      QStringLiteral("PV7F"), QStringLiteral("TV4lv")}));
    // The unsorted comparison checks the summary's order. Sorting afterwards matches filesBelow,
    // so the disk holds exactly these files and no others.
    QCOMPARE(summary_.files, expected);
    expected.sort();
    QCOMPARE(filesBelow(root_), expected);
}

void DemoDataTest::witnessIndexes_data() {
    QTest::addColumn<QString>("siglum");
    for (const QString& siglum : kSigla)
        QTest::newRow(qPrintable(siglum)) << siglum;
}

// LV.txt, VL.txt, ML.txt and MV.txt agree with each other and with the size
// the witness has: 4,000 to 9,000 verses in laisses of 5 to 40 verses.
void DemoDataTest::witnessIndexes() {
    QFETCH(QString, siglum);
    const auto lv = records(witnessFile(root_, siglum, QStringLiteral("LV.txt")));
    const auto vl = records(witnessFile(root_, siglum, QStringLiteral("VL.txt")));
    const auto ml = records(witnessFile(root_, siglum, QStringLiteral("ML.txt")));
    const auto mv = records(witnessFile(root_, siglum, QStringLiteral("MV.txt")));

    QSet<QString> laisses;
    QSet<qint64> lines;
    qint64 positionCount = 0;
    // Each LV.txt record is a laisse key followed by comma-separated line positions. own is a set,
    // so a position repeated within one record counts once toward the 5-to-40 range.
    for (const QStringList& record : lv) {
        QCOMPARE(record.size(), 2);
        QVERIFY2(isKey(record[0]), qPrintable(record[0]));
        QVERIFY2(!laisses.contains(record[0]), qPrintable(record[0]));
        laisses.insert(record[0]);
        QSet<qint64> own;
        for (const QString& position : record[1].split(u',')) {
            QVERIFY2(isKey(position), qPrintable(record.join(u'\t')));
            own.insert(position.toLongLong());
        }
        QVERIFY2(own.size() >= 5 && own.size() <= 40, qPrintable(record[0]));
        // Summing the per-laisse counts and comparing the sum with the union below detects shared
        // lines: laisses {1,2} and {2,3} sum to 4 but unite to 3.
        positionCount += own.size();
        lines.unite(own);
    }
    // Every line of the text belongs to exactly one laisse.
    QCOMPARE(qint64(lines.size()), positionCount);
    QCOMPARE(qint64(lines.size()), qint64(vl.size()));
    QVERIFY2(vl.size() >= 4000 && vl.size() <= 9000, qPrintable(QString::number(vl.size())));

    // Each VL.txt record files a verse key under a laisse that LV.txt lists.
    for (const QStringList& record : vl) {
        QCOMPARE(record.size(), 2);
        QVERIFY(isKey(record[0]));
        QVERIFY2(laisses.contains(record[1]), qPrintable(record.join(u'\t')));
    }
    QSet<QString> mapped;
    // Each ML.txt record gives a laisse known from LV.txt and a key for it. The set comparison
    // that follows requires every LV.txt laisse to appear here as well.
    for (const QStringList& record : ml) {
        QCOMPARE(record.size(), 2);
        QVERIFY2(laisses.contains(record[0]), qPrintable(record.join(u'\t')));
        QVERIFY(isKey(record[1]));
        mapped.insert(record[0]);
    }
    QCOMPARE(mapped, laisses);
    QSet<QString> verses;
    for (const QStringList& record : vl)
        verses.insert(record[0]);
    // MV.txt may only name verse keys that VL.txt lists.
    for (const QStringList& record : mv) {
        QCOMPARE(record.size(), 2);
        QVERIFY2(verses.contains(record[0]), qPrintable(record.join(u'\t')));
        QVERIFY(isKey(record[1]));
    }
    // The summary's entry for this witness must count exactly VL.txt's lines, and must mark
    // hasText false only for V7.
    const auto counted = std::find_if(summary_.witnesses.cbegin(), summary_.witnesses.cend(),
                                      [&](const WitnessSummary& w) { return w.siglum == siglum; });
    QVERIFY(counted != summary_.witnesses.cend());
    QCOMPARE(counted->verses, qint64(vl.size()));
    QCOMPARE(counted->hasText, siglum != u"V7");
}

void DemoDataTest::textRecords_data() {
    QTest::addColumn<QString>("siglum");
    for (const QString& siglum : kSigla)
        if (siglum != u"V7")
            QTest::newRow(qPrintable(siglum)) << siglum;
}

// Each LV.txt position names a line of Texte.txt whose laisse field is that
// laisse, and whose verse field VL.txt files under the same laisse.
void DemoDataTest::textRecords() {
    QFETCH(QString, siglum);
    const auto text = records(witnessFile(root_, siglum, QStringLiteral("Texte.txt")));
    const auto lv = records(witnessFile(root_, siglum, QStringLiteral("LV.txt")));
    QHash<QString, QString> laisseOfVerse;
    for (const QStringList& record : records(witnessFile(root_, siglum, QStringLiteral("VL.txt"))))
        laisseOfVerse.insert(record[0], record[1]);

    // A folio label is a positive number followed by r or v and an optional a or b, such as 12r or
    // 3vb.
    static const QRegularExpression folio(QStringLiteral("^[1-9][0-9]*[rv][ab]?$"));
    // Distinct folio labels, counted for the page-size check below: with 6,000 lines there must be
    // between 150 and 201 of them.
    QSet<QString> folios;
    for (const QStringList& record : text) {
        QCOMPARE(record.size(), 4);
        QVERIFY2(folio.match(record[0]).hasMatch(), qPrintable(record[0]));
        QVERIFY(!record[3].trimmed().isEmpty());
        // Field 2 is a verse key and field 1 its laisse, which must match VL.txt. An unknown verse
        // yields an empty value, so it passes only if the laisse field is empty too.
        QCOMPARE(laisseOfVerse.value(record[2]), record[1]);
        folios.insert(record[0]);
    }
    // A page (or column) holds 30 to 40 lines.
    QVERIFY(folios.size() >= text.size() / 40 && folios.size() <= text.size() / 30 + 1);

    for (const QStringList& record : lv) {
        for (const QString& position : record[1].split(u',')) {
            const qint64 line = position.toLongLong();
            // Positions are 1-based line numbers, so position n refers to text[n - 1].
            QVERIFY2(line >= 1 && line <= text.size(), qPrintable(position));
            QCOMPARE(text[line - 1][1], record[0]);
        }
    }
}

// The reader's rules get exercised: own numbers that are not the reference
// ones, laisses divided (two own laisses, one reference) or joined (one own
// laisse, two reference laisses), gaps in the own numbering, and LV.txt
// lists out of order or with a repeated line.
void DemoDataTest::numberingDiffersFromReference() {
    // Each counter totals over all witnesses; the test only requires each one to end above zero.
    int offsets = 0, divided = 0, joined = 0, gaps = 0, unordered = 0;
    for (const QString& siglum : kSigla) {
        QHash<QString, int> ownCount, referenceCount;
        for (const QStringList& record :
             records(witnessFile(root_, siglum, QStringLiteral("ML.txt")))) {
            // A record whose own number differs from its reference number counts as an offset.
            offsets += record[0] != record[1];
            ++ownCount[record[0]];
            ++referenceCount[record[1]];
        }
        // A reference number reached from two own laisses counts as divided; an own laisse listed
        // under two reference numbers counts as joined.
        for (const int count : std::as_const(referenceCount))
            divided += count > 1;
        for (const int count : std::as_const(ownCount))
            joined += count > 1;
        // Starting from 0 means a first laisse other than 1 counts as a gap; the keys 1, 2, 4
        // count one gap.
        qint64 previous = 0;
        for (const QStringList& record :
             records(witnessFile(root_, siglum, QStringLiteral("LV.txt")))) {
            gaps += record[0].toLongLong() != previous + 1;
            previous = record[0].toLongLong();
            const QStringList positions = record[1].split(u',');
            // Equal neighbours count too, so a repeated line such as 5,5 counts just as a step
            // back such as 7,6 does.
            for (qsizetype i = 1; i < positions.size(); ++i)
                unordered += positions[i].toLongLong() <= positions[i - 1].toLongLong();
        }
    }
    QVERIFY(offsets > 0);
    QVERIFY(divided > 0);
    QVERIFY(joined > 0);
    QVERIFY(gaps > 0);
    QVERIFY(unordered > 0);
}

void DemoDataTest::correspondenceTables_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("PTL") << QStringLiteral("PTL")
                         << QStringList{QStringLiteral("P"), QStringLiteral("T"),
                                        QStringLiteral("L")};
    QTest::newRow("CV4O") << QStringLiteral("CV4O")
                          << QStringList{QStringLiteral("C"), QStringLiteral("V4"),
                                         QStringLiteral("O")};
    QTest::newRow("PV7F") << QStringLiteral("PV7F")
                          << QStringList{QStringLiteral("P"), QStringLiteral("V7"),
                                         QStringLiteral("F")};
    QTest::newRow("TV4lv") << QStringLiteral("TV4lv")
                           << QStringList{QStringLiteral("T"), QStringLiteral("V4"),
                                          QStringLiteral("lv")};
}

// Every entry of a witness with data is "0", empty, or a reference laisse
// written with three digits or more that the witness's ML.txt holds; one
// laisse stands in several rows somewhere; witnesses lack passages.
void DemoDataTest::correspondenceTables() {
    QFETCH(QString, name);
    QFETCH(QStringList, columns);
    // For each witness, the reference numbers from the second field of its ML.txt, as integers, so
    // 007 and 7 are the same number.
    QHash<QString, QSet<qint64>> references;
    for (const QString& siglum : kSigla)
        for (const QStringList& record :
             records(witnessFile(root_, siglum, QStringLiteral("ML.txt"))))
            references[siglum].insert(record[1].toLongLong());

    // Three digits or more: 001 and 1234 pass, 12 does not. Leading zeros are allowed here, unlike
    // in isKey.
    static const QRegularExpression entryForm(QStringLiteral("^[0-9]{3,}$"));
    QStringList seenColumns;
    // Keyed by the whole cell, column=entry, so the same number under two columns is counted
    // apart.
    QHash<QString, int> rowsOfEntry;
    int missing = 0;
    const auto rows =
        records(root_ + QStringLiteral("/Data/Correspondances/") + name + QStringLiteral(".txt"));
    for (const QStringList& cells : rows) {
        for (const QString& cell : cells) {
            const QStringList parts = cell.split(u'=');
            // Every cell holds exactly one "=": a column name on its left, an entry on its right.
            QCOMPARE(parts.size(), 2);
            const QString& column = parts[0];
            const QString& entry = parts[1];
            if (!seenColumns.contains(column))
                seenColumns << column;
            // Empty and "0" entries are the missing passages; they skip the form check.
            if (entry.isEmpty() || entry == u"0") {
                ++missing;
                continue;
            }
            QVERIFY2(entryForm.match(entry).hasMatch(), qPrintable(cell));
            ++rowsOfEntry[cell];
            // Columns outside kSigla, such as F and lv, have no ML.txt, so only their form is
            // checked.
            if (references.contains(column))
                QVERIFY2(references[column].contains(entry.toLongLong()), qPrintable(cell));
        }
    }
    // The columns must appear, in order of first appearance, exactly as the data row lists them.
    QCOMPARE(seenColumns, columns);
    QVERIFY(missing > 0);
    QVERIFY(std::any_of(rowsOfEntry.cbegin(), rowsOfEntry.cend(), [](int n) { return n > 1; }));
}

void DemoDataTest::textCarriesEveryMarking() {
    // Eight patterns, each searched for on its own in the text field of every line.
    const QList<QRegularExpression> markings = {
        QRegularExpression(QStringLiteral("=\\d+?=")),
        QRegularExpression(QStringLiteral("\\d\\|")),
        QRegularExpression(QStringLiteral("\\\\")),
        QRegularExpression(QStringLiteral("(?<!\\d)\\|")),
        QRegularExpression(QStringLiteral("(·[A-Z]+?·)")),
        QRegularExpression(QStringLiteral("\\b([A-ZÄÏËÖÜÉ][A-ZÄÏËÖÜÉ]+?)\\b")),
        QRegularExpression(QStringLiteral("[ÄÏËÖÜÉ]")),
        QRegularExpression(QStringLiteral("  +")),
    };
    for (const QString& siglum : kSigla) {
        if (siglum == u"V7")
            continue;
        const auto text = records(witnessFile(root_, siglum, QStringLiteral("Texte.txt")));
        for (const QRegularExpression& marking : markings) {
            // Markings are frequent but not everywhere: between 1 line in 200 and 1 in 3.
            const auto marked =
                std::count_if(text.cbegin(), text.cend(),
                              [&](const QStringList& r) { return marking.match(r[3]).hasMatch(); });
            // Integer arithmetic avoids division: with 6,000 lines, a pattern must match on 30 to
            // 2,000 of them.
            QVERIFY2(marked * 200 >= text.size() && marked * 3 <= text.size(),
                     qPrintable(siglum + u' ' + marking.pattern()));
        }
    }
}

// A second build at scale 1 into a fresh folder must give the same file list and the same bytes in
// each file; passing nullptr shows the summary is optional.
void DemoDataTest::sameScaleGivesSameBytes() {
    QTemporaryDir again;
    QVERIFY(again.isValid());
    QString error;
    QVERIFY2(writeDataSet(again.path(), 1, nullptr, &error), qPrintable(error));
    const QStringList files = filesBelow(root_);
    QCOMPARE(filesBelow(again.path()), files);
    for (const QString& file : files)
        QVERIFY2(readBytes(again.filePath(file)) == readBytes(root_ + u'/' + file),
                 qPrintable(file));
}

// The build writes into the same folder again: every file is replaced whole
// and a Texte.txt for V7 left from elsewhere goes.
void DemoDataTest::rewritesAnExistingTree() {
    QTemporaryDir stale;
    QVERIFY(stale.isValid());
    // Two files placed before the build: a 4 MiB Texte.txt under V7 and a 4 MiB ML.txt under P.
    // The build must delete the first and replace the second whole.
    QVERIFY(QDir().mkpath(stale.filePath(QStringLiteral("Data/Manuscripts/V7"))));
    QVERIFY(QDir().mkpath(stale.filePath(QStringLiteral("Data/Manuscripts/P"))));
    for (const QString& name : {QStringLiteral("Data/Manuscripts/V7/Texte.txt"),
                                QStringLiteral("Data/Manuscripts/P/ML.txt")}) {
        QFile file(stale.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4 << 20, 'x'));
    }
    QString error;
    QVERIFY2(writeDataSet(stale.path(), 1, nullptr, &error), qPrintable(error));
    QVERIFY(!QFile::exists(stale.filePath(QStringLiteral("Data/Manuscripts/V7/Texte.txt"))));
    // The result is compared with the shared tree, which sameScaleGivesSameBytes shows is the same
    // for every build at scale 1.
    QCOMPARE(readBytes(stale.filePath(QStringLiteral("Data/Manuscripts/P/ML.txt"))),
             readBytes(root_ + QStringLiteral("/Data/Manuscripts/P/ML.txt")));
}

void DemoDataTest::scaleMultipliesTheVerses() {
    QTemporaryDir larger;
    QVERIFY(larger.isValid());
    DataSetSummary summary;
    QString error;
    QVERIFY2(writeDataSet(larger.path(), 3, &summary, &error), qPrintable(error));
    QCOMPARE(summary.witnesses.size(), summary_.witnesses.size());
    for (qsizetype i = 0; i < summary.witnesses.size(); ++i) {
        const qint64 once = summary_.witnesses[i].verses;
        const qint64 thrice = summary.witnesses[i].verses;
        // Scale 3 must give between 2.5 and 3.5 times the verses: 6,000 verses at scale 1 need
        // more than 15,000 and fewer than 21,000.
        QVERIFY2(thrice > once * 5 / 2 && thrice < once * 7 / 2,
                 qPrintable(summary.witnesses[i].siglum));
    }
    // Scale 0 is refused with a non-empty error, even into a folder already written.
    QVERIFY(!writeDataSet(larger.path(), 0, nullptr, &error));
    QVERIFY(!error.isEmpty());
}

void DemoDataTest::archiveIsEncryptedAndComplete() {
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString path = out.filePath(QStringLiteral("bin/Data.zip"));
    const QByteArray password("Pw=test#1");
    QString error;
    corvane::PackRequest request;
    request.folder = root_ + QStringLiteral("/Data");
    request.archive = path;
    request.password = password;
    QVERIFY2(corvane::PackDataFolder(request, &error), qPrintable(error));
    // The packer writes the entries in byte order of their names.
    QStringList files = summary_.files;
    // Sorting by UTF-8 bytes gives the packer's order, which QString's UTF-16 comparison can
    // differ from for some non-ASCII names.
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });

    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    QVERIFY(archive);
    // Discards the archive on every exit, including the early return of a failed QCOMPARE.
    const auto closeArchive = qScopeGuard([archive] { zip_discard(archive); });
    // The counts match only if the archive holds no entries besides the files, directory entries
    // included.
    QCOMPARE(qint64(zip_get_num_entries(archive, 0)), qint64(files.size()));
    for (zip_uint64_t i = 0; i < zip_uint64_t(files.size()); ++i) {
        zip_stat_t stat;
        QCOMPARE(zip_stat_index(archive, i, 0, &stat), 0);
        QCOMPARE(QString::fromUtf8(stat.name), files[qsizetype(i)]);
        // Each entry must use traditional PKWARE encryption and deflate compression.
        QCOMPARE(int(stat.encryption_method), int(ZIP_EM_TRAD_PKWARE));
        QCOMPARE(int(stat.comp_method), int(ZIP_CM_DEFLATE));
        // One fixed date for every entry, noon of 1 January 2024 in any time zone.
        const std::tm date = *std::localtime(&stat.mtime);
        QCOMPARE(QList<int>({date.tm_year, date.tm_mon, date.tm_mday, date.tm_hour, date.tm_min}),
                 QList<int>({124, 0, 1, 12, 0}));
    }

    // The whole entry, or nothing when it does not open or fails its check.
    const auto readEntry = [archive](zip_uint64_t index,
                                     const char* key) -> std::optional<QByteArray> {
        zip_file_t* entry = zip_fopen_index_encrypted(archive, index, 0, key);
        if (!entry)
            return std::nullopt;
        QByteArray content;
        char buffer[65536];
        zip_int64_t got = 0;
        while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0)
            content.append(buffer, qsizetype(got));
        zip_fclose(entry);
        // zip_fread returns 0 at the end and -1 on an error, so only a read that reached the end
        // gives the content.
        return got == 0 ? std::optional(content) : std::nullopt;
    };
    const QString probe = QStringLiteral("Data/Correspondances/PTL.txt");
    const zip_int64_t index = zip_name_locate(archive, probe.toUtf8().constData(), 0);
    QVERIFY(index >= 0);
    const auto content = readEntry(zip_uint64_t(index), password.constData());
    QVERIFY(content);
    QCOMPARE(*content, readBytes(root_ + u'/' + probe));
    // The wrong key must give nothing, whether the failure comes at opening or while reading.
    QVERIFY(!readEntry(zip_uint64_t(index), "wrong"));

    request.password.clear();
    // With the password emptied, packing must fail.
    QVERIFY(!corvane::PackDataFolder(request, &error));
}

// The editor's checker passes the demo data: what it finds there are the
// warnings the generator means (divided and joined laisses, a column twice on
// a row, V7 without its text), never an error.
void DemoDataTest::checkerFindsNoError() {
    // The checker reads the Data folder that the build wrote under the shared root.
    const corvane::CheckReport report = corvane::CheckDataSet(root_ + QStringLiteral("/Data"));
    QVERIFY(report.readable);
    QStringList errors;
    // Only errors are collected, as text, so that a failure shows each one.
    for (const corvane::Finding& finding : report.findings)
        if (finding.severity == corvane::Finding::Severity::Error)
            errors << corvane::FindingText(finding, QString());
    QCOMPARE(errors, QStringList());
    // The checker must report at least one warning.
    QVERIFY(report.count(corvane::Finding::Severity::Warning) > 0);
}

QTEST_GUILESS_MAIN(DemoDataTest)
#include "tst_demodata.moc"
