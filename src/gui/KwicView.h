#pragma once

#include "concordance/ConcordanceSort.h"
#include "concordance/ConcordanceTable.h"
#include "search/SearchIndex.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace corvane {

class KwicTableModel;
class WitnessFilter;

// The search results as a concordance (keyword in context): one row per
// occurrence, the match in a centred column between the words before and
// after it; a choice of order, a witness filter, the counts per witness and
// per spelling above the table, copying (tab-separated, for a spreadsheet)
// and export as CSV or TSV. Activating a row (double click, Return) emits
// verseActivated, as the list of verses does.
class KwicView : public QWidget {
    Q_OBJECT

public:
    explicit KwicView(QWidget* parent = nullptr);

    // Shows the occurrences of a search's result.
    void showResult(const SearchResult& result);

    [[nodiscard]] QTableView* table() const { return table_; }
    [[nodiscard]] KwicTableModel* model() const { return model_; }
    [[nodiscard]] QComboBox* sortChoice() const { return sort_; }
    [[nodiscard]] WitnessFilter* witnessFilter() const { return witnesses_; }
    [[nodiscard]] QLabel* counts() const { return counts_; }
    [[nodiscard]] QPushButton* copyButton() const { return copy_; }
    [[nodiscard]] QPushButton* exportButton() const { return export_; }

    void setSort(KwicSort sort);
    // The witnesses shown (sigla); every witness when empty.
    void setWitnesses(const QStringList& sigla);
    [[nodiscard]] QStringList witnesses() const;

    // The rows shown (the selected ones when asked and some are), as a table.
    [[nodiscard]] QString tableText(KwicTableFormat format, bool selectedOnly) const;
    // Writes the rows shown to the file: false with *error set when it cannot.
    [[nodiscard]] bool exportTo(const QString& path, KwicTableFormat format, QString* error) const;
    // Puts the selected rows (or all) on the clipboard, tab-separated.
    void copyRows() const;
    // Asks for a file and writes the rows shown to it.
    void exportRows();

Q_SIGNALS:
    void verseActivated(const QString& witness, const QString& laisse, const QString& verse);

private:
    void refresh();
    void activateRow(const QModelIndex& index);

    Concordance concordance_;
    KwicTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* sort_ = nullptr;
    WitnessFilter* witnesses_ = nullptr;
    QLabel* counts_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* export_ = nullptr;
};

} // namespace corvane
