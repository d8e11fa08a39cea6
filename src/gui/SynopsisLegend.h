#pragma once

#include <QWidget>

namespace corvane {

// The key to the synoptic table's marks and colours, drawn with the very
// formats of the table's cells (VerseDocument.h), as the HTML export has it
// above its table.
class SynopsisLegend : public QWidget {
    Q_OBJECT

public:
    explicit SynopsisLegend(QWidget* parent = nullptr);

    // The witness the others are compared with.
    void setBase(const QString& base);
    [[nodiscard]] QString base() const { return base_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString base_;
};

} // namespace corvane
