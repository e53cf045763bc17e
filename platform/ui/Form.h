#pragma once

#include "platform/ui/FormDesign.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>

class QMenu;
class TImage;
class TToolBar;

// A main window: the menu bar, and below it the client area with the toolbar strip at the top and the
// picture area filling the rest. Its outer size (frame included) is limited from the first placement on.
class TForm : public QMainWindow {
public:
    explicit TForm(const TFormDesign& design);
    ~TForm() override;

    TToolBar* ToolBar;
    TImage* Image;
    // The context menu of the window and the picture area; none until one is set.
    QMenu* PopupMenu = nullptr;

    std::function<void()> OnCreate;
    // Runs before the window is first shown, to place it by its outer size; where the window manager tells
    // the frame only once the window is on the screen, it runs once more then.
    std::function<void()> OnShow;

    // The outer geometry, frame included as far as the window manager has told it.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Moving the window (to another position) brings the size limits into force.
    void SetLeft(int left);
    void SetTop(int top);

    // Completes the window once it is built: the density rule, the client size, then OnCreate.
    void Create();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ScaleForDensity();
    void ApplyClientSize();
    void MoveTo(const QPoint& position);
    void EnforceLimits();
    void ApplyLimits();
    void FrameMayHaveChanged();
    QMargins FrameExtents() const;
    void PopupContextMenu(const QPoint& globalPosition);

    TFormDesign design_;
    class ClientArea;
    ClientArea* client_;
    bool shown_ = false;
    bool limitsInForce_ = false;
    // The frame the limits were translated with.
    QMargins limitFrame_;
    // Placed before the window manager told the frame: the placement is made again once it has.
    bool placedWithoutFrame_ = false;
};
