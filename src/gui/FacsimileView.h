#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QWidget>

#include "gui/ViewKeys.h"

namespace corvane {


// A folio's image with zones outlined: zoom (wheel at the pointer, + and -,
// fit width, fit page), pan (drag), rotation by quarter turns, brightness and
// contrast. Everything is drawn in the folio's coordinates (those of its
// zones), the image stretched over them, so a lower-resolution image of the
// same folio shows the zones in their places. A click on a zone reports its
// verse; with no image, a message is shown instead. From the keyboard (the
// keys of the map, ViewKeys.h) the arrow keys mark a line, Return opens it as
// a click does, Ctrl and an arrow pan, Page Up and Page Down ask for the page
// before or after; a screen reader reads the page and its lines
// (FacsimileAccessible.h).
class FacsimileView : public QWidget {
    Q_OBJECT

public:
    enum class Fit { Width, Page };

    explicit FacsimileView(QWidget* parent = nullptr);

    // The image of a folio whose zones are in folioSize's coordinates (the
    // image's own size when empty); the view fits the page.
    void setImage(const QImage& image, QSize folioSize, const QList<QPair<QString, QRect>>& zones);
    void setMessage(const QString& message); // clears the image
    // What the page is ("P, fol. 4r"), for assistive technology, and the
    // text of the verses known (verse to text), read with their lines.
    void setPageName(const QString& name);
    [[nodiscard]] const QString& pageName() const { return pageName_; }
    void setLineTexts(const QHash<QString, QString>& texts) { lineTexts_ = texts; }
    [[nodiscard]] QString lineText(const QString& verse) const { return lineTexts_.value(verse); }
    // The zones outlined, of the verses given; the first is brought into view.
    // The place's other verses (context) are tinted lightly.
    void setHighlighted(const QStringList& verses, const QStringList& context = {});

    void zoomBy(double factor, QPointF anchor);
    void zoomIn() { zoomBy(1.25, rect().center()); }
    void zoomOut() { zoomBy(0.8, rect().center()); }
    void fit(Fit how);
    void panBy(QPointF offset);
    void rotateQuarter(); // clockwise
    void setBrightness(int value); // -100 .. 100
    void setContrast(int value);   // -100 .. 100

    [[nodiscard]] double zoom() const { return scale_; }
    [[nodiscard]] int rotation() const { return rotation_; }
    [[nodiscard]] const QString& message() const { return message_; }
    [[nodiscard]] bool hasImage() const { return !image_.isNull(); }
    [[nodiscard]] QStringList highlighted() const { return highlighted_; }
    [[nodiscard]] const QList<QPair<QString, QRect>>& zones() const { return zones_; }

    // The line the keyboard marks (an index into zones(), or -1), where a
    // zone is on screen (empty when out of view), marking one as the arrow
    // keys do and opening one as Return does.
    [[nodiscard]] int markedZone() const { return markedZone_; }
    [[nodiscard]] QRect zoneRect(int zone) const;
    void markZone(int zone);
    bool openZone(int zone);
    // Folio coordinates to the widget's, and back.
    [[nodiscard]] QTransform folioToWidget() const;
    [[nodiscard]] QSize sizeHint() const override { return {460, 640}; }

    // What it paints with around and over the page: the designed dark grey
    // ground and red outlines, or under a dark or high-contrast palette that
    // palette's own colours, taken again when the palette changes.
    struct Ink {
        QColor ground{0x3a, 0x3a, 0x3a};
        QColor message{0xee, 0xee, 0xee};
        QColor outline{0xd9, 0x30, 0x25};
        QColor outlineFill{0xff, 0xd0, 0x40, 60};
        QColor context{0x40, 0x80, 0xff, 28}; // the place's other lines
    };
    [[nodiscard]] const Ink& ink() const { return ink_; }

Q_SIGNALS:
    void verseClicked(const QString& verse);
    // Page Up or Page Down: the page before (-1) or after (1).
    void pageStepRequested(int step);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] QSizeF rotatedSize() const;
    void adjustPixels();
    void bringIntoView(const QRectF& folioRect);
    [[nodiscard]] ViewKeys makeKeys();
    void moveMark(ViewKeys::Move where);
    void followPalette();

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
    QString pageName_;
    QHash<QString, QString> lineTexts_;
    int markedZone_ = -1;
    ViewKeys keys_ = makeKeys();
    Ink ink_;
};

} // namespace corvane
