#include "app/Program.h"

#include "app/Unit1.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

void PrepareDisplay() {
    // Qt's own scaling would stretch the picture; the window follows the desktop's density by itself.
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    unsetenv("QT_SCALE_FACTOR");
}

std::unique_ptr<TApplication> StartProgram(int& argc, char** argv) {
    PrepareDisplay();
    auto application = std::make_unique<TApplication>(argc, argv);
    // The dialogs and the message box speak the window's language.
    auto* translator = new QTranslator(application.get());
    if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    application->Initialize();
    application->CreateForm(MainForm);
    return application;
}
