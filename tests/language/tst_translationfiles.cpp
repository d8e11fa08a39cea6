// The translation files as a translator leaves them: every message finished,
// its placeholders, accelerator and edge spaces kept, its plural forms all
// there; and every file holding exactly the messages of today's sources, so a
// new caption without a translation fails here rather than showing in English
// in the middle of a French window.

#include "language/Languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;
using namespace corvane;

namespace {

struct Message {
    QString context;
    QString source;
    QString type;      // the translation's type attribute: "unfinished", "vanished"...
    QStringList forms; // the translation, or its plural forms
    bool numerus = false;
};

struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

// Every message of the file, collected at its end tag (a plural message's
// forms come after its <translation> start tag).
TsFile readTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            ts.messages.append(message);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(u"language"_s).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}, xml.attributes().value(u"numerus"_s) == u"yes"};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(u"type"_s).toString();
            if (!message.numerus)
                message.forms = {xml.readElementText()};
        } else if (name == u"numerusform") {
            message.forms.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        ts.error = u"%1 at line %2"_s.arg(xml.errorString()).arg(xml.lineNumber());
    return ts;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(u"%(\\d{1,2}|n)"_s);
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(0));
    found.sort();
    found.removeDuplicates();
    return found;
}

// The accelerator letter's marker: "&" before a letter, "&&" being a plain "&".
bool hasAccelerator(const QString& text) {
    static const QRegularExpression accelerator(u"(^|[^&])&[^&\\s]"_s);
    return accelerator.match(text).hasMatch();
}

QString leading(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.left(i);
}

QString trailing(const QString& text) {
    qsizetype i = text.size();
    while (i > 0 && text.at(i - 1).isSpace())
        --i;
    return text.mid(i);
}

QString tsPath(const QString& code) {
    return QStringLiteral(CORVANE_TRANSLATIONS "/corvane_%1.ts").arg(code);
}

QSet<QString> keys(const QList<Message>& messages) {
    QSet<QString> set;
    for (const Message& message : messages)
        set.insert(message.context + u'\x1f' + message.source);
    return set;
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyMessageIsFinished_data() {
        QTest::addColumn<QString>("code");
        for (const Translation& translation : AvailableTranslations())
            QTest::newRow(qPrintable(translation.code)) << translation.code;
    }
    void everyMessageIsFinished() {
        QFETCH(QString, code);
        const TsFile ts = readTs(tsPath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.language, code);
        const QList<Message>& messages = ts.messages;
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        for (const Message& message : messages) {
            const QString where = message.context + u": \""_s + message.source + u'"';
            if (!message.type.isEmpty())
                faults.append(where + u" is "_s + message.type);
            if (message.numerus && message.forms.size() != 2)
                faults.append(where + u" has %1 plural forms, not 2"_s.arg(message.forms.size()));
            for (const QString& form : message.forms) {
                if (form.trimmed().isEmpty())
                    faults.append(where + u" has no translation"_s);
                if (placeholders(form) != placeholders(message.source))
                    faults.append(where + u": placeholders "_s + placeholders(form).join(u' ') +
                                  u" instead of "_s + placeholders(message.source).join(u' '));
                // Pieces of a sentence put together keep the spaces between them.
                if (leading(form) != leading(message.source) ||
                    trailing(form) != trailing(message.source))
                    faults.append(where + u": the spaces at its ends differ"_s);
                if (hasAccelerator(form) != hasAccelerator(message.source))
                    faults.append(where + u": the keyboard accelerator (&) is lost or added"_s);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The files are made by lupdate from the sources: a message the sources
    // have and a file lacks shows untranslated; one a file has and the sources
    // lack is a caption the program no longer shows.
    void everyFileHoldsTheSourcesMessages() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(u"corvane_fr.ts"_s);
        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(CORVANE_LUPDATE),
                      {u"-silent"_s, u"-no-obsolete"_s, u"-locations"_s, u"none"_s,
                       QStringLiteral(CORVANE_SOURCES), u"-ts"_s, fresh});
        QVERIFY(lupdate.waitForFinished(300000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
        const TsFile sources = readTs(fresh);
        QVERIFY2(sources.error.isEmpty(), qPrintable(sources.error));
        const QSet<QString> expected = keys(sources.messages);
        QVERIFY(!expected.isEmpty());
        for (const Translation& translation : AvailableTranslations()) {
            const TsFile ts = readTs(tsPath(translation.code));
            QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
            const QSet<QString> present = keys(ts.messages);
            QStringList missing = (expected - present).values();
            QStringList stale = (present - expected).values();
            missing.sort();
            stale.sort();
            QVERIFY2(missing.isEmpty() && stale.isEmpty(),
                     qPrintable(translation.code + u": missing "_s + missing.join(u", "_s) +
                                u"; no longer in the sources "_s + stale.join(u", "_s) +
                                u"\nRun the update_translations target and translate."_s));
        }
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translationfiles.moc"
