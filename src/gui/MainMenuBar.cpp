/*
 * Builds the menu bar and its items. Each item carries an object name and usually a shortcut. The
 * editing items act by themselves on whatever widget has the focus at the moment they run, while
 * the other items are left to the window to connect through the getters. The language items form a
 * single exclusive group whose data is the stored language choice.
 */
#include "gui/MainMenuBar.h"

#include "gui/ListBox.h"
#include "language/Languages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The text field that editing commands act on: the focused line edit, also
// the one inside an editable combo box.
QLineEdit* focusedField() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* field = qobject_cast<QLineEdit*>(focus))
        return field;
    // A combo box that is not editable has no line edit, so the result is null and the editing
    // commands do nothing.
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        return combo->lineEdit();
    return nullptr;
}

QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut, void (*run)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The run function has no captures, which lets every handler below be a plain lambda. Using
    // the action as the context ends the connection when the action is deleted.
    QObject::connect(action, &QAction::triggered, action, run);
    return action;
}

template <typename Command> void onField(Command command) {
    // With no text field in focus the command is skipped, so the item does nothing.
    if (QLineEdit* field = focusedField())
        command(field);
}

} // namespace

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MainMenuBar"));
    // On platforms with a global menu bar the menus appear there rather than in the window.
    setNativeMenuBar(true);

    fileMenu_ = addMenu(tr("ファイル"));
    fileMenu_->setObjectName(QStringLiteral("FileMenu"));
    fileSynopsis_ = fileMenu_->addAction(tr("Synoptic View"));
    fileSynopsis_->setObjectName(QStringLiteral("FileSynopsis"));
    fileSynopsis_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Y")));
    fileExportSynopsis_ = fileMenu_->addAction(tr("Export Synopsis…"));
    fileExportSynopsis_->setObjectName(QStringLiteral("FileExportSynopsis"));
    fileExportSynopsis_->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    // The map of the poem; MainWindow connects these two.
    fileMap_ = fileMenu_->addAction(tr("Map of the Poem"));
    fileMap_->setObjectName(QStringLiteral("FileMap"));
    fileMap_->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    fileExportMap_ = fileMenu_->addAction(tr("Export Map…"));
    fileExportMap_->setObjectName(QStringLiteral("FileExportMap"));
    fileExportMap_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    fileExportApparatus_ = fileMenu_->addAction(tr("Export Apparatus…"));
    fileExportApparatus_->setObjectName(QStringLiteral("FileExportApparatus"));
    fileTradition_ = fileMenu_->addAction(tr("Tradition Measured…"));
    fileTradition_->setObjectName(QStringLiteral("FileTradition"));
    fileTradition_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    fileFacsimile_ = fileMenu_->addAction(tr("Facsimile"));
    fileFacsimile_->setObjectName(QStringLiteral("FileFacsimile"));
    fileFacsimile_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+I")));
    fileFacsimiles_ = fileMenu_->addAction(tr("Facsimiles…"));
    fileFacsimiles_->setObjectName(QStringLiteral("FileFacsimiles"));
    // The view printed is the one last used, in this window or another, so
    // the keys work from the synopsis and map windows too.
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("FileSeparatorPrint"));
    filePrint_ = fileMenu_->addAction(tr("Print…"));
    filePrint_->setObjectName(QStringLiteral("FilePrint"));
    filePrint_->setShortcut(QKeySequence(QKeySequence::Print));
    filePrint_->setShortcutContext(Qt::ApplicationShortcut);
    filePrintPreview_ = fileMenu_->addAction(tr("Print Preview…"));
    filePrintPreview_->setObjectName(QStringLiteral("FilePrintPreview"));
    fileExportPdf_ = fileMenu_->addAction(tr("Export as PDF…"));
    fileExportPdf_->setObjectName(QStringLiteral("FileExportPdf"));
    fileMenu_->addSeparator()->setObjectName(QStringLiteral("FileSeparator1"));
    // Ctrl+Q everywhere (the platform's standard Quit key is none on some).
    fileQuit_ = addItem(fileMenu_, QStringLiteral("FileQuit"), tr("終了"),
                        QKeySequence(QStringLiteral("Ctrl+Q")), [] {
        // Closing the windows first runs their close handlers (the window saves
        // its settings); the last window closing ends the program.
        QApplication::closeAllWindows();
    });
    // With this role, platforms that have an application menu move Quit into it.
    fileQuit_->setMenuRole(QAction::QuitRole);

    editMenu_ = addMenu(tr("編集"));
    editMenu_->setObjectName(QStringLiteral("EditMenu"));
    editUndo_ =
        addItem(editMenu_, QStringLiteral("EditUndo"), tr("取り消す"),
                QKeySequence(QKeySequence::Undo), [] { onField([](QLineEdit* f) { f->undo(); }); });
    editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));
    editCut_ =
        addItem(editMenu_, QStringLiteral("EditCut"), tr("カット"), QKeySequence(QKeySequence::Cut),
                [] { onField([](QLineEdit* f) { f->cut(); }); });
    editCopy_ = addItem(editMenu_, QStringLiteral("EditCopy"), tr("コピー"),
                        QKeySequence(QKeySequence::Copy), [] {
                            // A text field takes precedence. Failing that, a ListBox is asked to
                            // copy its own selected rows, and any other widget gets nothing.
                            if (QLineEdit* field = focusedField())
                                field->copy();
                            else if (auto* list =
                                         qobject_cast<ListBox*>(QApplication::focusWidget()))
                                Q_EMIT list->copyRequested();
                        });
    editPaste_ = addItem(editMenu_, QStringLiteral("EditPaste"), tr("貼り付け"),
                         QKeySequence(QKeySequence::Paste),
                         [] { onField([](QLineEdit* f) { f->paste(); }); });
    editClear_ = addItem(editMenu_, QStringLiteral("EditClear"), tr("削除"), {}, [] {
        // Clear removes the selected text only, never the character after it.
        if (QLineEdit* field = focusedField(); field && field->hasSelectedText())
            field->del();
    });
    editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
    editSelectAll_ = addItem(
        editMenu_, QStringLiteral("EditSelectAll"), tr("すべてを選択"),
        QKeySequence(QKeySequence::SelectAll), [] {
            if (QLineEdit* field = focusedField())
                field->selectAll();
            else if (auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget()))
                list->selectAll();
        });
    editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSeparator3"));
    editFind_ = addItem(editMenu_, QStringLiteral("EditFind"), tr("すべての写本を検索…"),
                        QKeySequence(QStringLiteral("Ctrl+F")), [] {});

    notesMenu_ = addMenu(tr("Notes"));
    notesMenu_->setObjectName(QStringLiteral("NotesMenu"));
    const auto notesItem = [this](const char* name, const QString& caption, const char* keys) {
        QAction* action = notesMenu_->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        // A null key string, as for export and import, leaves the item without a shortcut.
        if (keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        return action;
    };
    notesAdd_ = notesItem("NotesAdd", tr("Add Note"), "Ctrl+Shift+N");
    notesBookmark_ = notesItem("NotesBookmark", tr("Add Bookmark…"), "Ctrl+D");
    notesMenu_->addSeparator()->setObjectName(QStringLiteral("NotesSeparator1"));
    notesPanel_ = notesItem("NotesPanel", tr("Notes Panel"), "Ctrl+Shift+O");
    notesBookmarks_ = notesItem("NotesBookmarks", tr("Bookmarks…"), "Ctrl+Shift+D");
    notesLists_ = notesItem("NotesLists", tr("Reading Lists…"), "Ctrl+Shift+L");
    notesMenu_->addSeparator()->setObjectName(QStringLiteral("NotesSeparator2"));
    notesExport_ = notesItem("NotesExport", tr("Export Notes…"), nullptr);
    notesImport_ = notesItem("NotesImport", tr("Import Notes…"), nullptr);

    // The languages name themselves, so that a reader finds their own in any.
    languageMenu_ = addMenu(tr("Language"));
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    // An action group is exclusive by default, so checking one language unchecks the one before
    // it.
    auto* languages = new QActionGroup(languageMenu_);
    const auto languageItem = [this, languages](const QString& name, const QString& caption,
                                                const QString& choice) {
        QAction* action = languageMenu_->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        // An empty string stands for the system language, DesignedChoice for the design, and a
        // translation's code for that translation.
        action->setData(choice);
        languages->addAction(action);
    };
    languageItem(QStringLiteral("LanguageSystem"), tr("System Language"), QString());
    languageItem(QStringLiteral("LanguageDesigned"), tr("As Designed"), DesignedChoice.toString());
    languageMenu_->addSeparator()->setObjectName(QStringLiteral("LanguageSeparator1"));
    // Translations appear in the order AvailableTranslations gives them, each named in its own
    // language.
    for (const Translation& translation : AvailableTranslations())
        languageItem(u"Language_"_s + translation.code, translation.nativeName, translation.code);
}

QList<QAction*> MainMenuBar::languageChoices() const {
    QList<QAction*> choices;
    // Separators are skipped, so the result is the system item, the design item and then the
    // translations, in menu order.
    for (QAction* action : languageMenu_->actions())
        if (!action->isSeparator())
            choices.append(action);
    return choices;
}

QList<QAction*> MainMenuBar::windowShortcuts() const {
    // These six items are the ones the other windows also take so their shortcuts work there.
    return {fileSynopsis_, fileExportSynopsis_, fileMap_, fileExportMap_, fileQuit_, editFind_};
}

} // namespace corvane
