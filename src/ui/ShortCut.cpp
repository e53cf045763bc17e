/*
 * Turns a packed key combination into Qt's key sequence or into display text. Both conversions
 * first ask KeyCharacter for the key in the low byte, and return an empty result if it is no
 * letter or digit, whatever modifier bits are set.
 */
#include "ui/ShortCut.h"

#include <optional>

namespace {
constexpr TShortCut kShift = 0x2000;
constexpr TShortCut kCtrl = 0x4000;
constexpr TShortCut kAlt = 0x8000;

// The virtual-key codes of letters and digits are their upper-case characters, as are Qt's key codes.
std::optional<char> KeyCharacter(TShortCut shortCut) {
    // The mask drops the modifier bits: 0x404F leaves 0x4F, which is 'O'.
    const char key = static_cast<char>(shortCut & 0xFF);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return key;
    return std::nullopt;
}
} // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
    const auto key = KeyCharacter(shortCut);
    if (!key)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (shortCut & kShift)
        modifiers |= Qt::ShiftModifier;
    if (shortCut & kCtrl)
        modifiers |= Qt::ControlModifier;
    if (shortCut & kAlt)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(*key)));
}

QString ShortCutToText(TShortCut shortCut) {
    const auto key = KeyCharacter(shortCut);
    if (!key)
        return {};
    // The order of these tests fixes the order of the prefixes: 0x6053 gives "Shift+Ctrl+S".
    QString text;
    if (shortCut & kShift)
        text += QStringLiteral("Shift+");
    if (shortCut & kCtrl)
        text += QStringLiteral("Ctrl+");
    if (shortCut & kAlt)
        text += QStringLiteral("Alt+");
    return text + QChar(*key);
}
