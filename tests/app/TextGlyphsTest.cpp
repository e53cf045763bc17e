// Every text the program shows has a glyph for each of its characters in the font it is shown in, or in a
// font that Qt falls back to: none is drawn as the missing-glyph box, whichever Japanese font the machine
// has.
#include "app/Unit1.h"
#include "core/ErrorMessages.h"
#include "ui/TextFont.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace {
struct ShownText {
    QString text;
    QFont font;
};

// The text laid out in the font, with Qt's fallback to other fonts for glyphs the font lacks.
QList<QGlyphRun> GlyphRuns(const ShownText& shown) {
    QTextLayout layout(shown.text, shown.font);
    layout.beginLayout();
    layout.createLine().setNumColumns(static_cast<int>(shown.text.size()));
    layout.endLayout();
    return layout.glyphRuns();
}

// How many glyphs of the text are glyph 0, the missing-glyph box.
int MissingGlyphs(const ShownText& shown) {
    int missing = 0;
    for (const QGlyphRun& run : GlyphRuns(shown))
        for (const quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    return missing;
}

// A menu's text as it is drawn: "&" marks the accelerator and is not shown.
QString Drawn(const QString& caption) {
    return QString(caption).remove(u'&');
}

std::vector<ShownText> TextsOf(const TMainForm& form) {
    std::vector<ShownText> texts;
    // The caption, which Qt draws in the frame itself on Wayland.
    texts.push_back({form.windowTitle(), QApplication::font()});
    std::vector<const QMenu*> menus{form.PopupActionBar};
    for (const QAction* title : form.menuBar()->actions()) {
        texts.push_back({Drawn(title->text()), form.menuBar()->font()});
        menus.push_back(title->menu());
    }
    for (const QMenu* menu : menus)
        for (const QAction* item : menu->actions())
            if (!item->isSeparator())
                texts.push_back({Drawn(item->text()), menu->font()});
    for (const TToolButton* button : form.ToolBar->findChildren<TToolButton*>())
        if (!button->toolTip().isEmpty())
            texts.push_back({button->toolTip(), QToolTip::font()});
    // The error report's messages, in its message box.
    const QFont box = QApplication::font("QMessageBoxLabel");
    for (const std::string& message :
         {std::string(kReadErrorMessage), std::string(kWriteErrorMessage),
          std::string(kInvalidGraphicMessage), std::string(kOutOfResourcesMessage),
          std::string(kRangeErrorMessage), FileOpenErrorMessage("/tmp/え.bmp", ENOENT),
          FileCreateErrorMessage("/tmp/え.bmp", EACCES), OSErrorMessage(EIO)})
        texts.push_back({QString::fromStdString(ErrorReportText(message)), box});
    return texts;
}
} // namespace

TEST(TextGlyphs, EveryCaptionMenuTextTipAndErrorMessageHasItsGlyphs) {
    const TMainForm form;
    for (const ShownText& shown : TextsOf(form))
        EXPECT_EQ(MissingGlyphs(shown), 0)
            << shown.text.toStdString() << " in " << shown.font.family().toStdString();
}

// Where the system has one of the Japanese fonts the package depends on, every text is drawn in it alone: Qt
// never needs another font for a glyph, and so never runs fontconfig's search for one.
TEST(TextGlyphs, WithThePackagesFontEveryTextIsDrawnInItAlone) {
    const std::optional<std::string> family = PackageFontFamily(InstalledFonts());
    if (!family)
        GTEST_SKIP() << "none of the package's Japanese fonts is installed";
    const TMainForm form;
    for (const ShownText& shown : TextsOf(form))
        for (const QGlyphRun& run : GlyphRuns(shown))
            EXPECT_EQ(run.rawFont().familyName().toStdString(), *family) << shown.text.toStdString();
}
