#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// A font the system has, as fontconfig lists it: its first family name and the file it is read from.
struct InstalledFont {
    std::string Family;
    std::string File;
};

// The family the window's texts are shown in: the first of the Japanese fonts the package depends on, in the
// order it lists them (VL Gothic; the font that provides fonts-japanese-gothic, whichever that is; Noto Sans
// CJK JP). None where the system has none of them: then the desktop's font stays, and Qt looks for the kana
// and kanji in the fonts fontconfig offers, which is the system's choice.
std::optional<std::string> PackageFontFamily(std::span<const InstalledFont> fonts);

// The fonts fontconfig lists.
std::vector<InstalledFont> InstalledFonts();

// Shows every text of the application in the package's Japanese font, at the desktop's size and style.
// Named, the font is reached at once; without it Qt runs fontconfig's fallback search for the Japanese
// glyphs, for every script of them, in the first texts the window measures.
void UsePackageFont();
