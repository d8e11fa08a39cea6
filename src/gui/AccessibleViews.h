#pragma once

namespace corvane {

// Installs, once, the factory that gives assistive technology its own
// interfaces for the views Corvane paints itself: the map (MapAccessible.h),
// the facsimile's page and its lines (FacsimileAccessible.h),
// the tree of the witnesses (its nodes as children, each named by the
// witnesses under it and its branch length) and the logos (links to the home
// page). The views call it when they are made, so the window, the tests and any later front end read them
// alike; the item views (lists, the synopsis grid, the search results, the
// concordance) keep Qt's own interfaces, their cells given whole sentences
// through Qt::AccessibleTextRole.
void InstallAccessibleViews();

} // namespace corvane
