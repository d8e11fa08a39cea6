/*
 * Makes Return run the search without entering the field. Either Return key, or any key whose text
 * is a carriage return or line feed, is accepted and emits returnKeyPressed. Every other key goes
 * to QLineEdit.
 */
#include "gui/SearchField.h"

#include <QKeyEvent>

namespace corvane {

bool SearchField::isReturnKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return true;
    const QString text = event->text();
    return text == QStringLiteral("\r") || text == QStringLiteral("\n");
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    if (isReturnKey(event)) {
        event->accept();
        Q_EMIT returnKeyPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace corvane
