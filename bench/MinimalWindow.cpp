// The least a Qt program does to show a main window, ending as soon as it is shown. Built a second time with
// WITH_MENU_TEXT: the same window with one Japanese menu caption, so that loading the fonts counts too.
#include "QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
#ifdef WITH_MENU_TEXT
    window.menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
#endif
    QuitWhenShown();
    window.show();
    return application.exec();
}
