#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace corvane {

// The window's menu bar: "ファイル" with the synoptic view, the synopsis
// export, the map of the poem, its export and the quit item, and "編集" with the
// standard editing commands. The editing items act on the text field that has
// the keyboard focus (a search field, the status line or the size box's text)
// and do nothing elsewhere; Select All also selects the rows of a list that
// has the focus, and Copy asks such a list to copy its selected rows. Quitting closes the windows
// first, so the window saves its settings on the way out.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    [[nodiscard]] QMenu* FileMenu() const { return fileMenu_; }
    [[nodiscard]] QAction* FileSynopsis() const { return fileSynopsis_; }
    [[nodiscard]] QAction* FileExportSynopsis() const { return fileExportSynopsis_; }
    [[nodiscard]] QAction* FileMap() const { return fileMap_; }
    [[nodiscard]] QAction* FileExportMap() const { return fileExportMap_; }
    [[nodiscard]] QAction* FileTradition() const { return fileTradition_; }
    [[nodiscard]] QAction* FileQuit() const { return fileQuit_; }
    [[nodiscard]] QMenu* EditMenu() const { return editMenu_; }
    [[nodiscard]] QAction* EditUndo() const { return editUndo_; }
    [[nodiscard]] QAction* EditCut() const { return editCut_; }
    [[nodiscard]] QAction* EditCopy() const { return editCopy_; }
    [[nodiscard]] QAction* EditPaste() const { return editPaste_; }
    [[nodiscard]] QAction* EditClear() const { return editClear_; }
    [[nodiscard]] QAction* EditSelectAll() const { return editSelectAll_; }
    // Opens the search panel; the window connects it.
    [[nodiscard]] QAction* EditFind() const { return editFind_; }

private:
    QMenu* fileMenu_;
    QAction* fileSynopsis_;       // the window connects both synopsis items
    QAction* fileExportSynopsis_;
    QAction* fileMap_;
    QAction* fileExportMap_;
    QAction* fileTradition_; // the tradition measured; MainWindow connects it
    QAction* fileQuit_;
    QMenu* editMenu_;
    QAction* editUndo_;
    QAction* editCut_;
    QAction* editCopy_;
    QAction* editPaste_;
    QAction* editClear_;
    QAction* editSelectAll_;
    QAction* editFind_;
};

} // namespace corvane
