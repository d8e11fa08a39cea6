/*
 * Loads a logo in up to three resolutions and draws the one that suits the screen. The widget
 * reads the files lazily through picture() on the first paint, then stretches the chosen pixmap
 * over its whole area. A press followed by a release anywhere opens the home page in the desktop's
 * browser.
 */
#include "gui/LogoCanvas.h"

#include "gui/AccessibleViews.h"

#include <QDesktopServices>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace corvane {

LogoPicture::LogoPicture(const QString& folder, const QString& name) {
    const QDir dir(folder);
    for (int scale = 1; scale <= 3; ++scale) {
        // Scale 1 has no suffix; scales 2 and 3 add "@2x" and "@3x".
        const QString suffix = scale == 1 ? QString() : u'@' + QString::number(scale) + u'x';
        const QString file = name + suffix + QStringLiteral(".png");
        QPixmap pixmap;
        if (!pixmap.load(dir.filePath(file)))
            continue;
        // Setting the ratio makes the pixmap's logical size the same for every variant.
        pixmap.setDevicePixelRatio(scale);
        // The loop runs from scale 1 upwards, so the variants stay in ascending order.
        variants_.append({scale, pixmap});
    }
}

QPixmap LogoPicture::forScale(qreal devicePixelRatio) const {
    if (variants_.isEmpty())
        return {};
    // The small tolerance keeps ratios that sit just above a whole number on that number. A ratio
    // of 1.0 wants 1, 1.25 wants 2, and 2.005 wants 2.
    const int wanted = int(std::ceil(devicePixelRatio - 0.01));
    for (const Variant& variant : variants_)
        if (variant.scale >= wanted)
            return variant.pixmap;
    // This is reached only when the display is finer than every variant that was loaded.
    return variants_.last().pixmap;
}

LogoCanvas::LogoCanvas(const QString& resourcesFolder, const QString& pictureName,
                       const QUrl& homePage, QWidget* parent)
    : QWidget(parent), resourcesFolder_(resourcesFolder), pictureName_(pictureName),
      homePage_(homePage) {
    InstallAccessibleViews();
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    // The widget keeps no keyboard focus and shows the pointing hand as the sign that it is a
    // link.
    setCursor(Qt::PointingHandCursor);
}

const LogoPicture& LogoCanvas::picture() {
    if (!picture_)
        picture_.emplace(resourcesFolder_, pictureName_);
    return *picture_;
}

void LogoCanvas::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = picture().forScale(devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched over the whole canvas: the picture's proportions give way.
    painter.drawPixmap(rect(), pixmap, pixmap.rect());
}

void LogoCanvas::enterEvent(QEnterEvent* event) {
    // The pointing hand is set again each time the pointer comes in.
    setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void LogoCanvas::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the release come here wherever it happens.
    event->accept();
}

void LogoCanvas::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    openHomePage();
}

void LogoCanvas::openHomePage() const {
    QDesktopServices::openUrl(homePage_);
}

} // namespace corvane
