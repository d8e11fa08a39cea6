#pragma once

#include <QString>

namespace corvane {

struct Synopsis;

// The synopsis as one line of JSON, keys in a fixed order:
// {"place":{"witness","laisse","reference"},"base",
//  "columns":[{"witness","laisses","references","lacuna","state","hops","lines":[...]}],
//  "rows":[{"<siglum>":line index or null,...}],
//  "variants":[{"row","witness","line","baseLine","type","baseSpan","span",
//               "baseReading","reading"}]}
// SynopsisJsonHelp() says what each member means.
[[nodiscard]] QString SynopsisToJson(const Synopsis& synopsis);
[[nodiscard]] QString SynopsisJsonHelp();

} // namespace corvane
