#pragma once

#include <cstdint>
#include <string>

class TCanvas;

// The main window as the open, save and save-as commands see it.
class DocumentWindow {
public:
    // The canvas of the surface.
    virtual TCanvas& SurfaceCanvas() = 0;
    // The picture area's size at this moment, which follows the window's size; not the surface's.
    virtual std::int32_t PictureAreaWidth() const = 0;
    virtual std::int32_t PictureAreaHeight() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Execute the save and save-as commands, with the same effect as choosing them in a menu.
    virtual void ExecuteFileSave() = 0;
    virtual void ExecuteFileSaveAs() = 0;

protected:
    ~DocumentWindow() = default;
};

// The window's caption while the picture has no file.
inline constexpr const char* kProgramCaption = "るぽぱむ";
// The window's caption while the picture has the given file.
std::string DocumentCaption(const std::string& fileName);

// Reads the file and copies its picture onto the top-left corner of the surface, as much of it as the picture
// area shows; then the file is the current one. A failed read raises its error and changes nothing.
void OpenPicture(DocumentWindow& window, std::string& currentFileName, const std::string& fileName);
// Writes the whole surface to the current file, or executes save as when there is none.
void SavePicture(DocumentWindow& window, const std::string& currentFileName);
// Makes the file the current one and executes save. If the write fails, the file stays the current one and
// the caption keeps its text.
void SavePictureAs(DocumentWindow& window, std::string& currentFileName, const std::string& fileName);
