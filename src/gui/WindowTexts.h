/*
 * Gives the main window its fixed texts and three fixed colours. Each text goes through
 * QCoreApplication::translate in the "MainWindow" context, so a loaded translator can replace it.
 * The source string is the lookup key, so changing its wording leaves existing translations
 * unmatched until they are updated.
 */
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

namespace corvane::texts {

// The fixed texts and colours of the main window; the texts are translated
// in the window's context, like its other captions.

inline QString windowTitle() {
    // The title's source text is in French; a translation must key on it exactly as written.
    return QCoreApplication::translate(
        "MainWindow", "Corvane : base de données de la chanson de geste, en hommage à "
                      "Thibor Dravelle (1868-1941), par Aurèle Belmor");
}

// The credits are one source string, so a translator sees and replaces the whole paragraph at
// once.
inline QString credits() {
    return QCoreApplication::translate(
        "MainWindow", "Database funded by the Fondation Aubrelle (research grant "
                      "FA-2016-0473) through the projects Vaudrel I (mss. P, T, L) and "
                      "Vaudrel II (mss. C, V7, V4, O). Author: Aurèle Belmor, Department of "
                      "Romance Philology, University of Lanvoy.");
}

inline QString listHelp() {
    return QCoreApplication::translate(
        "MainWindow", "You can get the laisse text of each manuscript by clicking an item of "
                      "the lists (which are made from the laisses' correpondence data of "
                      "Thibor Dravelle's edition).");
}

inline QString instructions() {
    return QCoreApplication::translate(
        "MainWindow", "Select an item in the menus \"manuscript\",  \"edition\" and "
                      "\"laisse/verse\" and input a verse number or laisse number and push "
                      "the OK button or push the return of your keyboard. Then you can get "
                      "the text of a laisse, and at the same time the list of laisse "
                      "correspondances. ");
}

inline QColor accentA() {
    return {2, 0, 128};
}
inline QColor accentB() {
    return {120, 59, 6};
}
inline QColor statusBackground() {
    return {230, 230, 230};
}

} // namespace corvane::texts
