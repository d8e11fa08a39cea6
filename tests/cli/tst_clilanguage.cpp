// The command line speaks the language of its environment: French under a
// French locale (LANG, or the LANGUAGE preference list), the texts of today
// under C or POSIX and under a language without a translation, so that
// scripts run under LANG=C read what they always read. Both programs' --help.

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The environment of a user: only the locale variables given, no display.
QProcessEnvironment localeEnvironment(const QStringList& variables) {
    // The run starts from the system environment, with every locale variable and every display
    // setting removed, so that only the variables a row lists choose the language and no window
    // system is reached.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY",
                             "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

struct Run {
    int code = -1;
    QString out;
};

Run run(const QString& program, const QStringList& arguments, const QStringList& locale) {
    QProcess process;
    process.setProcessEnvironment(localeEnvironment(locale));
    // The program is started from the build's binary folder.
    process.start(QStringLiteral(CORVANE_BIN_DIR "/") + program, arguments);
    Run result;
    // A run that takes over two minutes or does not exit normally returns code -1 with empty
    // output, which the test reports as an abnormal end.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.code = process.exitCode();
    // Standard output and standard error are joined, so a text is found whichever stream carries
    // it.
    result.out =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return result;
}

} // namespace

class CliLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void helpSpeaksTheLocalesLanguage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList help{u"--help"_s};
        // designed holds the English help texts and french holds the French ones; each row lists
        // what must appear and what must not.
        const QStringList designed{u"Usage: corvane-cli [options] command"_s, u"\nCommands:\n"_s,
                                   u"show this text"_s,
                                   u"corvane-cli COMMAND --help tells more of each command."_s};
        const QStringList french{u"Utilisation : corvane-cli"_s, u"\nCommandes :\n"_s,
                                 u"afficher ce texte"_s,
                                 u"corvane-cli COMMAND --help en dit plus sur chaque commande."_s};
        // Under C, and also under C.UTF-8 with LANGUAGE=fr, the English texts are expected, and
        // LC_ALL=POSIX wins over a French LANG.
        QTest::newRow("C") << u"corvane-cli"_s << help << QStringList{u"LANG=C"_s} << designed
                           << french;
        QTest::newRow("C.UTF-8 with a French LANGUAGE list")
            << u"corvane-cli"_s << help << QStringList{u"LANG=C.UTF-8"_s, u"LANGUAGE=fr"_s}
            << designed << french;
        QTest::newRow("POSIX in LC_ALL over a French LANG")
            << u"corvane-cli"_s << help << QStringList{u"LANG=fr_FR.UTF-8"_s, u"LC_ALL=POSIX"_s}
            << designed << french;
        // A language with no translation falls back to the English texts.
        QTest::newRow("no translation: Spanish")
            << u"corvane-cli"_s << help << QStringList{u"LANG=es_ES.UTF-8"_s} << designed << french;
        QTest::newRow("French LANG")
            << u"corvane-cli"_s << help << QStringList{u"LANG=fr_FR.UTF-8"_s} << french << designed;
        // pt comes first in LANGUAGE but has no translation, so fr, the next entry, is chosen over
        // the Spanish LANG.
        QTest::newRow("French first in LANGUAGE")
            << u"corvane-cli"_s << help
            << QStringList{u"LANG=es_ES.UTF-8"_s, u"LANGUAGE=pt:fr:de"_s} << french << designed;
        // LC_MESSAGES decides the language over LANG.
        QTest::newRow("French LC_MESSAGES")
            << u"corvane-cli"_s << help
            << QStringList{u"LANG=de_DE.UTF-8"_s, u"LC_MESSAGES=fr_FR.UTF-8"_s} << french
            << designed;
        QTest::newRow("German LANG")
            << u"corvane-cli"_s << help << QStringList{u"LANG=de_DE.UTF-8"_s}
            << QStringList{u"Aufruf: corvane-cli"_s, u"\nBefehle:\n"_s} << designed;
        QTest::newRow("Italian LANG")
            << u"corvane-cli"_s << help << QStringList{u"LANG=it_IT.UTF-8"_s}
            << QStringList{u"Utilizzo: corvane-cli"_s, u"\nComandi:\n"_s} << designed;
        // A command's own options are made before the application object:
        // they too must come out translated, with the command named.
        QTest::newRow("French, a command's help")
            << u"corvane-cli"_s << QStringList{u"search"_s, u"--help"_s}
            << QStringList{u"LANG=fr_FR.UTF-8"_s}
            << QStringList{u"Utilisation : corvane-cli [options] search"_s,
                           u"chercher seulement dans le témoin S (peut être répété)"_s,
                           u"ce qu'il faut chercher"_s}
            << QStringList{u"search only witness S"_s};
        QTest::newRow("German, a drawing command's help")
            << u"corvane-cli"_s << QStringList{u"map"_s, u"--help"_s}
            << QStringList{u"LANG=de_DE.UTF-8"_s}
            << QStringList{u"Aufruf: corvane-cli [Optionen] map"_s, u"Breite in Pixeln"_s}
            << QStringList{u"width in pixels"_s};
        QTest::newRow("C, a command's help")
            << u"corvane-cli"_s << QStringList{u"search"_s, u"--help"_s} << QStringList{u"LANG=C"_s}
            << QStringList{u"Usage: corvane-cli [options] search"_s,
                           u"search only witness S (may be repeated)"_s}
            << QStringList{u"témoin"_s};
        // An unknown command's error message is translated too.
        QTest::newRow("French, an error")
            << u"corvane-cli"_s << QStringList{u"frobnicate"_s}
            << QStringList{u"LANG=fr_FR.UTF-8"_s}
            << QStringList{u"corvane-cli: commande frobnicate inconnue"_s} << designed;
        // The window program's --help is checked the same way, in French and under C.
        QTest::newRow("window program, French")
            << u"corvane"_s << help << QStringList{u"LANG=fr_FR.UTF-8"_s}
            << QStringList{u"Lecteur et concordance des manuscrits d'un poème épique."_s}
            << QStringList{u"Reader and concordance"_s};
        QTest::newRow("window program, C")
            << u"corvane"_s << help << QStringList{u"LANG=C"_s}
            << QStringList{u"Reader and concordance for the manuscripts of an epic poem."_s}
            << QStringList{u"Lecteur"_s};
    }
    void helpSpeaksTheLocalesLanguage() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, locale);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const Run result = run(program, arguments, locale);
        QVERIFY2(result.code >= 0, "the program did not end normally");
        for (const QString& text : present)
            QVERIFY2(result.out.contains(text), qPrintable(text + u"\n---\n"_s + result.out));
        for (const QString& text : absent)
            QVERIFY2(!result.out.contains(text), qPrintable(text + u"\n---\n"_s + result.out));
    }

    // Under C the help is exactly what it is with no locale at all.
    void designedHelpIsUnchanged() {
        // One run has no locale variable at all; the other has LC_ALL=C over a French LANG, and
        // both outputs must match byte for byte.
        const Run none = run(u"corvane-cli"_s, {u"--help"_s}, {});
        const Run c = run(u"corvane-cli"_s, {u"--help"_s}, {u"LC_ALL=C"_s, u"LANG=fr_FR.UTF-8"_s});
        QCOMPARE(none.code, 0);
        QCOMPARE(c.code, 0);
        QCOMPARE(c.out, none.out);
    }
};

QTEST_GUILESS_MAIN(CliLanguageTest)
#include "tst_clilanguage.moc"
