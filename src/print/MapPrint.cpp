/*
 * Prints the poem map on one landscape page. MapPages builds a header that counts the witnesses,
 * and MapPagesImpl draws the whole map and its legend at a fixed width, then scales the drawing to
 * fit the page body.
 */
#include "print/MapPrint.h"

#include "mapdraw/MapExport.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapPainter.h"

#include <QCoreApplication>
#include <QPainter>

namespace corvane {

namespace {

// Drawn at this width in the map's own units, then scaled to the page: the
// map's lettering keeps its proportions to the bands whatever the paper.
constexpr int DrawnWidth = 1600;

class MapPagesImpl : public PrintedPages {
public:
    MapPagesImpl(PrintHeader header, std::shared_ptr<const PoemMap> map)
        : PrintedPages(std::move(header)), map_(std::move(map)) {}

    [[nodiscard]] QPageLayout::Orientation orientation() const override {
        return QPageLayout::Landscape;
    }

protected:
    // The whole map goes on one page, so there is nothing to lay out.
    int layOut(QPainter&, const QSizeF&) override { return 1; }

    void paintBody(QPainter& painter, int, const QSizeF& body) override {
        const MapLayout layout = MapLayout::whole(*map_, DrawnWidth);
        const qreal height = MapExport::heightFor(*map_, DrawnWidth);
        // The smaller ratio fits both sides and keeps the proportions. Example: a body 500 wide
        // and 400 high with a drawn height of 1000 gives min(0.3125, 0.4) = 0.3125.
        const qreal scale = std::min(body.width() / DrawnWidth, body.height() / height);
        painter.scale(scale, scale);
        MapPainter(layout).paintAll(painter);
        // The legend is drawn just below the bands, in the same map units and at the same scale.
        MapPainter::paintLegend(painter,
                                QRectF(0, layout.bandsHeight(), DrawnWidth, MapLayout::LegendHeight));
    }

private:
    std::shared_ptr<const PoemMap> map_;
};

} // namespace

std::unique_ptr<PrintedPages> MapPages(std::shared_ptr<const PoemMap> map) {
    PrintHeader header{QCoreApplication::translate("Print", "Map of the poem"), {},
                       QCoreApplication::translate("Print", "%n witness(es)", "",
                                                   int(map->bands.size())),
                       PrintDate()};
    return std::make_unique<MapPagesImpl>(std::move(header), std::move(map));
}

} // namespace corvane
