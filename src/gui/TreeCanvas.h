#pragma once

#include "tradition/PhyloTree.h"

#include <QWidget>
#include <optional>

namespace corvane {

// The tree of the witnesses on screen, drawn by TreePainter at the widget's
// width.
class TreeCanvas : public QWidget {
    Q_OBJECT

public:
    explicit TreeCanvas(QWidget* parent = nullptr) : QWidget(parent) {}
    void setTree(std::optional<PhyloTree> tree, const QString& caption);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<PhyloTree> tree_;
    QString caption_;
};

} // namespace corvane
