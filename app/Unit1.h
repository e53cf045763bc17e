#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/MouseTypes.h"

#include <cstdint>
#include <string>

class TAction;

// The main window: the picture area with its drawing tools, the toolbar strip and the menu bar.
class TMainForm : public TForm {
public:
    TMainForm();

    void FormCreate();
    void FormShow();
    void ImageMouseDown(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseMove(TShiftState Shift, std::int32_t X, std::int32_t Y);
    void ImageMouseUp(TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
    void EllipseExecute(TAction* Sender);
    void ClearExecute(TAction* Sender);
    void ColorBlackExecute(TAction* Sender);
    void Line1Execute(TAction* Sender);

private:
    friend class TMainFormProbe; // the tests' view of the tool state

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
