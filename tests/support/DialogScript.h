#pragma once

#include "core/FileDialog.h"

#include <gtest/gtest.h>

#include <deque>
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

    // A way to show a dialog that notes its preset into `presets` and takes the next answer.
    TFileDialog::Runner Runner(std::vector<std::string>& presets) {
        return [this, &presets](const std::string& presetName) -> std::optional<std::string> {
            presets.push_back(presetName);
            if (Answers.empty()) {
                ADD_FAILURE() << "a dialog was shown that the test did not expect";
                return std::nullopt;
            }
            std::optional<std::string> answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
    }
};
