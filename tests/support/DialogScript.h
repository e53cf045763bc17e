#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The user at the file dialogs, from a script: the answers to the next dialogs shown (a path to accept, or
// nothing for a cancel), and what each dialog was preset with.
class DialogScript {
public:
    std::deque<std::optional<std::string>> Answers;
    std::vector<std::string> OpenPresets;
    std::vector<std::string> SavePresets;

    // The answer to the named dialog ("open", "save-as"), shown now. Beyond the script the test fails, naming
    // the dialog, which is then cancelled.
    std::optional<std::string> NextAnswer(const std::string& dialog) {
        if (Answers.empty()) {
            ADD_FAILURE() << "The " << dialog
                          << " dialog was shown, but the test scripted no answer for it; it is cancelled";
            return std::nullopt;
        }
        std::optional<std::string> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    // A way to show a window's file dialog of that name (a TFileDialog::Runner) that notes its preset into
    // `presets` and takes the next answer.
    std::function<std::optional<std::string>(const std::string& presetName)>
    Runner(std::string dialog, std::vector<std::string>& presets) {
        return [this, dialog = std::move(dialog), &presets](const std::string& presetName) {
            presets.push_back(presetName);
            return NextAnswer(dialog);
        };
    }
};
