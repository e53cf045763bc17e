#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ToolBar.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

// The client area: the toolbar along the top at its own height, the picture area taking the rest.
class TForm::ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {
        // The window's colour is the button face, behind the toolbar and beyond the picture.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colours.color(QPalette::Button));
        setPalette(colours);
        setAutoFillBackground(true);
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

TForm::TForm(const TFormDesign& design) : design_(design), client_(new ClientArea(this)) {
    setCentralWidget(client_);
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
    RunHandler(OnCreate);
}

void TForm::ScaleForDensity() {
    const int pixelsPerInch = TScreen::PixelsPerInch();
    if (pixelsPerInch == design_.PixelsPerInch)
        return;
    QFont font(QString::fromUtf8(design_.FontName));
    font.setPixelSize(std::max(1, std::abs(FontHeightForDensity(design_, pixelsPerInch))));
    const int textHeight = QFontMetrics(font).height();
    if (textHeight != design_.TextHeight)
        design_ = ScaledForTextHeight(design_, textHeight);
}

void TForm::ApplyClientSize() {
    client_->TopHeight = design_.ToolBarHeight;
    // The menu bar takes its height from the window's layout, which counts it only once it is not hidden.
    menuBar()->setVisible(true);
    const auto layOut = [this] {
        layout()->invalidate();
        layout()->activate();
        client_->LayOut();
    };
    resize(design_.ClientWidth, design_.ClientHeight);
    layOut();
    const int menuHeight = height() - client_->height();
    resize(design_.ClientWidth, design_.ClientHeight + menuHeight);
    layOut();
}

// The platform window knows the frame as soon as the window manager has told it; the widget learns it later.
// While the window manager is still putting its frame around the window, X11 can report extents that are
// negative; no frame is that, so they count as no frame yet.
QMargins TForm::FrameExtents() const {
    const QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const bool settled = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return settled ? frame : QMargins();
}

int TForm::Left() const {
    return geometry().x() - FrameExtents().left();
}

int TForm::Top() const {
    return geometry().y() - FrameExtents().top();
}

int TForm::Width() const {
    const QMargins frame = FrameExtents();
    return frame.left() + width() + frame.right();
}

int TForm::Height() const {
    const QMargins frame = FrameExtents();
    return frame.top() + height() + frame.bottom();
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
    const QMargins frame = FrameExtents();
    setGeometry(QRect(position + QPoint(frame.left(), frame.top()), size()));
}

void TForm::EnforceLimits() {
    if (limitsInForce_)
        return;
    limitsInForce_ = true;
    ApplyLimits();
}

// Qt limits the size inside the frame, so the outer limits lose the frame's extents.
void TForm::ApplyLimits() {
    const QMargins frame = FrameExtents();
    limitFrame_ = frame;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const TSizeConstraints& limits = design_.Constraints;
    const QSize outer(LimitExtent(Width(), limits.MinWidth, limits.MaxWidth),
                      LimitExtent(Height(), limits.MinHeight, limits.MaxHeight));
    setMinimumSize(std::max(0, limits.MinWidth - frameWidth), std::max(0, limits.MinHeight - frameHeight));
    setMaximumSize(std::max(0, limits.MaxWidth - frameWidth), std::max(0, limits.MaxHeight - frameHeight));
    resize(outer.width() - frameWidth, outer.height() - frameHeight);
}

void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_ || event->spontaneous())
        return;
    shown_ = true;
    // Taken before the handler places the window: the frame can arrive while it runs.
    placedWithoutFrame_ = FrameExtents().isNull();
    RunHandler(OnShow);
    EnforceLimits();
    windowHandle()->installEventFilter(this);
}

// A window manager tells the frame only once it has framed the window on the screen, with the first move
// of the platform window (the widget itself may not move at all).
bool TForm::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == windowHandle() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose))
        QMetaObject::invokeMethod(
            this, [this] { FrameMayHaveChanged(); }, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void TForm::FrameMayHaveChanged() {
    const QMargins frame = FrameExtents();
    if (frame != limitFrame_)
        ApplyLimits();
    if (placedWithoutFrame_ && !frame.isNull()) {
        placedWithoutFrame_ = false;
        RunHandler(OnShow);
    }
}

// The context menu opens from the picture area and the keyboard only.
void TForm::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void TForm::PopupContextMenu(const QPoint& globalPosition) {
    if (PopupMenu)
        PopupMenu->popup(globalPosition);
}
