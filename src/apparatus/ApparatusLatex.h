#pragma once

#include "apparatus/Apparatus.h"

#include <QString>

namespace corvane {

// The apparatus for LaTeX's reledmac: each laisse a numbered section of
// \pstart ... \pend verses (\setline where the base's verse numbers jump),
// each lemma in \edtext with its readings in \Afootnote and its spellings in
// \Bfootnote. The whole document compiles with lualatex or xelatex; the body
// alone goes into an edition that already loads reledmac with series A and B.
[[nodiscard]] QString ApparatusToLatex(const Apparatus& apparatus);
[[nodiscard]] QString ApparatusToLatexBody(const Apparatus& apparatus);

// Text set as itself: TeX's special characters written as commands, control
// characters as spaces.
[[nodiscard]] QString LatexEscaped(const QString& text);

} // namespace corvane
