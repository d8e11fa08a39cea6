/*
 * Builds the concordance panel: a sort menu, a witness filter, Copy and Export buttons, a counts
 * label and a table over a KwicTableModel. showResult() builds the concordance once. refresh()
 * recomputes three things at each change of sort or witnesses: the sorted positions of the chosen
 * witnesses' lines, the counts text and the model's rows. Copy and export read the same positions
 * the table shows. Activating a row emits the witness, laisse and verse number of that row's
 * verse.
 */
#include "gui/KwicView.h"

#include "concordance/ConcordanceCounts.h"
#include "gui/KwicTableModel.h"
#include "gui/WitnessFilter.h"
#include "startup/WitnessRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Place is the fallback label: its case breaks out of the switch, and any value not listed reaches
// the same return.
QString sortLabel(KwicSort sort) {
    switch (sort) {
    case KwicSort::Left1:
        return KwicView::tr("1st word before");
    case KwicSort::Left2:
        return KwicView::tr("2nd word before");
    case KwicSort::Left3:
        return KwicView::tr("3rd word before");
    case KwicSort::Right1:
        return KwicView::tr("1st word after");
    case KwicSort::Right2:
        return KwicView::tr("2nd word after");
    case KwicSort::Right3:
        return KwicView::tr("3rd word after");
    case KwicSort::Witness:
        return KwicView::tr("Witness");
    case KwicSort::Place:
        break;
    }
    return KwicView::tr("Place");
}

// Words before the match are cut on their left, so those next to it stay seen.
class ElideLeftDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

} // namespace

KwicView::KwicView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KwicView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Sort by"), this));
    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("KwicSort"));
    // Each item's data is the sort's integer value, which refresh() casts back. The item order
    // follows KwicSorts(), so the default here and setSort() both look up indices there.
    for (const KwicSort sort : KwicSorts())
        sort_->addItem(sortLabel(sort), QVariant::fromValue(int(sort)));
    // Set before the changed signal is connected, so no refresh runs while the witness filter,
    // label and model do not exist yet.
    sort_->setCurrentIndex(int(KwicSorts().indexOf(KwicSort::Place)));
    // The panel may be narrow: the choice shows its start, the list opens whole.
    sort_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    sort_->setMinimumContentsLength(8);
    connect(sort_, &QComboBox::currentIndexChanged, this, &KwicView::refresh);
    row->addWidget(sort_);

    witnesses_ = new WitnessFilter(tr("Witnesses"), this);
    witnesses_->setObjectName(QStringLiteral("KwicWitnesses"));
    connect(witnesses_, &WitnessFilter::changed, this, &KwicView::refresh);
    row->addWidget(witnesses_);
    row->addStretch(1);

    copy_ = new QPushButton(tr("Copy"), this);
    copy_->setObjectName(QStringLiteral("KwicCopy"));
    copy_->setToolTip(tr("Copy the selected rows (or all) as tab-separated text"));
    connect(copy_, &QPushButton::clicked, this, &KwicView::copyRows);
    row->addWidget(copy_);
    export_ = new QPushButton(tr("Export…"), this);
    export_->setObjectName(QStringLiteral("KwicExport"));
    export_->setToolTip(tr("Save the rows shown as CSV or TSV (UTF-8)"));
    connect(export_, &QPushButton::clicked, this, &KwicView::exportRows);
    row->addWidget(export_);
    column->addLayout(row);

    counts_ = new QLabel(this);
    counts_->setObjectName(QStringLiteral("KwicCounts"));
    counts_->setWordWrap(true);
    counts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(counts_);

    model_ = new KwicTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("KwicTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    table_->setWordWrap(false);
    table_->setShowGrid(false);
    table_->verticalHeader()->hide();
    // Every row takes the header's default height instead of being sized from its contents.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(KwicTableModel::Place, QHeaderView::Interactive);
    // The two context columns share the width left over by the place and match columns, and the
    // match column fits its widest entry.
    header->setSectionResizeMode(KwicTableModel::Left, QHeaderView::Stretch);
    header->setSectionResizeMode(KwicTableModel::Match, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(KwicTableModel::Right, QHeaderView::Stretch);
    table_->setColumnWidth(KwicTableModel::Place, 170);
    table_->setItemDelegateForColumn(KwicTableModel::Left, new ElideLeftDelegate(table_));
    connect(table_, &QTableView::activated, this, &KwicView::activateRow);
    column->addWidget(table_, 1);
}

void KwicView::showResult(const SearchResult& result) {
    concordance_ = BuildConcordance(result);
    refresh();
}

// The menu emits currentIndexChanged, which runs refresh(); choosing the sort already shown emits
// nothing and so does not refresh.
void KwicView::setSort(KwicSort sort) {
    sort_->setCurrentIndex(int(KwicSorts().indexOf(sort)));
}

void KwicView::setWitnesses(const QStringList& sigla) {
    witnesses_->checkWitnesses(sigla);
    refresh();
}

QStringList KwicView::witnesses() const {
    return witnesses_->checkedWitnesses();
}

void KwicView::refresh() {
    const auto sort = KwicSort(sort_->currentData().toInt());
    // linesOf() gives the positions of the chosen witnesses' lines, and SortedLines() puts them in
    // the sort's order. Only positions, not copies of lines, go on to the counts and the model.
    QList<qsizetype> positions =
        SortedLines(concordance_.lines, concordance_.linesOf(witnesses_->chosen()), sort);
    const KwicCounts counts = CountConcordance(concordance_.lines, positions);
    // There are three cases. With no lines at all the label stays empty. With lines but none from
    // the chosen witnesses, the label says so. Otherwise it shows the total, the counts per
    // witness and, on a second line, the counts per spelling.
    counts_->setText(
        positions.isEmpty()
            ? (concordance_.lines.isEmpty() ? QString() : tr("No occurrence in these witnesses."))
            : tr("%n occurrence(s)", "", int(positions.size())) + QStringLiteral(" — ") +
                  tr("per witness: %1").arg(CountsText(counts.perWitness)) +
                  QStringLiteral("\n") +
                  tr("per spelling: %1").arg(CountsText(counts.perSpelling)));
    // The concordance is passed by value, so the model holds its own copy alongside concordance_
    // here.
    model_->show(concordance_, std::move(positions));
}

void KwicView::activateRow(const QModelIndex& index) {
    if (!index.isValid())
        return;
    // The row maps through the model's positions, so the emitted verse is the one shown in that
    // sorted, filtered row.
    const VerseRecord& verse = *model_->line(index.row()).verse;
    Q_EMIT verseActivated(verse.witness, verse.laisse, verse.verse);
}

QString KwicView::tableText(KwicTableFormat format, bool selectedOnly) const {
    QList<qsizetype> positions;
    // Sorting the selected rows puts them back in table order, whatever order they were selected
    // in: rows 5, 2 and 9 selected in that order copy as 2, 5, 9.
    if (selectedOnly && table_->selectionModel()) {
        QModelIndexList rows = table_->selectionModel()->selectedRows();
        std::sort(rows.begin(), rows.end());
        for (const QModelIndex& row : std::as_const(rows))
            positions.append(model_->positions().at(row.row()));
    }
    // With no selection (or no selection model), every row shown is used, so Copy with nothing
    // selected copies the whole table.
    if (positions.isEmpty())
        positions = model_->positions();
    return KwicTableText(concordance_.lines, positions, format);
}

bool KwicView::exportTo(const QString& path, KwicTableFormat format, QString* error) const {
    // QSaveFile writes to a temporary file and replaces the file at path only at commit(), so a
    // failed write or cancelWriting() leaves any existing file as it was.
    QSaveFile file(path);
    // error must not be null: each failure writes its message through it.
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // Writes every row shown, in the table's order, whatever the selection.
    if (!WriteKwicTable(file, concordance_.lines, model_->positions(), format, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

void KwicView::copyRows() const {
    QApplication::clipboard()->setText(tableText(KwicTableFormat::Tsv, true));
}

void KwicView::exportRows() {
    QString filter;
    const QString csv = tr("CSV, comma-separated (*.csv)");
    const QString tsv = tr("TSV, tab-separated (*.tsv *.txt)");
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the concordance"),
                                                      QStringLiteral("concordance.csv"),
                                                      csv + QStringLiteral(";;") + tsv, &filter);
    if (path.isEmpty())
        return;
    // The TSV filter or a name ending in .tsv gives TSV; anything else, including a .txt name
    // under the CSV filter, gives CSV. For example, "out.tsv" saved under the CSV filter is
    // written as TSV.
    const KwicTableFormat format =
        filter == tsv || path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive)
            ? KwicTableFormat::Tsv
            : KwicTableFormat::Csv;
    QString error;
    // On failure, a warning shows the path with the platform's separators and the message returned
    // by exportTo().
    if (!exportTo(path, format, &error))
        QMessageBox::warning(this, tr("Export the concordance"),
                             tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), error));
}

} // namespace corvane
