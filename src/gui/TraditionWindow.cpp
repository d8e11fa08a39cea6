/*
 * Builds the window that measures the tradition: the constructor lays out the range and method
 * fields, a progress bar and the buttons above a splitter of tree and distance matrix. measure
 * reads the fields into a request and runs AnalyseTradition on one QThread at a time, which
 * reports progress and its outcome through queued calls. finish joins the thread, keeps the result
 * and shows it; exportFile writes it in the format its file suffix names. The window's cache is
 * handed to each run.
 */
#include "gui/TraditionWindow.h"

#include "gui/TreeCanvas.h"
#include "startup/LoadedData.h"
#include "treedraw/TraditionFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace corvane {

TraditionWindow::TraditionWindow(std::shared_ptr<const LoadedData> data, QWidget* parent)
    : ToolWindow(parent), data_(std::move(data)) {
    setObjectName(QStringLiteral("TraditionWindow"));
    setWindowTitle(tr("Corvane : the tradition measured"));
    auto spin = [this](const QString& name, int minimum, int maximum, int value,
                       const QString& special = {}) {
        auto* box = new QSpinBox(this);
        box->setObjectName(name);
        box->setRange(minimum, maximum);
        box->setValue(value);
        box->setSpecialValueText(special);
        return box;
    };
    from_ = spin(QStringLiteral("TraditionFrom"), 1, 999999, 1);
    // to_ runs from 0 so that its minimum, shown as "last", can stand for the end of the range;
    // request passes the 0 on as it is.
    to_ = spin(QStringLiteral("TraditionTo"), 0, 999999, 0, tr("last"));
    window_ = spin(QStringLiteral("TraditionWindowSize"), 1, 9999, int(DefaultWindowLaisses));
    minimum_ = spin(QStringLiteral("TraditionMinimum"), 1, 99999, 10);
    method_ = new QComboBox(this);
    method_->setObjectName(QStringLiteral("TraditionMethod"));
    // The order of these items is read by request: index 1 means UPGMA, any other index
    // neighbour-joining.
    method_->addItem(tr("Neighbour-joining"));
    method_->addItem(tr("UPGMA"));
    orthographic_ = new QCheckBox(tr("Count spelling differences"), this);
    orthographic_->setObjectName(QStringLiteral("TraditionOrthographic"));
    measureButton_ = new QPushButton(tr("Measure"), this);
    measureButton_->setObjectName(QStringLiteral("TraditionMeasure"));
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("TraditionCancel"));
    // Cancel is enabled only while a run is going; measure turns it on and finish off.
    cancelButton_->setEnabled(false);
    exportButton_ = new QPushButton(tr("Export…"), this);
    exportButton_->setObjectName(QStringLiteral("TraditionExport"));
    mapButton_ = new QPushButton(tr("Show on the &map"), this);
    mapButton_->setObjectName(QStringLiteral("TraditionShowOnMap"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("TraditionProgress"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("TraditionStatus"));
    status_->setWordWrap(true);
    tree_ = new TreeCanvas(this);
    tree_->setObjectName(QStringLiteral("TraditionTree"));
    matrix_ = new QTableWidget(this);
    matrix_->setObjectName(QStringLiteral("TraditionMatrix"));
    matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matrix_->setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it

    auto* form = new QHBoxLayout;
    // A screen reader names each field by what it holds, its own field too.
    const auto labelled = [&](const QString& text, QWidget* field, const QString& spoken) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        form->addWidget(label);
        form->addWidget(field);
        field->setAccessibleName(spoken);
        // A spin box's text is edited in a child line edit; when findChild finds one, it is given
        // the same name, so the field is named however it is reached.
        if (auto* own = field->findChild<QLineEdit*>())
            own->setAccessibleName(spoken);
    };
    labelled(tr("Laisses"), from_, tr("First laisse"));
    labelled(tr("to"), to_, tr("Last laisse"));
    labelled(tr("Tree"), method_, tr("Tree method"));
    labelled(tr("Window"), window_, tr("Window, in laisses"));
    labelled(tr("At least"), minimum_, tr("At least, shared units a pair needs"));
    matrix_->setAccessibleName(tr("Distances between the witnesses"));
    form->addStretch();
    // The choice of differences begins the second row, so that both rows fit
    // a small screen.
    auto* actions = new QHBoxLayout;
    actions->addWidget(orthographic_);
    actions->addWidget(measureButton_);
    actions->addWidget(progress_, 1);
    actions->addWidget(cancelButton_);
    actions->addWidget(mapButton_);
    actions->addWidget(exportButton_);
    auto* treeArea = new QScrollArea(this);
    treeArea->setObjectName(QStringLiteral("TraditionTreeArea"));
    treeArea->setAccessibleName(tr("Tree of the witnesses"));
    treeArea->setWidget(tree_);
    treeArea->setWidgetResizable(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(treeArea);
    splitter->addWidget(matrix_);
    // Extra width is shared three to two, the tree taking three fifths.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    setTabChain({from_, to_, method_, window_, minimum_, orthographic_, measureButton_,
                 cancelButton_, mapButton_, exportButton_, treeArea, matrix_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(actions);
    layout->addWidget(splitter, 1);
    layout->addWidget(status_);

    connect(measureButton_, &QPushButton::clicked, this, &TraditionWindow::measure);
    connect(cancelButton_, &QPushButton::clicked, this, &TraditionWindow::cancel);
    connect(exportButton_, &QPushButton::clicked, this, &TraditionWindow::exportFile);
    // The guard keeps an empty pointer from being sent, though showResult also disables the button
    // while there is no result.
    connect(mapButton_, &QPushButton::clicked, this, [this] {
        if (result_)
            Q_EMIT showOnMap(result_);
    });
    // With no result yet this clears the tree and disables export and the map button.
    showResult();
    setWantedSize(QSize(1100, 620));
}

TraditionWindow::~TraditionWindow() {
    // A running worker is told to stop and waited for before the members it uses (progress_,
    // cache_) are destroyed; deleting a QThread that still runs is not allowed.
    if (worker_) {
        stop_->store(true);
        worker_->wait();
        delete worker_;
    }
}

TraditionRequest TraditionWindow::request() const {
    TraditionRequest request;
    request.range.from = from_->value();
    request.range.to = to_->value();
    request.method = method_->currentIndex() == 1 ? PhyloTree::Method::Upgma
                                                  : PhyloTree::Method::NeighbourJoining;
    request.distances.orthographic = orthographic_->isChecked();
    request.distances.minimumShared = minimum_->value();
    request.window = window_->value();
    return request;
}

void TraditionWindow::measure() {
    // One run at a time: a click while the worker exists, or with no data set, does nothing.
    if (worker_ || !data_)
        return;
    const TraditionRequest asked = request();
    // Each run gets a fresh flag, so a cancel that stopped an earlier run cannot stop this one.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    measureButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    // A range of 0 to 0 shows a busy bar until the first progress report sets the real range.
    progress_->setRange(0, 0);
    status_->setText(tr("Collating every place of the range…"));
    // The worker keeps the data set and the stop flag alive; it reports back
    // through queued calls, which Qt drops if the window is gone.
    worker_ = QThread::create([this, asked, data = data_, stop = stop_] {
        QString error;
        std::optional<TraditionResult> result = AnalyseTradition(
            *data, asked, &error,
            [this, stop](qsizetype done, qsizetype total) {
                // This callback runs on the worker thread, so the bar is updated by a queued call
                // in the GUI thread; it returns false once cancel has set the flag.
                QMetaObject::invokeMethod(
                    progress_,
                    [bar = progress_, done, total] {
                        bar->setRange(0, int(total));
                        bar->setValue(int(done));
                    },
                    Qt::QueuedConnection);
                return !stop->load();
            },
            &cache_);
        // The result is moved into the queued call, so finish runs on the GUI thread with its own
        // copy.
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result), error] { finish(result, error); },
            Qt::QueuedConnection);
    });
    worker_->start();
}

void TraditionWindow::cancel() {
    // Only the flag is set here; the buttons and bar are reset by finish when the worker reports
    // back.
    if (stop_)
        stop_->store(true);
}

void TraditionWindow::finish(std::optional<TraditionResult> result, const QString& error) {
    // The worker has posted its last call, so the wait ends as its thread returns; nulling the
    // pointer makes busy false and lets measure start again.
    if (worker_) {
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    measureButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    progress_->setRange(0, 1);
    // The bar shows full after a success and empty after a failure or a cancel.
    progress_->setValue(result ? 1 : 0);
    // On failure the previous result stays shown; only the status line gives the error.
    if (!result) {
        status_->setText(error);
        return;
    }
    result_ = std::make_shared<const TraditionResult>(std::move(*result));
    showResult();
    Q_EMIT measured(result_);
}

void TraditionWindow::showResult() {
    // Export and the map act only on a result, so both are enabled just while there is one.
    exportButton_->setEnabled(result_ != nullptr);
    mapButton_->setEnabled(result_ != nullptr);
    if (!result_) {
        tree_->setTree(std::nullopt, {});
        return;
    }
    tree_->setTree(result_->tree, TraditionFiles::caption(*result_));
    // The witnesses' order gives both the rows and the columns, so cell (a, b) is the pair a and
    // b.
    const QStringList& w = result_->table->witnesses;
    matrix_->clear();
    matrix_->setRowCount(int(w.size()));
    matrix_->setColumnCount(int(w.size()));
    matrix_->setHorizontalHeaderLabels(w);
    matrix_->setVerticalHeaderLabels(w);
    for (qsizetype a = 0; a < w.size(); ++a)
        for (qsizetype b = 0; b < w.size(); ++b) {
            // A pair with no distance shows a dash instead of a number.
            const std::optional<double> d = result_->matrix.at(a, b);
            auto* item = new QTableWidgetItem(d ? QString::number(*d, 'f', 3) : tr("—"));
            // The diagonal pairs a witness with itself and has no counts, so it gets no tooltip.
            if (a != b) {
                const PairCounts& p = result_->totals.at(PairIndex(a, b, w.size()));
                item->setToolTip(tr("%1 and %2: %3 shared units, %4 differing in substance, %5 "
                                    "in spelling only; %6 units only in %1, %7 only in %2")
                                     .arg(w.at(a), w.at(b))
                                     .arg(p.shared)
                                     .arg(p.substantive)
                                     .arg(p.orthographic)
                                     .arg(a < b ? p.firstOnly : p.secondOnly)
                                     .arg(a < b ? p.secondOnly : p.firstOnly));
            }
            matrix_->setItem(int(a), int(b), item);
        }
    matrix_->resizeColumnsToContents();
    QString text = tr("%1 places collated.").arg(result_->table->places.size());
    if (!result_->leftOut.isEmpty())
        text += u' ' + tr("Too few shared places for the tree: %1.")
                           .arg(result_->leftOut.join(QStringLiteral(", ")));
    if (!result_->table->skipped.isEmpty())
        text += u' ' + tr("%n place(s) passed over.", nullptr, int(result_->table->skipped.size()));
    status_->setText(text);
}

void TraditionWindow::exportFile() {
    if (!result_)
        return;
    QStringList filters;
    // One filter per format in this order; the proposed name ends in .svg, matching the first.
    for (const auto format :
         {TraditionFiles::Format::Svg, TraditionFiles::Format::Png, TraditionFiles::Format::Newick,
          TraditionFiles::Format::Dot, TraditionFiles::Format::Phylip, TraditionFiles::Format::Nexus,
          TraditionFiles::Format::Csv, TraditionFiles::Format::Json})
        filters.append(tr("%1 (*.%2)").arg(TraditionFiles::formatName(format).toUpper(),
                                           TraditionFiles::suffix(format)));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), QStringLiteral("tradition.svg"),
                                                      filters.join(QStringLiteral(";;")));
    if (path.isEmpty())
        return;
    // The format comes from the suffix of the path typed, not from the filter chosen, so a path
    // without one of the offered suffixes gets the message instead of a file.
    const std::optional<TraditionFiles::Format> format = TraditionFiles::formatOfFile(path);
    QString error;
    QByteArray bytes;
    if (!format)
        error = tr("Give the file one of the suffixes offered.");
    else if (TraditionFiles::bytes(*result_, *format, &bytes, &error)) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so an open,
        // a short write or a commit that fails leaves any existing file untouched.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            error = file.errorString();
    }
    // Errors from building the bytes and from writing the file are shown the same way.
    if (!error.isEmpty())
        QMessageBox::warning(this, tr("Export"), error);
}

} // namespace corvane
