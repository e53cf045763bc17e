#pragma once

#include "ui/Commands.h"
#include "ui/ToolTips.h"

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <span>
#include <vector>

class QStyle;

// Icons by index, each drawn at several sizes, one of them the size the list was designed at (its size). An
// index outside the list gives an empty icon, which draws nothing.
class TImageList : public QObject {
public:
    TImageList(QSize size, QObject* owner);

    int Count() const { return count_; }
    // Takes the pictures of the folder (or resource folder): one folder per drawn size, named by its width
    // ("16", "24" ...), each holding the numbered files "00.png", "01.png" ... The list holds the numbers the
    // designed size has, up to the first it has none of.
    void LoadFolder(const QString& folder);
    // The size whose pictures a toolbar shows at a density (ToolBarIconSize).
    int DrawnSizeFor(int pixelsPerInch) const;
    // The picture at one of the drawn sizes, in device pixels, read when asked for.
    QIcon Icon(int index, int drawnSize) const;

private:
    QSize size_;
    QString folder_;
    std::vector<int> drawnSizes_;
    int count_ = 0;
};

// A flat toolbar button showing an icon only; clicked, it executes its command, when it has one.
class TToolButton : public QToolButton {
    Q_OBJECT

public:
    TToolButton(TAction* action, int imageIndex, QWidget* parent);

    TAction* const Action;
    // The icon it shows: its command's, or its own where it has no command.
    const int ImageIndex;
};

// A gap between groups of buttons with the platform's separator mark in its middle.
class ToolSeparator : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

enum class TToolButtonStyle { Button, Separator };

// One place on the toolbar: a button bound to a command of the list (or to none), or a separator gap. The
// places stand side by side from the toolbar's left edge, each as wide as a button or its own separator
// width.
struct ToolButtonDescription {
    static constexpr int NoAction = -1;

    const char* Name;
    TToolButtonStyle Style = TToolButtonStyle::Button;
    int Width = 0;              // separators only; buttons take the toolbar's button width
    int Action = NoAction;      // the command's index in the command list
    const char* Hint = nullptr; // the button's own hint, shown as its tooltip
    int ImageIndex = kNoIcon;   // for a button without a command; one with a command shows the command's icon
    const char* AccessibleName = nullptr; // what screen readers call a button without a hint
};

// A button's tooltip: its hint up to the first "|", and where its command has a shortcut, "%s (%s)" with the
// shortcut's text.
QString ToolTipText(const QString& hint, TShortCut shortCut);

// The toolbar strip at the top of the client area; its buttons stand side by side from its left edge, at its
// top. Its sizes are device pixels, designed for 96 dpi and scaled for the screen's density (ToolBarExtent);
// the places are laid out in Qt's logical pixels. It keeps a light button face whatever the desktop's colours
// (see the constructor).
class TToolBar : public QWidget {
public:
    explicit TToolBar(QWidget* parent);

    TImageList* Images = nullptr;
    static constexpr int DesignedButtonWidth = 23;
    static constexpr int DesignedButtonHeight = 22;

    void AddButtons(std::span<const ToolButtonDescription> buttons, std::span<TAction* const> actions);
    // Sizes the buttons, the separators and the icons for a density, in device pixels at the device pixel
    // ratio of the screen: the icons are the pictures drawn for the size they are shown at.
    void ScaleForDensity(int pixelsPerInch, double devicePixelRatio);
    // A button's height at the density, device pixels.
    int ButtonHeight() const;

private:
    void LayOut();

    struct Place {
        QWidget* Widget;
        int DesignedWidth;
    };
    std::vector<Place> places_;
    int pixelsPerInch_ = 96;
    double devicePixelRatio_ = 1;
    // The drawn size the buttons' icons show; none before the first layout.
    int iconSize_ = 0;
    // Draws the buttons and separators in the toolbar's own colours, in every state.
    QStyle* buttonStyle_;
    // The buttons with a hint show it as their tip.
    ToolTips toolTips_;
};
