#pragma once

#include "ui/FormDesign.h"
#include "ui/WindowManager.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>
#include <optional>

class QMenu;
class QScreen;
class TImage;
class TToolBar;

// The primary monitor: its whole area, not the work area and not the desktop of all monitors, in device
// pixels.
struct TScreen {
    static int Width();
    static int Height();
    // The density the desktop asks for, in device pixels per inch: X11's logical density (Xft.dpi), or 96 per
    // step of a Wayland output scale (192 at scale 2).
    static int PixelsPerInch();
};

// A main window: the menu bar, and below it the client area with the toolbar strip at the top and the
// picture area filling the rest. Its outer size (frame included) is limited from the first placement on.
//
// Sizes and positions here are device pixels, the pixels of the screen, as the design is. Qt lays widgets out
// in logical pixels, which differ only where the platform applies a device pixel ratio that nothing switches
// off (a Wayland output scale, a whole number); the form converts where it meets Qt, rounding halves up.
class TForm : public QMainWindow {
public:
    explicit TForm(const FormDesign& design);
    ~TForm() override;

    TToolBar* ToolBar;
    TImage* Image;
    // The context menu of the window and the picture area; none until one is set.
    QMenu* PopupMenu = nullptr;

    std::function<void()> OnCreate;
    // Places the window before it is first seen, by its frame where the window manager tells it then; and
    // once more where the window manager tells the frame only once it has framed the window.
    std::function<void()> OnShow;

    // The outer geometry, frame included as far as the window manager has told it.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // Moving the window (to another position) brings the size limits into force. Where the compositor places
    // windows (Wayland) the window stays where it is put.
    void SetLeft(int left);
    void SetTop(int top);
    // Makes a window that the desktop's work area cannot hold fit it (FittedToWorkArea), so that its caption,
    // menus and toolbar are on the screen; a window that fits stays where it is. Nothing where the compositor
    // places windows (Wayland).
    void FitToWorkArea();

    // Completes the window once it is built: the density rule, the client size, the question of its frame to
    // the window manager, then OnCreate.
    void Create();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ScaleForDensity();
    void ApplyClientSize();
    void MoveTo(const QPoint& position);
    // Moves and sizes the outer window, frame included.
    void SetBounds(const TRect& outer);
    void EnforceLimits();
    void ApplyLimits();
    void FrameTold();
    void KeepMaximisedWithinLimits();
    QMargins FrameExtents() const;
    // Where the primary monitor's top-left corner stands on the desktop: Left and Top count from there.
    QPoint Origin() const;
    // The part of the desktop's work area on the monitor (the whole monitor where none is told), in the
    // coordinates of Left and Top.
    QRect WorkArea(const QScreen& monitor) const;
    int ToLogical(int devicePixels) const;
    int ToDevice(int logicalPixels) const;
    void PopupContextMenu(const QPoint& globalPosition);

    FormDesign design_;
    class ClientArea;
    ClientArea* client_;
    bool shown_ = false;
    bool limitsInForce_ = false;
    // What the window manager said of the frame it puts around the window, asked when the window was
    // created and answered when it is shown, before it is mapped; or told only once it framed the window.
    FrameQuestion frameQuestion_;
    FrameReport frame_;
    // The frame the limits were translated with.
    QMargins limitFrame_;
    // The window's own flags, given back once the window manager has placed it.
    Qt::WindowFlags placedFlags_;
    // Where a window that was maximised past its limits, and stands at its largest instead, goes back to at
    // the next maximise: its geometry before.
    std::optional<QRect> restoredGeometry_;
};
