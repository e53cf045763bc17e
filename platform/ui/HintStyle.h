#pragma once

#include <QProxyStyle>

// Tooltip timing, in milliseconds: the pointer rests this long on a control before its tip shows, and a tip
// shows at most this long.
constexpr int HintPause = 500;
constexpr int HintHidePause = 2500;

// The application's style with its tooltip timing. While a tip shows, and as long as it may show, moving onto
// another control shows that control's tip at once.
class THintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
