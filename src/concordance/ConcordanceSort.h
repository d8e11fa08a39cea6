#pragma once

#include "concordance/Concordance.h"

#include <QList>
#include <QStringView>
#include <optional>

namespace corvane {

// The orders of a concordance: by the first, second or third word before or
// after the match, by witness or by place. Each order goes on to the next
// words outward on the same side, then the other words of that side, the
// match, the other side, the witness (registry order) and the place, so two
// lines compare equal only when they are the same occurrence: the order is
// the same on every run and every machine. Words compare by their folded keys
// in code-point order, a missing word (the verse begins or ends) first.
enum class KwicSort { Left1, Left2, Left3, Right1, Right2, Right3, Witness, Place };

// "left1", "left2", "left3", "right1", "right2", "right3", "witness", "place".
[[nodiscard]] QString KwicSortName(KwicSort sort);
[[nodiscard]] std::optional<KwicSort> KwicSortNamed(QStringView name);
[[nodiscard]] QList<KwicSort> KwicSorts(); // every order, in the order above

// Compares two texts by code point (QString::compare goes by UTF-16 unit,
// which puts the characters beyond U+FFFF before U+E000..U+FFFF).
[[nodiscard]] int CompareCodePoints(QStringView a, QStringView b);

// The positions of the lines (all of them, or those given) in the order.
[[nodiscard]] QList<qsizetype> SortedLines(const QList<KwicLine>& lines, KwicSort sort);
[[nodiscard]] QList<qsizetype> SortedLines(const QList<KwicLine>& lines,
                                           QList<qsizetype> positions, KwicSort sort);

} // namespace corvane
