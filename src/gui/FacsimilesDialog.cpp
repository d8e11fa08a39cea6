/*
 * Builds one row per witness (a label, a menu of None, Folder or Manifest, a location field and a
 * Choose button) and reads the rows back as a map of origins. The constructor fills each row from
 * the origins passed in and keeps the field enabled only while the menu is off None. It stores the
 * row's siglum and controls in rows_, whose index is also the grid row and the row that browse()
 * is given. browse() asks for a folder or a manifest file according to the menu, and chosen()
 * keeps only the rows that have both a kind and a non-empty location.
 */
#include "gui/FacsimilesDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Menu indices of the three kinds, in the order the items are added below; the code compares
// currentIndex() against these values, so the item order and these values must change together.
enum KindRow { NoneRow = 0, FolderRow = 1, ManifestRow = 2 };

} // namespace

FacsimilesDialog::FacsimilesDialog(const QStringList& witnesses,
                                   const QMap<QString, FacsimileOrigin>& chosen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FacsimilesDialog"));
    setWindowTitle(tr("Facsimiles"));
    auto* column = new QVBoxLayout(this);
    auto* intro = new QLabel(
        tr("For each witness, a folder of folio images (4r.jpg, 4r.png, 4r.tif… and an "
           "optional zones.txt) or a IIIF Presentation 3 manifest (a file or an http(s) "
           "address). A witness without a choice uses the demo facsimiles, if any."),
        this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto* grid = new QGridLayout;
    for (const QString& siglum : witnesses) {
        // Taken before the append at the end of the loop, so the grid row, the row browse()
        // receives and the index used by kindBox() and locationField() are the same number.
        const int row = int(rows_.size());
        auto* kind = new QComboBox(this);
        kind->addItems({tr("None"), tr("Folder"), tr("Manifest")});
        kind->setObjectName(QStringLiteral("FacsimileKind_") + siglum);
        auto* location = new QLineEdit(this);
        location->setObjectName(QStringLiteral("FacsimileLocation_") + siglum);
        location->setMinimumWidth(360);
        auto* choose = new QPushButton(tr("Choose…"), this);
        // Read out of their grid, the controls say whose they are (a menu's
        // name is the item it shows: its description says it, and the
        // witness's label is its buddy).
        kind->setAccessibleDescription(tr("Facsimile of %1").arg(siglum));
        location->setAccessibleName(tr("Folder or manifest of %1").arg(siglum));
        choose->setAccessibleName(tr("Choose the folder or manifest of %1").arg(siglum));
        // A witness with a stored origin starts on its kind and location, and any kind other than
        // Folder shows as Manifest; a witness without one stays on None with an empty field.
        if (const auto it = chosen.constFind(siglum); it != chosen.constEnd()) {
            kind->setCurrentIndex(it->kind == FacsimileOrigin::Kind::Folder ? FolderRow : ManifestRow);
            location->setText(it->location);
        }
        // Set once here for the starting kind; after that the connection below keeps the field's
        // enabled state in step with the menu.
        location->setEnabled(kind->currentIndex() != NoneRow);
        connect(kind, &QComboBox::currentIndexChanged, location,
                [location](int index) { location->setEnabled(index != NoneRow); });
        // The row is captured as an index, not as a reference into rows_, so later appends to
        // rows_ cannot leave the click pointing at a moved element.
        connect(choose, &QPushButton::clicked, this, [this, row] { browse(row); });
        auto* label = new QLabel(siglum, this);
        label->setBuddy(kind);
        grid->addWidget(label, row, 0);
        grid->addWidget(kind, row, 1);
        grid->addWidget(location, row, 2);
        grid->addWidget(choose, row, 3);
        rows_.append({siglum, kind, location});
    }
    column->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

// Shows a .json file dialog when the menu says Manifest and a folder dialog otherwise (None
// included), starting from the field's current text. A cancelled dialog returns an empty string
// and changes nothing.
void FacsimilesDialog::browse(int row) {
    Row& chosen = rows_[row];
    QString picked;
    if (chosen.kind->currentIndex() == ManifestRow)
        picked = QFileDialog::getOpenFileName(this, tr("Manifest of %1").arg(chosen.siglum),
                                              chosen.location->text(),
                                              tr("IIIF manifests (*.json);;All files (*)"));
    else
        picked = QFileDialog::getExistingDirectory(
            this, tr("Folio images of %1").arg(chosen.siglum), chosen.location->text());
    if (picked.isEmpty())
        return;
    // Picking a folder while on None switches the menu to Folder, which also enables the field
    // through the connection made in the constructor.
    if (chosen.kind->currentIndex() == NoneRow)
        chosen.kind->setCurrentIndex(FolderRow);
    chosen.location->setText(picked);
}

QMap<QString, FacsimileOrigin> FacsimilesDialog::chosen() const {
    QMap<QString, FacsimileOrigin> origins;
    for (const Row& row : rows_) {
        const QString location = row.location->text().trimmed();
        // The location is trimmed, so a field holding only spaces counts as empty and its witness
        // is left out; a row on None is left out whatever its text.
        if (row.kind->currentIndex() == NoneRow || location.isEmpty())
            continue;
        origins.insert(row.siglum, {row.kind->currentIndex() == FolderRow
                                      ? FacsimileOrigin::Kind::Folder
                                      : FacsimileOrigin::Kind::Manifest,
                                  location});
    }
    return origins;
}

} // namespace corvane
