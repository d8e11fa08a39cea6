#pragma once

class QAccessibleInterface;

namespace corvane {

class FacsimileView;

// What a screen reader reads of the facsimile, a painted page: the view is a
// graphic named by its witness and folio, and its children are the page's
// outlined lines, each named by its verse (and the verse's text where the
// reader shows it). A line can be pressed (its verse opens, as a click
// does) and focused (it is marked, as the arrow keys mark it); moving the
// mark with the keys moves the reader's focus with it.
namespace FacsimileAccessible {

// The interface of the view (made by the factory of AccessibleViews.h).
[[nodiscard]] QAccessibleInterface* create(FacsimileView* view);

// Tells assistive technology that the keyboard's line is now this one.
void zoneFocused(FacsimileView* view, int zone);
// Tells it that another page (or a message) is shown: new name, new lines.
void pageChanged(FacsimileView* view);

} // namespace FacsimileAccessible

} // namespace corvane
