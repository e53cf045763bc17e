/*
 * Carries out open, save and save as for a window, keeping no state of its own: the caller holds
 * the current file name.
 */
#include "picture/DocumentCommands.h"

#include "drawing/Bitmap.h"
#include "drawing/Canvas.h"
#include "picture/BmpReader.h"
#include "picture/BmpWriter.h"

#include <algorithm>

std::string DocumentCaption(const std::string& fileName) {
    return std::string(kProgramCaption) + " - " + fileName;
}

void OpenPicture(DocumentWindow& window, std::string& currentFileName, const std::string& fileName) {
    // Read in full before the surface is touched, so that a failed read leaves it as it was.
    TBitmap picture;
    LoadBitmapFromFile(picture, fileName);
    // The smaller size on each axis: an 800 x 600 picture in a 640 x 700 area gives 640 x 600.
    // Source and target share this rectangle, so nothing is scaled.
    const TRect corner{0, 0, std::min(picture.Width(), window.PictureAreaWidth()),
                       std::min(picture.Height(), window.PictureAreaHeight())};
    window.SurfaceCanvas().CopyRect(corner, picture.Canvas(), corner);
    currentFileName = fileName;
    window.SetCaption(DocumentCaption(fileName));
}

void SavePicture(DocumentWindow& window, const std::string& currentFileName) {
    if (currentFileName.empty()) {
        window.ExecuteFileSaveAs();
        return;
    }
    SaveBitmapToFile(window.SurfaceCanvas().Bitmap(), currentFileName);
    window.SetCaption(DocumentCaption(currentFileName));
}

void SavePictureAs(DocumentWindow& window, std::string& currentFileName, const std::string& fileName) {
    // Must come before the save, since SavePicture turns back to save as while the name is empty.
    currentFileName = fileName;
    window.ExecuteFileSave();
}
