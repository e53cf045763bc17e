/*
 * Hands the runner FileName and overwrites it only on acceptance.
 */
#include "ui/FileDialog.h"

bool TFileDialog::Execute() {
    std::optional<std::string> chosen = Run(FileName);
    if (!chosen)
        return false;
    FileName = std::move(*chosen);
    return true;
}
