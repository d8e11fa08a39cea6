// The main window's part in the map of the poem: opening its window,
// exporting it, and opening a laisse clicked on it.
#include "base/NumberText.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/MapWindow.h"
#include "map/MapBuilder.h"
#include "mapdraw/MapExport.h"
#include "startup/LoadedData.h"

#include <QFileDialog>
#include <QMessageBox>

namespace corvane {

// Builds the map once, on the first call that finds a data set, and keeps it; later calls hand the
// same shared map to the map window and to exports. With no data set it returns null and builds
// nothing.
std::shared_ptr<const PoemMap> MainWindow::poemMap() {
    if (!poemMap_ && session_.data())
        poemMap_ = std::make_shared<const PoemMap>(BuildPoemMap(*session_.data()));
    return poemMap_;
}

void MainWindow::showMap() {
    // The map window is made and connected once; later calls only show, raise and activate it, so
    // its signals are never connected twice.
    if (!mapWindow_) {
        const std::shared_ptr<const PoemMap> map = poemMap();
        if (!map)
            return;
        mapWindow_ = new MapWindow(session_, map, this);
        mapWindow_->shareShortcuts(menuBar_->windowShortcuts());
        connect(mapWindow_, &MapWindow::openLaisse, this, &MainWindow::openLaisse);
        connect(mapWindow_, &MapWindow::exportRequested, this, &MainWindow::exportMap);
    }
    mapWindow_->show();
    mapWindow_->raise();
    mapWindow_->activateWindow();
}

void MainWindow::exportMap() {
    const std::shared_ptr<const PoemMap> map = poemMap();
    if (!map)
        return;
    const QString svgFilter = tr("SVG drawing (*.svg)");
    const QString pngFilter = tr("PNG picture (*.png)");
    QString filter = svgFilter;
    // The dialog opens over the map window when that window is active, otherwise over this one;
    // filter comes back holding the filter the reader chose.
    QString path = QFileDialog::getSaveFileName(
        mapWindow_ && mapWindow_->isActiveWindow() ? static_cast<QWidget*>(mapWindow_) : this,
        tr("Export Map"), QStringLiteral("map.svg"), svgFilter + QStringLiteral(";;") + pngFilter,
        &filter);
    if (path.isEmpty())
        return;
    std::optional<MapExport::Format> format = MapExport::formatOfFile(path);
    // A path with no extension that MapExport knows takes its format from the chosen filter and
    // gains that suffix, e.g. "poem" with the PNG filter is written as "poem.png".
    if (!format) {
        format = filter == pngFilter ? MapExport::Format::Png : MapExport::Format::Svg;
        path += format == MapExport::Format::Png ? QStringLiteral(".png") : QStringLiteral(".svg");
    }
    QString error;
    if (!MapExport::write(*map, *format, MapExport::DefaultWidth, path, &error))
        QMessageBox::warning(this, tr("Export Map"), error);
}

// Hands the witness and laisse to the session's openPlace, the same way into a place that note
// places use.
void MainWindow::openLaisse(const QString& siglum, qint64 ownLaisse) {
    session_.openPlace(siglum, ownLaisse);
}

} // namespace corvane
