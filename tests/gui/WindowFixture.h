#pragma once

#include "startup/ThisApp.h"
#include "support/DataFixture.h"
#include "gui/MainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace corvane::test {

// A main window over the small data set, built the way the program builds
// it: registries loaded from a "Data" folder in a temporary folder, the
// preferences folder in the same temporary folder.
struct WindowFixture {
    QTemporaryDir dir;
    ThisApp app;
    QStringList messages;

    explicit WindowFixture(bool withData = true) {
        writeSmallDataSet(dir.path());
        app.PreferenceFolder = dir.filePath(QStringLiteral("Preferences"));
        QDir().mkpath(app.PreferenceFolder);
        const QString data = withData ? dir.filePath(QStringLiteral("Data"))
                                      : dir.filePath(QStringLiteral("NoData"));
        (void)app.LoadData(data, [this](const QString& message) { messages.append(message); });
    }

    [[nodiscard]] QString settingsFile() const {
        return QDir(app.PreferenceFolder).filePath(QStringLiteral("Mainwindow.txt"));
    }

    // A window as the program opens it (settings applied, shown), its notes
    // database in the temporary folder unless the options name one.
    [[nodiscard]] std::unique_ptr<MainWindow> open(MainWindowOptions options = {}) {
        if (options.notesPath.isEmpty())
            options.notesPath = dir.filePath(QStringLiteral("notes.sqlite"));
        auto window = std::make_unique<MainWindow>(app, options);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window was not exposed");
        return window;
    }
};

} // namespace corvane::test
