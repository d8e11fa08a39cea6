// The session command's "open" on the demo data set: for every witness with
// a text, under either edition, the text list holds that witness's laisse
// (its own numbering) with the verse selected, the lists are filled for that
// place, and the place is in the history, as a search hit or the map opens it.
#include "base/NumberText.h"
#include "cli/SessionCommand.h"
#include "demodata/DemoData.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

QJsonObject parse(const QString& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("not a JSON object: %s", qPrintable(line));
    return doc.object();
}

// The lines of the witness's Texte.txt whose laisse field is laisse, cut to
// the text list's four columns: what the window must show, read without the
// witness's index files.
QJsonArray textLines(const QString& textFile, const QString& laisse) {
    QFile file(textFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(textFile));
    QJsonArray rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        QStringList fields = QString::fromUtf8(line).split(u'\t');
        if (fields.size() < 2 || fields.at(1) != laisse)
            continue;
        fields = fields.mid(0, 4);
        while (fields.size() < 4)
            fields.append(QString());
        rows.append(QJsonArray::fromStringList(fields));
    }
    return rows;
}

} // namespace

class SessionOpenTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<ThisApp> app_;

    QStringList run(const QString& input) {
        QString in = input;
        QTextStream inStream(&in);
        QString output;
        QTextStream out(&output);
        ReadingSession session(app_->data());
        if (SessionCommand::run(session, inStream, out) != 0)
            qFatal("the session command failed");
        out.flush();
        return output.split(u'\n', Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QString error;
        QVERIFY2(demodata::writeDataSet(dir_.path(), 1, nullptr, &error), qPrintable(error));
        app_ = std::make_unique<ThisApp>();
        QCOMPARE(app_->LoadData(dir_.filePath(u"Data"_s), [](const QString&) {}),
                 StartupOutcome::Ready);
    }

    void openEveryWitness_data() {
        QTest::addColumn<QString>("witness");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("laisse");    // own numbering
        QTest::addColumn<QString>("reference"); // the tables' number, "012"
        QTest::addColumn<qint64>("verse");
        QTest::addColumn<QJsonArray>("rows");
        QTest::addColumn<int>("selected");
        for (const QString& siglum : ReadingSession::witnessItems()) {
            const ManuscriptObj* witness = app_->data()->manuscript(siglum);
            QVERIFY(witness);
            if (!QFile::exists(witness->TextFi))
                continue; // V7: index files only
            // A laisse past the middle whose own number differs from its
            // reference number where the witness has such: a lookup of the
            // same number under the other edition would show another laisse.
            QList<qint64> laisses;
            for (auto it = witness->LVdic.cbegin(); it != witness->LVdic.cend(); ++it)
                if (witness->EMLdic.contains(it.key()))
                    laisses.append(ReadNumber(it.key()));
            std::sort(laisses.begin(), laisses.end());
            QVERIFY(!laisses.isEmpty());
            qint64 own = laisses.at(laisses.size() / 2);
            for (qsizetype i = laisses.size() / 2; i < laisses.size(); ++i)
                if (witness->EMLdic.value(NumberText(laisses.at(i))) != NumberText(laisses.at(i))) {
                    own = laisses.at(i);
                    break;
                }
            const QString laisse = NumberText(own);
            const QJsonArray rows = textLines(witness->TextFi, laisse);
            QVERIFY2(rows.size() > 1, qPrintable(siglum + u' ' + laisse));
            // The second verse of the laisse: its last row is the one selected.
            const qint64 verse = ReadNumber(rows.at(1).toArray().at(2).toString());
            int selected = -1;
            for (int row = 0; row < rows.size(); ++row)
                if (ReadNumber(rows.at(row).toArray().at(2).toString()) == verse)
                    selected = row;
            const QString reference = Format000(ReadNumber(witness->EMLdic.value(laisse)));
            for (const int edition : {0, 1})
                QTest::addRow("%s %s, edition %d", qPrintable(siglum), qPrintable(laisse), edition)
                    << siglum << edition << laisse << reference << verse << rows << selected;
        }
    }
    void openEveryWitness() {
        QFETCH(QString, witness);
        QFETCH(int, edition);
        QFETCH(QString, laisse);
        QFETCH(QString, reference);
        QFETCH(qint64, verse);
        QFETCH(QJsonArray, rows);
        QFETCH(int, selected);

        const QStringList lines =
            run(u"edition %1\nwitness P\ntype 1\nok\nopen %2 %3 %4\nback\nforward\n"_s.arg(edition)
                    .arg(witness, laisse)
                    .arg(verse));
        QCOMPARE(lines.size(), 7);
        const QJsonObject looked = parse(lines.at(3));
        const QJsonObject opened = parse(lines.at(4));
        QVERIFY2(!opened.contains(u"error"_s), qPrintable(lines.at(4)));

        QCOMPARE(opened.value(u"sigla").toString(), witness);
        QCOMPARE(opened.value(u"edition").toInt(), edition);
        QCOMPARE(opened.value(u"status").toString(), u"This is the text of ms. "_s + witness);
        const QJsonObject text = opened.value(u"text").toObject();
        QCOMPARE(text.value(u"rows").toArray(), rows);
        QCOMPARE(text.value(u"selected").toArray(), QJsonArray{selected});
        QVERIFY2(opened.value(u"location")
                     .toString()
                     .startsWith(u"Witness %1, laisse %2 "_s.arg(witness, laisse)),
                 qPrintable(opened.value(u"location").toString()));

        // Filled for this place: every list with rows answers the witness's
        // reference number, and at least one has rows.
        bool filled = false;
        for (const QJsonValue list : opened.value(u"lists").toArray()) {
            const QJsonArray listRows = list.toObject().value(u"rows").toArray();
            if (listRows.isEmpty())
                continue;
            filled = true;
            bool answered = false;
            for (const QJsonValue row : listRows)
                answered =
                    answered || (row.toArray().at(0).toString() == witness &&
                                 row.toArray().at(1).toString().split(u',').contains(reference));
            QVERIFY2(answered, qPrintable(list.toObject().value(u"title").toString()));
        }
        QVERIFY(filled);

        // Recorded after the lookup: Back returns to it, Forward to the place.
        const QJsonObject history = opened.value(u"history").toObject();
        QCOMPARE(history.value(u"places").toInt(), 2);
        QCOMPARE(history.value(u"current").toInt(), 1);
        const QJsonObject back = parse(lines.at(5));
        QCOMPARE(back.value(u"location"), looked.value(u"location"));
        QCOMPARE(back.value(u"text"), looked.value(u"text"));
        const QJsonObject forward = parse(lines.at(6));
        QCOMPARE(forward.value(u"text"), opened.value(u"text"));
        QCOMPARE(forward.value(u"lists"), opened.value(u"lists"));
        QCOMPARE(forward.value(u"status"), opened.value(u"status"));
    }

    void openErrors_data() {
        QTest::addColumn<QString>("line");
        for (const char* line : {"open", "open P", "open X 1", "open P x", "open P 0", "open P -2",
                                 "open P 1 x", "open P 1 0", "open P 1 2 3"})
            QTest::newRow(line) << QString::fromLatin1(line);
    }
    void openErrors() {
        QFETCH(QString, line);
        const QStringList lines = run(u"type 1\nok\n"_s + line + u"\nselect\n"_s);
        QCOMPARE(lines.size(), 4);
        const QJsonObject error = parse(lines.at(2));
        QCOMPARE(error.keys(), QStringList{u"error"_s});
        QVERIFY(error.value(u"error").toString().startsWith(u"open: "_s));
        QCOMPARE(lines.at(3), lines.at(1)); // nothing changed
    }
};

QTEST_GUILESS_MAIN(SessionOpenTest)
#include "tst_sessionopen.moc"
