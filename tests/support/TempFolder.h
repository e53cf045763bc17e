#pragma once

#include <string>

// A new empty folder in the system's temporary folder, or in parent, removed with everything in it when the
// object goes. Raises std::system_error when no folder can be made.
class TempFolder {
public:
    TempFolder();
    explicit TempFolder(const std::string& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Folder() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
