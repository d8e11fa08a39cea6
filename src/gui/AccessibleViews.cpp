/*
 * Gives Qt's accessibility framework interfaces for the program's painted widgets. A factory
 * installed once maps the logo, map, facsimile and tree widgets to their interfaces and returns
 * null for any other object. The tree canvas lists its nodes as children in depth-first preorder
 * from the root. Each node is a TreeNodeInterface made once per node index through
 * AccessibleChildren, read as a sentence naming the witnesses it covers and its branch length.
 * Node interfaces hold only the canvas interface and an index, so they recheck the tree on every
 * call.
 */
#include "gui/AccessibleViews.h"

#include "gui/AccessibleChildren.h"
#include "gui/FacsimileAccessible.h"
#include "gui/FacsimileView.h"
#include "gui/LogoCanvas.h"
#include "gui/MapAccessible.h"
#include "gui/MapView.h"
#include "gui/TreeCanvas.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <mutex>

namespace corvane {

namespace {

using namespace Qt::Literals::StringLiterals;

// The witnesses at the leaves under a node, in drawing order.
QStringList leavesUnder(const PhyloTree& tree, qsizetype node) {
    // The recursion goes as deep as the tree does; leaves come out in the order of each node's
    // children.
    const TreeNode& at = tree.nodes.at(node);
    if (at.leaf())
        return {at.name};
    QStringList names;
    for (const qsizetype child : at.children)
        names += leavesUnder(tree, child);
    return names;
}

// One node of the tree, read as a sentence: the witness of a leaf, or the
// group a branching joins, with the length of its branch.
class TreeNodeInterface : public QAccessibleInterface {
public:
    TreeNodeInterface(QAccessibleInterface* canvas, qsizetype node)
        : canvas_(canvas), node_(node) {}

    [[nodiscard]] const TreeCanvas* canvas() const {
        // The canvas interface's object is the TreeCanvas widget; isValid tests it before any use.
        return static_cast<const TreeCanvas*>(canvas_->object());
    }
    [[nodiscard]] bool isValid() const override {
        // The index is checked against the current node count on each call, so a node beyond a
        // smaller tree reads as invalid instead of indexing past the list.
        return canvas() && canvas()->tree() && node_ < canvas()->tree()->nodes.size();
    }
    // A node has no QObject of its own; it is only painted.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return canvas_->window(); }
    [[nodiscard]] QAccessibleInterface* parent() const override { return canvas_; }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::TreeItem; }
    // Nodes give the whole canvas's rectangle, having no geometry of their own here.
    [[nodiscard]] QRect rect() const override { return canvas_->rect(); }
    void setText(QAccessible::Text, const QString&) override {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        state.readOnly = true;
        return state;
    }

    // Only the name is answered: a leaf B with length 0.12 reads "Witness B, branch 0.1200", and
    // the root over A, B and C reads "Root, over A, B, C".
    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name)
            return {};
        const PhyloTree& tree = *canvas()->tree();
        const TreeNode& node = tree.nodes.at(node_);
        const QString witnesses = leavesUnder(tree, node_).join(u", "_s);
        // The root is tested first, so it never reports a branch length.
        if (node_ == tree.root)
            return TreeCanvas::tr("Root, over %1").arg(witnesses);
        const QString length = QString::number(node.length, 'f', 4);
        if (node.leaf())
            return TreeCanvas::tr("Witness %1, branch %2").arg(node.name, length);
        return TreeCanvas::tr("Group of %1, branch %2").arg(witnesses, length);
    }

private:
    QAccessibleInterface* canvas_;
    qsizetype node_;
};

// The canvas: its nodes from the root down, depth first, as its children.
class TreeCanvasInterface : public QAccessibleWidget {
public:
    explicit TreeCanvasInterface(TreeCanvas* canvas)
        : QAccessibleWidget(canvas, QAccessible::Graphic) {}

    [[nodiscard]] int childCount() const override { return int(order().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<qsizetype> nodes = order();
        if (index < 0 || index >= nodes.size())
            return nullptr;
        const qsizetype node = nodes.at(index);
        // child() is const while the node keeps a non-const parent pointer, hence the const_cast;
        // nodes_ is mutable for the same reason.
        return nodes_.get(node, [this, node] {
            return new TreeNodeInterface(const_cast<TreeCanvasInterface*>(this), node);
        });
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const std::optional<qsizetype> node = nodes_.keyOf(child);
        // The index is looked up in the current order, so a node kept from an earlier tree that is
        // no longer in it gives -1.
        return node ? int(order().indexOf(*node)) : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        // A name or description set on the widget itself comes before the ones made here.
        QString text = QAccessibleWidget::text(kind);
        if (!text.isEmpty())
            return text;
        const TreeCanvas* canvas = static_cast<const TreeCanvas*>(object());
        if (kind == QAccessible::Name)
            return canvas->caption().isEmpty() ? TreeCanvas::tr("Tree of the witnesses")
                                               : canvas->caption();
        // The description is the whole tree as Newick text.
        if (kind == QAccessible::Description && canvas->tree())
            return canvas->tree()->newick();
        return {};
    }

private:
    // Preorder with an explicit stack whose children are pushed in reverse, so the first child is
    // taken first: for root r with children a and b, and a with child c, the order is r, a, c, b.
    [[nodiscard]] QList<qsizetype> order() const {
        const auto& tree = static_cast<const TreeCanvas*>(object())->tree();
        QList<qsizetype> nodes;
        // No tree, or a negative root, gives no children.
        if (!tree || tree->root < 0)
            return nodes;
        QList<qsizetype> pending{tree->root};
        while (!pending.isEmpty()) {
            const qsizetype node = pending.takeLast();
            nodes.append(node);
            const QList<qsizetype>& children = tree->nodes.at(node).children;
            for (auto child = children.crbegin(); child != children.crend(); ++child)
                pending.append(*child);
        }
        return nodes;
    }

    // One interface per node index, deleted when this canvas interface is.
    mutable AccessibleChildren<qsizetype> nodes_;
};

// A logo is a link to the project's home page: a screen reader presses it.
class LogoInterface : public QAccessibleWidget {
public:
    explicit LogoInterface(LogoCanvas* logo) : QAccessibleWidget(logo, QAccessible::Link) {}
    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    // Any action name other than press is ignored.
    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<const LogoCanvas*>(object())->openHomePage();
    }
};

// The class name is not used; each object is matched by its type, and null lets Qt use its default
// interface.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* logo = qobject_cast<LogoCanvas*>(object))
        return new LogoInterface(logo);
    if (auto* map = qobject_cast<MapView*>(object))
        return MapAccessible::create(map);
    if (auto* page = qobject_cast<FacsimileView*>(object))
        return FacsimileAccessible::create(page);
    if (auto* canvas = qobject_cast<TreeCanvas*>(object))
        return new TreeCanvasInterface(canvas);
    return nullptr;
}

} // namespace

// Later calls do nothing, so each view can call this before it is shown.
void InstallAccessibleViews() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

} // namespace corvane
