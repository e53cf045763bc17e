#pragma once

#include "ui/Application.h"

#include <memory>

// Sets up what Qt reads at its start: one picture pixel is one device pixel, at the desktop's own density.
void PrepareDisplay();

// Starts the program up to the point where its main window is built and ready to be shown; Run shows it.
// The program takes no arguments: Qt is given the program's name alone.
std::unique_ptr<TApplication> StartProgram();
