#pragma once

#include <QKeySequence>
#include <QString>

#include <cstdint>

// A key combination as a 16-bit value: the key's virtual-key code in the low byte, 0x2000 for Shift, 0x4000
// for Ctrl and 0x8000 for Alt; 0 for none.
using TShortCut = std::uint16_t;

// The keys a shortcut can name here are letters and digits; any other key gives no shortcut.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

// The shortcut's text as menus and tooltips show it: "Shift+", "Ctrl+", "Alt+" for those held, in this
// order, then the key's character ("Ctrl+O"); empty for no shortcut.
QString ShortCutToText(TShortCut shortCut);
