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

    // The answer to the dialog shown now.
    std::optional<std::string> NextAnswer() {
        if (Answers.empty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not expect";
            return std::nullopt;
        }
        std::optional<std::string> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    // A way to show a window's file dialog (a TFileDialog::Runner) that notes its preset into `presets` and
    // takes the next answer.
    std::function<std::optional<std::string>(const std::string& presetName)>
    Runner(std::vector<std::string>& presets) {
        return [this, &presets](const std::string& presetName) {
            presets.push_back(presetName);
            return NextAnswer();
        };
    }
};
