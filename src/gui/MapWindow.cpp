#include "gui/MapWindow.h"

#include "base/NumberText.h"
#include "gui/MapView.h"
#include "mapdraw/MapLayout.h"
#include "mapdraw/MapPainter.h"
#include "session/ReadingSession.h"
#include "startup/LoadedData.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

MapWindow::MapWindow(const ReadingSession& session, std::shared_ptr<const PoemMap> map,
                     QWidget* parent)
    : ToolWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MapWindow"));
    setWindowTitle(tr("Corvane : map of the poem"));
    view_ = new MapView(this);
    view_->setMap(std::move(map));

    const auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    QPushButton* zoomOut = button(QStringLiteral("MapZoomOut"), tr("Zoom out"));
    QPushButton* zoomIn = button(QStringLiteral("MapZoomIn"), tr("Zoom in"));
    QPushButton* whole = button(QStringLiteral("MapWhole"), tr("Whole poem"));
    QPushButton* exportMap = button(QStringLiteral("MapExport"), tr("Export map…"));
    zoomLabel_ = new QLabel(this);
    zoomLabel_->setObjectName(QStringLiteral("MapZoomLabel"));
    auto* hint = new QLabel(tr("Wheel: zoom · drag: pan · hover: numbers · click: open the "
                               "laisse · arrow keys: move to a laisse · Return: open it"),
                            this);
    // In the window's text colour: a disabled label's grey is too faint to read.
    hint->setObjectName(QStringLiteral("MapHint"));
    // Under the map, on lines of its own: on a narrow screen it wraps rather
    // than widening the window.
    hint->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(zoomOut);
    buttons->addWidget(zoomIn);
    buttons->addWidget(whole);
    buttons->addWidget(zoomLabel_);
    buttons->addStretch();
    buttons->addWidget(exportMap);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    layout->addWidget(hint);
    layout->addWidget(new MapLegend(this));
    // Tab follows the screen: the buttons from left to right, then the map.
    setTabChain({zoomOut, zoomIn, whole, exportMap, view_});
    view_->setFocus();

    const auto showZoom = [this](double zoom) {
        zoomLabel_->setText(tr("×%1").arg(zoom, 0, 'f', zoom < 10 ? 1 : 0));
    };
    showZoom(1);
    connect(view_, &MapView::zoomChanged, this, showZoom);
    connect(zoomOut, &QPushButton::clicked, view_, &MapView::zoomOut);
    connect(zoomIn, &QPushButton::clicked, view_, &MapView::zoomIn);
    connect(whole, &QPushButton::clicked, view_, &MapView::showWholePoem);
    connect(exportMap, &QPushButton::clicked, this, &MapWindow::exportRequested);
    connect(view_, &MapView::laisseClicked, this, &MapWindow::openLaisse);
    connect(&session_, &ReadingSession::textChanged, this, &MapWindow::followSession);

    const int bands = view_->map() ? int(view_->map()->bands.size()) : 0;
    setWantedSize(QSize(1280, int(MapLayout::RulerHeight + bands * MapLayout::BandHeight) + 170));
    followSession();
}

void MapWindow::followSession() {
    // The shown laisse's own number is in the text rows (Texte.txt's laisse
    // field); a witness without text falls back on the number asked for.
    const QList<QStringList>& rows = session_.textRows();
    qint64 own = session_.CurrentLaisseNum();
    if (!rows.isEmpty() && rows.constFirst().size() > 1)
        own = ReadNumber(rows.constFirst().at(1));
    view_->setCurrent(session_.CurrentSigla(), own);
}

MapLegend::MapLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapLegend"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize MapLegend::sizeHint() const {
    return {600, int(MapLayout::LegendHeight)};
}

void MapLegend::paintEvent(QPaintEvent*) {
    // The map's ink, read at each paint so that a new palette is followed.
    const MapInk ink = MapView::inkFor(palette());
    QPainter painter(this);
    painter.fillRect(rect(), ink.ground);
    MapPainter::paintLegend(painter, QRectF(rect()), true, ink);
}

} // namespace corvane
