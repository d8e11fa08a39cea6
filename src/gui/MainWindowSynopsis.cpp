// The main window's part of the synoptic view: its two menu items, and
// following the place being read while the view is shown.

#include "base/NumberText.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/SynopsisWindow.h"
#include "startup/ThisApp.h"

#include <QAction>

namespace corvane {

void MainWindow::connectSynopsis() {
    connect(menuBar_->FileSynopsis(), &QAction::triggered, this, &MainWindow::openSynopsis);
    connect(menuBar_->FileExportSynopsis(), &QAction::triggered, this, &MainWindow::exportSynopsis);
    // Every lookup, step to the next laisse or pick in a list refills the
    // text list; the view then shows the new place (the same place again
    // changes nothing).
    connect(&session_, &ReadingSession::textChanged, this, [this] {
        if (synopsis_ && synopsis_->isVisible())
            showSynopsisPlace();
    });
}

void MainWindow::openSynopsis() {
    if (!synopsis_) {
        synopsis_ = new SynopsisWindow(app_.data(), this);
        synopsis_->shareShortcuts(menuBar_->windowShortcuts());
        synopsis_->wrapAction()->setChecked(synopsisWrap_);
        synopsis_->setFacsimiles(facsimiles_);
        // The main window shows the verse and keeps the view beside it.
        connect(synopsis_, &SynopsisWindow::verseActivated, this, &MainWindow::openVerse);
    }
    synopsis_->show();
    synopsis_->raise();
    synopsis_->activateWindow();
    showSynopsisPlace();
}

// The place of the text list, at the reference laisse the lists speak of, so
// that the view and `corvane-cli synopsis --reference` show the same place.
// Before any laisse is shown, the reading position as typed.
void MainWindow::showSynopsisPlace() {
    if (session_.textSigla().isEmpty()) {
        synopsis_->showPlace(session_.CurrentSigla(), session_.CurrentLaisseNum(),
                             session_.edition() == ReadingSession::DravelleEdition);
        return;
    }
    if (const qint64 reference = session_.textReference(); reference > 0)
        synopsis_->showPlace(session_.textSigla(), reference, true);
    else
        synopsis_->showPlace(session_.textSigla(), ReadNumber(session_.textLaisse()));
}

void MainWindow::exportSynopsis() {
    openSynopsis();
    synopsis_->exportWhenReady();
}

} // namespace corvane
