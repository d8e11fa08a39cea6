// The windows and panels beside the main window in each language, at the
// size they open with: the map, the synoptic view, the tradition, the
// facsimile and the search panel. Every caption a reader sees (labels,
// buttons, check boxes, the item a menu shows) is whole within its control,
// or cut with an ellipsis and whole in its tooltip.

#include "WindowDriver.h"
#include "WindowFixture.h"
#include "gui/CaptionFit.h"
#include "gui/FacsimileDock.h"
#include "gui/MainMenuBar.h"
#include "gui/MapWindow.h"
#include "gui/SearchDock.h"
#include "gui/SynopsisWindow.h"
#include "gui/TraditionWindow.h"
#include "language/Languages.h"
#include "language/Translators.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;
using namespace corvane;

namespace {

constexpr QChar Ellipsis = u'\u2026';

QWidget* openView(MainWindow& window, const QString& view) {
    if (view == u"map"_s) {
        window.mainMenuBar()->FileMap()->trigger();
        return window.mapWindow();
    }
    if (view == u"synopsis"_s) {
        window.openSynopsis();
        return window.synopsisWindow();
    }
    if (view == u"tradition"_s) {
        window.openTradition();
        return window.traditionWindow();
    }
    if (view == u"facsimile"_s) {
        window.showFacsimile();
        return window.facsimileDock();
    }
    window.showSearch();
    return window.searchDock();
}

// The caption a control shows and whether it is whole within the control.
struct Shown {
    QString text;
    bool fits = true;
};

Shown shownCaption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QString text = label->text();
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QString plain = text;
        if (rich) {
            QTextDocument document;
            document.setHtml(text);
            plain = document.toPlainText();
        }
        // A label that wraps, as it lays itself out: its lines within its
        // height, its longest word within its width.
        if (label->wordWrap())
            return {plain, label->heightForWidth(label->width()) <= label->height() &&
                               label->minimumSizeHint().width() <= label->width()};
        return {plain, rich ? label->sizeHint().width() <= label->width()
                            : captionFits(label, text)};
    }
    // A button at least as wide as the style asks for its caption shows it whole.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return {button->text(), captionFits(button, button->text()) ||
                                    button->width() >= button->sizeHint().width()};
    if (const auto* menu = qobject_cast<const QComboBox*>(control)) {
        if (menu->isEditable())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(menu);
        const int room = menu->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option,
                                              QStyle::SC_ComboBoxEditField, menu)
                             .width();
        return {menu->currentText(),
                menu->fontMetrics().horizontalAdvance(menu->currentText()) <= room};
    }
    return {};
}

// Every visible caption that is cut without an ellipsis and its whole text
// in the tooltip.
QStringList badlyCut(const QWidget* root) {
    QStringList bad;
    for (const QWidget* control : root->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(root) || control->width() <= 0)
            continue;
        const Shown shown = shownCaption(control);
        if (shown.text.isEmpty() || shown.fits)
            continue;
        if (shown.text.endsWith(Ellipsis) && control->toolTip().startsWith(shown.text.chopped(1)))
            continue;
        bad.append(u"%1 %2 \"%3\" (%4 x %5 pixels)"_s.arg(
            QString::fromLatin1(control->metaObject()->className()), control->objectName(),
            shown.text, QString::number(control->width()), QString::number(control->height())));
    }
    return bad;
}

} // namespace

class ToolWindowsLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void cleanupTestCase() { RemoveTranslation(); }

    void captionsFitTheirControls_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("view");
        QStringList codes{QString()};
        for (const Translation& translation : AvailableTranslations())
            codes.append(translation.code);
        for (const QString& code : std::as_const(codes))
            for (const QString& view :
                 {u"map"_s, u"synopsis"_s, u"tradition"_s, u"facsimile"_s, u"search panel"_s})
                QTest::addRow("%s %s", code.isEmpty() ? "design" : qPrintable(code),
                              qPrintable(view))
                    << code << view;
    }
    void captionsFitTheirControls() {
        QFETCH(QString, code);
        QFETCH(QString, view);
        QVERIFY(InstallTranslation(code));
        test::WindowFixture fixture;
        auto window = fixture.open();
        test::lookUp(*window, u"1"_s);
        QWidget* shown = openView(*window, view);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        if (auto* synopsis = qobject_cast<SynopsisWindow*>(shown))
            QTRY_VERIFY_WITH_TIMEOUT(synopsis->synopsis().has_value(), 10000);
        QTest::qWait(50); // the layouts settle
        const QStringList bad = badlyCut(shown);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u"\n"_s)));
    }
};

QTEST_MAIN(ToolWindowsLanguageTest)
#include "tst_toolwindows_language.moc"
