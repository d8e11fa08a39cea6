// The packer: the archive it writes extracts, with the password, to exactly
// the files of the folder; the same folder always gives the same bytes; and
// what it refuses leaves nothing behind and no earlier archive damaged.
#include "EditorFixture.h"
#include "archive/UnzipData.h"
#include "editor/DataPacker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

using Encryption = PackRequest::Encryption;

// The one password every request carries unless a test replaces it; extraction passes the same
// bytes as UTF-8.
const QByteArray Password = "Pw=test#1";

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as a marker, not as empty, so it never compares equal to
    // a real empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file below folder with its content, names relative to folder.
QMap<QString, QByteArray> tree(const QString& folder) {
    QMap<QString, QByteArray> files;
    // QDir::Hidden adds dot-files, so a stray hidden file in either tree makes the trees differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative keys let two trees in different places compare equal; QMap keeps them sorted,
        // so a failing QCOMPARE shows the first differing name.
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

PackRequest request(const QString& folder, const QString& archive,
                    Encryption encryption = Encryption::Traditional) {
    PackRequest r;
    r.folder = folder;
    r.archive = archive;
    r.password = Password;
    r.encryption = encryption;
    return r;
}

} // namespace

class DataPackerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The Data folder below dir_, shared by the tests; sameFolderSameBytes changes one file's date
    // in it, never its content.
    QString data_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeCleanDataSet(dir_.path());
        // A name that sorts differently by bytes and by letter case.
        test::writeFile(dir_.path(), u"Data/Correspondances/a-notes.md"_s, "notes\r\n");
        data_ = dir_.filePath(u"Data"_s);
    }

    void extractsToTheSameFiles_data() {
        QTest::addColumn<Encryption>("encryption");
        QTest::newRow("traditional") << Encryption::Traditional;
        QTest::newRow("AES-256") << Encryption::Aes256;
    }

    void extractsToTheSameFiles() {
        QFETCH(Encryption, encryption);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString archive = out.filePath(u"Data.zip"_s);
        QString error;
        QVERIFY2(PackDataFolder(request(data_, archive, encryption), &error), qPrintable(error));

        QTemporaryDir opened;
        QVERIFY(opened.isValid());
        // stopped() false means extraction ran to the end; the archive holds a top-level Data
        // folder, which is why opened/Data is compared.
        QVERIFY(!UnzipData(archive, opened.path(), QString::fromUtf8(Password)).stopped());
        QCOMPARE(tree(opened.filePath(u"Data"_s)), tree(data_));

        // Without the password no entry opens, so no file comes out.
        QTemporaryDir locked;
        QVERIFY(locked.isValid());
        // A wrong password does not stop the extraction; it only makes every entry fail, which the
        // empty tree below shows.
        QVERIFY(!UnzipData(archive, locked.path(), u"wrong"_s).stopped());
        // The extra parentheses keep the comma inside QMap<...> from splitting the macro's
        // arguments.
        QCOMPARE(tree(locked.path()), (QMap<QString, QByteArray>()));
    }

    void sameFolderSameBytes() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QString error;
        QVERIFY(PackDataFolder(request(data_, out.filePath(u"one.zip"_s)), &error));
        // File dates do not reach the archive.
        const QString touched = QDir(data_).filePath(u"Manuscripts/P/LV.txt"_s);
        QFile file(touched);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The date is set three days back, so the second archive is built from a file whose date
        // differs from the first's.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(PackDataFolder(request(data_, out.filePath(u"two.zip"_s)), &error));
        const QByteArray one = readAll(out.filePath(u"one.zip"_s));
        // The size check keeps two empty or truncated outputs from passing as equal.
        QVERIFY(one.size() > 1000);
        QCOMPARE(readAll(out.filePath(u"two.zip"_s)), one);

        // Another password gives other bytes.
        PackRequest other = request(data_, out.filePath(u"three.zip"_s));
        other.password = "another";
        QVERIFY(PackDataFolder(other, &error));
        QVERIFY(readAll(out.filePath(u"three.zip"_s)) != one);
    }

    void refusals_data() {
        QTest::addColumn<QString>("plant");   // what to put into a copy of the folder
        QTest::addColumn<QString>("archive"); // relative to the copy's parent
        QTest::addColumn<QString>("message");
        QTest::newRow("link to a file") << u"file-link"_s << u"Data.zip"_s << u"symbolic link"_s;
        QTest::newRow("link to a folder")
            << u"folder-link"_s << u"Data.zip"_s << u"symbolic link"_s;
        QTest::newRow("pipe") << u"fifo"_s << u"Data.zip"_s << u"not a plain file"_s;
        QTest::newRow("archive inside the folder")
            << QString() << u"Data/Correspondances/Data.zip"_s << u"inside the folder"_s;
        QTest::newRow("archive over a file of the folder")
            << QString() << u"Data/Manuscripts/P/LV.txt"_s << u"inside the folder"_s;
        QTest::newRow("archive is the folder") << QString() << u"Data"_s << u"inside the folder"_s;
        QTest::newRow("archive in a new folder inside")
            << QString() << u"Data/new/deeper/Data.zip"_s << u"inside the folder"_s;
        QTest::newRow("archive is a folder") << QString() << u"Other"_s << u"folder"_s;
    }

    void refusals() {
        QFETCH(QString, plant);
        QFETCH(QString, archive);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row builds its own copy, because links and pipes planted here would spoil the
        // shared data_.
        test::writeCleanDataSet(dir.path());
        const QString data = dir.filePath(u"Data"_s);
        // Other lies outside the data folder: the target of the folder link and, for the last row,
        // an archive path that is a folder.
        QVERIFY(QDir(dir.path()).mkdir(u"Other"_s));
        const QString outside = test::writeFile(dir.path(), u"secret.txt"_s, "outside");
        if (plant == u"file-link")
            QVERIFY(QFile::link(outside, QDir(data).filePath(u"Manuscripts/P/extra.txt"_s)));
        else if (plant == u"folder-link")
            QVERIFY(QFile::link(dir.filePath(u"Other"_s), QDir(data).filePath(u"More"_s)));
        else if (plant == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(QDir(data).filePath(u"pipe"_s)).constData(), 0600),
                     0);
        // A snapshot of the whole temporary folder, so a refusal that left an archive, a partial
        // file or a new folder behind would show up.
        const QMap<QString, QByteArray> before = tree(dir.path());

        QString error;
        // The archive path is relative to the copy's parent, so the row "Data" names the data
        // folder itself.
        QVERIFY(!PackDataFolder(request(data, dir.filePath(archive)), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(tree(dir.path()), before);
    }

    void failureKeepsTheEarlierArchive() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        test::writeCleanDataSet(dir.path());
        const QString data = dir.filePath(u"Data"_s);
        const QString archive = test::writeFile(dir.path(), u"Data.zip"_s, "earlier archive");
        PackRequest noPassword = request(data, archive);
        // An empty password must be refused before the existing file at the archive path is
        // touched.
        noPassword.password.clear();
        QString error;
        QVERIFY(!PackDataFolder(noPassword, &error));
        QVERIFY(error.contains(u"password"_s));
        QCOMPARE(readAll(archive), QByteArray("earlier archive"));
    }
};

QTEST_GUILESS_MAIN(DataPackerTest)
#include "tst_datapacker.moc"
