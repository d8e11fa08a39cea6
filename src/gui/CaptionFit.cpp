/*
 * Fits a control's caption into the room its designed size leaves. captionRoom measures that room
 * for each kind of control through its style, captionFits compares the caption's drawn size with
 * it, and fitCaption cuts a caption that does not fit and moves the whole text into the tooltip.
 * Wrapping labels are cut at word ends by a halving search; every other control is cut by Qt's
 * right elision. A caption already cut is recognised by its ellipsis and matching tooltip, so
 * calling fitCaption again leaves it as it is.
 */
#include "gui/CaptionFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <limits>

namespace corvane {

namespace {

constexpr QChar Ellipsis = u'\u2026';

// Other kinds of control have no caption here, so fitCaption leaves them alone.
QString captionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// Other kinds of control are left unchanged.
void setCaption(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

const QLabel* wrappingLabel(const QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    // Labels that do not wrap are measured on one line like buttons.
    return label && label->wordWrap() ? label : nullptr;
}

// The size text takes in a wrapping label of the given width: wider than it
// when a single word is.
QSize wrappedSize(const QLabel* label, const QString& text, int width) {
    // The height is practically unbounded, so only the width breaks lines and the height tells how
    // many lines the text needs.
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                      int(label->alignment()) | Qt::TextWordWrap, text)
        .size();
}

// The longest start of text, cut at a word and followed by the ellipsis,
// that fits; words are tried by halving, as the fit only grows with length.
QString cutAtWord(const QWidget* control, const QString& text) {
    // Collects the position just after each word, the first space after it: for "a bc d" that is 1
    // and 4, so "a" and "a bc" are the cuts tried; the whole text is never tried, as fitCaption
    // only cuts text that does not fit.
    QList<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i).isSpace() && !text.at(i - 1).isSpace())
            ends.append(i);
    qsizetype low = 0;
    qsizetype high = ends.size();
    while (low < high) {
        // Rounding the middle up keeps low = middle moving forward: with 3 cuts, 0 and 3 try 2,
        // then 2 and 3 try 3.
        const qsizetype middle = (low + high + 1) / 2;
        if (captionFits(control, text.left(ends.at(middle - 1)) + Ellipsis))
            low = middle;
        else
            high = middle - 1;
    }
    // When not even the first word fits, the ellipsis stands alone.
    return (low > 0 ? text.left(ends.at(low - 1)) : QString()) + Ellipsis;
}

} // namespace

int captionRoom(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The default features are set as on the button itself, since the style can give a default
        // button a different contents rectangle.
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    // A check box's or radio button's text stands beside its indicator.
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
        // Both kinds derive from QAbstractButton, and the style then gives the rectangle beside
        // the indicator.
        const auto* button = static_cast<const QAbstractButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<const QCheckBox*>(control) != nullptr;
        return button->style()
            ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                             &option, button)
            .width();
    }
    if (const auto* button = qobject_cast<const QToolButton*>(control)) {
        QStyleOptionToolButton option;
        option.initFrom(button);
        const QStyle* style = button->style();
        // The button's width less its frame on both sides and its margin.
        int room = button->width() -
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button) -
                   style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        // A menu or a popup mode other than DelayedPopup draws an arrow, whose width is taken off
        // too.
        if (button->menu() || button->popupMode() != QToolButton::DelayedPopup)
            room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        return room;
    }
    // Any other control offers its full width.
    return control->width();
}

namespace {

// A button shows its caption without the & that marks its shortcut letter
// ("&&" shows one).
QString shownText(const QWidget* control, const QString& text) {
    // Non-buttons and text without & are measured as they are; "&File" is measured as "File", "&&"
    // as one &, and a trailing & stays.
    if (!qobject_cast<const QAbstractButton*>(control) || !text.contains(u'&'))
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

} // namespace

bool captionFits(const QWidget* control, const QString& text) {
    if (const QLabel* label = wrappingLabel(control)) {
        const int room = captionRoom(control);
        const QSize size = wrappedSize(label, text, room);
        // Both bounds count: a single word wider than the room makes the wrapped width exceed it,
        // and too many lines exceed the height.
        return size.width() <= room && size.height() <= label->contentsRect().height();
    }
    // On one line only the drawn width is compared.
    return control->fontMetrics().horizontalAdvance(shownText(control, text)) <=
           captionRoom(control);
}

bool fitCaption(QWidget* control) {
    const QString caption = captionOf(control);
    // An empty caption or one that fits is not touched, and its tooltip stays as it was.
    if (caption.isEmpty() || captionFits(control, caption))
        return false;
    // Already cut: the whole text is in the tooltip and stays there.
    if (caption.endsWith(Ellipsis) && control->toolTip().startsWith(caption.chopped(1)))
        return false;
    QString shown;
    if (wrappingLabel(control)) {
        shown = cutAtWord(control, caption);
    } else {
        // An empty elision result is replaced by the ellipsis alone, so the control still shows
        // that something was cut.
        shown = control->fontMetrics().elidedText(caption, Qt::ElideRight, captionRoom(control));
        if (shown.isEmpty())
            shown = Ellipsis;
    }
    setCaption(control, shown);
    // The tooltip gets the caption as it was before the cut.
    control->setToolTip(caption);
    return true;
}

} // namespace corvane
