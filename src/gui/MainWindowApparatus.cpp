// The main window's part in the critical apparatus: File ▸ Export Apparatus….
#include "apparatus/ApparatusBuilder.h"
#include "apparatuspdf/ApparatusExport.h"
#include "gui/ApparatusDialog.h"
#include "gui/MainWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace corvane {

void MainWindow::exportApparatus() {
    const LoadedData* data = session_.data();
    // Without loaded data there is nothing to build from; the menu action is also disabled in that
    // case when the controls are connected.
    if (!data)
        return;
    // The dialog opens on the witness and laisse being read, so their range is the one offered
    // first.
    ApparatusDialog dialog(*data, session_.CurrentSigla(), session_.CurrentLaisseNum(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ApparatusRequest request = dialog.request();
    QString error;
    // The wait cursor covers only the build and is restored before any message box, so a warning
    // never shows under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<Apparatus> apparatus = BuildApparatus(*data, request, &error);
    QApplication::restoreOverrideCursor();
    if (!apparatus) {
        QMessageBox::warning(this, tr("Export Apparatus"), error);
        return;
    }
    const ApparatusExport::Format format = dialog.format();
    const QString suffix = ApparatusExport::suffixOf(format);
    // Suggested name, e.g. base "A", range 1 to 12 and suffix "pdf" give "apparatus-A-1-12.pdf".
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export Apparatus"),
        QStringLiteral("apparatus-%1-%2-%3.%4")
            .arg(apparatus->base)
            .arg(request.from)
            .arg(request.to)
            .arg(suffix),
        QStringLiteral("*.") + suffix);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets the format's; a name with any other suffix is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = ApparatusExport::write(*apparatus, format, path, &error);
    QApplication::restoreOverrideCursor();
    if (!written)
        QMessageBox::warning(this, tr("Export Apparatus"), error);
}

} // namespace corvane
