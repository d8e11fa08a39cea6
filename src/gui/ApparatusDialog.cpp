/*
 * Builds the Export Apparatus dialog and turns its controls back into an ApparatusRequest and an
 * export format. The constructor offers only the sigla the loaded data has a manuscript for,
 * starts both range boxes at the laisse being read and connects them to checkRange. checkRange
 * keeps OK disabled while the range is empty or no witness is offered. request and format read the
 * controls' current state, so they are meant to be called once the dialog is accepted.
 */
#include "gui/ApparatusDialog.h"

#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

ApparatusDialog::ApparatusDialog(const LoadedData& data, const QString& base, qint64 laisse,
                                 QWidget* parent)
    : QDialog(parent), base_(new QComboBox(this)), from_(new QSpinBox(this)),
      to_(new QSpinBox(this)), reference_(new QCheckBox(tr("Reference numbering"), this)),
      positive_(new QRadioButton(tr("Positive (the lemma's witnesses too)"), this)),
      negative_(new QRadioButton(tr("Negative (dissenting witnesses only)"), this)),
      orthographic_(new QComboBox(this)), format_(new QComboBox(this)), problem_(new QLabel(this)) {
    setObjectName(u"ApparatusDialog"_s);
    setWindowTitle(tr("Export Apparatus"));
    base_->setObjectName(u"ApparatusBase"_s);
    // Sigla come in Sigla()'s order; those without a manuscript in this data set are left out.
    for (const QString& siglum : Sigla())
        if (data.manuscript(siglum))
            base_->addItem(siglum);
    // The match ignores case; a base not offered gives -1, which std::max turns into the first
    // entry.
    base_->setCurrentIndex(std::max(0, base_->findText(base, Qt::MatchFixedString)));
    for (QSpinBox* box : {from_, to_}) {
        box->setRange(1, 99999);
        // Clamped into the boxes' range so the start value is one they can show: 0 becomes 1 and
        // 150000 becomes 99999.
        box->setValue(static_cast<int>(std::clamp<qint64>(laisse, 1, 99999)));
    }
    from_->setObjectName(u"ApparatusFrom"_s);
    to_->setObjectName(u"ApparatusTo"_s);
    reference_->setObjectName(u"ApparatusReference"_s);
    positive_->setObjectName(u"ApparatusPositive"_s);
    negative_->setObjectName(u"ApparatusNegative"_s);
    // Positive is the default; the two radio buttons share a parent, so checking one unchecks the
    // other.
    positive_->setChecked(true);
    orthographic_->setObjectName(u"ApparatusOrthographic"_s);
    // The order matters: request maps index 1 to Omit and any other index to Second.
    orthographic_->addItem(tr("In a second apparatus"));
    orthographic_->addItem(tr("Left out"));
    format_->setObjectName(u"ApparatusFormat"_s);
    // These entries must stay in the order of ApparatusExport::Format, since format casts the
    // current index straight to it.
    format_->addItem(tr("LaTeX document (reledmac)"));
    format_->addItem(tr("LaTeX, numbered text only"));
    format_->addItem(tr("TEI P5"));
    format_->addItem(tr("PDF"));
    format_->addItem(tr("HTML"));
    problem_->setObjectName(u"ApparatusProblem"_s);

    auto* range = new QHBoxLayout;
    range->addWidget(from_);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(to_);
    range->addWidget(reference_);
    auto* style = new QVBoxLayout;
    style->addWidget(positive_);
    style->addWidget(negative_);
    auto* form = new QFormLayout;
    form->addRow(tr("Base witness:"), base_);
    form->addRow(tr("Laisses:"), range);
    form->addRow(tr("Apparatus:"), style);
    form->addRow(tr("Orthographic variants:"), orthographic_);
    form->addRow(tr("Format:"), format_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Kept so checkRange can switch it; it must be set before the first checkRange call below.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(tr("Export…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // A change to either bound re-checks the range.
    connect(from_, &QSpinBox::valueChanged, this, &ApparatusDialog::checkRange);
    connect(to_, &QSpinBox::valueChanged, this, &ApparatusDialog::checkRange);
    // Run once so the first state matches the start values, which are equal and so not empty.
    checkRange();
}

void ApparatusDialog::checkRange() {
    // Only a last laisse before the first is empty: from 12 to 12 is one laisse, from 12 to 11
    // none.
    const bool empty = to_->value() < from_->value();
    problem_->setText(empty ? tr("The range is empty: the last laisse comes before the first.")
                            : QString());
    // Also disabled when no base witness is offered at all.
    ok_->setEnabled(!empty && base_->count() > 0);
}

ApparatusRequest ApparatusDialog::request() const {
    ApparatusRequest request;
    request.base = base_->currentText();
    request.from = from_->value();
    request.to = to_->value();
    request.reference = reference_->isChecked();
    // Negative only when its button is checked; otherwise the default Positive.
    request.style = negative_->isChecked() ? ApparatusRequest::Style::Negative
                                           : ApparatusRequest::Style::Positive;
    request.orthographic = orthographic_->currentIndex() == 1
                               ? ApparatusRequest::OrthographicTier::Omit
                               : ApparatusRequest::OrthographicTier::Second;
    return request;
}

ApparatusExport::Format ApparatusDialog::format() const {
    // Index 0 is the first Format value, 1 the second, and so on.
    return static_cast<ApparatusExport::Format>(format_->currentIndex());
}

} // namespace corvane
