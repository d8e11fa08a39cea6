#pragma once

#include "print/PrintedPages.h"

namespace corvane {

struct Synopsis;

// The synopsis on landscape pages: one column per witness across the page,
// their headings repeated on every page, the aligned verses in rows, and the
// variants marked as the window marks them, by colour and also by underline
// (dotted for orthographic, solid for substantive, a caret where words lack),
// so a black-and-white print keeps them apart.
[[nodiscard]] std::unique_ptr<PrintedPages> SynopsisPages(const Synopsis& synopsis);

} // namespace corvane
