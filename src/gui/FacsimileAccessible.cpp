/*
 * Exposes the facsimile view to assistive technology as a graphic whose children are the page's
 * outlined zones. PageInterface wraps the view widget and reports children only while an image is
 * shown. It makes each LineInterface lazily through AccessibleChildren, keyed by zone index. A
 * LineInterface keeps only its page and index and reads name, state and geometry from the view on
 * every call, so it turns invalid once its index passes the current zone count. zoneFocused and
 * pageChanged post accessibility events when the view marks a zone or shows another page, and do
 * nothing while no assistive client is active.
 */
#include "gui/FacsimileAccessible.h"

#include "gui/AccessibleChildren.h"
#include "gui/AccessibleItem.h"
#include "gui/FacsimileView.h"

#include <QAccessibleWidget>
#include <QWindow>

namespace corvane {

namespace {

class PageInterface;

// One outlined line. It reads the view's zones live, so that a new page
// never leaves it naming a line of the old one (an index past the end is
// simply no longer valid).
class LineInterface : public AccessibleItem<QAccessibleInterface> {
public:
    // page is the PageInterface that created this line; zone is an index into the view's zones()
    // list and is kept as a number, not as a verse.
    LineInterface(QAccessibleInterface* page, int zone) : page_(page), zone_(zone) {}

    [[nodiscard]] FacsimileView* view() const {
        // The page interface's object is the FacsimileView itself, so this cast holds only while
        // page_ is a PageInterface.
        return static_cast<FacsimileView*>(page_->object());
    }
    [[nodiscard]] bool isValid() const override {
        // Valid only while an image is shown and the index is inside the current zones. For
        // example, index 3 made for a five-zone page reports invalid once setMessage has cleared
        // the zones.
        return view() && view()->hasImage() && zone_ < view()->zones().size();
    }
    // A line has no QObject of its own; it exists only as a zone of the view.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return page_->window(); }
    [[nodiscard]] QAccessibleInterface* parent() const override { return page_; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        // Each zone pairs a verse label with its rectangle; the label names the line.
        const QString& verse = view()->zones().at(zone_).first;
        if (kind == QAccessible::Name) {
            // lineText is empty for a verse that showPlace gave no text for, so the name falls
            // back to the verse alone, e.g. "Verse 12" rather than "Verse 12: …".
            const QString text = view()->lineText(verse);
            return text.isEmpty() ? FacsimileView::tr("Verse %1").arg(verse)
                                  : FacsimileView::tr("Verse %1: %2").arg(verse, text);
        }
        // Only highlighted verses get a description; every other kind of text is empty.
        if (kind == QAccessible::Description && view()->highlighted().contains(verse))
            return FacsimileView::tr("outlined");
        return {};
    }

    [[nodiscard]] QRect rect() const override {
        if (!isValid())
            return {};
        // zoneRect is empty for a zone out of view, and then no rectangle is reported. Otherwise
        // it is moved into screen coordinates, which accessibility clients expect.
        const QRect local = view()->zoneRect(zone_);
        return local.isEmpty() ? QRect() : QRect(view()->mapToGlobal(local.topLeft()), local.size());
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const FacsimileView* shown = view();
        state.focusable = state.selectable = true;
        state.readOnly = true;
        // Focused only when the view has keyboard focus and marks this very index, which matches
        // the dashed mark that paintEvent draws.
        state.focused = shown->hasFocus() && shown->markedZone() == zone_;
        state.selected = shown->highlighted().contains(shown->zones().at(zone_).first);
        // A zone scrolled or zoomed out of view is reported both offscreen and invisible.
        if (shown->zoneRect(zone_).isEmpty())
            state.offscreen = state.invisible = true;
        return state;
    }

private:
    // Pressing opens the zone as Return does; the result of openZone is discarded.
    void open() override { (void)view()->openZone(zone_); }
    void focus() override {
        // The view takes keyboard focus before the mark moves, so the state above then reports
        // this line as focused.
        view()->setFocus(Qt::OtherFocusReason);
        view()->markZone(zone_);
    }

    QAccessibleInterface* page_;
    int zone_;
};

class PageInterface : public QAccessibleWidget {
public:
    explicit PageInterface(FacsimileView* view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    [[nodiscard]] FacsimileView* view() const { return static_cast<FacsimileView*>(widget()); }

    [[nodiscard]] int childCount() const override {
        // While a message is shown there are no children, whatever zones remain.
        return view()->hasImage() ? int(view()->zones().size()) : 0;
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // lines_ returns the interface cached for this index or creates one with the lambda. The
        // const_cast is needed because child() is const while a line keeps a non-const parent.
        return lines_.get(index, [this, index] {
            return new LineInterface(const_cast<PageInterface*>(this), index);
        });
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        // keyOf gives the index a line was cached under; a cached line beyond the current count
        // answers -1.
        const std::optional<int> line = lines_.keyOf(child);
        return line && *line < childCount() ? *line : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        // x and y arrive in screen coordinates. Zones are tested in list order, so where zones
        // overlap the lowest index wins.
        const QPoint local = view()->mapFromGlobal(QPoint(x, y));
        for (int zone = 0; zone < childCount(); ++zone)
            if (view()->zoneRect(zone).contains(local))
                return child(zone);
        return nullptr;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A name or description set on the widget itself comes before the defaults below.
        QString text = QAccessibleWidget::text(kind);
        if (!text.isEmpty())
            return text;
        const FacsimileView* shown = view();
        if (kind == QAccessible::Name)
            return shown->pageName().isEmpty()
                       ? FacsimileView::tr("Facsimile")
                       : FacsimileView::tr("Facsimile of %1").arg(shown->pageName());
        // With an image the description is keyboard help; without one it is the view's message,
        // such as the loading or error text.
        if (kind == QAccessible::Description)
            return shown->hasImage()
                       ? FacsimileView::tr("Its lines are read one by one: the arrow keys mark "
                                           "one, Return opens its verse. + and - zoom, Ctrl and "
                                           "the arrow keys pan, Page Up and Page Down turn the "
                                           "page.")
                       : shown->message();
        return {};
    }

private:
    // mutable because the const child() fills the cache.
    mutable AccessibleChildren<int> lines_;
};

} // namespace

QAccessibleInterface* FacsimileAccessible::create(FacsimileView* view) {
    return new PageInterface(view);
}

void FacsimileAccessible::zoneFocused(FacsimileView* view, int zone) {
    // A zone of -1 means that nothing is marked, and events are sent only while the view itself
    // has focus.
    if (!QAccessible::isActive() || !view->hasFocus() || zone < 0)
        return;
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view);
    // child() returns null for an index out of range, and then no event is posted.
    if (QAccessibleInterface* line = page ? page->child(zone) : nullptr) {
        QAccessibleEvent event(line, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void FacsimileAccessible::pageChanged(FacsimileView* view) {
    if (!QAccessible::isActive())
        return;
    // ObjectReorder tells clients that the set of lines changed, and NameChanged that the page
    // name changed. Both are sent together on every call.
    QAccessibleEvent reorder(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    QAccessibleEvent named(view, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

} // namespace corvane
