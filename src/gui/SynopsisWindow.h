#pragma once

#include "gui/HeadingsHeight.h"
#include "gui/ToolWindow.h"
#include "synopsis/Synopsis.h"
#include "synopsis/SynopsisBuilder.h"

#include <QFutureWatcher>
#include <QList>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace corvane {

class FacsimileLibrary;
struct LoadedData;
class SynopsisLegend;
struct SynopsisStrip;

// The synoptic view: one place of the poem in every witness, side by side.
// One column per witness in registry order, headed by its siglum, laisses
// (own and reference numbering) and folios; one row per aligned verse, with
// a gap where a witness adds or lacks a verse; the words that differ from the
// base witness marked as orthographic or substantive. Being one table, the
// columns always scroll together. The user picks the witnesses shown and the
// base; the window follows the place the main window looks up. Verses wrap
// at their column's width, the columns sharing the window's width (each as
// wide as its longest verse when all fit, the wide ones sharing the room
// equally when they do not), unless the user turns wrapping off (then each
// column is as wide as its longest verse, and the table scrolls sideways).
// A legend above the table tells what the marks and colours mean. With a
// facsimile library, "Page images" sets each verse's line cut from its
// witness's folio under its text (SynopsisWindowStrips.cpp).
//
// The synopsis is built on a worker thread, so opening the view or moving to
// another place never blocks the window; a result that arrives after the
// place has changed again is dropped.
class SynopsisWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit SynopsisWindow(std::shared_ptr<const LoadedData> data, QWidget* parent = nullptr);
    ~SynopsisWindow() override;

    // Shows the place: laisse of witness, in its own numbering or, with
    // reference, the reference edition's (the place itself, where a laisse
    // stands for several). The same place again changes nothing; a laisse of
    // 0 (nothing looked up) shows a hint.
    void showPlace(const QString& witness, qint64 laisse, bool reference = false);

    [[nodiscard]] const std::optional<Synopsis>& synopsis() const { return synopsis_; }
    [[nodiscard]] QTableWidget* table() const { return table_; }
    [[nodiscard]] QComboBox* baseMenu() const { return base_; }
    [[nodiscard]] QCheckBox* showBox(int registryPosition) const {
        return shown_.at(registryPosition);
    }
    [[nodiscard]] QLabel* statusLabel() const { return status_; }
    [[nodiscard]] QAction* wrapAction() const { return wrap_; }
    [[nodiscard]] SynopsisLegend* legend() const { return legend_; }

    // Page images (SynopsisWindowStrips.cpp): with a facsimile library, a
    // switch shows each verse's line cut from its folio under its text.
    void setFacsimiles(std::shared_ptr<FacsimileLibrary> library);
    [[nodiscard]] QCheckBox* imagesBox() const { return images_; }

    // Asks for a file and writes the synopsis shown (TEI, HTML or JSON by the
    // file's type); tells the user when it cannot be written.
    void exportSynopsis();
    // The same, once the synopsis being built is on screen.
    void exportWhenReady();
    // Writes the synopsis shown to path, as TEI (.xml, .tei), HTML (.html,
    // .htm) or JSON (anything else); false with *error set when it cannot.
    bool writeSynopsis(const QString& path, QString* error) const;

Q_SIGNALS:
    // A new synopsis (or the message why there is none) is on screen.
    void synopsisShown();
    // The page images of the synopsis shown are in its cells.
    void stripsShown();
    // A verse's cell was opened (double click, Return): its witness, its
    // laisse and verse in the witness's own numbering.
    void verseActivated(const QString& witness, const QString& laisse, const QString& verse);

private:
    void rebuild();
    void onBuilt();
    void fillTable();
    void activateCell(int row, int column);
    void tintCells();
    void applyWrapping();
    void fitColumns();
    void fitHeadings();
    void measureColumns();
    void loadStrips();
    void showStrips(quint64 generation, const QList<SynopsisStrip>& strips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:

    std::shared_ptr<const LoadedData> data_;
    QString witness_;
    qint64 laisse_ = 0;
    bool reference_ = false;
    std::optional<Synopsis> synopsis_;
    QFutureWatcher<SynopsisOutcome> watcher_;
    bool exportPending_ = false;

    QComboBox* base_ = nullptr;
    QList<QCheckBox*> shown_;
    QPushButton* export_ = nullptr;
    QAction* wrap_ = nullptr;
    SynopsisLegend* legend_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* table_ = nullptr;
    bool fitting_ = false;
    QList<int> oneLineWidths_; // per column: its longest verse, or its heading, on one line
    HeadingsHeight headingsHeight_;

    std::shared_ptr<FacsimileLibrary> facsimiles_;
    QCheckBox* images_ = nullptr; // shown once there are facsimiles
    quint64 stripsGeneration_ = 0;
    std::shared_ptr<std::atomic_bool> stripsCancel_;
};

} // namespace corvane
