#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace corvane {

// The window's menu bar: "ファイル" with the synoptic view, the synopsis
// export, the map of the poem, its export, the apparatus export and the quit item, and "編集" with the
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
    [[nodiscard]] QAction* FileExportApparatus() const { return fileExportApparatus_; }
    // Print, preview and PDF of the view with the focus; the window connects them.
    [[nodiscard]] QAction* FilePrint() const { return filePrint_; }
    [[nodiscard]] QAction* FilePrintPreview() const { return filePrintPreview_; }
    [[nodiscard]] QAction* FileExportPdf() const { return fileExportPdf_; }
    [[nodiscard]] QAction* FileTradition() const { return fileTradition_; }
    // The facsimile dock and the Facsimiles dialog; the window connects both.
    [[nodiscard]] QAction* FileFacsimile() const { return fileFacsimile_; }
    [[nodiscard]] QAction* FileFacsimiles() const { return fileFacsimiles_; }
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
    // The items whose shortcuts work from the map and the synoptic view too.
    [[nodiscard]] QList<QAction*> windowShortcuts() const;
    // The scholar's notes, bookmarks and reading lists; the window connects them.
    [[nodiscard]] QMenu* NotesMenu() const { return notesMenu_; }
    [[nodiscard]] QAction* NotesAdd() const { return notesAdd_; }
    [[nodiscard]] QAction* NotesBookmark() const { return notesBookmark_; }
    [[nodiscard]] QAction* NotesPanel() const { return notesPanel_; }
    [[nodiscard]] QAction* NotesBookmarks() const { return notesBookmarks_; }
    [[nodiscard]] QAction* NotesLists() const { return notesLists_; }
    [[nodiscard]] QAction* NotesExport() const { return notesExport_; }
    [[nodiscard]] QAction* NotesImport() const { return notesImport_; }
    // The language shown: the system's, the design's, or a translation's; each
    // item's data is the choice as LanguageSetting stores it. The window
    // checks the stored one and saves a new one.
    [[nodiscard]] QMenu* LanguageMenu() const { return languageMenu_; }
    [[nodiscard]] QList<QAction*> languageChoices() const;

private:
    QMenu* fileMenu_;
    QAction* fileSynopsis_;       // the window connects both synopsis items
    QAction* fileExportSynopsis_;
    QAction* fileMap_;
    QAction* fileExportMap_;
    QAction* fileExportApparatus_; // the window connects it
    QAction* filePrint_;
    QAction* filePrintPreview_;
    QAction* fileExportPdf_;
    QAction* fileTradition_; // the tradition measured; MainWindow connects it
    QAction* fileFacsimile_;
    QAction* fileFacsimiles_;
    QAction* fileQuit_;
    QMenu* editMenu_;
    QAction* editUndo_;
    QAction* editCut_;
    QAction* editCopy_;
    QAction* editPaste_;
    QAction* editClear_;
    QAction* editSelectAll_;
    QAction* editFind_;
    QMenu* notesMenu_;
    QAction* notesAdd_;
    QAction* notesBookmark_;
    QAction* notesPanel_;
    QAction* notesBookmarks_;
    QAction* notesLists_;
    QAction* notesExport_;
    QAction* notesImport_;
    QMenu* languageMenu_;
};

} // namespace corvane
