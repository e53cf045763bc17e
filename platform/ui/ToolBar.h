#pragma once

#include <QWidget>

// The toolbar strip at the top of the client area; its buttons stand at fixed positions in it.
class TToolBar : public QWidget {
public:
    using QWidget::QWidget;
};
