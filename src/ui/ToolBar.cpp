#include "ui/ToolBar.h"

#include <QColor>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

TImageList::TImageList(QSize size, QObject* owner) : QObject(owner), size_(size) {}

void TImageList::Add(const QString& file) {
    images_.emplace_back(QPixmap(file));
}

void TImageList::AddNumbered(const QString& folder) {
    for (int number = 0;; ++number) {
        const QString file = QStringLiteral("%1/%2.png").arg(folder).arg(number, 2, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(file))
            return;
        Add(file);
    }
}

QIcon TImageList::Icon(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return images_[static_cast<std::size_t>(index)];
}

TToolButton::TToolButton(TAction* action, QWidget* parent) : QToolButton(parent), Action(action) {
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
    int left = 0;
    for (const ToolButtonDescription& description : buttons) {
        QWidget* placed = nullptr;
        if (description.Style == TToolButtonStyle::Separator) {
            placed = new ToolSeparator(this);
            placed->setGeometry(left, 0, description.Width, ButtonHeight);
        } else {
            TAction* action = description.Action == ToolButtonDescription::NoAction
                                  ? nullptr
                                  : actions[static_cast<std::size_t>(description.Action)];
            auto* button = new TToolButton(action, this);
            button->setIconSize(Images->Size());
            button->setIcon(Images->Icon(action ? action->ImageIndex : description.ImageIndex));
            if (description.Hint) {
                button->setToolTip(
                    ToolTipText(QString::fromUtf8(description.Hint), action ? action->ShortCut() : 0));
                toolTips_.Add(button);
            }
            // An icon has no text to read out: screen readers say the hint, without the shortcut.
            button->setAccessibleName(description.Hint ? ToolTipText(QString::fromUtf8(description.Hint), 0)
                                                       : QString::fromUtf8(description.AccessibleName));
            button->setGeometry(left, 0, ButtonWidth, ButtonHeight);
            placed = button;
        }
        left += placed->width();
        placed->setStyle(buttonStyle_);
        placed->setObjectName(QString::fromUtf8(description.Name));
    }
}
