/*
 * Builds a fixed, text-only toolbar with Back and Forward actions and a plain-text location line.
 * Both actions start disabled; their owner enables them through setHistoryState and writes the
 * line through setLocation.
 */
#include "gui/NavigationBar.h"

#include <QAction>
#include <QLabel>

namespace corvane {

namespace {

QAction* historyAction(QToolBar* bar, const QString& name, const QString& caption,
                       const QKeySequence& shortcut, const QString& help) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The keys work wherever the focus is in the window.
    action->setShortcutContext(Qt::WindowShortcut);
    // The shortcut is added in the platform's notation, such as "Go back to the place read before
    // (Alt+Left)".
    action->setToolTip(help + u" (" + shortcut.toString(QKeySequence::NativeText) + u')');
    action->setEnabled(false);
    return action;
}

} // namespace

NavigationBar::NavigationBar(QWidget* parent) : QToolBar(tr("Navigation"), parent) {
    setObjectName(QStringLiteral("NavigationBar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    back_ =
        historyAction(this, QStringLiteral("GoBack"), tr("◀ Back"),
                      QKeySequence(Qt::ALT | Qt::Key_Left), tr("Go back to the place read before"));
    forward_ = historyAction(this, QStringLiteral("GoForward"), tr("Forward ▶"),
                             QKeySequence(Qt::ALT | Qt::Key_Right),
                             tr("Go forward again to the place left with Back"));
    addSeparator();
    location_ = new QLabel(this);
    location_->setObjectName(QStringLiteral("LocationST"));
    // Plain text, so that nothing in a location is read as markup.
    location_->setTextFormat(Qt::PlainText);
    location_->setAccessibleName(tr("Where you are"));
    location_->setToolTip(tr("The witness, the laisse in its own and in Dravelle's numbering, "
                             "and the verses the text list shows"));
    location_->setContentsMargins(8, 0, 8, 0);
    addWidget(location_);
    // widgetForAction may give no button; each button found takes its action's caption as
    // accessible name and its tooltip.
    for (QAction* action : {back_, forward_})
        if (QWidget* button = widgetForAction(action)) {
            button->setAccessibleName(action->text());
            button->setToolTip(action->toolTip());
        }
}

void NavigationBar::setLocation(const QString& text) {
    location_->setText(text);
}

void NavigationBar::setHistoryState(bool canGoBack, bool canGoForward) {
    back_->setEnabled(canGoBack);
    forward_->setEnabled(canGoForward);
}

} // namespace corvane
