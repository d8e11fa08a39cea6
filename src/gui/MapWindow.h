#pragma once

#include "gui/ToolWindow.h"
#include "map/PoemMap.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace corvane {

class MapView;
class ReadingSession;

// The window of the map of the poem: the zoomable view, its buttons and the
// legend. It follows the reading session: the laisse the reader looks up is
// marked and brought into view. A click on a laisse asks the main window to
// look it up (openLaisse), as Return does on the laisse the keyboard marks.
class MapWindow : public ToolWindow {
    Q_OBJECT

public:
    MapWindow(const ReadingSession& session, std::shared_ptr<const PoemMap> map,
              QWidget* parent = nullptr);

    [[nodiscard]] MapView* view() const { return view_; }

    // Marks the session's current laisse.
    void followSession();

Q_SIGNALS:
    void openLaisse(const QString& siglum, qint64 ownLaisse);
    void exportRequested();

private:
    const ReadingSession& session_;
    MapView* view_;
    QLabel* zoomLabel_;
};

// The legend under the view.
class MapLegend : public QWidget {
    Q_OBJECT

public:
    explicit MapLegend(QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
