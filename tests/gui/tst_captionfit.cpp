// A caption too long for its control is cut with an ellipsis and whole in the
// tooltip, after the last character (one line) or the last whole word (a
// label that wraps) that fits; a caption that fits is left alone.

#include "gui/CaptionFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace corvane;

namespace {

// U+2026, the single ellipsis character that a cut caption must end with.
constexpr QChar Ellipsis = u'\u2026';

// Carried through the data table as an int and cast back with Kind(kind) in the test.
enum Kind { Label, WrappingLabel, PushButton, MenuToolButton, CheckBox };

// The control is resized but never shown, so fitting works from its size and font alone; the menu
// is parented to its button and is deleted with it.
std::unique_ptr<QWidget> make(Kind kind, const QString& text, QSize size) {
    std::unique_ptr<QWidget> control;
    switch (kind) {
    case Label:
        control = std::make_unique<QLabel>(text);
        break;
    case WrappingLabel: {
        auto label = std::make_unique<QLabel>(text);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        control = std::move(label);
        break;
    }
    case PushButton:
        control = std::make_unique<QPushButton>(text);
        break;
    case CheckBox:
        control = std::make_unique<QCheckBox>(text);
        break;
    case MenuToolButton: {
        auto button = std::make_unique<QToolButton>();
        button->setText(text);
        // An instant popup with a menu makes the style draw a menu arrow, which takes width from
        // the caption, as in the row "the arrow takes room".
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(new QMenu(button.get()));
        control = std::move(button);
        break;
    }
    }
    control->resize(size);
    return control;
}

// Each Kind that make builds is either a QLabel or a QAbstractButton, so one of these two casts
// applies.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return qobject_cast<const QAbstractButton*>(control)->text();
}

// A long sentence with many spaces, so a wrapping label has word boundaries to cut at.
const QString LongSentence =
    u"Choisissez un élément dans les menus « manuscrit », « édition » et « laisse/vers », "
    "saisissez un numéro de vers ou de laisse et cliquez sur OK ou appuyez sur Entrée."_s;

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutsOnlyWhatDoesNotFit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("cut");
        QTest::newRow("label fits") << int(Label) << u"Manuscrit"_s << QSize(140, 20) << false;
        QTest::newRow("label too narrow")
            << int(Label) << u"Laisse précédente du témoin"_s << QSize(60, 20) << true;
        // At 4 pixels even the ellipsis alone may not fit; the cut must still leave it.
        QTest::newRow("label room for the ellipsis only")
            << int(Label) << u"Handschrift"_s << QSize(4, 20) << true;
        QTest::newRow("button fits") << int(PushButton) << u"OK"_s << QSize(40, 20) << false;
        QTest::newRow("button too narrow")
            << int(PushButton) << u"Laisse précédente"_s << QSize(60, 20) << true;
        QTest::newRow("menu button fits")
            << int(MenuToolButton) << u"Copie"_s << QSize(140, 22) << false;
        QTest::newRow("menu button: the arrow takes room")
            << int(MenuToolButton) << u"Copier la sélection entière"_s << QSize(120, 22) << true;
        QTest::newRow("check box fits") << int(CheckBox) << u"Bilder"_s << QSize(140, 22) << false;
        // The width is the caption's own advance plus 2 pixels, so the text alone would fit and
        // only the indicator's room forces the cut.
        QTest::newRow("check box: the indicator takes room")
            << int(CheckBox) << u"Images des pages"_s
            << QSize(QFontMetrics(QApplication::font()).horizontalAdvance(u"Images des pages"_s) + 2, 22)
            << true;
        QTest::newRow("wrapping label fits")
            << int(WrappingLabel) << LongSentence << QSize(447, 200) << false;
        QTest::newRow("wrapping label too short")
            << int(WrappingLabel) << LongSentence << QSize(300, 40) << true;
        QTest::newRow("wrapping label, one word too wide")
            << int(WrappingLabel) << u"Handschriftenverzeichnis"_s << QSize(40, 20) << true;
    }
    void cutsOnlyWhatDoesNotFit() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, cut);
        const auto control = make(Kind(kind), text, size);
        // captionFits checks the full text without changing the control; fitCaption then cuts it
        // and returns whether it did.
        QCOMPARE(captionFits(control.get(), text), !cut);
        QCOMPARE(fitCaption(control.get()), cut);
        const QString shown = shownText(control.get());
        if (!cut) {
            QCOMPARE(shown, text);
            QCOMPARE(control->toolTip(), QString());
            return;
        }
        QVERIFY2(shown.endsWith(Ellipsis), qPrintable(shown));
        // chopped(1) drops the ellipsis; what remains must be the start of the full caption.
        QVERIFY2(text.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(control->toolTip(), text);
        // When the cut leaves only the ellipsis, shown.size() is 1 and the fit check is skipped.
        if (shown.size() > 1) // at least the ellipsis stays, even where it does not fit
            QVERIFY(captionFits(control.get(), shown));
        // Cut once: a second fitting leaves it, and its tooltip, alone.
        QCOMPARE(fitCaption(control.get()), false);
        QCOMPARE(control->toolTip(), text);
    }

    // A label that wraps is cut after a whole word, never inside one, and
    // keeps as many words as fit.
    void wrappingLabelKeepsWholeWords() {
        // The same sentence and size as the row "wrapping label too short".
        const auto control = make(WrappingLabel, LongSentence, QSize(300, 40));
        QVERIFY(fitCaption(control.get()));
        const QString kept = shownText(control.get()).chopped(1);
        QVERIFY(!kept.isEmpty());
        // The character just after the kept text must be a space. For example, if kept were
        // "Choisissez un", index 13 is the space before "élément".
        QVERIFY(LongSentence.at(kept.size()).isSpace());
        // One word more would not fit.
        const qsizetype next = LongSentence.indexOf(u' ', kept.size() + 1);
        QVERIFY(!captionFits(control.get(), LongSentence.left(next) + Ellipsis));
    }
};

// QTEST_MAIN creates the QApplication before the data functions run, which QApplication::font() in
// the check box row needs.
QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
