// The window without a data set: start-up found no Data.zip it could read
// (its messages were shown before the window opened). The window then says
// so where the reader looks first, in the text list and the status line,
// names the folders Data.zip is looked for in, and turns off every control
// that could only do nothing.
#include "gui/ControlGroups.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/SearchField.h"
#include "startup/StartupPaths.h"
#include "startup/ThisApp.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

QString MainWindow::missingDataText() const {
    QString text = app_.ArchiveFile.isEmpty()
                       ? tr("No data set is loaded.")
                       : tr("No data set is loaded: %1 could not be read.")
                             .arg(QDir::toNativeSeparators(app_.ArchiveFile));
    QStringList folders;
    for (const QString& folder : StartupPaths::programSearchFolders())
        folders.append(QDir::toNativeSeparators(folder));
    text +=
        u' ' + tr("Corvane looks for a file named Data.zip in these folders, in this order: %1. "
                  "Put an intact Data.zip in one of them and start Corvane again.")
                   .arg(folders.join(QStringLiteral("; ")));
    return text;
}

void MainWindow::explainMissingData() {
    const QString text = missingDataText();
    session_.setStatusMessage(text);
    statusST_->setToolTip(text);

    auto* note = new QLabel(text, mainLB_->viewport());
    note->setObjectName(QStringLiteral("NoDataNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note->setMargin(24);
    auto* layout = new QVBoxLayout(mainLB_->viewport());
    layout->addWidget(note);

    for (QWidget* control : std::initializer_list<QWidget*>{
             manuscriptPU_, editionPU_, laisseVersePU_, searchTF_, searchBT_, copyBT_,
             prevNextLaisse_[0], prevNextLaisse_[1]})
        control->setEnabled(false);
    for (CorrespondanceLB* list : correspondanceLB_)
        list->setEnabled(false);
    for (QAction* action :
         {menuBar_->FileMap(), menuBar_->FileExportMap(), menuBar_->FileSynopsis(),
          menuBar_->FileExportSynopsis(), menuBar_->EditFind()})
        action->setEnabled(false);
}

} // namespace corvane
