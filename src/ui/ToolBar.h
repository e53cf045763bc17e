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

// Icons of one size, by index. An index outside the list gives an empty icon, which draws nothing.
class TImageList : public QObject {
public:
    TImageList(QSize size, QObject* owner);

    QSize Size() const { return size_; }
    int Count() const { return static_cast<int>(images_.size()); }
    // Appends the picture in the file (or resource) as the next index.
    void Add(const QString& file);
    // Appends the pictures of the numbered files "00.png", "01.png" ... of the folder (or resource folder),
    // up to the first number that has none.
    void AddNumbered(const QString& folder);
    QIcon Icon(int index) const;

private:
    QSize size_;
    std::vector<QIcon> images_;
};

// A flat toolbar button showing an icon only; clicked, it executes its command, when it has one.
class TToolButton : public QToolButton {
    Q_OBJECT

public:
    TToolButton(TAction* action, QWidget* parent);

    TAction* const Action;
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

// The toolbar strip at the top of the client area; its buttons stand at fixed positions in it, at its top.
// It keeps a light button face whatever the desktop's colours (see the constructor).
class TToolBar : public QWidget {
public:
    explicit TToolBar(QWidget* parent);

    TImageList* Images = nullptr;
    int ButtonWidth = 23;
    int ButtonHeight = 22;

    void AddButtons(std::span<const ToolButtonDescription> buttons, std::span<TAction* const> actions);

private:
    // Draws the buttons and separators in the toolbar's own colours, in every state.
    QStyle* buttonStyle_;
    // The buttons with a hint show it as their tip.
    ToolTips toolTips_;
};
