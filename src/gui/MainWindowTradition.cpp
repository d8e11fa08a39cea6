// The main window's part in the tradition measured: opening its window and
// drawing its strips under the bands of the map.
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/TraditionWindow.h"
#include "treedraw/TraditionStrips.h"

namespace corvane {

void MainWindow::openTradition() {
    if (!tradition_) {
        if (!session_.data())
            return;
        tradition_ = new TraditionWindow(session_.sharedData(), this);
        tradition_->shareShortcuts(menuBar_->windowShortcuts());
        connect(tradition_, &TraditionWindow::showOnMap, this, &MainWindow::showTraditionOnMap);
        // Strips already shown follow a new measure.
        connect(tradition_, &TraditionWindow::measured, this,
                [this](std::shared_ptr<const TraditionResult> result) {
                    if (mapWindow_ && mapWindow_->view()->strips())
                        showTraditionOnMap(std::move(result));
                });
    }
    tradition_->show();
    tradition_->raise();
    tradition_->activateWindow();
    if (!tradition_->result() && !tradition_->busy())
        tradition_->measure();
}

void MainWindow::showTraditionOnMap(std::shared_ptr<const TraditionResult> result) {
    showMap();
    const std::shared_ptr<const PoemMap> map = poemMap();
    if (!mapWindow_ || !map || !result)
        return;
    mapWindow_->view()->setStrips(
        std::make_shared<const MapStrips>(TraditionStrips(*map, *result)),
        [map, result](int band, qint32 place) {
            return TraditionStripText(*map, *result, band, place);
        });
}

} // namespace corvane
