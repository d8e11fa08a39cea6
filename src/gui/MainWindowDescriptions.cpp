// What each control of the window is called for a screen reader, and the
// tooltip that says what it does.
#include "gui/ControlGroups.h"
#include "gui/FocusRing.h"
#include "gui/MainWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace corvane {

namespace {

// One entry of the table: a control's object name, and the source texts of its accessible name and
// tooltip, which are translated only when describeControls applies them.
struct Description {
    const char* control; // object name
    const char* name;
    const char* tip;
};

// The texts are marked for translation here and translated where they are used.
const Description Descriptions[] = {
    {"MainLB", QT_TRANSLATE_NOOP("MainWindow", "Text of the laisse"),
     QT_TRANSLATE_NOOP("MainWindow", "The lines of the laisse: folio, laisse, verse and text. "
                                     "Ctrl+C copies the selected lines.")},
    {"ManuscriptPU", QT_TRANSLATE_NOOP("MainWindow", "Manuscript"),
     QT_TRANSLATE_NOOP("MainWindow", "The witness whose laisse or verse you look up")},
    {"EditionPU", QT_TRANSLATE_NOOP("MainWindow", "Edition"),
     QT_TRANSLATE_NOOP("MainWindow", "The numbering of the number you type: the witness's own "
                                     "(Electronic Edition) or Dravelle's")},
    {"LaisseVersePU", QT_TRANSLATE_NOOP("MainWindow", "Laisse or verse"),
     QT_TRANSLATE_NOOP("MainWindow", "Whether the number you type is a laisse or a verse")},
    {"SearchTF", QT_TRANSLATE_NOOP("MainWindow", "Number"),
     QT_TRANSLATE_NOOP("MainWindow", "The laisse or verse number to look up; Return looks it "
                                     "up (Ctrl+L comes back here)")},
    {"SearchBT", QT_TRANSLATE_NOOP("MainWindow", "OK"),
     QT_TRANSLATE_NOOP("MainWindow", "Look up the number")},
    {"ST(0)", QT_TRANSLATE_NOOP("MainWindow", "Manuscript caption"),
     QT_TRANSLATE_NOOP("MainWindow", "Names the manuscript menu below it")},
    {"ST(1)", QT_TRANSLATE_NOOP("MainWindow", "Edition caption"),
     QT_TRANSLATE_NOOP("MainWindow", "Names the edition menu below it")},
    {"ST(2)", QT_TRANSLATE_NOOP("MainWindow", "Laisse or verse caption"),
     QT_TRANSLATE_NOOP("MainWindow", "Names the laisse/verse menu below it")},
    {"ST(3)", QT_TRANSLATE_NOOP("MainWindow", "Credits"),
     QT_TRANSLATE_NOOP("MainWindow", "Who funded and made the database")},
    {"StatusST", QT_TRANSLATE_NOOP("MainWindow", "Status"),
     QT_TRANSLATE_NOOP("MainWindow", "Messages: a witness's description, a number that does "
                                     "not exist, the witness a list row opened")},
    {"Canvas1", QT_TRANSLATE_NOOP("MainWindow", "Belmor logo"),
     QT_TRANSLATE_NOOP("MainWindow", "Opens the project's home page")},
    {"ST(5)", QT_TRANSLATE_NOOP("MainWindow", "Help on the lists"),
     QT_TRANSLATE_NOOP("MainWindow", "How the correspondence lists are used")},
    {"FontPU", QT_TRANSLATE_NOOP("MainWindow", "Font"),
     QT_TRANSLATE_NOOP("MainWindow", "The font of the text and correspondence lists")},
    {"SizePU", QT_TRANSLATE_NOOP("MainWindow", "Size"),
     QT_TRANSLATE_NOOP("MainWindow", "The size of the lists' text, in points")},
    {"ST(6)", QT_TRANSLATE_NOOP("MainWindow", "Font caption"),
     QT_TRANSLATE_NOOP("MainWindow", "Names the font menu beside it")},
    {"CopyBT", QT_TRANSLATE_NOOP("MainWindow", "Copy the selection"),
     QT_TRANSLATE_NOOP("MainWindow", "Copies the selected lines: as they are, without the "
                                     "markings, or arranged for citation")},
    {"PrevNextLaisse(0)", QT_TRANSLATE_NOOP("MainWindow", "Previous laisse"),
     QT_TRANSLATE_NOOP("MainWindow", "Shows the laisse before this one (Page Up, Alt+Up)")},
    {"PrevNextLaisse(1)", QT_TRANSLATE_NOOP("MainWindow", "Next laisse"),
     QT_TRANSLATE_NOOP("MainWindow", "Shows the laisse after this one (Page Down, Alt+Down)")},
    {"ST(7)", QT_TRANSLATE_NOOP("MainWindow", "Instructions"),
     QT_TRANSLATE_NOOP("MainWindow", "How to look up a laisse or a verse")},
    {"Canvas2", QT_TRANSLATE_NOOP("MainWindow", "Vaudrel project logo"),
     QT_TRANSLATE_NOOP("MainWindow", "Opens the project's home page")},
};

// Looks the text up in the same "MainWindow" context in which the table marked it; where no
// translation is installed, or none exists for that text, QCoreApplication::translate returns the
// source text, so the English shows.
QString translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

} // namespace

// Applies the table first, then adds what the table cannot hold: caption buddies, focus rings, the
// size field's name, and the numbered names of the four correspondence lists and their titles.
void MainWindow::describeControls() {
    for (const Description& description : Descriptions) {
        // Only direct children of content_ are searched, and the names must match exactly, e.g.
        // "ST(0)" as written, so a control nested under another widget is not found and keeps no
        // name.
        QWidget* control = content_->findChild<QWidget*>(QString::fromLatin1(description.control),
                                                         Qt::FindDirectChildrenOnly);
        // An entry whose control is not there is skipped without a message, so the table may name
        // controls this window lacks.
        if (!control)
            continue;
        control->setAccessibleName(translated(description.name));
        control->setToolTip(translated(description.tip));
    }
    // On Linux a menu's accessible name is the item it shows; a screen reader
    // names the menu by the caption that labels it.
    st_[0]->setBuddy(manuscriptPU_);
    st_[1]->setBuddy(editionPU_);
    st_[2]->setBuddy(laisseVersePU_);
    st_[6]->setBuddy(fontPU_);
    // Where the style would not show the focus.
    FocusRing::install(searchBT_);
    // The lists also pass their viewport: a scroll area paints its items in the viewport, not in
    // the list widget itself.
    FocusRing::install(mainLB_, mainLB_->viewport());
    for (CorrespondanceLB* list : correspondanceLB_)
        FocusRing::install(list, list->viewport());
    // The size menu's own field is what takes the focus and the typing.
    if (QLineEdit* field = sizePU_->lineEdit())
        field->setAccessibleName(sizePU_->accessibleName());
    // The four lists and their titles differ only by the table they show.
    for (int i = 0; i < ReadingSession::ListCount; ++i) {
        // Tables are numbered from 1 for the reader: i = 0 gives "Correspondence list 1" and
        // "Title of correspondence list 1", so a list and its title share the same number.
        const QString table = QString::number(i + 1);
        correspondanceLB_[i]->setAccessibleName(tr("Correspondence list %1").arg(table));
        correspondanceLB_[i]->setToolTip(
            tr("Laisses at the same place in other witnesses; a click shows one. Ctrl+C copies "
               "the selected row."));
        msST_[i]->setAccessibleName(tr("Title of correspondence list %1").arg(table));
        msST_[i]->setToolTip(tr("The correspondence table this list shows"));
    }
}

} // namespace corvane
