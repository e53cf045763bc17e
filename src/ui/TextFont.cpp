#include "ui/TextFont.h"

#include <QApplication>
#include <QFont>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>

namespace {
// The fonts in the order of the package's dependency (packaging/CMakeLists.txt). fonts-japanese-gothic is a
// virtual package: each font that provides it links its own file here, so the family is the file's.
constexpr std::string_view kVlGothic = "VL Gothic";
constexpr std::string_view kJapaneseGothicFile = "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf";
constexpr std::string_view kNotoSansCjkJp = "Noto Sans CJK JP";
} // namespace

std::optional<std::string> PackageFontFamily(std::span<const InstalledFont> fonts) {
    const auto familyOfFirst = [fonts](auto matches) -> std::optional<std::string> {
        const auto found = std::find_if(fonts.begin(), fonts.end(), matches);
        if (found == fonts.end())
            return std::nullopt;
        return found->Family;
    };
    if (auto family = familyOfFirst([](const InstalledFont& font) { return font.Family == kVlGothic; }))
        return family;
    if (auto family =
            familyOfFirst([](const InstalledFont& font) { return font.File == kJapaneseGothicFile; }))
        return family;
    return familyOfFirst([](const InstalledFont& font) { return font.Family == kNotoSansCjkJp; });
}

std::vector<InstalledFont> InstalledFonts() {
    std::vector<InstalledFont> fonts;
    // The set that Qt's font database is read from; this reads it without asking fontconfig to match
    // anything.
    const FcFontSet* const set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (set == nullptr)
        return fonts;
    fonts.reserve(static_cast<std::size_t>(set->nfont));
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch &&
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            fonts.push_back({reinterpret_cast<const char*>(family), reinterpret_cast<const char*>(file)});
    }
    return fonts;
}

void UsePackageFont() {
    const std::optional<std::string> family = PackageFontFamily(InstalledFonts());
    if (!family)
        return;
    QFont font = QApplication::font();
    // This family alone: with others after it, Qt would add fontconfig's fallback search to them for every
    // script it shows text in.
    font.setFamilies({QString::fromStdString(*family)});
    QApplication::setFont(font);
}
