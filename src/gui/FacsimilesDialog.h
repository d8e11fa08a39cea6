#pragma once

#include "facsimile/FacsimileSource.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace corvane {

// Where each witness's facsimile is: nothing chosen (the demo facsimiles,
// when there are some), a folder of folio images, or a IIIF manifest (a file
// or an http(s) address). One row per witness of the witness menu.
class FacsimilesDialog : public QDialog {
    Q_OBJECT

public:
    FacsimilesDialog(const QStringList& witnesses, const QMap<QString, FacsimileOrigin>& chosen,
                     QWidget* parent = nullptr);

    [[nodiscard]] QMap<QString, FacsimileOrigin> chosen() const;
    // The controls of a witness's row, for tests.
    [[nodiscard]] QComboBox* kindBox(int row) const { return rows_.at(row).kind; }
    [[nodiscard]] QLineEdit* locationField(int row) const { return rows_.at(row).location; }

private:
    struct Row {
        QString siglum;
        QComboBox* kind;
        QLineEdit* location;
    };
    void browse(int row);

    QList<Row> rows_;
};

} // namespace corvane
