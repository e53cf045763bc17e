// The least a Qt program does to show a main window, ending as soon as it is shown: what start-up costs with
// nothing in the window.
#include "QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    QuitWhenShown();
    window.show();
    return application.exec();
}
