// The main window's part of the facsimile: the dock beside the controls, its
// menu items, the Facsimiles dialog, and following the text list.

#include "base/NumberText.h"
#include "facsimile/FacsimileLibrary.h"
#include "gui/FacsimileDock.h"
#include "gui/FacsimilesDialog.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "startup/StartupPaths.h"
#include "startup/ThisApp.h"

#include <QAction>
#include <QMessageBox>

namespace corvane {

void MainWindow::connectFacsimile() {
    QStringList problems;
    facsimiles_ = FacsimileLibrary::standard(app_.PreferenceFolder,
                                             StartupPaths::programSearchFolders(), &problems);
    facsimileDock_ = new FacsimileDock(facsimiles_, this);
    addDockWidget(Qt::RightDockWidgetArea, facsimileDock_);
    facsimileDock_->hide();
    connect(menuBar_->FileFacsimile(), &QAction::triggered, this, &MainWindow::showFacsimile);
    connect(menuBar_->FileFacsimiles(), &QAction::triggered, this, &MainWindow::chooseFacsimiles);
    // The text list's state is the place, however it was reached.
    connect(&session_, &ReadingSession::textChanged, this, &MainWindow::followWithFacsimile);
    connect(facsimileDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            followWithFacsimile();
        else if (facsimileWidth_ > 0) {
            resize(width() - facsimileWidth_, height());
            facsimileWidth_ = 0;
        }
    });
    connect(facsimileDock_, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (floating && facsimileWidth_ > 0) {
            resize(width() - facsimileWidth_, height());
            facsimileWidth_ = 0;
        }
    });
    // A line zone opens its verse as any other way into a place does, so the
    // history, the lists and the other views follow. A page holds the ends
    // of other laisses and the lines of the folios around it are others':
    // the laisse shown is the one that holds the verse.
    connect(facsimileDock_, &FacsimileDock::verseClicked, this, [this](const QString& verse) {
        // A line of the folio may be a verse of the laisse before or after.
        (void)session_.openVerse(session_.textSigla(), ReadNumber(verse));
    });
}

void MainWindow::followWithFacsimile() {
    if (facsimileDock_ && facsimileDock_->isVisible())
        facsimileDock_->showPlace(session_.textSigla(), session_.textRows(),
                                  session_.textSelection());
}

// Like the search panel, the dock widens the window rather than narrowing the
// controls.
void MainWindow::showFacsimile() {
    showDockBeside(facsimileDock_, FacsimileDock::DockedWidth, FacsimileDock::MinimumDockedWidth,
                   &facsimileWidth_);
    facsimileDock_->raise();
    followWithFacsimile();
}

void MainWindow::chooseFacsimiles() {
    FacsimilesDialog dialog(ReadingSession::witnessItems(), facsimiles_->chosen(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QMap<QString, FacsimileOrigin> chosen = dialog.chosen();
    QString error;
    if (!app_.PreferenceFolder.isEmpty() &&
        !FacsimileLibrary::writeSettings(FacsimileLibrary::settingsPath(app_.PreferenceFolder),
                                         chosen, &error))
        QMessageBox::warning(this, tr("Facsimiles"), error);
    facsimiles_->setChosen(chosen);
    facsimileDock_->reload();
}

} // namespace corvane
