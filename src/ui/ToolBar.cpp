#include "ui/ToolBar.h"

#include "ui/FormDesign.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

TImageList::TImageList(QSize size, QObject* owner) : QObject(owner), size_(size) {}

namespace {
QString NumberedFile(const QString& folder, int size, int index) {
    return QStringLiteral("%1/%2/%3.png").arg(folder).arg(size).arg(index, 2, 10, QLatin1Char('0'));
}
} // namespace

void TImageList::LoadFolder(const QString& folder) {
    folder_ = folder;
    drawnSizes_.clear();
    for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const int size = name.toInt(&isNumber);
        if (isNumber)
            drawnSizes_.push_back(size);
    }
    std::sort(drawnSizes_.begin(), drawnSizes_.end());
    count_ = 0;
    while (QFileInfo::exists(NumberedFile(folder_, size_.width(), count_)))
        ++count_;
}

int TImageList::DrawnSizeFor(int pixelsPerInch) const {
    return ToolBarIconSize(drawnSizes_, size_.width(), pixelsPerInch);
}

// The icon holds the one picture, so that nothing can pick another size and scale it.
QIcon TImageList::Icon(int index, int drawnSize) const {
    if (index < 0 || index >= count_)
        return {};
    return QIcon(QPixmap(NumberedFile(folder_, drawnSize, index)));
}

TToolButton::TToolButton(TAction* action, int imageIndex, QWidget* parent)
    : QToolButton(parent), Action(action), ImageIndex(imageIndex) {
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Toolbar buttons never take the keyboard from the window.
    setFocusPolicy(Qt::NoFocus);
    if (action)
        connect(this, &QToolButton::clicked, action, &QAction::trigger);
}

void ToolSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Between buttons in a row the mark stands upright.
    option.state |= QStyle::State_Horizontal;
    style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &option, &painter, this);
}

QString ToolTipText(const QString& hint, TShortCut shortCut) {
    QString shortHint = hint.section(QLatin1Char('|'), 0, 0);
    const QString shortCutText = ShortCutToText(shortCut);
    if (shortCutText.isEmpty())
        return shortHint;
    return QStringLiteral("%1 (%2)").arg(shortHint, shortCutText);
}

// The icons are drawn for a light button face: black strokes and swatches, and a white swatch whose centre is
// the face itself. On a dark desktop they would vanish into a dark face, so the strip and its buttons keep
// the light face of the design, whatever the desktop's colours; menus, tips and dialogs still follow the
// desktop. Some styles draw a hovered or pressed button in colours of their own, not the palette's
// (Adwaita-Dark's are dark), so the buttons are drawn by Fusion, which takes every colour from the palette.
TToolBar::TToolBar(QWidget* parent)
    : QWidget(parent), buttonStyle_(QStyleFactory::create(QStringLiteral("Fusion"))) {
    buttonStyle_->setParent(this);
    setPalette(QPalette(QColor(240, 240, 240)));
    setAutoFillBackground(true);
}

void TToolBar::AddButtons(std::span<const ToolButtonDescription> buttons, std::span<TAction* const> actions) {
    for (const ToolButtonDescription& description : buttons) {
        QWidget* placed = nullptr;
        int width = DesignedButtonWidth;
        if (description.Style == TToolButtonStyle::Separator) {
            placed = new ToolSeparator(this);
            width = description.Width;
        } else {
            TAction* action = description.Action == ToolButtonDescription::NoAction
                                  ? nullptr
                                  : actions[static_cast<std::size_t>(description.Action)];
            auto* button =
                new TToolButton(action, action ? action->ImageIndex : description.ImageIndex, this);
            if (description.Hint) {
                button->setToolTip(
                    ToolTipText(QString::fromUtf8(description.Hint), action ? action->ShortCut() : 0));
                toolTips_.Add(button);
            }
            // An icon has no text to read out: screen readers say the hint, without the shortcut.
            button->setAccessibleName(description.Hint ? ToolTipText(QString::fromUtf8(description.Hint), 0)
                                                       : QString::fromUtf8(description.AccessibleName));
            placed = button;
        }
        placed->setStyle(buttonStyle_);
        placed->setObjectName(QString::fromUtf8(description.Name));
        places_.push_back({placed, width});
    }
    LayOut();
}

void TToolBar::ScaleForDensity(int pixelsPerInch, double devicePixelRatio) {
    pixelsPerInch_ = pixelsPerInch;
    devicePixelRatio_ = devicePixelRatio;
    LayOut();
}

int TToolBar::ButtonHeight() const {
    return ToolBarExtent(DesignedButtonHeight, pixelsPerInch_);
}

// Each place's left edge is the sum of the scaled widths before it, so that the places abut at every density.
void TToolBar::LayOut() {
    const auto logical = [this](int devicePixels) { return LogicalPixels(devicePixels, devicePixelRatio_); };
    // A toolbar with no image list shows no icons.
    const int iconSize = Images ? Images->DrawnSizeFor(pixelsPerInch_) : 0;
    const int height = logical(ButtonHeight());
    int left = 0;
    for (const Place& place : places_) {
        const int right = left + ToolBarExtent(place.DesignedWidth, pixelsPerInch_);
        place.Widget->setGeometry(logical(left), 0, logical(right) - logical(left), height);
        left = right;
        auto* button = qobject_cast<TToolButton*>(place.Widget);
        if (!button || !Images)
            continue;
        if (iconSize != iconSize_)
            button->setIcon(Images->Icon(button->ImageIndex, iconSize));
        button->setIconSize(QSize(logical(iconSize), logical(iconSize)));
    }
    iconSize_ = iconSize;
}
