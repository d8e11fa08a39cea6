#pragma once

#include <QStringList>
#include <QToolButton>

namespace corvane {

// The witness filter of the search panel and of the concordance: a button
// whose menu checks the witnesses shown, one item per siglum of the
// registry, every one checked at first. Each check or uncheck by the reader
// emits changed().
class WitnessFilter : public QToolButton {
    Q_OBJECT

public:
    WitnessFilter(const QString& text, QWidget* parent);

    // Checks the witnesses named (every witness when empty), without changed().
    void checkWitnesses(const QStringList& sigla);
    // The sigla checked, in the registry's order.
    [[nodiscard]] QStringList checkedWitnesses() const;
    // The filter as a query takes it: empty when every witness is checked,
    // one empty siglum (which no witness matches) when none is.
    [[nodiscard]] QStringList chosen() const;

Q_SIGNALS:
    void changed();
};

} // namespace corvane
