#include "gui/App.h"
#include "gui/MainWindow.h"

int main(int argc, char** argv) {
    corvane::App app(argc, argv);
    if (!app.Open())
        return 1;
    corvane::MainWindow window(app.state());
    window.show();
    return corvane::App::exec();
}
