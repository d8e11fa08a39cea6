#pragma once

#include "map/PoemMap.h"
#include "mapdraw/MapPainter.h"
#include "gui/ViewKeys.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <functional>
#include <memory>

namespace corvane {

class MapLayout;

// The map of the poem on screen: zoom with the wheel (around the pointer) or
// the keys + and -, pan by dragging, with the scroll bars or Ctrl and the
// arrow keys, hover for the witness, own and reference numbers of a laisse,
// click to open it. From the keyboard the arrow keys move a marked laisse
// (left and right along its witness, up and down to the next witness), its
// numbers shown as a hover shows them, and Return or Space opens it. The
// current place is marked and brought into view when it changes.
class MapView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr double MaximumPlaceWidth = 48; // pixels, at the deepest zoom

    explicit MapView(QWidget* parent = nullptr);
    ~MapView() override;

    void setMap(std::shared_ptr<const PoemMap> map);
    [[nodiscard]] const PoemMap* map() const { return map_.get(); }

    // Marks the places of the witness's own laisse (nothing when the map has
    // no such laisse) and scrolls them into view.
    void setCurrent(const QString& siglum, qint64 ownLaisse);
    [[nodiscard]] const MapMarks& marks() const { return marks_; }

    // Strips under the bands and what hovering one of their places tells
    // (band, place); null strips show none.
    using StripText = std::function<QString(int band, qint32 place)>;
    void setStrips(std::shared_ptr<const MapStrips> strips, StripText text);
    [[nodiscard]] const MapStrips* strips() const { return strips_.get(); }

    // 1 shows every place across the view; more is closer.
    [[nodiscard]] double zoom() const { return zoom_; }
    [[nodiscard]] double firstPlace() const { return first_; }
    void zoomBy(double factor, double anchorX);
    void zoomIn();
    void zoomOut();
    void showWholePoem();

    // The layout of what the view shows now (viewport coordinates, before
    // the vertical scroll).
    [[nodiscard]] MapLayout currentLayout() const;

    // The laisse the keyboard marks: a band and one of its cells, or -1.
    [[nodiscard]] int keyBand() const { return keyBand_; }
    [[nodiscard]] qsizetype keyCell() const { return keyCell_; }

    // For assistive technology, which reads the map band by band and laisse
    // by laisse (MapAccessible.h): where a band and a cell are on screen
    // (viewport coordinates, empty when out of view), whether a cell opens
    // a laisse, marking it as the arrow keys do and opening it as Return does.
    [[nodiscard]] QRect bandRect(int band) const;
    [[nodiscard]] QRect cellRect(int band, qsizetype cell) const;
    [[nodiscard]] bool cellOpens(int band, qsizetype cell) const { return opens(band, cell); }

    // The colours it paints its ground, texts and rules with, the palette's
    // under a dark or high-contrast one, taken again when the palette changes.
    [[nodiscard]] const MapInk& ink() const { return ink_; }
    // The ink for that palette: the designed one under a light palette.
    [[nodiscard]] static MapInk inkFor(const QPalette& palette);
    void markCell(int band, qsizetype cell);
    bool openCell(int band, qsizetype cell);

Q_SIGNALS:
    void laisseClicked(const QString& siglum, qint64 ownLaisse);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void followPalette();
    [[nodiscard]] double placesShown() const;
    [[nodiscard]] double plotWidth() const;
    void setFirstPlace(double first);
    void updateScrollBars();
    void showHover(QPoint position, QPoint global);

    // The keyboard's laisse (MapViewKeys.cpp).
    [[nodiscard]] bool opens(int band, qsizetype cell) const;
    [[nodiscard]] std::pair<int, qsizetype> firstKeyCell() const;
    [[nodiscard]] qsizetype nearestCell(int band, double place) const;
    bool moveKeyCell(int key);
    [[nodiscard]] ViewKeys makeKeys();
    void setKeyCell(int band, qsizetype cell);
    void showKeyCell();

    std::shared_ptr<const PoemMap> map_;
    std::shared_ptr<const MapStrips> strips_;
    StripText stripText_;
    double zoom_ = 1;
    double first_ = 0;
    MapMarks marks_;
    bool syncing_ = false; // scroll bars being set from first_
    bool dragging_ = false;
    bool dragged_ = false;
    QPoint dragStart_;
    double dragFirst_ = 0;
    int keyBand_ = -1;
    qsizetype keyCell_ = -1;
    ViewKeys keys_ = makeKeys();
    MapInk ink_;
};

} // namespace corvane
