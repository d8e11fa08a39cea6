// The search panel's notes scope: the choice of scope, the notes' own list
// and the queries of the notes on their thread.
#include "gui/KwicView.h"
#include "gui/NotesResultsTree.h"
#include "gui/NotesSearchRunner.h"
#include "gui/SearchDock.h"
#include "gui/SearchRunner.h"
#include "gui/WitnessFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

// Each item's data is the Scope as an int, which scope() reads back. The notes list shares the
// panel, sits just after the results tabs in the column and is hidden until the notes scope is
// chosen. Because its slot is found with indexOf(views_), views_ must already be in the column
// when this runs.
void SearchDock::buildNotesScope(QVBoxLayout* column) {
    scope_->setObjectName(QStringLiteral("SearchScope"));
    scope_->addItem(tr("Texts"), int(Scope::Texts));
    scope_->addItem(tr("Notes"), int(Scope::Notes));
    scope_->setToolTip(tr("Search the texts of the witnesses, or your notes and their tags"));
    notesResults_ = new NotesResultsTree(scope_->parentWidget());
    notesResults_->hide();
    column->insertWidget(column->indexOf(views_) + 1, notesResults_, 1);
    connect(notesResults_, &NotesResultsTree::placeActivated, this,
            &SearchDock::notePlaceActivated);
    connect(scope_, &QComboBox::currentIndexChanged, this, &SearchDock::scopeChanged);
}

SearchDock::Scope SearchDock::scope() const {
    // Any data other than Notes, including an empty choice, counts as Texts.
    return scope_->currentData().toInt() == int(Scope::Notes) ? Scope::Notes : Scope::Texts;
}

void SearchDock::setScope(Scope scope) {
    scope_->setCurrentIndex(scope_->findData(int(scope)));
}

void SearchDock::setNotesDatabase(const QString& path, const QString& unavailable) {
    // Any earlier runner goes before the new one is made. An empty path leaves none, and
    // runNotesQuery then shows the unavailable reason instead of searching.
    delete notesRunner_;
    notesRunner_ = nullptr;
    notesUnavailable_ = unavailable;
    if (path.isEmpty())
        return;
    notesRunner_ = new NotesSearchRunner(path, this);
    connect(notesRunner_, &NotesSearchRunner::finished, this, &SearchDock::showNotes);
}

void SearchDock::scopeChanged() {
    const bool notes = scope() == Scope::Notes;
    // An answer of the other scope still coming is superseded.
    if (notes) {
        runner_->cancel();
        // Cleared so that a texts query waiting for the index is not run by onBuildFinished once
        // the notes scope is in front.
        queryWaiting_ = false;
    } else if (notesRunner_) {
        notesRunner_->cancel();
    }
    searching_ = false;
    // Spelling folds and the witness filter are the texts' own.
    spelling_->setEnabled(!notes);
    witnesses_->setEnabled(!notes);
    views_->setVisible(!notes);
    notesResults_->setVisible(notes);
    field_->setPlaceholderText(notes ? tr("Words of your notes or tags, \"a phrase\", prefix*, "
                                          "AND, OR, NOT")
                                     : tr("Words, \"a phrase\", prefix*, AND, OR, NOT, NEAR(…)"));
    counts_->clear();
    message_->hide();
    // The same text is searched again in the new scope, so switching needs no retyping.
    if (!field_->text().trimmed().isEmpty())
        runQuery();
}

void SearchDock::runNotesQuery() {
    const QString query = field_->text().trimmed();
    if (!notesRunner_) {
        searching_ = false;
        // The caller's reason wins. The generic line is used only when none was given.
        showMessage(notesUnavailable_.isEmpty() ? tr("There is no notes database to search.")
                                                : notesUnavailable_,
                    true);
        return;
    }
    if (query.isEmpty()) {
        searching_ = false;
        notesResults_->showNotes({}, {});
        counts_->clear();
        message_->hide();
        // Cancelling makes a notes answer still on its way stale, so showNotes drops it and does
        // not refill the list just cleared.
        notesRunner_->cancel();
        return;
    }
    searching_ = true;
    counts_->setText(tr("Searching…"));
    notesRunner_->run(query);
}

void SearchDock::showNotes(quint64 generation, const NotesSearchResult& result) {
    // An answer is shown only if it is from the latest notes query and the notes scope is still in
    // front. A switch back to the texts drops it.
    if (generation != notesRunner_->generation() || scope() != Scope::Notes)
        return;
    searching_ = false;
    notesResults_->showNotes(result.notes, result.query);
    if (!result.error.isEmpty()) {
        showMessage(result.error, true);
        counts_->clear();
    } else {
        message_->hide();
        QString text = tr("%n note(s) found", "", int(result.notes.size()));
        if (result.more)
            text = tr("More than %n notes found (the latest changed listed)", "",
                      int(result.notes.size()));
        counts_->setText(text);
    }
    Q_EMIT resultsShown();
}

} // namespace corvane
