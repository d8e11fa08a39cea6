/*
 * Presents a concordance as a four-column table whose rows are indices into the concordance's
 * lines. show() swaps in a new concordance and new positions inside a model reset, so attached
 * views drop their stale rows. line() maps a row through positions_ to its line. data() builds
 * each cell's text, tooltip, accessible description, alignment and bold match font on demand.
 */
#include "gui/KwicTableModel.h"

#include <QFont>

namespace corvane {

KwicTableModel::KwicTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void KwicTableModel::show(Concordance concordance, QList<qsizetype> positions) {
    beginResetModel();
    concordance_ = std::move(concordance);
    positions_ = std::move(positions);
    endResetModel();
}

// row must be below positions_.size(), and each position must be a valid index into
// concordance_.lines; data() checks the row before calling this.
const KwicLine& KwicTableModel::line(int row) const {
    return concordance_.lines.at(positions_.at(row));
}

QString KwicTableModel::placeText(const VerseRecord& verse) {
    // For example, witness P, folio 1r, laisse 12, reference 001 and verse 345 give "P 1r, laisse
    // 12 (001), v. 345"; an empty reference leaves out the parenthesis.
    QString text = tr("%1 %2, laisse %3").arg(verse.witness, verse.folio, verse.laisse);
    if (!verse.reference.isEmpty())
        text += QStringLiteral(" (%1)").arg(verse.reference);
    return text + tr(", v. %1").arg(verse.verse);
}

int KwicTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : int(positions_.size());
}

int KwicTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KwicTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= positions_.size())
        return {};
    const KwicLine& kwic = line(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Place:
            return placeText(*kwic.verse);
        case Left:
            // The context words are stored as lists and are joined with single spaces for display.
            return kwic.left.join(u' ');
        case Match:
            return kwic.match;
        case Right:
            return kwic.right.join(u' ');
        default:
            return {};
        }
    case Qt::ToolTipRole:
        return kwic.verse->text;
    case Qt::AccessibleDescriptionRole:
        // A reader hears the whole verse and where it stands, not only the cut context.
        return tr("%1: %2").arg(placeText(*kwic.verse), kwic.verse->text);
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case Left:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Match:
            return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignVCenter);
        default:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::FontRole:
        // Only the match column returns a font; the other columns return nothing, so the view's
        // own font applies.
        if (index.column() == Match) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant KwicTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and all other roles go to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Place:
        return tr("Place");
    case Left:
        return tr("Before");
    case Match:
        return tr("Match");
    case Right:
        return tr("After");
    default:
        return {};
    }
}

} // namespace corvane
