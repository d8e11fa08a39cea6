#pragma once

#include "gui/ControlGroups.h"
#include "gui/ListBox.h"
#include "gui/MainMenuBar.h"
#include "gui/MainWindow.h"
#include "gui/MapView.h"
#include "gui/MapWindow.h"
#include "gui/SearchField.h"
#include "gui/SynopsisWindow.h"
#include "gui/TraditionWindow.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace corvane::test {

// Drives the window's controls with mouse and keyboard, as a reader does.

inline void typeSearch(MainWindow& window, const QString& text) {
    window.searchTF()->clear();
    QTest::keyClicks(window.searchTF(), text);
}

// Types the number into the search field and presses Return there.
inline void lookUp(MainWindow& window, const QString& text) {
    typeSearch(window, text);
    QTest::keyClick(window.searchTF(), Qt::Key_Return);
}

inline void clickRow(ListBox* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, rect.center());
}

inline void clickHeading(ListBox* list, int column) {
    QHeaderView* header = list->header();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList column(const ListBox* list, int index) {
    QStringList cells;
    for (const QStringList& row : list->shownRows())
        cells.append(row.at(index));
    return cells;
}

// Opens the named window ("map", "synopsis" or "tradition") from the File
// menu: the window once it is shown, else null.
inline QWidget* openTool(MainWindow& window, QStringView name) {
    MainMenuBar* menu = window.mainMenuBar();
    QWidget* tool = nullptr;
    if (name == u"map") {
        menu->FileMap()->trigger();
        tool = window.mapWindow();
    } else if (name == u"tradition") {
        menu->FileTradition()->trigger();
        tool = window.traditionWindow();
    } else {
        menu->FileSynopsis()->trigger();
        tool = window.synopsisWindow();
    }
    return tool && QTest::qWaitForWindowExposed(tool) ? tool : nullptr;
}

// Opens the map from the File menu: its view once the map window is shown,
// else null.
inline MapView* openMap(MainWindow& window) {
    return openTool(window, u"map") ? window.mapWindow()->view() : nullptr;
}

} // namespace corvane::test
