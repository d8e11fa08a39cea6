#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace corvane {

// Window edges a control keeps its distance to.
enum Anchor : unsigned {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};
using Anchors = unsigned;

// Places the controls of the main window the way the window was designed: each
// control has a geometry in a design-size content area and the edges it is
// anchored to. When the area is resized, a control anchored to one edge of an
// axis keeps its distance to that edge; anchored to both it stretches; anchored
// to neither it keeps its design position. This is the only place where the
// window's controls are moved, so resizing follows one rule everywhere.
class AnchorLayout : public QLayout {
public:
    explicit AnchorLayout(QSize designSize, QWidget* parent = nullptr);
    ~AnchorLayout() override;

    void addAnchored(QWidget* widget, QRect designGeometry, Anchors anchors);

    // Where a control designed at designGeometry in designSize stands in an
    // area of the given size.
    [[nodiscard]] static QRect place(QRect designGeometry, Anchors anchors, QSize designSize,
                                     QSize size);

    void addItem(QLayoutItem* item) override; // anchored left and top, at its current geometry
    [[nodiscard]] QSize sizeHint() const override { return designSize_; }
    [[nodiscard]] QSize minimumSize() const override { return {0, 0}; }
    [[nodiscard]] int count() const override { return int(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    [[nodiscard]] QLayoutItem* takeAt(int index) override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect design;
        Anchors anchors;
    };
    QSize designSize_;
    QList<Entry> items_;
};

} // namespace corvane
