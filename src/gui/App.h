#pragma once

#include "startup/ThisApp.h"

#include <QApplication>

namespace corvane {

// The application object. Its open event runs start-up (OpenThis) to its end
// before any window exists, on a thread of its own while a progress window
// tells how far it is (StartupRunner); its close event, at quit, removes the
// extracted data folder. Messages of start-up are shown in modal message boxes.
class App : public QApplication {
    Q_OBJECT

public:
    App(int& argc, char** argv);

    // Runs start-up; returns false when the program must end without a window.
    [[nodiscard]] bool Open();
    void Close();

    [[nodiscard]] ThisApp& state() { return state_; }

private:
    ThisApp state_;
};

} // namespace corvane
