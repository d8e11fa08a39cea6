// The synoptic view's page images: each verse's line cut from its witness's
// folio, loaded on a worker thread after the table is filled; a load that a
// newer synopsis overtakes is cancelled and its answer dropped.

#include "gui/SynopsisStrips.h"
#include "gui/SynopsisWindow.h"
#include "gui/VerseCellDelegate.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTableWidget>
#include <QThreadPool>

namespace corvane {

void SynopsisWindow::setFacsimiles(std::shared_ptr<FacsimileLibrary> library) {
    facsimiles_ = std::move(library);
    images_->setVisible(facsimiles_ != nullptr);
}

void SynopsisWindow::loadStrips() {
    if (stripsCancel_)
        stripsCancel_->store(true);
    stripsCancel_.reset();
    const quint64 generation = ++stripsGeneration_;
    if (!facsimiles_ || !images_->isChecked() || !synopsis_)
        return;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    stripsCancel_ = cancel;
    QPointer<SynopsisWindow> self(this);
    QThreadPool::globalInstance()->start(
        [self, cancel, generation, library = facsimiles_, synopsis = *synopsis_] {
            const QList<SynopsisStrip> strips = CutSynopsisStrips(synopsis, *library, cancel.get());
            if (cancel->load())
                return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, strips] {
                    if (self)
                        self->showStrips(generation, strips);
                },
                Qt::QueuedConnection);
        });
}

void SynopsisWindow::showStrips(quint64 generation, const QList<SynopsisStrip>& strips) {
    if (generation != stripsGeneration_)
        return;
    stripsCancel_.reset();
    for (const SynopsisStrip& strip : strips)
        if (QTableWidgetItem* item = table_->item(strip.row, strip.column)) {
            item->setData(VerseCellDelegate::StripRole, strip.image);
            item->setData(VerseCellDelegate::StripNoteRole, strip.note);
        }
    measureColumns();
    Q_EMIT stripsShown();
}

} // namespace corvane
