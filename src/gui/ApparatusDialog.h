#pragma once

#include "apparatus/Apparatus.h"
#include "apparatuspdf/ApparatusExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace corvane {

struct LoadedData;

// File ▸ Export Apparatus…: asks for the base witness, the range of laisses
// (own or reference numbering), a positive or negative apparatus, where the
// orthographic variants go and the file format. OK stays disabled while the
// range is empty. The caller then asks for the file and writes it.
class ApparatusDialog : public QDialog {
    Q_OBJECT

public:
    // The witnesses offered are the data set's; the base and the range start
    // at the place being read.
    ApparatusDialog(const LoadedData& data, const QString& base, qint64 laisse,
                    QWidget* parent = nullptr);

    [[nodiscard]] ApparatusRequest request() const;
    [[nodiscard]] ApparatusExport::Format format() const;

    [[nodiscard]] QComboBox* baseBox() const { return base_; }
    [[nodiscard]] QSpinBox* fromBox() const { return from_; }
    [[nodiscard]] QSpinBox* toBox() const { return to_; }
    [[nodiscard]] QCheckBox* referenceBox() const { return reference_; }
    [[nodiscard]] QRadioButton* negativeButton() const { return negative_; }
    [[nodiscard]] QComboBox* orthographicBox() const { return orthographic_; }
    [[nodiscard]] QComboBox* formatBox() const { return format_; }

private:
    void checkRange();

    QComboBox* base_;
    QSpinBox* from_;
    QSpinBox* to_;
    QCheckBox* reference_;
    QRadioButton* positive_;
    QRadioButton* negative_;
    QComboBox* orthographic_;
    QComboBox* format_;
    QLabel* problem_;
    QPushButton* ok_ = nullptr;
};

} // namespace corvane
