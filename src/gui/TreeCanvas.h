#pragma once

#include "tradition/PhyloTree.h"
#include "treedraw/TreePainter.h"

#include <QWidget>
#include <optional>

namespace corvane {

// The tree of the witnesses on screen, drawn by TreePainter at the widget's
// width; read by assistive technology node by node (AccessibleViews.h).
class TreeCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TreeCanvas(QWidget* parent = nullptr);
    void setTree(std::optional<PhyloTree> tree, const QString& caption);
    [[nodiscard]] const std::optional<PhyloTree>& tree() const { return tree_; }
    [[nodiscard]] const QString& caption() const { return caption_; }
    [[nodiscard]] QSize sizeHint() const override;
    // What it paints with: the palette's colours under a dark or
    // high-contrast one.
    [[nodiscard]] TreePainter::Ink ink() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PhyloTree> tree_;
    QString caption_;
};

} // namespace corvane
