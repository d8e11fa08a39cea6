#pragma once

#include "concordance/Concordance.h"

#include <QAbstractTableModel>

namespace corvane {

// The lines of a concordance for a table view, in the order and with the
// witnesses chosen: the place, the words before (aligned on the right), the
// match (centred, bold) and the words after (aligned on the left). Rows are
// made when the view asks for them, so a concordance of tens of thousands of
// lines shows at once.
class KwicTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Place, Left, Match, Right, ColumnCount };

    explicit KwicTableModel(QObject* parent = nullptr);

    // Shows the lines at the positions given, in that order.
    void show(Concordance concordance, QList<qsizetype> positions);

    [[nodiscard]] const Concordance& concordance() const { return concordance_; }
    [[nodiscard]] const QList<qsizetype>& positions() const { return positions_; }
    [[nodiscard]] const KwicLine& line(int row) const;
    // "P 1r, laisse 12 (001), v. 345".
    [[nodiscard]] static QString placeText(const VerseRecord& verse);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    Concordance concordance_;
    QList<qsizetype> positions_;
};

} // namespace corvane
