/*
 * Feeds PackageFontFamily fixed lists of installed fonts and checks the family it picks from each,
 * or that it picks none. The lists are written here rather than read from the machine, and their
 * order varies to show that rank, not position, decides.
 */
#include "ui/TextFont.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
const InstalledFont kDejaVu = {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const InstalledFont kVlGothic = {"VL Gothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"};
// Stands ahead of kVlGothic in the first case, so a match on the folder they share would pick the
// wrong family.
const InstalledFont kVlPGothic = {"VL PGothic", "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf"};
// The file that a font providing fonts-japanese-gothic links, here IPA's.
const InstalledFont kJapaneseGothic = {"IPAGothic", "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};
// Has kJapaneseGothic's family name but another path; in the "none of them" case it yields
// nothing, so the name IPAGothic alone is not enough.
const InstalledFont kIpaGothic = {"IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"};
const InstalledFont kNoto = {"Noto Sans CJK JP", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
// Shares kNoto's file, so the family name must tell them apart.
const InstalledFont kNotoKorean = {"Noto Sans CJK KR",
                                   "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
const InstalledFont kDroid = {"Droid Sans Fallback",
                              "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};

TEST(TextFont, ThePackagesFontsInTheOrderItListsThem) {
    const struct {
        const char* name;
        std::vector<InstalledFont> fonts;
        // Holds nullopt where no font in the list qualifies.
        std::optional<std::string> family;
    } cases[] = {
        {"VL Gothic", {kDejaVu, kVlPGothic, kVlGothic}, "VL Gothic"},
        {"VL Gothic before the others, wherever it is listed",
         {kNoto, kJapaneseGothic, kVlGothic},
         "VL Gothic"},
        {"the font that provides fonts-japanese-gothic, by its file",
         {kDejaVu, kIpaGothic, kJapaneseGothic},
         "IPAGothic"},
        {"that font before Noto", {kNoto, kJapaneseGothic}, "IPAGothic"},
        {"Noto's Japanese face, not its others", {kNotoKorean, kNoto, kDejaVu}, "Noto Sans CJK JP"},
        {"none of them: the system's choice", {kDejaVu, kDroid, kIpaGothic, kNotoKorean}, std::nullopt},
        {"no fonts at all", {}, std::nullopt},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(PackageFontFamily(c.fonts), c.family) << c.name;
}
} // namespace
