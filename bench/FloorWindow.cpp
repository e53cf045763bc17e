// The toolkit's floor for the program's start-up: the least a Qt program does to show what the program's
// window shows, the plain Qt way. A main window with the program's caption and icon, a menu bar of the same
// Japanese menus and items, a toolbar of the same icon buttons with the same Japanese tips, and a white
// picture of 884 x 813 pixels painted from an image, in a client area of 884 x 842. Its texts and icons come
// from the program's own tables and resources. Built twice: to stay until it is closed, and with
// QUIT_WHEN_SHOWN to end as soon as it is shown. With LATIN_TEXTS, the same window speaks English: every
// caption, item and tip is Latin text that the desktop's default font draws without help from another font,
// which is what a Japanese window should cost no more than.
#include "app/MainFormTables.h"
#include "picture/DocumentCommands.h"

#ifdef QUIT_WHEN_SHOWN
#include "QuitWhenShown.h"
#endif

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

#include <cstddef>
#include <iterator>

namespace {
class Picture : public QWidget {
public:
    Picture() : image_(884, 813, QImage::Format_RGB32) { image_.fill(Qt::white); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

#ifdef LATIN_TEXTS
const char* const kLatinMenus[] = {"&File", "Line &width", "&Colour"};
static_assert(std::size(kLatinMenus) == std::size(kMainMenu));

// A command's caption and a button's tip are its command's name.
QString MenuCaption(std::size_t menu) {
    return Text(kLatinMenus[menu]);
}
QString ItemCaption(int command) {
    return Text(kCommands[command].Name);
}
QString Tip(const ToolButtonDescription& button) {
    return Text(button.Action == ToolButtonDescription::NoAction ? button.Name
                                                                 : kCommands[button.Action].Name);
}
QString Caption() {
    return QStringLiteral("rupopamu");
}
#else
QString MenuCaption(std::size_t menu) {
    return Text(kMainMenu[menu].Caption);
}
QString ItemCaption(int command) {
    return Text(kCommands[command].Caption);
}
QString Tip(const ToolButtonDescription& button) {
    return Text(button.Hint);
}
QString Caption() {
    return Text(kProgramCaption);
}
#endif

QIcon IconFile(int index) {
    if (index == kNoIcon)
        return {};
    return QIcon(QStringLiteral(":/icons/16/%1.png").arg(index, 2, 10, QLatin1Char('0')));
}
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/mainicon")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    QApplication::setWindowIcon(icon);

    QMainWindow window;
    window.setWindowTitle(Caption());
    for (std::size_t menu = 0; menu < std::size(kMainMenu); ++menu) {
        QMenu* added = window.menuBar()->addMenu(MenuCaption(menu));
        for (const MenuItemDescription& item : kMainMenu[menu].Items) {
            if (item.Action == MenuItemDescription::Separator)
                added->addSeparator();
            else
                added->addAction(ItemCaption(item.Action));
        }
    }
    QToolBar* toolBar = window.addToolBar(QString());
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(16, 16));
    for (const ToolButtonDescription& button : kToolButtons) {
        if (button.Style == TToolButtonStyle::Separator) {
            toolBar->addSeparator();
            continue;
        }
        const bool bound = button.Action != ToolButtonDescription::NoAction;
        QAction* action = toolBar->addAction(
            IconFile(bound ? kCommands[button.Action].ImageIndex : button.ImageIndex), QString());
        if (button.Hint)
            action->setToolTip(Tip(button));
    }
    window.setCentralWidget(new Picture);
    window.resize(884, 842 + window.menuBar()->sizeHint().height());
#ifdef QUIT_WHEN_SHOWN
    QuitWhenShown();
#endif
    window.show();
    return application.exec();
}
