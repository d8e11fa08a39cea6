#pragma once

#include "gui/ToolWindow.h"
#include "tradition/TraditionAnalysis.h"

#include <QWidget>
#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QThread;

namespace corvane {

class TreeCanvas;

// The window of the tradition measured: the range, witnesses' differences
// counted and the method chosen above; the tree of the witnesses (in their
// map colours) beside the matrix of distances. The collation runs on a
// worker thread with a progress bar and a cancel button; collations are kept
// per data set and range, so asking again (another method, window or
// threshold) is immediate. "Show on the map" asks for the strips of the
// nearest witness under the map's bands.
class TraditionWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit TraditionWindow(std::shared_ptr<const LoadedData> data, QWidget* parent = nullptr);
    ~TraditionWindow() override;

    [[nodiscard]] std::shared_ptr<const TraditionResult> result() const { return result_; }
    [[nodiscard]] bool busy() const { return worker_ != nullptr; }
    [[nodiscard]] TraditionRequest request() const;

public Q_SLOTS:
    void measure();
    void cancel();
    void exportFile();

Q_SIGNALS:
    void measured(std::shared_ptr<const TraditionResult> result);
    void showOnMap(std::shared_ptr<const TraditionResult> result);

private:
    void finish(std::optional<TraditionResult> result, const QString& error);
    void showResult();

    std::shared_ptr<const LoadedData> data_;
    TraditionCache cache_;
    std::shared_ptr<const TraditionResult> result_;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> stop_;

    QSpinBox* from_;
    QSpinBox* to_;
    QComboBox* method_;
    QCheckBox* orthographic_;
    QSpinBox* window_;
    QSpinBox* minimum_;
    QPushButton* measureButton_;
    QPushButton* cancelButton_;
    QPushButton* exportButton_;
    QPushButton* mapButton_;
    QProgressBar* progress_;
    QLabel* status_;
    TreeCanvas* tree_;
    QTableWidget* matrix_;
};

} // namespace corvane
