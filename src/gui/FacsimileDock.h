#pragma once

#include <QDockWidget>
#include <QImage>
#include <QList>
#include <QStringList>
#include <atomic>
#include <memory>

class QLabel;
class QSlider;
class QToolButton;

namespace corvane {

class FacsimileLibrary;
class FacsimileView;

// The facsimile beside the text: the folio of the place being read, the
// zones of the selected verses outlined, and the view's controls above it.
// It shows whatever the window's text list shows (showPlace), so it follows
// every way of reaching a place. The folio is loaded on a worker thread; a
// load that a newer place overtakes is cancelled and its answer dropped.
// Another verse of the same folio only moves the outline.
class FacsimileDock : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DockedWidth = 520;
    static constexpr int MinimumDockedWidth = 360;

    FacsimileDock(std::shared_ptr<FacsimileLibrary> library, QWidget* parent = nullptr);
    ~FacsimileDock() override;

    // rows: the text list's rows (folio, laisse, verse, text); selection:
    // the rows selected. The folio shown is the first selected row's, else
    // the first row's.
    void showPlace(const QString& siglum, const QList<QStringList>& rows,
                   const QList<int>& selection);
    // Drops what is shown and loads the place again (after the sources changed).
    void reload();

    [[nodiscard]] FacsimileView* view() const { return view_; }
    [[nodiscard]] QLabel* caption() const { return caption_; }
    [[nodiscard]] QString shownFolio() const { return shownFolio_; }
    [[nodiscard]] bool loading() const { return loading_ != nullptr; }
    // Opens (verseClicked) the first line of the folio step folios before
    // (-1) or after (1) the one shown, skipping folios without lines; false
    // at either end.
    bool stepPage(int step);

Q_SIGNALS:
    void verseClicked(const QString& verse);
    // A folio finished loading (or failed); for tests and the screenshot.
    void folioShown();

private:
    void startLoading(const QString& siglum, const QString& folio);
    void finishLoading(quint64 request, const QString& siglum, const QString& folio,
                       const QImage& image, QSize folioSize,
                       const QList<QPair<QString, QRect>>& zones,
                       const QList<QPair<QString, QString>>& pages, const QString& error);
    void cancelLoading();
    // The verse of the first line of the folio step folios away that has
    // lines; empty when there is none (or a folio is loading).
    [[nodiscard]] QString stepTarget(int step) const;
    // The buttons to the folio before and after are enabled only where
    // there is one to go to.
    void updatePageButtons();

    std::shared_ptr<FacsimileLibrary> library_;
    FacsimileView* view_;
    QLabel* caption_;
    QSlider* brightness_;
    QSlider* contrast_;
    QToolButton* before_;
    QToolButton* after_;
    QString siglum_;
    QString shownFolio_; // loaded or loading
    QString shownSiglum_;
    QStringList verses_;  // highlighted
    QStringList context_; // the verses of the rows
    QList<QStringList> rows_;
    QList<int> selection_;
    // The shown witness's folios in order, each with the verse of its first
    // line (empty when it has none).
    QList<QPair<QString, QString>> pages_;
    quint64 request_ = 0;
    std::shared_ptr<std::atomic_bool> loading_; // the cancel flag of the load under way
};

} // namespace corvane
