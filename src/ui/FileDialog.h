#pragma once

#include <functional>
#include <optional>
#include <string>

// A modal file dialog and the path last accepted in it. Shown, it is preset with that path; accepted, it
// keeps the chosen path; cancelled, it keeps what it had.
class TFileDialog {
public:
    // Shows the dialog preset with the given name and waits for the user: the chosen path, or nothing when
    // the user cancels.
    using Runner = std::function<std::optional<std::string>(const std::string& presetName)>;

    explicit TFileDialog(Runner run) : Run(std::move(run)) {}
    virtual ~TFileDialog() = default;

    // The full path last accepted; empty until the first accept.
    std::string FileName;
    // How the dialog is shown; tests put a scripted one in its place.
    Runner Run;

    // Shows the dialog; true when the user accepted it, FileName then holding the chosen path.
    bool Execute();
};
