#pragma once

#include "core/FileDialog.h"

class QWidget;

// The dialogs of the open and save-as commands: Qt's own file dialog, modal over its owner, listing all
// files, asking nothing beyond the name (no overwrite question, no check that the file exists) and adding no
// extension.
class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(QWidget* owner);
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* owner);
};
