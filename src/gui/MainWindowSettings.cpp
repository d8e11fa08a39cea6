// The window's settings file and the reading history beside it: read when
// the window is built, written when it closes. A file that cannot be read or
// written is passed over silently.
#include "gui/MainWindow.h"
#include "gui/SynopsisWindow.h"
#include "session/ReadingHistory.h"
#include "session/WindowSettings.h"
#include "startup/ThisApp.h"

#include <QAction>
#include <QComboBox>

namespace corvane {

void MainWindow::applySettings() {
    if (app_.PreferenceFolder.isEmpty())
        return;
    // The place last read first: the menus stored below are the ones the
    // reader left, even when they no longer match the text shown.
    if (const std::optional<ReadingHistory> history =
            ReadingHistory::read(ReadingHistory::filePath(app_.PreferenceFolder)))
        session_.restoreHistory(*history);

    const std::optional<WindowSettings> stored =
        WindowSettings::read(WindowSettings::filePath(app_.PreferenceFolder));
    if (!stored)
        return;
    const qsizetype count = stored->linesRead;

    // Each value as if the user had made that change, in the file's order;
    // a short file applies the values it has.
    QRect frame = geometry();
    // The values come bounded from the file; the screen bounds them further,
    // so the window never takes a size it cannot show, even before it is shown.
    if (count > 0)
        frame.moveLeft(int(stored->left));
    if (count > 1)
        frame.moveTop(int(stored->top));
    if (count > 2)
        frame.setWidth(int(stored->width));
    if (count > 3)
        frame.setHeight(int(stored->height));
    if (count > 0)
        setGeometry(fittedToScreen(frame));

    QComboBox* const menus[] = {manuscriptPU_, editionPU_, laisseVersePU_, fontPU_};
    const qint64 rows[] = {stored->witnessRow, stored->editionRow, stored->modeRow,
                           stored->fontRow};
    for (int i = 0; i < 4 && 4 + i < count; ++i) {
        // A row the menu does not have (a font list that has shrunk) is skipped.
        if (rows[i] >= -1 && rows[i] < menus[i]->count())
            menus[i]->setCurrentIndex(int(rows[i]));
    }
    if (count > 8)
        sizePU_->setEditText(stored->sizeText);
    synopsisWrap_ = stored->synopsisWrap;
    if (synopsis_)
        synopsis_->wrapAction()->setChecked(synopsisWrap_);
}

void MainWindow::saveSettings() const {
    if (app_.PreferenceFolder.isEmpty())
        return;
    const QRect frame = geometry();
    WindowSettings settings;
    settings.left = frame.x();
    settings.top = frame.y();
    settings.width = frame.width();
    settings.height = frame.height();
    settings.witnessRow = manuscriptPU_->currentIndex();
    settings.editionRow = editionPU_->currentIndex();
    settings.modeRow = laisseVersePU_->currentIndex();
    settings.fontRow = fontPU_->currentIndex();
    settings.sizeText = sizePU_->currentText();
    settings.synopsisWrap = synopsis_ ? synopsis_->wrapAction()->isChecked() : synopsisWrap_;
    (void)settings.write(WindowSettings::filePath(app_.PreferenceFolder));
    // Without data there was nothing to read: the history of an earlier run stays.
    if (session_.data())
        (void)session_.history().write(ReadingHistory::filePath(app_.PreferenceFolder));
}

} // namespace corvane
