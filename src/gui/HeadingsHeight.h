#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class QTableWidget;

namespace corvane {

// The height a table's header needs to show every heading whole, wrapped at
// its column's width and drawn bold (the widest a heading is drawn), margins
// included. The synopsis asks on every fit of its columns, each resize among
// them, and most fits change no heading, no width and no font: the height
// found last is kept, and the headings are measured again only when one of
// those, or the style's margin, changed.
class HeadingsHeight {
public:
    [[nodiscard]] int of(const QTableWidget& table);

private:
    QFont font_;
    int margin_ = -1; // nothing measured yet
    QStringList texts_;
    QList<int> rooms_; // per column: the width its heading wraps at, -1 without one
    int height_ = 0;
};

} // namespace corvane
