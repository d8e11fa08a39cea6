/*
 * Exposes the painted map view to assistive technology as a tree. A chart interface stands for the
 * view, a list interface for each band beneath it, and a list item for each cell beneath its band.
 * Band and cell interfaces keep only the map interface and their indices, and they read the view's
 * current map on every query, so a replaced map makes them invalid rather than out of date. The
 * map interface gets every part from one store keyed by (band, cell) and looks parts up there
 * again to answer indexOfChild. cellFocused walks the same tree to announce a mark moved with the
 * keys.
 */
#include "gui/MapAccessible.h"

#include "gui/AccessibleChildren.h"
#include "gui/AccessibleItem.h"
#include "gui/MapView.h"
#include "mapdraw/MapTexts.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

namespace corvane {

namespace {

using namespace Qt::Literals::StringLiterals;

// MapPartInterface's methods call into MapInterface, so their bodies are defined after it, near
// the end of the file.
class MapInterface;

using MapPart = std::pair<int, qsizetype>; // a band, and one of its cells or -1

// A band or one of its cells; both read the view's map live, so that a new
// map never leaves them showing an old one (an index past its end is
// simply no longer valid).
class MapPartInterface : public QAccessibleInterface {
public:
    // map_ is not owned; it is the view's interface, which every part asks for its view and
    // window.
    MapPartInterface(const MapInterface* map, int band) : map_(map), band_(band) {}

    // Parts have no QObject of their own, so their window comes from the map interface.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    // Text can only be read, never set.
    void setText(QAccessible::Text, const QString&) override {}

protected:
    [[nodiscard]] MapView* view() const;
    [[nodiscard]] const WitnessBand* band() const;
    // Turns a rectangle in viewport coordinates into screen coordinates; an empty rectangle stays
    // empty.
    [[nodiscard]] QRect globalRect(QRect local) const;

    const MapInterface* map_;
    // May lie outside the current map's bands after the map changes; band() then returns null.
    int band_;
};

// Supplies opens, open and focus to AccessibleItem, which uses them for pressing and focusing the
// cell.
class CellInterface : public AccessibleItem<MapPartInterface> {
public:
    CellInterface(const MapInterface* map, int band, qsizetype cell)
        : AccessibleItem(map, band), cell_(cell) {}

    [[nodiscard]] bool isValid() const override {
        // band() checks the band index; the cell index is checked only against the band's current
        // cell count.
        return band() && cell_ < band()->cells.size();
    }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        const MapView* shown = view();
        // A multi-line text becomes one line to be read, e.g. "A\nB" becomes "A, B".
        return MapTexts::cellText(*shown->map(), *band(), band()->cells.at(cell_))
            .replace(u'\n', u", "_s);
    }

    [[nodiscard]] QRect rect() const override {
        return isValid() ? globalRect(view()->cellRect(band_, cell_)) : QRect();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const MapView* shown = view();
        const bool opens = shown->cellOpens(band_, cell_);
        state.focusable = opens;
        state.selectable = opens;
        state.disabled = !opens; // a fragment's laisse has no text to open
        state.readOnly = true;
        // Focused only while the view has the keyboard and its key mark is on this cell, and
        // selected just when focused.
        state.focused = opens && shown->hasFocus() && shown->keyBand() == band_ &&
                        shown->keyCell() == cell_;
        state.selected = state.focused;
        // A cell with no rectangle in the view is reported as offscreen and invisible.
        if (shown->cellRect(band_, cell_).isEmpty())
            state.offscreen = state.invisible = true;
        return state;
    }

private:
    [[nodiscard]] bool opens() const override { return view()->cellOpens(band_, cell_); }
    void open() override { view()->openCell(band_, cell_); }
    void focus() override {
        view()->setFocus(Qt::OtherFocusReason);
        view()->markCell(band_, cell_);
    }

    qsizetype cell_;
};

class BandInterface : public MapPartInterface {
public:
    using MapPartInterface::MapPartInterface;

    [[nodiscard]] bool isValid() const override { return band() != nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int childCount() const override {
        return isValid() ? int(band()->cells.size()) : 0;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::List; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return MapTexts::bandTitle(*band());
        // The description tells whether the band's witness has data or is a fragment.
        if (kind == QAccessible::Description)
            return band()->hasData ? MapTexts::tr("own order") : MapTexts::tr("fragment");
        return {};
    }

    [[nodiscard]] QRect rect() const override {
        return isValid() ? globalRect(view()->bandRect(band_)) : QRect();
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        if (isValid() && view()->bandRect(band_).isEmpty())
            state.offscreen = state.invisible = true;
        return state;
    }
};

class MapInterface : public QAccessibleWidget {
public:
    explicit MapInterface(MapView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

    [[nodiscard]] MapView* view() const { return static_cast<MapView*>(widget()); }

    [[nodiscard]] int childCount() const override {
        // With no map the chart has no children.
        return view()->map() ? int(view()->map()->bands.size()) : 0;
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? part(index, -1) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const std::optional<MapPart> part = whichPart(child);
        // Only band parts (cell -1) that are still within the map get an index; cells are children
        // of their bands, not of the map.
        return part && part->second < 0 && part->first < childCount() ? part->first : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, as each band's rect() is, and the first band containing
        // the point is returned.
        for (int band = 0; band < childCount(); ++band)
            if (QAccessibleInterface* shown = part(band, -1); shown->rect().contains(x, y))
                return shown;
        return nullptr;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A name or description set on the widget itself takes precedence over the map's own
        // titles.
        QString text = QAccessibleWidget::text(kind);
        if (!text.isEmpty())
            return text;
        if (kind == QAccessible::Name)
            return MapTexts::documentTitle();
        if (kind == QAccessible::Description)
            return MapTexts::documentDescription();
        return {};
    }

    // The interface of a band (cell -1) or of one of its cells.
    [[nodiscard]] QAccessibleInterface* part(int band, qsizetype cell) const {
        // The key is the band and the cell; the function given makes the interface of that part
        // when the store is asked for it.
        return parts_.get({band, cell}, [this, band, cell]() -> QAccessibleInterface* {
            if (cell < 0)
                return new BandInterface(this, band);
            return new CellInterface(this, band, cell);
        });
    }

    // Which band (cell -1) or cell an interface of this map is.
    [[nodiscard]] std::optional<MapPart> whichPart(const QAccessibleInterface* part) const {
        return parts_.keyOf(part);
    }

private:
    // Mutable so that const queries such as child() can add parts to the store.
    mutable AccessibleChildren<MapPart> parts_;
};

QWindow* MapPartInterface::window() const {
    return map_->window();
}

MapView* MapPartInterface::view() const {
    return map_->view();
}

const WitnessBand* MapPartInterface::band() const {
    const MapView* shown = view();
    // Null when there is no view, no map, or the index lies outside the current bands.
    if (!shown || !shown->map() || band_ < 0 || band_ >= shown->map()->bands.size())
        return nullptr;
    return &shown->map()->bands.at(band_);
}

QRect MapPartInterface::globalRect(QRect local) const {
    if (local.isEmpty())
        return {};
    const QWidget* viewport = view()->viewport();
    // Only the top-left corner is mapped to the screen; the size stays the same.
    return {viewport->mapToGlobal(local.topLeft()), local.size()};
}

QAccessibleInterface* CellInterface::parent() const {
    // The parent comes from the same store as the band's children, so a cell and its band agree on
    // which interface is which.
    return map_->part(band_, -1);
}

QAccessibleInterface* BandInterface::parent() const {
    // parent() must return a non-const pointer, while map_ is held as const.
    return const_cast<MapInterface*>(map_);
}

QAccessibleInterface* BandInterface::child(int index) const {
    return index >= 0 && index < childCount() ? map_->part(band_, index) : nullptr;
}

int BandInterface::indexOfChild(const QAccessibleInterface* child) const {
    const std::optional<MapPart> part = map_->whichPart(child);
    // Only cells of this band that are within its current cell count get an index.
    return part && part->first == band_ && part->second >= 0 && part->second < childCount()
               ? int(part->second)
               : -1;
}

QAccessibleInterface* BandInterface::childAt(int x, int y) const {
    const QWidget* viewport = view()->viewport();
    // The screen point is mapped into the viewport, where cellRect works, and the first cell
    // containing it is returned.
    const QPoint local = viewport->mapFromGlobal(QPoint(x, y));
    for (int cell = 0; cell < childCount(); ++cell)
        if (view()->cellRect(band_, cell).contains(local))
            return map_->part(band_, cell);
    return nullptr;
}

} // namespace

QAccessibleInterface* MapAccessible::create(MapView* view) {
    return new MapInterface(view);
}

void MapAccessible::cellFocused(MapView* view, int band, qsizetype cell) {
    // Nothing is sent while no assistive technology is active, while the view lacks the keyboard,
    // or when there is no mark (a negative index).
    if (!QAccessible::isActive() || !view->hasFocus() || band < 0 || cell < 0)
        return;
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(view);
    QAccessibleInterface* shown = map ? map->child(band) : nullptr;
    // child() returns null for an index outside the current map, so an out-of-date band or cell
    // sends no event.
    if (QAccessibleInterface* focused = shown ? shown->child(int(cell)) : nullptr) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace corvane
