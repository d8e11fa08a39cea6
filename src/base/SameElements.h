#pragma once

#include <QList>
#include <algorithm>

namespace corvane {

// Two lists hold the same elements in the same order. QList's own == in Qt 6.4
// hands memcmp the null data pointer of an empty list, which the sanitizers
// rightly report as undefined behaviour; this compares element by element.
template <typename T> [[nodiscard]] bool sameElements(const QList<T>& a, const QList<T>& b) {
    return std::ranges::equal(a, b);
}

} // namespace corvane
