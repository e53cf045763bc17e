#include "app/Program.h"

// Command-line arguments are not read.
int main() {
    const auto application = StartProgram();
    application->Run();
    return 0;
}
