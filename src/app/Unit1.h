#pragma once

#include "core/Types.h"
#include "ui/Form.h"
#include "ui/Image.h"

#include <cstdint>
#include <string>

class QMenu;
class TAction;
class TActionManager;
class TFileOpen;
class TFileSaveAs;
class TImageList;

// The main window: the picture area with its drawing tools, the toolbar strip, the menu bar and the context
// menu, all offering the commands of its command list.
class TMainForm : public TForm {
public:
    TMainForm();

    TImageList* ImageList;
    TActionManager* ActionManager;
    QMenu* PopupActionBar;
    // The commands that the file handlers execute.
    TFileOpen* FileOpen;
    TAction* FileSave;
    TFileSaveAs* FileSaveAs;

    void FormCreate();
    void FormShow();
    void ImageMouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void EllipseExecute(TAction* Sender);
    void ClearExecute(TAction* Sender);
    void ColorBlackExecute(TAction* Sender);
    void Line1Execute(TAction* Sender);
    void FileOpenAccept(TAction* Sender);
    void FileSaveExecute(TAction* Sender);
    void FileSaveAsAccept(TAction* Sender);

    // The drawing tools' state, as the mouse handlers left it.
    struct ToolState {
        bool Drawing;
        bool EllipseMode;
        bool FirstCornerSet;
        TPoint FirstCorner;
    };
    ToolState Tools() const { return {Drawing, EllipseMode, FirstCornerSet, {FirstCornerX, FirstCornerY}}; }

private:
    // Builds the commands, the menus and the toolbar from the window's tables.
    void CreateComponents();
    void WhitenSurface();

    bool Drawing = false;
    std::string CurrentFileName;
    bool EllipseMode = false;
    bool FirstCornerSet = false;
    std::int32_t FirstCornerX = 0;
    std::int32_t SecondCornerX = 0;
    std::int32_t FirstCornerY = 0;
    std::int32_t SecondCornerY = 0;
};

extern TMainForm* MainForm;

// Where a window of the given outer extent starts so as to stand centred on a screen of the given extent;
// the division truncates toward zero, so a window larger than the screen sticks out equally or one pixel
// more on the far side.
int CentredStart(int screenExtent, int windowExtent);
