// The program's own start-up, ending as soon as its window is shown.
#include "QuitWhenShown.h"
#include "app/Program.h"

int main() {
    const auto application = StartProgram();
    QuitWhenShown();
    application->Run();
    return 0;
}
