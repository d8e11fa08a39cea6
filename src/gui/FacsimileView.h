#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

namespace corvane {


// A folio's image with zones outlined: zoom (wheel at the pointer, + and -,
// fit width, fit page), pan (drag), rotation by quarter turns, brightness and
// contrast. Everything is drawn in the folio's coordinates (those of its
// zones), the image stretched over them, so a lower-resolution image of the
// same folio shows the zones in their places. A click on a zone reports its
// verse; with no image, a message is shown instead.
class FacsimileView : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Width, Page };

    explicit FacsimileView(QWidget* parent = nullptr);

    // The image of a folio whose zones are in folioSize's coordinates (the
    // image's own size when empty); the view fits the page.
    void setImage(const QImage& image, QSize folioSize, const QList<QPair<QString, QRect>>& zones);
    void setMessage(const QString& message); // clears the image
    // The zones outlined, of the verses given; the first is brought into view.
    // The place's other verses (context) are tinted lightly.
    void setHighlighted(const QStringList& verses, const QStringList& context = {});

    void zoomBy(double factor, QPointF anchor);
    void zoomIn() { zoomBy(1.25, rect().center()); }
    void zoomOut() { zoomBy(0.8, rect().center()); }
    void fit(Fit how);
    void rotateQuarter(); // clockwise
    void setBrightness(int value); // -100 .. 100
    void setContrast(int value);   // -100 .. 100

    [[nodiscard]] double zoom() const { return scale_; }
    [[nodiscard]] int rotation() const { return rotation_; }
    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] bool hasImage() const { return !image_.isNull(); }
    [[nodiscard]] QStringList highlighted() const { return highlighted_; }
    // Folio coordinates to the widget's, and back.
    [[nodiscard]] QTransform folioToWidget() const;
    [[nodiscard]] QSize sizeHint() const override { return {460, 640}; }

Q_SIGNALS:
    void verseClicked(const QString& verse);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QSizeF rotatedSize() const;
    void adjustPixels();
    void bringIntoView(const QRectF& folioRect);

    QImage image_;
    QPixmap shown_; // image_ with brightness and contrast applied
    bool shownStale_ = true;
    QSizeF folioSize_;
    QList<QPair<QString, QRect>> zones_;
    QStringList highlighted_;
    QStringList context_;
    QString message_;
    double scale_ = 1;
    int rotation_ = 0; // degrees, a multiple of 90
    QPointF pan_;      // of the folio's centre from the widget's centre
    int brightness_ = 0;
    int contrast_ = 0;
    Fit lastFit_ = Fit::Page;
    bool fitted_ = true; // the zoom follows the widget's size until the user zooms
    QPoint pressAt_;
    QPointF panAtPress_;
    bool dragged_ = false;
};

} // namespace corvane
