/*
 * A tool button whose menu holds a checkable action per siglum from Sigla(); each action's toggled
 * signal is forwarded to changed(). checkWitnesses sets the checks quietly, checkedWitnesses reads
 * them in menu order, and chosen turns them into the form a query takes.
 */
#include "gui/WitnessFilter.h"

#include "startup/WitnessRegistry.h"

#include <QMenu>

namespace corvane {

WitnessFilter::WitnessFilter(const QString& text, QWidget* parent) : QToolButton(parent) {
    setText(text);
    setPopupMode(QToolButton::InstantPopup);
    auto* list = new QMenu(this);
    for (const QString& siglum : Sigla()) {
        QAction* action = list->addAction(siglum);
        action->setCheckable(true);
        action->setChecked(true);
        // Toggles made by code would emit changed too; checkWitnesses blocks them.
        connect(action, &QAction::toggled, this, &WitnessFilter::changed);
    }
    setMenu(list);
}

void WitnessFilter::checkWitnesses(const QStringList& sigla) {
    for (QAction* action : menu()->actions()) {
        const QSignalBlocker quiet(action);
        // Matching ignores case, so "p" checks an action labelled "P".
        action->setChecked(sigla.isEmpty() || sigla.contains(action->text(), Qt::CaseInsensitive));
    }
}

QStringList WitnessFilter::checkedWitnesses() const {
    QStringList sigla;
    for (const QAction* action : menu()->actions())
        if (action->isChecked())
            sigla.append(action->text());
    return sigla;
}

QStringList WitnessFilter::chosen() const {
    QStringList sigla = checkedWitnesses();
    // For example, with seven witnesses all checked the list is empty; with none checked it holds
    // one empty string; otherwise it holds the checked sigla.
    if (sigla.size() == menu()->actions().size())
        sigla.clear();
    else if (sigla.isEmpty())
        sigla.append(QString());
    return sigla;
}

} // namespace corvane
