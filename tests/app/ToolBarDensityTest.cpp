// The toolbar at the densities of common screens: up to 120 dpi its buttons, separators and icons keep their
// designed pixels; above, they grow with the density, in device pixels, laid out in the logical pixels of the
// screen's device pixel ratio (a Wayland output scale), and each icon is the picture drawn for its size.
#include "app/Unit1.h"
#include "ui/Form.h"
#include "ui/FormDesign.h"
#include "ui/ToolBar.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace {
TEST(ToolBarDensity, ExtentsAndIconSizeFollowTheDensityAbove120Dpi) {
    const std::array<int, 4> drawnSizes{16, 24, 32, 48};
    const struct {
        int pixelsPerInch;
        int buttonWidth;
        int buttonHeight;
        int separator; // the widest, designed 27
        int iconSize;
    } cases[] = {
        {72, 23, 22, 27, 16},   {96, 23, 22, 27, 16},  {120, 23, 22, 27, 16},
        {121, 29, 28, 34, 16},  {143, 34, 33, 40, 16}, {144, 35, 33, 41, 24}, // 34.5 and 40.5 round up
        {192, 46, 44, 54, 32},  {240, 58, 55, 68, 32}, {288, 69, 66, 81, 48},
        {384, 92, 88, 108, 48}, // no icon is drawn at 64: the largest that fits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixelsPerInch);
        EXPECT_EQ(ToolBarExtent(23, c.pixelsPerInch), c.buttonWidth);
        EXPECT_EQ(ToolBarExtent(22, c.pixelsPerInch), c.buttonHeight);
        EXPECT_EQ(ToolBarExtent(27, c.pixelsPerInch), c.separator);
        EXPECT_EQ(ToolBarIconSize(drawnSizes, 16, c.pixelsPerInch), c.iconSize);
    }
    EXPECT_EQ(ToolBarIconSize({}, 16, 192), 16) << "no drawn sizes at all";

    const struct {
        int device;
        double ratio;
        int logical;
    } conversions[] = {{46, 2, 23}, {69, 3, 23}, {880, 2, 440}, {35, 2, 18}, {1, 2, 1}, {1, 3, 0}, {7, 1, 7}};
    for (const auto& c : conversions)
        EXPECT_EQ(LogicalPixels(c.device, c.ratio), c.logical) << c.device << " at " << c.ratio;
}

QImage DrawnIcon(int size, int index) {
    return QImage(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(index, 2, 10, QLatin1Char('0')))
        .convertToFormat(QImage::Format_ARGB32);
}

// The places of the toolbar from left to right.
QList<QWidget*> Places(TToolBar& toolBar) {
    return toolBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

struct Screen {
    int pixelsPerInch;
    double ratio;
    QSize button;            // logical pixels, which are the button's pitch too
    std::array<int, 3> gaps; // the separators' widths, logical pixels
    int whiteLeft;           // the white button's left edge, logical pixels
    int drawnSize;           // the pictures shown, device pixels
    int iconSize;            // the icons' size, logical pixels
};

const Screen screens[] = {
    {96, 1, {23, 22}, {27, 25, 20}, 440, 16, 16},
    {120, 1, {23, 22}, {27, 25, 20}, 440, 16, 16},
    {144, 1, {35, 33}, {41, 38, 30}, 669, 24, 24},
    {192, 1, {46, 44}, {54, 50, 40}, 880, 32, 32},
    {288, 1, {69, 66}, {81, 75, 60}, 1320, 48, 48},
    // Wayland at output scales 2 and 3: the same device pixels, in logical pixels of 2 and 3 device pixels.
    {192, 2, {23, 22}, {27, 25, 20}, 440, 32, 16},
    {288, 3, {23, 22}, {27, 25, 20}, 440, 48, 16},
};

TEST(ToolBarDensity, ButtonsSeparatorsAndIconsAtEachScreen) {
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.pixelsPerInch << " dpi at ratio " << screen.ratio);
        const auto form = std::make_unique<TMainForm>();
        TToolBar& toolBar = *form->ToolBar;
        std::vector<std::pair<QString, QString>> texts;
        for (const QWidget* place : Places(toolBar))
            texts.emplace_back(place->toolTip(), place->accessibleName());
        toolBar.ScaleForDensity(screen.pixelsPerInch, screen.ratio);

        EXPECT_EQ(toolBar.ButtonHeight(), static_cast<int>(screen.button.height() * screen.ratio));
        int left = 0;
        auto gap = screen.gaps.begin();
        const QList<QWidget*> places = Places(toolBar);
        for (qsizetype i = 0; i < places.size(); ++i) {
            QWidget* place = places[i];
            SCOPED_TRACE(place->objectName().toStdString());
            auto* button = qobject_cast<TToolButton*>(place);
            const int width = button ? screen.button.width() : *gap++;
            EXPECT_EQ(place->geometry(), QRect(left, 0, width, screen.button.height()));
            left += width;
            // Tooltips and what screen readers say do not change with the size.
            EXPECT_EQ(std::make_pair(place->toolTip(), place->accessibleName()),
                      texts[static_cast<size_t>(i)]);
            if (!button)
                continue;
            if (place->objectName() == QLatin1String("ToolButton15")) {
                EXPECT_EQ(place->x(), screen.whiteLeft);
            }
            EXPECT_EQ(button->iconSize(), QSize(screen.iconSize, screen.iconSize));
            const QImage drawn = DrawnIcon(screen.drawnSize, button->ImageIndex);
            if (drawn.isNull()) {
                EXPECT_TRUE(button->icon().isNull());
                continue;
            }
            // The one picture drawn for the size, which nothing can scale.
            EXPECT_EQ(button->icon().availableSizes(), QList<QSize>({drawn.size()}));
            EXPECT_TRUE(SameImage(button->icon().pixmap(drawn.size()).toImage(), drawn));
        }
        EXPECT_EQ(gap, screen.gaps.end()) << "three separators";
    }
}

// The icons shown as drawn, pixel for pixel, on the light face, in the middle of their buttons: a picture
// scaled on its way to the screen would not match.
TEST(ToolBarDensity, ShownIconsAreThePicturesDrawnForTheirSize) {
    const QColor face(240, 240, 240);
    for (const Screen& screen : screens) {
        if (screen.ratio != 1)
            continue; // the offscreen screen has no other ratio; the Wayland sessions look there
        SCOPED_TRACE(screen.pixelsPerInch);
        const auto form = std::make_unique<TMainForm>();
        form->Create();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->ToolBar->ScaleForDensity(screen.pixelsPerInch, screen.ratio);
        // As wide as its places, whatever the window's width.
        form->ToolBar->resize(Places(*form->ToolBar).back()->geometry().right() + 1, screen.button.height());
        const QImage shown = form->ToolBar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const TToolButton* button : form->ToolBar->findChildren<TToolButton*>()) {
            SCOPED_TRACE(button->objectName().toStdString());
            QImage expected(screen.drawnSize, screen.drawnSize, QImage::Format_RGB32);
            expected.fill(face);
            QPainter(&expected).drawImage(0, 0, DrawnIcon(screen.drawnSize, button->ImageIndex));
            const QPoint corner =
                button->geometry().topLeft() + QPoint((screen.button.width() - screen.drawnSize) / 2,
                                                      (screen.button.height() - screen.drawnSize) / 2);
            EXPECT_TRUE(SameImage(shown.copy(QRect(corner, expected.size())), expected));
        }
    }
}

// Where the density rule leaves the strip lower than its buttons, the buttons decide.
TEST(ToolBarDensity, TheStripIsAtLeastAsHighAsItsButtons) {
    TForm form(
        FormDesign{.ClientWidth = 600,
                   .ClientHeight = 400,
                   .ToolBarHeight = 10,
                   .Constraints = {.MinWidth = 100, .MinHeight = 100, .MaxWidth = 900, .MaxHeight = 900}});
    TImageList images(QSize(16, 16), &form);
    images.LoadFolder(QStringLiteral(":/icons"));
    form.ToolBar->Images = &images;
    const ToolButtonDescription buttons[] = {{.Name = "A"}, {.Name = "B"}};
    form.ToolBar->AddButtons(buttons, {});
    form.Create();
    EXPECT_EQ(form.ToolBar->height(), 22);
    EXPECT_EQ(form.Image->y(), 22);
}
} // namespace
