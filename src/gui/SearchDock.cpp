#include "gui/SearchDock.h"

#include "gui/FirstPaintProbe.h"
#include "gui/KwicView.h"
#include "gui/NotesSearchRunner.h"
#include "gui/SearchResultsTree.h"
#include "gui/SearchRunner.h"
#include "gui/TextContrast.h"
#include "gui/WitnessFilter.h"
#include "search/IndexBuilder.h"
#include "startup/WitnessRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Typing pauses this long before the query runs on its own; Return runs it at once.
constexpr int TypingPauseMs = 300;

} // namespace

SearchDock::SearchDock(std::shared_ptr<const LoadedData> data, QWidget* window, bool buildIndex)
    : QDockWidget(tr("Search every witness"), window), data_(std::move(data)), window_(window) {
    setObjectName(QStringLiteral("SearchDock"));
    runner_ = new SearchRunner(this);
    connect(runner_, &SearchRunner::firstPage, this, &SearchDock::showFirstPage);
    connect(runner_, &SearchRunner::finished, this, &SearchDock::showResult);
    buildWidgets();
    if (buildIndex && window_ && data_)
        window_->installEventFilter(this);
}

// The query running stops, and its thread ends, before the panel's parts go.
SearchDock::~SearchDock() {
    delete runner_;
    delete notesRunner_;
}

bool SearchDock::indexReady() const {
    return runner_->ready();
}

void SearchDock::buildWidgets() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);

    auto* row = new QHBoxLayout;
    // Texts or notes: first on the screen and in the Tab order.
    scope_ = new QComboBox(panel);
    row->addWidget(scope_);
    field_ = new QLineEdit(panel);
    field_->setObjectName(QStringLiteral("SearchQueryField"));
    field_->setAccessibleName(tr("Search every witness for"));
    field_->setPlaceholderText(tr("Words, \"a phrase\", prefix*, AND, OR, NOT, NEAR(…)"));
    field_->setClearButtonEnabled(true);
    row->addWidget(field_, 1);

    spelling_ = new QCheckBox(tr("Spelling variants"), panel);
    spelling_->setObjectName(QStringLiteral("SearchSpelling"));
    spelling_->setToolTip(tr("Fold Old French spelling variants: u/v, i/j/y, c/k/qu, doubled "
                             "consonants, final -z/-x/-s, initial h"));
    row->addWidget(spelling_);

    witnesses_ = new WitnessFilter(tr("Witnesses"), panel);
    witnesses_->setObjectName(QStringLiteral("SearchWitnesses"));
    connect(witnesses_, &WitnessFilter::changed, this, &SearchDock::runQuery);
    row->addWidget(witnesses_);
    column->addLayout(row);

    message_ = new QLabel(panel);
    message_->setObjectName(QStringLiteral("SearchMessage"));
    message_->setWordWrap(true);
    message_->hide();
    column->addWidget(message_);

    progress_ = new QProgressBar(panel);
    progress_->setObjectName(QStringLiteral("SearchProgress"));
    progress_->setRange(0, 100);
    progress_->setFormat(tr("Indexing the witnesses… %p%"));
    progress_->hide();
    column->addWidget(progress_);

    views_ = new QTabWidget(panel);
    views_->setAccessibleName(tr("Results"));
    views_->setObjectName(QStringLiteral("SearchViews"));
    results_ = new SearchResultsTree(views_);
    results_->setAccessibleName(tr("Verses found"));
    views_->addTab(results_, tr("&Verses"));
    connect(results_, &SearchResultsTree::verseActivated, this, &SearchDock::verseActivated);
    kwic_ = new KwicView(views_);
    views_->addTab(kwic_, tr("&Keyword in context")); // Alt+K
    connect(kwic_, &KwicView::verseActivated, this, &SearchDock::verseActivated);
    column->addWidget(views_, 1);
    connect(views_, &QTabWidget::currentChanged, this, &SearchDock::showKwicIfInFront);
    buildNotesScope(column);

    counts_ = new QLabel(panel);
    counts_->setObjectName(QStringLiteral("SearchCounts"));
    // A long count wraps rather than widen the panel over the reader's controls.
    counts_->setWordWrap(true);
    column->addWidget(counts_);
    setWidget(panel);

    typing_ = new QTimer(this);
    typing_->setSingleShot(true);
    typing_->setInterval(TypingPauseMs);
    connect(typing_, &QTimer::timeout, this, &SearchDock::runQuery);
    connect(field_, &QLineEdit::textChanged, typing_, qOverload<>(&QTimer::start));
    connect(field_, &QLineEdit::returnPressed, this, &SearchDock::runQuery);
    connect(spelling_, &QCheckBox::toggled, this, &SearchDock::runQuery);
}

bool SearchDock::eventFilter(QObject* watched, QEvent* event) {
    // After the first paint of the window, once the event loop is free again.
    if (watched == window_ && event->type() == QEvent::Paint) {
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, &SearchDock::startIndexBuild);
    }
    return QDockWidget::eventFilter(watched, event);
}

void SearchDock::focusField() {
    show();
    raise();
    if (isFloating())
        activateWindow(); // a window of its own: the keys go there
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void SearchDock::keepIndexIn(const QString& path, const QString& identity) {
    keptIndex_ = path;
    keptIdentity_ = identity;
}

void SearchDock::startIndexBuild() {
    if (builder_ || runner_->ready() || !data_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    builder_ = std::make_unique<IndexBuilder>(data_);
    // Kept by the query thread once the panel has the index (onBuildFinished).
    builder_->setKeptFile(keptIndex_, keptIdentity_, false);
    connect(builder_.get(), &IndexBuilder::progressChanged, progress_, &QProgressBar::setValue);
    connect(builder_.get(), &QThread::finished, this, &SearchDock::onBuildFinished);
    progress_->setValue(0);
    progress_->show();
    builder_->start(QThread::LowPriority);
}

void SearchDock::onBuildFinished() {
    std::unique_ptr<SearchIndex> index = builder_->takeIndex();
    const bool needsKeeping = builder_->needsKeeping();
    builder_.reset();
    progress_->hide();
    if (!index) {
        showMessage(tr("The search index could not be built."), true);
        return;
    }
    // Searching comes first: the copy for other instances (seconds to write
    // at scale) waits until no query does.
    SearchRunner::IndexWork keep;
    if (needsKeeping)
        keep = [path = keptIndex_, identity = keptIdentity_](
                   const SearchIndex& built, const std::function<bool()>& interrupted) {
            return IndexBuilder::keep(built, path, identity, interrupted);
        };
    runner_->setIndex(std::move(index), std::move(keep));
    FirstPaintProbe::announce("search-ready");
    if (queryWaiting_)
        runQuery();
}

SearchQuery SearchDock::currentQuery() const {
    SearchQuery query;
    query.text = field_->text();
    query.spelling = spelling_->isChecked();
    query.witnesses = witnesses_->chosen();
    return query;
}

void SearchDock::runQuery() {
    typing_->stop();
    if (scope() == Scope::Notes) {
        runNotesQuery();
        return;
    }
    if (!data_) {
        showMessage(tr("No data set is loaded."), true);
        return;
    }
    if (!runner_->ready()) {
        queryWaiting_ = !field_->text().trimmed().isEmpty();
        if (queryWaiting_)
            showMessage(tr("The search runs as soon as the witnesses are indexed."), false);
        startIndexBuild();
        return;
    }
    queryWaiting_ = false;
    const SearchQuery query = currentQuery();
    if (query.text.trimmed().isEmpty()) {
        runner_->cancel();
        showResult(runner_->generation(), {});
        return;
    }
    searching_ = true;
    counts_->setText(tr("Searching…"));
    runner_->run(query);
}

// The first hits of a query still running, listed while it goes on.
void SearchDock::showFirstPage(quint64 generation, const SearchResult& page) {
    if (generation != runner_->generation())
        return;
    message_->hide();
    results_->showHits(page.hits);
    counts_->setText(tr("%n verse(s) found so far; searching on…", "", int(page.hits.size())));
}

void SearchDock::showKwicIfInFront() {
    if (!kwicStale_ || views_->currentWidget() != kwic_)
        return;
    kwicStale_ = false;
    kwic_->showResult(std::exchange(kwicResult_, {}));
}

void SearchDock::showResult(quint64 generation, const SearchResult& result) {
    if (generation != runner_->generation())
        return; // a newer query was asked since
    searching_ = false;
    results_->showHits(result.hits);
    // The concordance of a query of millions of verses takes seconds to
    // build and sort: it is built when its tab is in front, not for every
    // query typed while the verses are.
    // The result this one replaces may own millions of verse records, which
    // take a second or more to free: they are freed on a worker thread.
    if (kwicResult_.verses)
        QThreadPool::globalInstance()->start(
            [old = std::make_shared<SearchResult>(std::exchange(kwicResult_, result))]() mutable {
                old.reset();
            });
    else
        kwicResult_ = result;
    kwicStale_ = true;
    showKwicIfInFront();
    if (!result.error.isEmpty()) {
        showMessage(result.error, true);
        counts_->clear();
    } else {
        message_->hide();
        const QMap<QString, int> counts = result.countsPerWitness();
        QStringList parts;
        for (const QString& siglum : Sigla())
            if (counts.contains(siglum))
                parts.append(siglum + QStringLiteral(": ") + QString::number(counts.value(siglum)));
        QString text = tr("%n verse(s) found", "", int(result.hits.size()));
        if (!parts.isEmpty())
            text += QStringLiteral(" — ") + parts.join(QStringLiteral(", "));
        if (result.hits.size() > SearchResultsTree::MaxShown)
            text +=
                QStringLiteral(" ") + tr("(the first %1 listed)").arg(SearchResultsTree::MaxShown);
        counts_->setText(field_->text().trimmed().isEmpty() ? QString() : text);
    }
    Q_EMIT resultsShown();
}

void SearchDock::showMessage(const QString& text, bool error) {
    message_->setText(text);
    const QColor alarm = ReadableOn(QColor(0xb0, 0x00, 0x20), message_->palette().color(QPalette::Window),
                                    message_->palette().color(QPalette::WindowText));
    message_->setStyleSheet(error ? QStringLiteral("color: %1;").arg(alarm.name()) : QString());
    message_->show();
}

} // namespace corvane
