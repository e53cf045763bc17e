#include "support/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <stdlib.h>

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path().string()) {}

TempFolder::TempFolder(const std::string& parent) {
    std::string name = (std::filesystem::path(parent) / "rupopamu-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "no temporary folder");
    path_ = name;
}

// What cannot be removed (a test that failed half-way may leave a read-only folder) stays behind rather than
// ending the program from a destructor.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
