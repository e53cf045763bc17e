// The program's own start-up, ending as soon as its window is shown.
#include "QuitWhenShown.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    const auto application = StartProgram(argc, argv);
    QuitWhenShown();
    application->Run();
    return 0;
}
