#pragma once

#include "platform/ui/Application.h"

#include <memory>

// Sets up what Qt reads at its start: one picture pixel is one screen pixel.
void PrepareDisplay();

// Starts the program up to the point where its main window is built and ready to be shown; Run shows it.
std::unique_ptr<TApplication> StartProgram(int& argc, char** argv);
