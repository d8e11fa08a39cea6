#include "gui/SynopsisWindow.h"

#include "base/NumberText.h"
#include "gui/ScreenFit.h"
#include "gui/SynopsisLegend.h"
#include "gui/TextContrast.h"
#include "gui/VerseCellDelegate.h"
#include "gui/VerseDocument.h"
#include "startup/WitnessRegistry.h"
#include "synopsis/SynopsisHtml.h"
#include "synopsis/SynopsisJson.h"
#include "synopsis/SynopsisTei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPromise>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The narrowest a column of verses gets on a narrow screen.
constexpr int MinimumColumnWidth = 60;

} // namespace

SynopsisWindow::SynopsisWindow(std::shared_ptr<const LoadedData> data, QWidget* parent)
    : ToolWindow(parent), data_(std::move(data)) {
    setObjectName(u"SynopsisWindow"_s);
    setWindowTitle(tr("Synoptic View"));
    // As large as the screen's free area allows, up to this.
    setWantedSize(QSize(1600, 1000));

    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("Base:"), this));
    base_ = new QComboBox(this);
    base_->setObjectName(u"SynopsisBase"_s);
    base_->setToolTip(tr("The witness the others are compared with"));
    base_->addItem(tr("Witness looked up"), QString());
    for (const QString& siglum : Sigla())
        base_->addItem(siglum, siglum);
    choices->addWidget(base_);
    choices->addSpacing(16);
    choices->addWidget(new QLabel(tr("Show:"), this));
    for (const QString& siglum : Sigla()) {
        auto* box = new QCheckBox(siglum, this);
        box->setObjectName(u"SynopsisShow"_s + siglum);
        box->setChecked(true);
        choices->addWidget(box);
        shown_.append(box);
        connect(box, &QCheckBox::toggled, this, &SynopsisWindow::rebuild);
    }
    choices->addStretch();
    connect(base_, &QComboBox::currentIndexChanged, this, &SynopsisWindow::rebuild);

    // The second row: the key to the marks, how verses are laid out, page
    // images, export.
    auto* key = new QHBoxLayout;
    legend_ = new SynopsisLegend(this);
    key->addWidget(legend_, 1);
    images_ = new QCheckBox(tr("Page &images"), this);
    images_->setObjectName(u"SynopsisImages"_s);
    images_->setToolTip(tr("Each verse's line cut from its folio, under its text"));
    images_->hide();
    key->addWidget(images_);
    connect(images_, &QCheckBox::toggled, this, &SynopsisWindow::fillTable);
    wrap_ = new QAction(tr("Wrap verses"), this);
    wrap_->setObjectName(u"SynopsisWrap"_s);
    wrap_->setCheckable(true);
    wrap_->setChecked(true);
    wrap_->setToolTip(tr("Wrap long verses within their column, the columns sharing the "
                         "window's width"));
    auto* wrapButton = new QToolButton(this);
    wrapButton->setObjectName(u"SynopsisWrapButton"_s);
    wrapButton->setDefaultAction(wrap_);
    wrapButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    wrapButton->setFocusPolicy(Qt::StrongFocus);
    key->addWidget(wrapButton);
    export_ = new QPushButton(tr("Export…"), this);
    export_->setObjectName(u"SynopsisExport"_s);
    export_->setEnabled(false);
    key->addWidget(export_);
    connect(wrap_, &QAction::toggled, this, &SynopsisWindow::applyWrapping);
    connect(export_, &QPushButton::clicked, this, &SynopsisWindow::exportSynopsis);

    status_ = new QLabel(this);
    status_->setObjectName(u"SynopsisStatus"_s);
    status_->setWordWrap(true);
    table_ = new QTableWidget(this);
    table_->setAccessibleName(tr("Synopsis: one column per witness, one row per aligned verse"));
    table_->setObjectName(u"SynopsisTable"_s);
    table_->setItemDelegate(new VerseCellDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    table_->horizontalHeader()->setMinimumSectionSize(MinimumColumnWidth);
    table_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    table_->viewport()->installEventFilter(this);
    connect(table_, &QTableWidget::cellActivated, this, &SynopsisWindow::activateCell);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Wrapped rows take the height their verses need at a column's new width
    // (the user's drag; fitColumns does it once for all the columns).
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_, [this] {
        if (wrap_->isChecked() && !fitting_)
            table_->resizeRowsToContents();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(key);
    layout->addWidget(status_);
    layout->addWidget(table_, 1);

    QList<QWidget*> chain{base_};
    for (QCheckBox* box : std::as_const(shown_))
        chain.append(box);
    chain += {images_, wrapButton, export_, table_};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));

    applyWrapping();
    connect(&watcher_, &QFutureWatcher<SynopsisOutcome>::finished, this, &SynopsisWindow::onBuilt);
}

SynopsisWindow::~SynopsisWindow() {
    // Page images still being cut are not wanted any more.
    if (stripsCancel_)
        stripsCancel_->store(true);
}

void SynopsisWindow::showPlace(const QString& witness, qint64 laisse, bool reference) {
    if (witness == witness_ && laisse == laisse_ && reference == reference_ &&
        (synopsis_ || watcher_.isRunning()))
        return;
    witness_ = witness;
    laisse_ = laisse;
    reference_ = reference;
    rebuild();
}

void SynopsisWindow::rebuild() {
    if (!data_ || witness_.isEmpty() || laisse_ <= 0) {
        synopsis_.reset();
        watcher_.setFuture(QFuture<SynopsisOutcome>());
        status_->setText(tr("Look up a laisse in the main window to see it in every witness."));
        fillTable();
        Q_EMIT synopsisShown();
        return;
    }
    SynopsisRequest request;
    request.witness = witness_;
    request.number = NumberText(laisse_);
    request.reference = reference_;
    request.base = base_->currentData().toString();
    for (QCheckBox* box : std::as_const(shown_))
        if (box->isChecked())
            request.shown.append(box->text());
    if (request.shown.isEmpty())
        request.shown.append(request.base.isEmpty() ? witness_ : request.base);

    // The worker keeps the data set alive; a newer request replaces the
    // watched future, so an older result is never shown.
    auto promise = std::make_shared<QPromise<SynopsisOutcome>>();
    watcher_.setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, data = data_, request] {
        promise->addResult(BuildSynopsis(*data, request));
        promise->finish();
    });
    status_->setText(tr("Building the synopsis of laisse %1 of %2…").arg(laisse_).arg(witness_));
}

void SynopsisWindow::onBuilt() {
    if (watcher_.future().resultCount() == 0)
        return;
    const SynopsisOutcome outcome = watcher_.result();
    synopsis_ = outcome.synopsis;
    if (synopsis_) {
        // A table's answer too large to follow may leave a witness out: said here.
        QStringList status{tr("Laisse %1 of %2 in every witness; compared with %3.")
                               .arg(synopsis_->laisse, synopsis_->witness, synopsis_->base)};
        status += outcome.cutAnswers;
        status_->setText(status.join(u' '));
    } else {
        status_->setText(outcome.error);
    }
    fillTable();
    Q_EMIT synopsisShown();
    if (std::exchange(exportPending_, false))
        exportSynopsis();
}

void SynopsisWindow::fillTable() {
    table_->clear();
    export_->setEnabled(synopsis_.has_value());
    legend_->setBase(synopsis_ ? synopsis_->base : QString());
    if (!synopsis_) {
        table_->setRowCount(0);
        table_->setColumnCount(0);
        loadStrips(); // cancels the images of the synopsis gone
        return;
    }
    const Synopsis& synopsis = *synopsis_;
    table_->setColumnCount(static_cast<int>(synopsis.columns.size()));
    table_->setRowCount(static_cast<int>(synopsis.rows.size()));
    for (qsizetype c = 0; c < synopsis.columns.size(); ++c) {
        auto* header = new QTableWidgetItem(ColumnHeading(synopsis.columns.at(c)).join(u'\n'));
        table_->setHorizontalHeaderItem(static_cast<int>(c), header);
    }
    for (qsizetype r = 0; r < synopsis.rows.size(); ++r) {
        for (qsizetype c = 0; c < synopsis.columns.size(); ++c) {
            auto* item = new QTableWidgetItem;
            const qsizetype line = synopsis.rows.at(r).at(c);
            if (line < 0) {
                item->setData(Qt::AccessibleTextRole,
                              tr("%1: no verse here").arg(synopsis.columns.at(c).witness));
            } else {
                const SynopsisLine& verse = synopsis.columns.at(c).lines.at(line);
                item->setText(verse.verse + u"  "_s + verse.text);
                item->setToolTip(
                    tr("fol. %1, laisse %2, verse %3").arg(verse.folio, verse.laisse, verse.verse));
                VerseCell cell{verse.verse, verse.text, {}};
                for (const Variant* variant : VariantsOfLine(synopsis, c, line))
                    cell.marks.append({variant->span.start, variant->span.length,
                                       variant->kind == VariantKind::Orthographic});
                item->setData(VerseCellDelegate::VerseRole, QVariant::fromValue(cell));
                item->setData(Qt::AccessibleTextRole,
                              spokenVerse(synopsis.columns.at(c).witness, cell));
            }
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    tintCells();
    measureColumns();
    loadStrips();
}

// A gap has no verse to open.
void SynopsisWindow::activateCell(int row, int column) {
    if (!synopsis_ || row < 0 || row >= synopsis_->rows.size() || column < 0 ||
        column >= synopsis_->columns.size())
        return;
    const qsizetype line = synopsis_->rows.at(row).at(column);
    if (line < 0)
        return;
    const SynopsisColumn& witness = synopsis_->columns.at(column);
    const SynopsisLine& verse = witness.lines.at(line);
    Q_EMIT verseActivated(witness.witness, verse.laisse, verse.verse);
}

// The light grounds of the base column and the gaps are for light palettes;
// a dark or high-contrast one keeps its own (the legend and headings still
// say which is which). Set again when the palette changes.
void SynopsisWindow::tintCells() {
    if (!synopsis_)
        return;
    // The window's own: a new one reaches the window before its children.
    const bool tinted = IsLightPalette(palette());
    const qsizetype baseAt = synopsis_->columnOf(synopsis_->base);
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            const bool gap = synopsis_->rows.value(r).value(c) < 0;
            if (!item)
                continue;
            if (tinted && (gap || c == baseAt))
                item->setBackground(gap ? gapColour() : baseColumnColour());
            else
                item->setBackground(QBrush());
        }
}

void SynopsisWindow::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        tintCells();
}

// Each column's width on one line (its longest verse, its heading, or the
// page image under a verse), then the layout the wrap choice asks for.
void SynopsisWindow::measureColumns() {
    table_->setWordWrap(false);
    table_->resizeColumnsToContents();
    oneLineWidths_.clear();
    for (int c = 0; c < table_->columnCount(); ++c)
        oneLineWidths_.append(table_->columnWidth(c));
    applyWrapping();
}

// Wrapped: the columns share the table's width and the rows grow to fit.
// Not wrapped: each column is as wide as its longest verse and scrolls.
void SynopsisWindow::applyWrapping() {
    const bool wrap = wrap_->isChecked();
    table_->setWordWrap(wrap);
    if (wrap)
        fitColumns();
    else
        for (int c = 0; c < oneLineWidths_.size() && c < table_->columnCount(); ++c)
            table_->setColumnWidth(c, oneLineWidths_.at(c));
    table_->resizeRowsToContents();
    fitHeadings();
}

void SynopsisWindow::fitColumns() {
    if (oneLineWidths_.size() != table_->columnCount())
        return;
    const QList<int> widths =
        shareWidth(oneLineWidths_, table_->viewport()->width(), MinimumColumnWidth);
    fitting_ = true;
    for (int c = 0; c < widths.size(); ++c)
        table_->setColumnWidth(c, widths.at(c));
    fitting_ = false;
    table_->resizeRowsToContents();
    fitHeadings();
}

// The header sizes itself to its headings on one line each; wrapped at the
// columns' shared widths they need more, or the siglum on top is cut off.
void SynopsisWindow::fitHeadings() {
    const int height = wrap_->isChecked() ? headingsHeight_.of(*table_) : 0;
    table_->horizontalHeader()->setMinimumHeight(height);
}

// The columns follow the table's width (the window's, and a vertical scroll
// bar coming or going).
bool SynopsisWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize && wrap_ &&
        wrap_->isChecked())
        fitColumns();
    return ToolWindow::eventFilter(watched, event);
}

bool SynopsisWindow::writeSynopsis(const QString& path, QString* error) const {
    if (!synopsis_) {
        *error = tr("There is no synopsis to export.");
        return false;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString text;
    if (suffix == u"xml" || suffix == u"tei")
        text = SynopsisToTei(*synopsis_);
    else if (suffix == u"html" || suffix == u"htm")
        text = SynopsisToHtml(*synopsis_);
    else
        text = SynopsisToJson(*synopsis_) + u'\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *error = tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

void SynopsisWindow::exportWhenReady() {
    if (watcher_.isRunning())
        exportPending_ = true;
    else
        exportSynopsis();
}

void SynopsisWindow::exportSynopsis() {
    if (!synopsis_)
        return;
    const QString suggested = u"synopsis-%1-%2.xml"_s.arg(synopsis_->witness, synopsis_->laisse);
    const QStringList filters{tr("TEI P5 document (*.xml)"), tr("HTML page (*.html)"),
                              tr("JSON (*.json)")};
    const QStringList suffixes{u"xml"_s, u"html"_s, u"json"_s};
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("Export Synopsis"), suggested,
                                                filters.join(u";;"_s), &filter);
    if (path.isEmpty())
        return;
    // The type chosen in the dialog decides when the name has no suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffixes.value(std::max<qsizetype>(0, filters.indexOf(filter)));
    QString error;
    if (!writeSynopsis(path, &error))
        QMessageBox::warning(this, tr("Export Synopsis"), error);
}

} // namespace corvane
