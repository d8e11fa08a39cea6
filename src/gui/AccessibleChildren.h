#pragma once

#include <QAccessible>
#include <QHash>

#include <optional>
#include <utility>

namespace corvane {

// The child interfaces of a painted view's interface (a facsimile's lines, a
// map's bands and laisses, a tree's nodes), each made once for its key and
// kept, as assistive technology holds on to their identifiers; they are
// freed with the view's interface that owns them.
template <typename Key>
class AccessibleChildren {
public:
    AccessibleChildren() = default;
    ~AccessibleChildren() {
        for (const QAccessible::Id id : std::as_const(ids_))
            QAccessible::deleteAccessibleInterface(id);
    }
    AccessibleChildren(const AccessibleChildren&) = delete;
    AccessibleChildren& operator=(const AccessibleChildren&) = delete;

    // The interface kept for key, else the new one make() gives, registered
    // and kept (also when the one kept was deleted meanwhile).
    template <typename Make>
    [[nodiscard]] QAccessibleInterface* get(const Key& key, Make&& make) {
        if (const auto found = ids_.constFind(key); found != ids_.constEnd())
            if (QAccessibleInterface* made = QAccessible::accessibleInterface(*found))
                return made;
        QAccessibleInterface* made = std::forward<Make>(make)();
        ids_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    // The key child was made for, when it is one of these and still alive.
    [[nodiscard]] std::optional<Key> keyOf(const QAccessibleInterface* child) const {
        if (!child)
            return std::nullopt;
        for (auto kept = ids_.constBegin(); kept != ids_.constEnd(); ++kept)
            if (QAccessible::accessibleInterface(kept.value()) == child)
                return kept.key();
        return std::nullopt;
    }

private:
    QHash<Key, QAccessible::Id> ids_;
};

} // namespace corvane
