// The Language menu: the stored choice checked, a new choice stored. The
// captions are made once, when the window is built, so a new language shows
// from the next start; the window says so rather than showing half its
// captions in one language and half in another.
#include "gui/CaptionFit.h"
#include "gui/DesignedPlaces.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "language/LanguageSetting.h"
#include "language/Translators.h"
#include "startup/ThisApp.h"

#include <QAction>
#include <QMessageBox>

namespace corvane {

void MainWindow::connectLanguageMenu() {
    // Without a preferences folder (a test's window) nothing is stored: the
    // system's language stays checked.
    const QString stored =
        app_.PreferenceFolder.isEmpty()
            ? QString()
            : LanguageSetting::read(LanguageSetting::filePath(app_.PreferenceFolder));
    const QList<QAction*> choices = menuBar_->languageChoices();
    QAction* checked = choices.constFirst();
    for (QAction* choice : choices)
        if (choice->data().toString() == stored)
            checked = choice;
    checked->setChecked(true);
    for (QAction* choice : choices)
        connect(choice, &QAction::triggered, this, [this, choice] { chooseLanguage(choice); });
}

void MainWindow::chooseLanguage(const QAction* choice) {
    if (app_.PreferenceFolder.isEmpty())
        return;
    QString error;
    if (!LanguageSetting::write(LanguageSetting::filePath(app_.PreferenceFolder),
                                choice->data().toString(), &error)) {
        QMessageBox::warning(this, tr("Language"),
                             tr("The choice of language could not be saved: %1").arg(error));
        return;
    }
    QMessageBox::information(this, tr("Language"),
                             tr("The language chosen shows from the next start of Corvane."));
}

// A translated caption longer than the design's is cut to its control's
// designed size, the whole of it in the tooltip. The design's own captions are
// left exactly as they are.
void MainWindow::fitCaptions() {
    if (!TranslationInstalled())
        return;
    for (const DesignedPlace& designed : DesignedPlaces()) {
        auto* control = content_->findChild<QWidget*>(QString::fromLatin1(designed.name));
        if (!control)
            continue;
        // The layout gives the control this size at the design size; the
        // window never shows it smaller.
        control->resize(designed.geometry.size());
        fitCaption(control);
    }
}

} // namespace corvane
