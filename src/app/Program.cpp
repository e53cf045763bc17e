#include "app/Program.h"

#include "app/Unit1.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

void PrepareDisplay() {
    // The density comes from the desktop (X11: Xft.dpi; Wayland: the output scale), and the window follows it
    // by its own rule. Qt's scaling variables (KDE sets QT_SCREEN_SCALE_FACTORS) would scale on top of that
    // and stretch the picture, and its density variables (some Wayland users set QT_WAYLAND_FORCE_DPI) would
    // replace the desktop's, so none of them applies. What no variable can stop, the Wayland output scale,
    // the window meets in device pixels.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_DEVICE_PIXEL_RATIO",
                             "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_WAYLAND_FORCE_DPI"})
        unsetenv(name);
}

std::unique_ptr<TApplication> StartProgram() {
    PrepareDisplay();
    // Qt would take options such as -qwindowgeometry from the command line; it sees none. The fixed name also
    // fixes the X11 WM_CLASS, which the desktop entry names, whatever the executable's file is called.
    static int argumentCount = 1;
    static char programName[] = "rupopamu";
    static char* arguments[] = {programName, nullptr};
    auto application = std::make_unique<TApplication>(argumentCount, arguments);
    // The Wayland app_id: launchers and docks tie the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.rupopamu"));
    // The dialogs and the message box speak the window's language.
    auto* translator = new QTranslator(application.get());
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    application->Initialize();
    application->CreateForm(MainForm);
    return application;
}
