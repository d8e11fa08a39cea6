#pragma once

#include "map/PoemMap.h"
#include "print/PrintedPages.h"

namespace corvane {

// The map of the poem with its legend, fitted to one landscape page.
[[nodiscard]] std::unique_ptr<PrintedPages> MapPages(std::shared_ptr<const PoemMap> map);

} // namespace corvane
