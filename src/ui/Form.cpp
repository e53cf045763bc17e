#include "ui/Form.h"

#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Menus.h"
#include "ui/ToolBar.h"
#include "ui/WindowManager.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

// The client area: the toolbar along the top at its own height, the picture area taking the rest.
class TForm::ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {
        // The window's colour is the button face, behind the toolbar and beyond the picture.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Button));
        setPalette(colours);
        setAutoFillBackground(true);
        // The window's own keyboard focus, where the menu bar gives the keyboard back when it is done with
        // it.
        setFocusPolicy(Qt::ClickFocus);
    }

    QWidget* Top = nullptr;
    int TopHeight = 0;
    QWidget* Rest = nullptr;

    void LayOut() {
        Top->setGeometry(0, 0, width(), TopHeight);
        Rest->setGeometry(0, TopHeight, width(), std::max(0, height() - TopHeight));
    }

protected:
    void resizeEvent(QResizeEvent*) override { LayOut(); }
};

namespace {
QScreen& Primary() {
    return *QGuiApplication::primaryScreen();
}

// Wayland compositors place windows themselves, and there Qt draws the frame inside the window.
bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

int TScreen::Width() {
    return static_cast<int>(std::lround(Primary().geometry().width() * Primary().devicePixelRatio()));
}

int TScreen::Height() {
    return static_cast<int>(std::lround(Primary().geometry().height() * Primary().devicePixelRatio()));
}

int TScreen::PixelsPerInch() {
    // Qt's logical pixels are device pixels times the ratio; its logical density counts logical pixels.
    return static_cast<int>(std::lround(Primary().logicalDotsPerInchY() * Primary().devicePixelRatio()));
}

TForm::TForm(const FormDesign& design) : design_(design), client_(new ClientArea(this)) {
    setCentralWidget(client_);
    client_->setFocus();
    // The client size counts the menu bar, so it stays in the window even where the desktop has a global
    // menu. Said before the bar is made, Qt does not ask the desktop for one (a D-Bus call) only to drop it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    setMenuBar(new TMainMenu(this));
    ToolBar = new TToolBar(client_);
    Image = new TImage(client_);
    client_->Top = ToolBar;
    client_->Rest = Image;
    Image->ContextMenuRequested = [this](const QPoint& position) { PopupContextMenu(position); };
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
                [this] { PopupContextMenu(client_->mapToGlobal(QPoint(0, 0))); });
    }
}

TForm::~TForm() = default;

void TForm::Create() {
    ScaleForDensity();
    ApplyClientSize();
    frameQuestion_ = AskFrameExtents(*this);
    WatchFrameExtents(frameQuestion_, *this, [this] { FrameTold(); });
    RunHandler(OnCreate);
}

void TForm::ScaleForDensity() {
    const int pixelsPerInch = TScreen::PixelsPerInch();
    // The toolbar's buttons have a density rule of their own.
    ToolBar->ScaleForDensity(pixelsPerInch, devicePixelRatio());
    if (pixelsPerInch == design_.PixelsPerInch)
        return;
    const int textHeight = TahomaTextHeight(std::abs(FontHeightForDensity(design_, pixelsPerInch)));
    if (textHeight != design_.TextHeight)
        design_ = ScaledForTextHeight(design_, textHeight);
}

void TForm::ApplyClientSize() {
    client_->TopHeight = ToLogical(std::max(design_.ToolBarHeight, ToolBar->ButtonHeight()));
    // The menu bar takes its height from the window's layout, which counts it only once it is not hidden.
    menuBar()->setVisible(true);
    const auto layOut = [this] {
        layout()->invalidate();
        layout()->activate();
        client_->LayOut();
    };
    const int clientWidth = ToLogical(design_.ClientWidth);
    const int clientHeight = ToLogical(design_.ClientHeight);
    resize(clientWidth, clientHeight);
    layOut();
    const int menuHeight = height() - client_->height();
    resize(clientWidth, clientHeight + menuHeight);
    layOut();
}

int TForm::ToLogical(int devicePixels) const {
    return LogicalPixels(devicePixels, devicePixelRatio());
}

int TForm::ToDevice(int logicalPixels) const {
    return static_cast<int>(std::lround(logicalPixels * devicePixelRatio()));
}

// The platform window knows the frame once the window manager has framed the window, where the window manager
// tells its frame; until then it is the frame the window manager said it would put there. While the window
// manager is still putting its frame around the window, X11 can report extents that are negative; no frame is
// that, so they do not count.
QMargins TForm::FrameExtents() const {
    const QWindow* window = windowHandle();
    const QMargins reported = window && frame_.Reported ? window->frameMargins() : QMargins();
    const bool settled =
        reported.left() >= 0 && reported.top() >= 0 && reported.right() >= 0 && reported.bottom() >= 0;
    return settled && !reported.isNull() ? reported : frame_.Asked;
}

QPoint TForm::Origin() const {
    return Primary().geometry().topLeft() * Primary().devicePixelRatio();
}

// The work area the window manager tells is the whole desktop's; a monitor's is its part of it.
QRect TForm::WorkArea(const QScreen& monitor) const {
    const double ratio = monitor.devicePixelRatio();
    const QRect whole(monitor.geometry().topLeft() * ratio, monitor.geometry().size() * ratio);
    const std::optional<QRect> told = AskWorkArea(*windowHandle());
    const QRect part = told ? told->intersected(whole) : whole;
    return (part.isEmpty() ? whole : part).translated(-Origin());
}

int TForm::Left() const {
    return ToDevice(geometry().x() - FrameExtents().left()) - Origin().x();
}

int TForm::Top() const {
    return ToDevice(geometry().y() - FrameExtents().top()) - Origin().y();
}

int TForm::Width() const {
    const QMargins frame = FrameExtents();
    return ToDevice(frame.left() + width() + frame.right());
}

int TForm::Height() const {
    const QMargins frame = FrameExtents();
    return ToDevice(frame.top() + height() + frame.bottom());
}

void TForm::SetLeft(int left) {
    MoveTo({left, Top()});
}

void TForm::SetTop(int top) {
    MoveTo({Left(), top});
}

void TForm::MoveTo(const QPoint& position) {
    if (position == QPoint(Left(), Top()))
        return;
    EnforceLimits();
    if (OnWayland())
        return;
    const QMargins frame = FrameExtents();
    const QPoint desktop = position + Origin();
    setGeometry(
        QRect(QPoint(ToLogical(desktop.x()) + frame.left(), ToLogical(desktop.y()) + frame.top()), size()));
}

void TForm::FitToWorkArea() {
    if (OnWayland())
        return;
    const QRect area = WorkArea(Primary());
    const TRect window{Left(), Top(), Left() + Width(), Top() + Height()};
    const TRect fitted = FittedToWorkArea(
        window, {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()},
        design_.Constraints);
    if (fitted != window)
        SetBounds(fitted);
}

void TForm::SetBounds(const TRect& outer) {
    EnforceLimits();
    const QMargins frame = FrameExtents();
    const QPoint desktop = QPoint(outer.Left, outer.Top) + Origin();
    setGeometry(ToLogical(desktop.x()) + frame.left(), ToLogical(desktop.y()) + frame.top(),
                ToLogical(outer.Right - outer.Left) - frame.left() - frame.right(),
                ToLogical(outer.Bottom - outer.Top) - frame.top() - frame.bottom());
}

void TForm::EnforceLimits() {
    if (limitsInForce_)
        return;
    limitsInForce_ = true;
    ApplyLimits();
}

// Qt limits the size inside the frame, so the outer limits lose the frame's extents. In logical pixels the
// outer size may reach the minimum and must not pass the maximum.
void TForm::ApplyLimits() {
    const QMargins frame = FrameExtents();
    limitFrame_ = frame;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const TSizeConstraints& limits = design_.Constraints;
    const double ratio = devicePixelRatio();
    const auto atLeast = [ratio](int device) { return static_cast<int>(std::ceil(device / ratio)); };
    const auto atMost = [ratio](int device) { return static_cast<int>(std::floor(device / ratio)); };
    const QSize minimum(atLeast(limits.MinWidth), atLeast(limits.MinHeight));
    const QSize maximum(atMost(limits.MaxWidth), atMost(limits.MaxHeight));
    const QSize outer(LimitExtent(frameWidth + width(), minimum.width(), maximum.width()),
                      LimitExtent(frameHeight + height(), minimum.height(), maximum.height()));
    setMinimumSize(std::max(0, minimum.width() - frameWidth), std::max(0, minimum.height() - frameHeight));
    // Qt 6.4 on Wayland hands the maximum to the compositor as that of the whole window, frame included:
    // there the compositor keeps the outer size within it.
    const QSize maximumFrame = OnWayland() ? QSize(0, 0) : QSize(frameWidth, frameHeight);
    setMaximumSize(std::max(0, maximum.width() - maximumFrame.width()),
                   std::max(0, maximum.height() - maximumFrame.height()));
    resize(outer.width() - frameWidth, outer.height() - frameHeight);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    // The window is created but not mapped yet: the handler places it once, by the outer size it will have.
    frame_ = FrameAnswer(frameQuestion_);
    RunHandler(OnShow);
    EnforceLimits();
    if (OnWayland())
        return;
    // The window starts normal, but a window manager may maximise a large new window on its own (mutter does
    // one that covers four fifths of the work area): until it is placed, the window offers no maximising.
    placedFlags_ = windowHandle()->flags();
    windowHandle()->setFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    windowHandle()->installEventFilter(this);
}

// Once the window manager has placed the window and shows it, the window can be maximised.
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->setFlags(placedFlags_);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        KeepMaximisedWithinLimits();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    KeepMaximisedWithinLimits();
}

// A window manager may maximise a window past its largest size (mutter ignores the largest size of a
// maximised window). The window then stands at its largest at the top-left of its monitor's work area
// instead, as it does maximised under other window managers, and the next maximise gives back the size and
// place it had before. Moving it there makes it a normal window for the window manager.
void TForm::KeepMaximisedWithinLimits() {
    if (!shown_ || OnWayland() || !(windowState() & Qt::WindowMaximized))
        return;
    const TSizeConstraints& limits = design_.Constraints;
    if (Width() <= limits.MaxWidth && Height() <= limits.MaxHeight)
        return;
    if (restoredGeometry_) {
        const QRect restored = *restoredGeometry_;
        restoredGeometry_.reset();
        setGeometry(restored);
        return;
    }
    restoredGeometry_ = normalGeometry();
    const QRect area = WorkArea(*windowHandle()->screen());
    SetBounds({area.left(), area.top(), area.left() + std::min(area.width(), limits.MaxWidth),
               area.top() + std::min(area.height(), limits.MaxHeight)});
}

// A window placed before its frame was known is placed once more, by the frame the window manager put around
// it. Should the window manager later frame the normal window otherwise, the limits follow the frame it has;
// a maximised or full-screen window's frame (often none) says nothing of the normal one.
void TForm::FrameTold() {
    if (!shown_)
        return;
    if (!frame_.Known) {
        if (FrameExtents().isNull())
            return;
        frame_.Known = true;
        ApplyLimits();
        RunHandler(OnShow);
        return;
    }
    if (windowHandle()->windowStates() == Qt::WindowNoState && FrameExtents() != limitFrame_)
        ApplyLimits();
}

// The context menu opens from the picture area and the keyboard only.
void TForm::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void TForm::PopupContextMenu(const QPoint& globalPosition) {
    if (PopupMenu)
        PopupMenu->popup(globalPosition);
}
