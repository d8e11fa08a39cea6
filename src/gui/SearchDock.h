#pragma once

#include "notes/NoteTypes.h"
#include "search/SearchIndex.h"

#include <QDockWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace corvane {

class IndexBuilder;
class KwicView;
class NotesResultsTree;
class NotesSearchRunner;
struct NotesSearchResult;
class SearchResultsTree;
class SearchRunner;
class WitnessFilter;
struct LoadedData;

// The search panel: a field for a full-text query over every witness, a
// switch for spelling variants, a witness filter, a line for the index's
// progress and for messages, the results and their counts per witness.
//
// The index is built on a worker thread once the window has painted itself
// for the first time, so start-up shows the window as fast as without search.
// The reader stays usable meanwhile; a query asked before the index is ready
// waits for it, with the build's progress shown, and runs as soon as it is.
// Queries run on a thread of their own (SearchRunner): the first hits of a
// long one are listed at once, and typing on stops it for the newer query.
//
// A second scope searches the scholar's notes and their tags instead of the
// texts (SearchDockNotes.cpp): its queries run on a thread of their own too,
// over the window's notes database, and a note found opens its place.
class SearchDock : public QDockWidget {
    Q_OBJECT

public:
    // The panel's width when docked beside the window's controls.
    static constexpr int DockedWidth = 640;
    // The narrowest it docks at, beside a window it would otherwise float over.
    static constexpr int MinimumDockedWidth = 420;

    // window: the main window whose first paint starts the build (when
    // buildIndex is set). data may be null (no data set: nothing to search).
    SearchDock(std::shared_ptr<const LoadedData> data, QWidget* window, bool buildIndex = true);
    ~SearchDock() override;

    [[nodiscard]] QLineEdit* field() const { return field_; }
    [[nodiscard]] QCheckBox* spellingSwitch() const { return spelling_; }
    [[nodiscard]] WitnessFilter* witnessFilter() const { return witnesses_; }
    [[nodiscard]] QLabel* message() const { return message_; }
    [[nodiscard]] QProgressBar* progress() const { return progress_; }
    [[nodiscard]] SearchResultsTree* results() const { return results_; }
    // The same results as a concordance, on the panel's second tab.
    [[nodiscard]] KwicView* kwic() const { return kwic_; }
    [[nodiscard]] QTabWidget* views() const { return views_; }
    [[nodiscard]] QLabel* counts() const { return counts_; }
    [[nodiscard]] bool indexReady() const;
    // Where the index is kept for other instances reading the same data
    // (see IndexBuilder::setKeptFile); before the build starts.
    void keepIndexIn(const QString& path, const QString& identity);
    // A query was asked and its whole result is not shown yet.
    [[nodiscard]] bool searching() const { return searching_; }
    [[nodiscard]] SearchRunner* runner() const { return runner_; }

    // What the field searches: the texts of the witnesses, or the notes.
    enum class Scope { Texts, Notes };
    [[nodiscard]] QComboBox* scopeChoice() const { return scope_; }
    [[nodiscard]] Scope scope() const;
    void setScope(Scope scope);
    [[nodiscard]] NotesResultsTree* notesResults() const { return notesResults_; }
    // The notes database the notes scope searches (the window's file, read
    // through a connection of the query thread's own), or why there is none.
    void setNotesDatabase(const QString& path, const QString& unavailable);

    // Shows the panel and puts the keyboard in its field (Ctrl+F).
    void focusField();
    // Starts building the index now, if that has not started yet.
    void startIndexBuild();

Q_SIGNALS:
    void verseActivated(const QString& witness, const QString& laisse, const QString& verse);
    // The results list was refilled (after a query ran).
    void resultsShown();
    // A note found in the notes scope was activated (double click, Return).
    void notePlaceActivated(const corvane::NotePlace& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWidgets();
    void onBuildFinished();
    void runQuery();
    void showFirstPage(quint64 generation, const SearchResult& page);
    void showResult(quint64 generation, const SearchResult& result);
    void showKwicIfInFront();
    [[nodiscard]] SearchQuery currentQuery() const;
    void showMessage(const QString& text, bool error);
    void buildNotesScope(QVBoxLayout* column);
    void scopeChanged();
    void runNotesQuery();
    void showNotes(quint64 generation, const NotesSearchResult& result);

    std::shared_ptr<const LoadedData> data_;
    QWidget* window_;
    std::unique_ptr<IndexBuilder> builder_;
    QString keptIndex_;
    QString keptIdentity_;
    SearchRunner* runner_ = nullptr;
    bool queryWaiting_ = false;
    bool searching_ = false;
    SearchResult kwicResult_; // for the concordance, until its tab is in front
    bool kwicStale_ = false;

    QLineEdit* field_ = nullptr;
    QCheckBox* spelling_ = nullptr;
    WitnessFilter* witnesses_ = nullptr;
    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    SearchResultsTree* results_ = nullptr;
    KwicView* kwic_ = nullptr;
    QTabWidget* views_ = nullptr;
    QLabel* counts_ = nullptr;
    QTimer* typing_ = nullptr;

    QComboBox* scope_ = nullptr;
    NotesResultsTree* notesResults_ = nullptr;
    NotesSearchRunner* notesRunner_ = nullptr;
    QString notesUnavailable_;
};

} // namespace corvane
