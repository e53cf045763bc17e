/*
 * Replaces two tooltip delays of the style it wraps and passes every other hint through, leaving
 * the remaining look unchanged.
 */
#include "platform/ui/HintStyle.h"

int THintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return HintPause;
    case SH_ToolTip_FallAsleepDelay:
        return HintHidePause;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
