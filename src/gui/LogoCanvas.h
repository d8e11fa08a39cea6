#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace corvane {

// One logo picture in its three resolutions, read from "<name>.png",
// "<name>@2x.png" and "<name>@3x.png" in the resources folder. Files that are
// missing or unreadable are left out; with none at all the picture is empty.
class LogoPicture {
public:
    LogoPicture(const QString& folder, const QString& name);

    [[nodiscard]] bool isEmpty() const { return variants_.isEmpty(); }
    // The variant for a display of this scale factor: the smallest one at least
    // as fine as the display, else the finest there is. Null when empty.
    [[nodiscard]] QPixmap forScale(qreal devicePixelRatio) const;

private:
    struct Variant {
        int scale;
        QPixmap pixmap;
    };
    QList<Variant> variants_; // by ascending scale
};

// A logo in a corner of the window. It draws its picture stretched over the
// whole canvas, shows the pointing hand and, when a click on it ends (wherever
// the pointer is released), opens the author's home page in the browser. The
// picture files are read on the first paint and kept.
class LogoCanvas : public QWidget {
    Q_OBJECT

public:
    LogoCanvas(const QString& resourcesFolder, const QString& pictureName, const QUrl& homePage,
               QWidget* parent = nullptr);

    // The picture, read from its files on the first call.
    [[nodiscard]] const LogoPicture& picture();
    // What a click does; also the press of its accessible link.
    void openHomePage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString resourcesFolder_;
    QString pictureName_;
    QUrl homePage_;
    std::optional<LogoPicture> picture_;
};

} // namespace corvane
