// Which language Corvane speaks: the stored choice over the system's, the
// design kept under C/POSIX and for languages without a translation; the
// stored choice read back and refused when it is not a choice; a translation
// loaded into the application and taken out again.

#include "language/LanguageSetting.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace corvane;

// ChooseTranslation is tested as a pure function of three inputs: the stored choice, the messages
// locale and the UI language list. LanguageSetting is tested against files in temporary folders.
// InstallTranslation and RemoveTranslation are tested through QCoreApplication::translate.
class LanguageChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choosesTheTranslation_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        // The UI list is in order of preference, with the region tag first and then the bare
        // language.
        const QStringList french{u"fr-FR"_s, u"fr"_s};
        QTest::newRow("French system") << QString() << u"fr_FR.UTF-8"_s << french << u"fr"_s;
        // Only the language part counts, so de-CH yields de.
        QTest::newRow("German system, Swiss")
            << QString() << u"de_CH.UTF-8"_s << QStringList{u"de-CH"_s} << u"de"_s;
        QTest::newRow("English system")
            << QString() << u"en_GB.UTF-8"_s << QStringList{u"en-GB"_s} << u"en"_s;
        // C, C.UTF-8, POSIX and an empty messages locale all keep the design, even though the UI
        // list asks for French.
        QTest::newRow("C locale keeps the design") << QString() << u"C"_s << french << QString();
        QTest::newRow("C.UTF-8 keeps the design")
            << QString() << u"C.UTF-8"_s << french << QString();
        QTest::newRow("POSIX keeps the design") << QString() << u"POSIX"_s << french << QString();
        QTest::newRow("no locale keeps the design")
            << QString() << QString() << french << QString();
        // A language with no translation gives an empty result, which means the design, rather
        // than English.
        QTest::newRow("untranslated language keeps the design")
            << QString() << u"es_ES.UTF-8"_s << QStringList{u"es-ES"_s, u"es"_s} << QString();
        // The list is walked in order and untranslated entries are skipped: es has no translation,
        // so it is chosen before fr is reached.
        QTest::newRow("preference list: first translated one")
            << QString() << u"es_ES.UTF-8"_s << QStringList{u"es"_s, u"it"_s, u"fr"_s} << u"it"_s;
        // A stored code wins over the system, even under C with an empty UI list.
        QTest::newRow("stored language over the system")
            << u"de"_s << u"fr_FR.UTF-8"_s << french << u"de"_s;
        QTest::newRow("stored language under C") << u"it"_s << u"C"_s << QStringList() << u"it"_s;
        // The stored word designed forces the design, which is returned as an empty string.
        QTest::newRow("stored design over a translated system")
            << u"designed"_s << u"fr_FR.UTF-8"_s << french << QString();
        // A stored code that has no translation is ignored, and the system decides, here giving
        // fr.
        QTest::newRow("stored language without translation follows the system")
            << u"pt"_s << u"fr_FR.UTF-8"_s << french << u"fr"_s;
    }
    void choosesTheTranslation() {
        QFETCH(QString, choice);
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(ChooseTranslation(choice, messagesLocale, uiLanguages), expected);
    }

    void settingReadsBack_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // read keeps only the first line, trims spaces and the CR, and lowercases it. It returns
        // an empty string for anything that is not a code, including empty, binary or overlong
        // content.
        QTest::newRow("code") << "fr\n"_ba << u"fr"_s;
        QTest::newRow("design") << "designed\n"_ba << u"designed"_s;
        QTest::newRow("CR LF, capitals, spaces") << "  DE \r\n"_ba << u"de"_s;
        QTest::newRow("only the first line") << "it\nfr\n"_ba << u"it"_s;
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("not a code") << "fr; rm -rf /\n"_ba << QString();
        QTest::newRow("binary") << QByteArray("\0\xff\xfe", 3) << QString();
        QTest::newRow("very long line") << QByteArray(100000, 'a') << QString();
    }
    void settingReadsBack() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The file lies directly in the temporary folder, so this test needs no settings folder.
        const QString file = LanguageSetting::filePath(dir.path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        QCOMPARE(LanguageSetting::read(file), expected);
    }

    void settingIsWrittenAndCleared() {
        QTemporaryDir dir;
        const QString folder = LanguageSetting::folder(dir.path());
        // folder() appends a fixed two-level sub-path to the base it is given.
        QCOMPARE(folder, dir.filePath(u"Belmor_SoftWare/Corvane"_s));
        const QString file = LanguageSetting::filePath(folder);
        // A missing file reads as empty, the same as having no stored choice.
        QCOMPARE(LanguageSetting::read(file), QString()); // no file: follow the system
        for (const QString& choice : {u"it"_s, u"designed"_s, u"en"_s}) {
            QVERIFY(LanguageSetting::write(file, choice));
            QCOMPARE(LanguageSetting::read(file), choice);
        }
        // The window's own settings file beside it is never touched.
        QVERIFY(!QFile::exists(QDir(folder).filePath(u"Mainwindow.txt"_s)));
        // Writing an empty choice deletes the file. Deleting it again when it is already gone
        // still reports success.
        QVERIFY(LanguageSetting::write(file, QString()));
        QVERIFY(!QFile::exists(file));
        QVERIFY(LanguageSetting::write(file, QString())); // nothing to remove
    }

    void settingWriteFailsCleanly() {
        QTemporaryDir dir;
        // A folder where the file should be: the write fails and says why.
        const QString file = LanguageSetting::filePath(dir.path());
        // A directory sitting at the file's path makes the write fail. The error text is filled in
        // and the directory is left as it was.
        QVERIFY(QDir().mkpath(file));
        QString error;
        QVERIFY(!LanguageSetting::write(file, u"fr"_s, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(file).isDir());
    }

    // Each listed translation must exist at the path that TranslationResource gives for its code.
    void everyTranslationIsBuiltIn() {
        for (const Translation& translation : AvailableTranslations())
            QVERIFY2(QFile::exists(TranslationResource(translation.code)),
                     qPrintable(translation.code));
    }

    void installsAndRemovesATranslation_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("laisses");
        // The source texts are the design captions themselves, so an empty code translates
        // nothing. Each row checks two menu captions and one MapTexts message, whose %1
        // placeholder must survive in every language.
        QTest::newRow("design") << QString() << u"ファイル"_s << u"終了"_s
                                << u"%1 laisses placed"_s;
        QTest::newRow("English") << u"en"_s << u"File"_s << u"Quit"_s << u"%1 laisses placed"_s;
        QTest::newRow("French") << u"fr"_s << u"Fichier"_s << u"Quitter"_s
                                << u"%1 laisses placées"_s;
        QTest::newRow("German") << u"de"_s << u"Datei"_s << u"Beenden"_s
                                << u"%1 Laissen platziert"_s;
        QTest::newRow("Italian") << u"it"_s << u"File"_s << u"Esci"_s << u"%1 lasse collocate"_s;
    }
    void installsAndRemovesATranslation() {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, quit);
        QFETCH(QString, laisses);
        QString error;
        QVERIFY2(InstallTranslation(code, &error), qPrintable(error));
        QCOMPARE(QCoreApplication::translate("corvane::MainMenuBar", "ファイル"), file);
        QCOMPARE(QCoreApplication::translate("corvane::MainMenuBar", "終了"), quit);
        QCOMPARE(QCoreApplication::translate("MapTexts", "%1 laisses placed"), laisses);
        // After removal, the menu caption reverts to its source text.
        RemoveTranslation();
        QCOMPARE(QCoreApplication::translate("corvane::MainMenuBar", "ファイル"), u"ファイル"_s);
    }

    void unknownLanguageKeepsTheDesign() {
        QVERIFY(InstallTranslation(u"fr"_s));
        QString error;
        // A failed install names the code in its error and leaves no translation installed. The
        // French loaded just before is gone too, so the caption is back to its source text.
        QVERIFY(!InstallTranslation(u"xx"_s, &error));
        QVERIFY(error.contains(u"xx"_s));
        QCOMPARE(QCoreApplication::translate("corvane::MainMenuBar", "ファイル"), u"ファイル"_s);
    }

    void loadsQtsOwnTexts() {
        // InstallTranslation also loads Qt's own qtbase catalogue for the language, checked here
        // through a QCommandLineParser message. If that file is not in Qt's translations path, the
        // test is skipped.
        const QString qtFrench =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_fr.qm"_s;
        if (!QFile::exists(qtFrench))
            QSKIP("Qt's own French translation is not installed");
        QVERIFY(InstallTranslation(u"fr"_s));
        QCOMPARE(QCoreApplication::translate("QCommandLineParser", "Displays version information."),
                 u"Afficher les informations de version."_s);
        RemoveTranslation();
    }
};

QTEST_GUILESS_MAIN(LanguageChoiceTest)
#include "tst_languagechoice.moc"
