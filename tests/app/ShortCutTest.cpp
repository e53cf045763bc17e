/*
 * Checks, from tables of plain values, how a 16-bit shortcut becomes a key sequence and a text,
 * and how that text is joined to a hint.
 */
#include "ui/Commands.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

// The low byte is the key's character code and the high bits are the modifiers: 0x2000 Shift,
// 0x4000 Ctrl, 0x8000 Alt. So 16463 is 0x404F, Ctrl with 0x4F, the letter O.
TEST(ShortCut, SixteenBitValueGivesKeysAndText) {
    const struct {
        TShortCut shortCut;
        QKeySequence keys;
        const char* text;
    } cases[] = {
        {16463, QKeySequence(Qt::CTRL | Qt::Key_O), "Ctrl+O"},
        {0, QKeySequence(), ""},
        {0x2000 | 'A', QKeySequence(Qt::SHIFT | Qt::Key_A), "Shift+A"},
        {0x8000 | '7', QKeySequence(Qt::ALT | Qt::Key_7), "Alt+7"},
        {0xE000 | 'Z', QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_Z), "Shift+Ctrl+Alt+Z"},
        {'0', QKeySequence(Qt::Key_0), "0"},
        // Keys other than letters and digits (here F1 and a lower-case code) make no shortcut.
        {0x4000 | 0x70, QKeySequence(), ""},
        {0x4000 | 'o', QKeySequence(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToKeySequence(c.shortCut), c.keys) << c.shortCut;
        EXPECT_EQ(ShortCutToText(c.shortCut), QString::fromUtf8(c.text)) << c.shortCut;
    }
}

// The short hint ends at the first "|", however many follow, and a shortcut of 0 adds no
// parentheses.
TEST(ShortCut, ToolTipIsTheShortHintWithTheShortCutInParentheses) {
    const struct {
        const char* hint;
        TShortCut shortCut;
        const char* toolTip;
    } cases[] = {
        {"既存のファイルを開く", 16463, "既存のファイルを開く (Ctrl+O)"},
        {"くろ", 0, "くろ"},
        {"開く|既存のファイルを開く", 0, "開く"},
        {"開く|既存|ファイル", 16463, "開く (Ctrl+O)"},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolTipText(QString::fromUtf8(c.hint), c.shortCut), QString::fromUtf8(c.toolTip)) << c.hint;
}
