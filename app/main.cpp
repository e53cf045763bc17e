/*
 * Builds the application, hands it control through Run and exits with 0.
 */
#include "app/Program.h"

int main(int argc, char** argv) {
    const auto application = StartProgram(argc, argv);
    application->Run();
    return 0;
}
