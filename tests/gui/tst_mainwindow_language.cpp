// The window in each language: the Language menu (its entries, the stored
// choice checked, a new choice stored), and every designed caption fitting
// its designed control at the design size, or cut with an ellipsis and whole
// in its tooltip. Under the design (no translation) nothing is cut.

#include "WindowFixture.h"
#include "gui/CaptionFit.h"
#include "gui/ControlGroups.h"
#include "gui/MainMenuBar.h"
#include "gui/WindowTexts.h"
#include "language/LanguageSetting.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QStyleOptionComboBox>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace corvane;

namespace {

// Ends a caption that was cut to fit its control.
constexpr QChar Ellipsis = u'\u2026';

// Each designed control with a caption, and the caption as the code writes it.
struct Caption {
    // Object name of the control, looked up with findChild in the content area.
    const char* control;
    // Translation context handed to QCoreApplication::translate together with the source text.
    const char* context;
    // The untranslated caption, which the control must show exactly under the design.
    const char* source;
};

// Eight captions; captionsFitTheirControls_data pairs each with every language, giving one test
// row per pair.
const Caption Captions[] = {
    {"ST(0)", "corvane::MainWindow", "Manuscript"},
    {"ST(1)", "corvane::MainWindow", "Edition"},
    {"ST(2)", "corvane::MainWindow", "Laisse/Verse"},
    {"ST(6)", "corvane::MainWindow", "Font: "},
    {"SearchBT", "corvane::MainWindow", "OK"},
    {"CopyBT", "corvane::MainWindow", "Copy the selection"},
    {"PrevNextLaisse(0)", "corvane::MainWindow", "Prevous Laisse"},
    {"PrevNextLaisse(1)", "corvane::MainWindow", "Next Laisse"},
};

// Labels give their text and every other control is read as a button, so each row of the tables
// must name a label or a button.
QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return qobject_cast<const QAbstractButton*>(control)->text();
}

// The languages: the design first, then every translation.
void addLanguageColumn() {
    // Rows add further columns after this one; an empty code stands for the design.
    QTest::addColumn<QString>("code");
}

QStringList languages() {
    // The empty code comes first and means no translation is installed; AvailableTranslations
    // supplies the rest in its own order.
    QStringList codes{QString()};
    for (const Translation& translation : AvailableTranslations())
        codes.append(translation.code);
    return codes;
}

QString languageName(const QString& code) {
    return code.isEmpty() ? u"design"_s : code;
}

// Closes the message box a menu choice opens, once it is up.
void closeNextMessageBox() {
    // A zero-delay timer fires on a later turn of the event loop, which the message box's own
    // modal loop provides. It must therefore be armed before the trigger that opens the box; if no
    // modal widget is up when it fires, it does nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

} // namespace

class MainWindowLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Takes out the translation a test row installed, so the next row starts under the design.
    void cleanup() { RemoveTranslation(); }

    // The Language menu's seven items in order: the system choice, the design, a separator, then
    // one entry per language. The stored value is empty for the system and "designed" for the
    // design, and a row with no caption stands for the separator.
    void languageMenuOffersEveryChoice_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("choice");
        QTest::newRow("system") << 0 << u"LanguageSystem"_s << u"System Language"_s << QString();
        QTest::newRow("design") << 1 << u"LanguageDesigned"_s << u"As Designed"_s << u"designed"_s;
        QTest::newRow("separator") << 2 << u"LanguageSeparator1"_s << QString() << QString();
        QTest::newRow("English") << 3 << u"Language_en"_s << u"English"_s << u"en"_s;
        QTest::newRow("French") << 4 << u"Language_fr"_s << u"Français"_s << u"fr"_s;
        QTest::newRow("German") << 5 << u"Language_de"_s << u"Deutsch"_s << u"de"_s;
        QTest::newRow("Italian") << 6 << u"Language_it"_s << u"Italiano"_s << u"it"_s;
    }
    void languageMenuOffersEveryChoice() {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, choice);
        test::WindowFixture fixture;
        const auto window = fixture.open();
        QMenu* menu = window->mainMenuBar()->LanguageMenu();
        QCOMPARE(menu->title(), u"Language"_s);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 7);
        const QAction* item = items.at(position);
        QCOMPARE(item->objectName(), name);
        // Rows with an empty caption must be separators and the others must not; a separator has
        // nothing more to check.
        QCOMPARE(item->isSeparator(), caption.isEmpty());
        if (caption.isEmpty())
            return;
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->data().toString(), choice);
        QVERIFY(item->isCheckable());
        // Without a stored choice the window follows the system.
        QCOMPARE(item->isChecked(), position == 0);
    }

    // The stored file holds the choice and a newline. A code that is not a language, or has no
    // translation, falls back to the system choice, as the last two rows expect.
    void storedChoiceIsChecked_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("German") << "de\n"_ba << u"Language_de"_s;
        QTest::newRow("design") << "designed\n"_ba << u"LanguageDesigned"_s;
        QTest::newRow("nonsense: the system") << "klingon!\n"_ba << u"LanguageSystem"_s;
        QTest::newRow("no translation: the system") << "pt\n"_ba << u"LanguageSystem"_s;
    }
    void storedChoiceIsChecked() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, checked);
        test::WindowFixture fixture;
        // The choice is written before the window opens, so the window finds it when it starts.
        QFile file(LanguageSetting::filePath(fixture.app.PreferenceFolder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        file.close();
        const auto window = fixture.open();
        QStringList checkedNames;
        for (const QAction* item : window->mainMenuBar()->languageChoices())
            if (item->isChecked())
                checkedNames.append(item->objectName());
        // Exactly one choice is checked, and it is the expected one.
        QCOMPARE(checkedNames, QStringList{checked});
    }

    // A choice is stored for the next start, and the window's own settings
    // file keeps its nine lines.
    void choiceIsStored() {
        test::WindowFixture fixture;
        const QString file = LanguageSetting::filePath(fixture.app.PreferenceFolder);
        {
            const auto window = fixture.open();
            const QList<QAction*> choices = window->mainMenuBar()->languageChoices();
            // Positions count languageChoices, which holds no separator: 3 stores fr, 1 stores
            // designed, 0 stores the system as an empty value, and 4, triggered below, stores de.
            for (const auto& [position, expected] :
                 {std::pair{3, u"fr"_s}, std::pair{1, u"designed"_s}, std::pair{0, QString()}}) {
                // Armed before each trigger, because each choice opens a message box that would
                // otherwise wait.
                closeNextMessageBox();
                choices.at(position)->trigger();
                QCOMPARE(LanguageSetting::read(file), expected);
                QVERIFY(choices.at(position)->isChecked());
            }
            closeNextMessageBox();
            choices.at(4)->trigger();
            // The captions change from the next start only.
            QCOMPARE(window->mainMenuBar()->FileMenu()->title(), u"ファイル"_s);
            window->close();
        }
        // The last choice is still stored after the window has closed.
        QCOMPARE(LanguageSetting::read(file), u"de"_s);
        QFile settings(fixture.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll().count('\n'), 9);
    }

    // One row per language and control, named like "design ST(0)" or "fr SearchBT". The eight
    // captions come first, then the three long texts, whose marker context "texts" and source name
    // pick a function of texts instead of a translation.
    void captionsFitTheirControls_data() {
        addLanguageColumn();
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        for (const QString& code : languages())
            for (const Caption& caption : Captions)
                QTest::addRow("%s %s", qPrintable(languageName(code)), caption.control)
                    << code << QString::fromLatin1(caption.control)
                    << QString::fromLatin1(caption.context) << QString::fromUtf8(caption.source);
        // The long texts that wrap within their labels.
        for (const QString& code : languages())
            for (const auto& [control, source] :
                 {std::pair{"ST(3)", "credits"}, std::pair{"ST(5)", "listHelp"},
                  std::pair{"ST(7)", "instructions"}})
                QTest::addRow("%s %s", qPrintable(languageName(code)), control)
                    << code << QString::fromLatin1(control) << u"texts"_s
                    << QString::fromLatin1(source);
    }
    void captionsFitTheirControls() {
        QFETCH(QString, code);
        QFETCH(QString, control);
        QFETCH(QString, context);
        QFETCH(QString, source);
        // The install must succeed for every code, including the design's empty one.
        QVERIFY(InstallTranslation(code));
        QString whole;
        // Long texts come whole from the texts functions; other captions are translated here with
        // the row's context and source, the same lookup the window is expected to make.
        if (context == u"texts") {
            whole = source == u"credits"    ? texts::credits()
                    : source == u"listHelp" ? texts::listHelp()
                                            : texts::instructions();
        } else {
            whole = QCoreApplication::translate(context.toLatin1().constData(),
                                                source.toUtf8().constData());
        }
        test::WindowFixture fixture;
        const auto window = fixture.open();
        // Widths are judged at the design size, so the content area must have it.
        QCOMPARE(window->contentArea()->size(), MainWindow::DesignSize);
        const auto* widget = window->contentArea()->findChild<QWidget*>(control);
        QVERIFY(widget);
        const QString shown = captionOf(widget);
        if (code.isEmpty()) {
            // The design's captions stay exactly as they are.
            QCOMPARE(shown, whole);
            return;
        }
        // captionFits decides whether the whole translated caption fits; if it does, the control
        // shows it unchanged.
        if (captionFits(widget, whole)) {
            QCOMPARE(shown, whole);
            return;
        }
        // Cut: the start of the caption, an ellipsis, the whole in the tooltip.
        QVERIFY2(shown.endsWith(Ellipsis), qPrintable(shown));
        // Dropping the ellipsis and trimming must leave a start of the whole: a shown "Next La…"
        // chops to "Next La", which "Next Laisse" starts with.
        QVERIFY2(whole.startsWith(shown.chopped(1).trimmed()), qPrintable(shown));
        QCOMPARE(widget->toolTip(), whole);
        // The cut caption must itself fit, and its first line must be no wider than the control
        // unless the control is a label that wraps.
        QVERIFY(captionFits(widget, shown));
        QVERIFY(widget->fontMetrics().horizontalAdvance(shown.section(u'\n', 0, 0)) <=
                    widget->width() ||
                qobject_cast<const QLabel*>(widget)->wordWrap());
    }

    // The window's texts as a reader of each language sees them, written out
    // here: a text filed under another context than the one the code asks
    // for would come out as designed.
    void windowSpeaksTheLanguage_data() {
        addLanguageColumn();
        QTest::addColumn<QStringList>("expected"); // File, Edit, edition item, previous, status
        // Under the design, the menus keep the titles written into the code and the other texts
        // read as their source.
        QTest::newRow("design") << QString()
                                << QStringList{u"ファイル"_s, u"編集"_s, u"Electronic Edition"_s,
                                               u"Prevous Laisse"_s,
                                               u"You can get the laisse text from laisse of "
                                               "verse number."_s};
        QTest::newRow("English") << u"en"_s
                                 << QStringList{u"File"_s, u"Edit"_s, u"Electronic Edition"_s,
                                                u"Previous Laisse"_s,
                                                u"You can get the laisse text from a laisse or "
                                                "verse number."_s};
        QTest::newRow("French") << u"fr"_s
                                << QStringList{u"Fichier"_s, u"Édition"_s, u"Éd. électronique"_s,
                                               u"Laisse précédente"_s,
                                               u"Le texte de la laisse s'obtient par le numéro "
                                               "de laisse ou de vers."_s};
        QTest::newRow("German") << u"de"_s
                                << QStringList{u"Datei"_s, u"Bearbeiten"_s,
                                               u"Elektron. Ausgabe"_s, u"Vorige Laisse"_s,
                                               u"Den Laissentext erhalten Sie über die Laissen- "
                                               "oder Versnummer."_s};
        QTest::newRow("Italian") << u"it"_s
                                 << QStringList{u"File"_s, u"Modifica"_s, u"Ed. elettronica"_s,
                                                u"Lassa precedente"_s,
                                                u"Il testo della lassa si ottiene dal numero di "
                                                "lassa o di verso."_s};
    }
    // The five texts are compared as one list, so a failure shows all of them side by side.
    void windowSpeaksTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        QVERIFY(InstallTranslation(code));
        test::WindowFixture fixture;
        const auto window = fixture.open();
        QCOMPARE((QStringList{window->mainMenuBar()->FileMenu()->title(),
                              window->mainMenuBar()->EditMenu()->title(),
                              window->editionPU()->itemText(0),
                              window->prevNextLaisse(0)->text(),
                              window->statusST()->text()}),
                 expected);
    }

    // The menus' items are not cut: each fits the menu's text field.
    void menuItemsFitTheirMenus_data() {
        // One row per language, the design first.
        addLanguageColumn();
        for (const QString& code : languages())
            QTest::newRow(qPrintable(languageName(code))) << code;
    }
    void menuItemsFitTheirMenus() {
        QFETCH(QString, code);
        QVERIFY(InstallTranslation(code));
        test::WindowFixture fixture;
        const auto window = fixture.open();
        for (QComboBox* menu : {window->editionPU(), window->laisseVersePU()}) {
            // The option is filled from the box as its style would paint it, editable flag
            // included, so the edit-field rectangle gives the width left for item text beside the
            // arrow.
            QStyleOptionComboBox option;
            option.initFrom(menu);
            option.editable = menu->isEditable();
            const int room = menu->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, menu)
                                 .width();
            // Every item's text, measured in the box's font, must be no wider than that room.
            for (int row = 0; row < menu->count(); ++row)
                QVERIFY2(menu->fontMetrics().horizontalAdvance(menu->itemText(row)) <= room,
                         qPrintable(menu->itemText(row)));
        }
    }
};

QTEST_MAIN(MainWindowLanguageTest)
#include "tst_mainwindow_language.moc"
