// Draws the two logo pictures of the window in their three resolutions
// (100 x 33 points at 1x, 2x and 3x) into the folder given as argument.
// Run by hand when the logos change; the PNG files are kept in the sources.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor Blue(2, 0, 128);
const QColor Brown(120, 59, 6);

// A quill pen leaning to the right: the vane as two curves, the shaft and
// three cuts in the vane.
void drawQuill(QPainter& p) {
    QPainterPath vane;
    vane.moveTo(6, 30);
    vane.cubicTo(8, 20, 16, 8, 29, 2);
    vane.cubicTo(26, 12, 20, 22, 9, 27);
    vane.closeSubpath();
    p.fillPath(vane, Brown);
    p.setPen(QPen(QColor(255, 240, 220), 0.8));
    p.drawLine(QPointF(14, 19), QPointF(19, 18));
    p.drawLine(QPointF(18, 13), QPointF(23, 11.5));
    p.drawLine(QPointF(22, 8), QPointF(26, 6));
    p.setPen(QPen(Blue, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 32), QPointF(25, 6));
}

// The name in bold serif capitals above a line of small spaced capitals.
struct Lettering {
    QString name;
    qreal nameSize;
    qreal nameSpacing;
    QRectF nameBox;
    QString line;
    qreal lineSize;
    qreal lineSpacing;
    QRectF lineBox;
};

void drawLettering(QPainter& p, const Lettering& l) {
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(int(l.nameSize));
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, l.nameSpacing);
    p.setFont(title);
    p.setPen(Blue);
    p.drawText(l.nameBox, Qt::AlignLeft | Qt::AlignVCenter, l.name);
    QFont sub(QStringLiteral("DejaVu Sans"));
    sub.setPixelSize(int(l.lineSize));
    sub.setLetterSpacing(QFont::AbsoluteSpacing, l.lineSpacing);
    p.setFont(sub);
    p.setPen(Brown);
    p.drawText(l.lineBox, Qt::AlignLeft | Qt::AlignVCenter, l.line);
}

void drawBelmor(QPainter& p) {
    drawQuill(p);
    drawLettering(p, {QStringLiteral("BELMOR"), 13, 0.3, QRectF(32, 2, 68, 19),
                      QStringLiteral("SOFTWARE"), 7, 1.6, QRectF(33, 20, 67, 10)});
    p.setPen(QPen(Brown, 0.6));
    p.drawLine(QPointF(33, 20), QPointF(96, 20));
}

// An open book with a bookmark ribbon.
void drawBook(QPainter& p) {
    QPainterPath left;
    left.moveTo(16, 9);
    left.cubicTo(12, 6, 6, 6, 2, 8);
    left.lineTo(2, 27);
    left.cubicTo(6, 25, 12, 25, 16, 28);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 9);
    right.cubicTo(20, 6, 26, 6, 30, 8);
    right.lineTo(30, 27);
    right.cubicTo(26, 25, 20, 25, 16, 28);
    right.closeSubpath();
    p.setPen(QPen(Blue, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(236, 234, 250));
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(Blue, 0.6));
    for (int i = 0; i < 3; ++i) {
        const qreal y = 13 + i * 4;
        p.drawLine(QPointF(5, y), QPointF(13, y + 0.8));
        p.drawLine(QPointF(19, y + 0.8), QPointF(27, y));
    }
    QPainterPath ribbon;
    ribbon.moveTo(22, 7);
    ribbon.lineTo(25, 7);
    ribbon.lineTo(25, 32);
    ribbon.lineTo(23.5, 30);
    ribbon.lineTo(22, 32);
    ribbon.closeSubpath();
    p.fillPath(ribbon, Brown);
}

void drawVaudrel(QPainter& p) {
    drawBook(p);
    drawLettering(p, {QStringLiteral("VAUDREL"), 11, 0, QRectF(34, 3, 66, 16),
                      QStringLiteral("PROJET II"), 8, 0.8, QRectF(34, 19, 66, 11)});
}

bool render(const QString& folder, const QString& name,
            const std::function<void(QPainter&)>& draw) {
    for (int scale = 1; scale <= 3; ++scale) {
        QImage image(100 * scale, 33 * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        draw(p);
        p.end();
        const QString suffix = scale == 1 ? QString() : u'@' + QString::number(scale) + u'x';
        if (!image.save(folder + u'/' + name + suffix + QStringLiteral(".png")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const bool ok = render(folder, QStringLiteral("Belmor_Logo"), drawBelmor) &&
                    render(folder, QStringLiteral("ProjVaudrel2"), drawVaudrel);
    return ok ? 0 : 1;
}
