#pragma once

#include <QAccessible>
#include <QStringList>

namespace corvane {

// An item of a painted view that assistive technology can press and focus (a
// facsimile's line, a map's laisse): pressed, it opens, as Return does;
// focused, the view takes the keyboard's focus and marks the item, as the
// arrow keys do. Base is the interface class the item's own derives from.
template <typename Base>
class AccessibleItem : public Base, public QAccessibleActionInterface {
public:
    using Base::Base;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override {
        if (!this->isValid() || !opens())
            return {};
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& name) override {
        if (!this->isValid())
            return;
        if (name == pressAction())
            open();
        else if (name == setFocusAction())
            focus();
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return {};
    }

protected:
    // Whether there is anything to open (a fragment's laisse has no text).
    [[nodiscard]] virtual bool opens() const { return true; }
    virtual void open() = 0;
    // Gives the view the keyboard's focus and puts its mark on the item.
    virtual void focus() = 0;
};

} // namespace corvane
