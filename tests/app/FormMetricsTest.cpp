#include "app/Unit1.h"
#include "ui/Application.h"
#include "ui/FormDesign.h"

#include <gtest/gtest.h>

TEST(ApplicationTitle, NameBeforeItsFirstDotWithTheRestInLowerCase) {
    const QString longFolder = "/" + QString(250, u'd') + "/";
    const struct {
        QString path;
        QString title;
    } cases[] = {
        {"/usr/bin/rupopamu", "rupopamu"},
        {"/opt/RUPOPAMU", "Rupopamu"},
        {"/opt/paint.tool.bin", "paint"},
        {"/opt/Paint.Tool", "Paint"},
        {"/opt/v1.2/Draw", "Draw"},
        {"/opt/.hidden", ""},
        {"/opt/ÄRGERÖ.x", "Ärgerö"},
        {"/opt/るぽぱむ", "るぽぱむ"},
        // A path longer than the buffer loses its end, name or not.
        {longFolder + "ABCDEFGH", "Abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationTitle(c.path), c.title) << c.path.toStdString();
}

TEST(FormMetrics, CentringTruncatesTowardZero) {
    const struct {
        int screen;
        int window;
        int start;
    } cases[] = {{768, 900, -66}, {767, 900, -66}, {800, 933, -66}, {1920, 888, 516}, {1081, 900, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(CentredStart(c.screen, c.window), c.start) << c.screen << " " << c.window;
}

TEST(FormMetrics, OuterExtentLimitsTestTheMaximumFirst) {
    const struct {
        int extent;
        int minimum;
        int maximum;
        int limited;
    } cases[] = {
        {1200, 500, 900, 900}, {900, 500, 900, 900},  {899, 500, 900, 899}, {499, 500, 900, 500},
        {-5, 400, 900, 400},   {1000, 950, 900, 900}, {100, 950, 900, 950},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitExtent(c.extent, c.minimum, c.maximum), c.limited) << c.extent;
}

TEST(FormMetrics, AWindowTheWorkAreaCannotHoldIsMadeToFitItWithinItsMinimum) {
    const TSizeConstraints limits{.MinWidth = 500, .MinHeight = 400, .MaxWidth = 900, .MaxHeight = 900};
    const struct {
        TRect window;
        TRect workArea;
        TRect fitted;
    } cases[] = {
        // Fits: stays, even where it reaches past the work area.
        {{198, 62, 1084, 962}, {0, 0, 1280, 1024}, {198, 62, 1084, 962}},
        {{-10, 100, 876, 1000}, {0, 0, 1280, 1024}, {-10, 100, 876, 1000}},
        // Too tall: the height shrinks to the work area, the window centred in it.
        {{240, -66, 1126, 834}, {0, 0, 1366, 768}, {240, 0, 1126, 768}},
        {{197, -50, 1083, 850}, {0, 0, 1280, 800}, {197, 0, 1083, 800}},
        // A panel along the top and one on the left: the window stays inside what is left.
        {{69, -150, 955, 750}, {48, 30, 1024, 600}, {93, 30, 979, 600}},
        // Too wide and too tall.
        {{-100, -100, 900, 900}, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // Never below the minimum: the top-left corner stays in the work area.
        {{-150, -150, 750, 750}, {10, 20, 410, 320}, {10, 20, 510, 420}},
    };
    for (const auto& c : cases) {
        const TRect fitted = FittedToWorkArea(c.window, c.workArea, limits);
        EXPECT_EQ(fitted, c.fitted) << c.window.Left << "," << c.window.Top << " -> " << fitted.Left << ","
                                    << fitted.Top << "," << fitted.Right << "," << fitted.Bottom;
    }
}

TEST(FormMetrics, DensityGivesTheFontHeightAndScalesByTextHeight) {
    FormDesign design;
    design.ClientWidth = 884;
    design.ClientHeight = 842;
    design.ToolBarHeight = 29;
    design.Constraints = {500, 400, 900, 900};
    design.FontHeight = -11;
    design.TextHeight = 13;

    const struct {
        int pixelsPerInch;
        int fontHeight;
    } densities[] = {{96, -11}, {120, -14}, {144, -17}, {72, -8}, {192, -22}};
    for (const auto& d : densities)
        EXPECT_EQ(FontHeightForDensity(design, d.pixelsPerInch), d.fontHeight) << d.pixelsPerInch;

    const FormDesign scaled = ScaledForTextHeight(design, 17);
    EXPECT_EQ(scaled.ClientWidth, 1156);
    EXPECT_EQ(scaled.ClientHeight, 1101);
    EXPECT_EQ(scaled.ToolBarHeight, 38);
    EXPECT_EQ(scaled.Constraints.MinWidth, 654);
    EXPECT_EQ(scaled.Constraints.MinHeight, 523);
    EXPECT_EQ(scaled.Constraints.MaxWidth, 1177);
    EXPECT_EQ(scaled.Constraints.MaxHeight, 1177);

    // Halves go away from zero.
    EXPECT_EQ(MulDiv(13, 1, 2), 7);
    EXPECT_EQ(MulDiv(-13, 1, 2), -7);
    EXPECT_EQ(MulDiv(12, 1, 5), 2);
}

// Tahoma's text height at every character height from 8 to 32 pixels, with or without the font installed:
// 2048 units per em, ascent 2049 and descent 423 units, each rounded to whole pixels on its own. The ascent
// rounds to the character height itself, the descent (about 0.2065 of it) to 2 pixels from 8 to 12, 3 from 13
// to 16, 4 from 17 to 21, 5 from 22 to 26, 6 from 27 to 31 and 7 at 32 (12 px: 2.48 gives 2). The densities
// between the steps that other tests use land on these heights: 12 px comes from 101 to 109 dpi.
TEST(FormMetrics, TahomaTextHeightAtEveryCharacterHeightFrom8To32) {
    const struct {
        int characterHeight;
        int textHeight;
    } tahoma[] = {
        {8, 10},  {9, 11},  {10, 12}, {11, 13}, {12, 14}, {13, 16}, {14, 17}, {15, 18}, {16, 19},
        {17, 21}, {18, 22}, {19, 23}, {20, 24}, {21, 25}, {22, 27}, {23, 28}, {24, 29}, {25, 30},
        {26, 31}, {27, 33}, {28, 34}, {29, 35}, {30, 36}, {31, 37}, {32, 39},
    };
    for (const auto& t : tahoma)
        EXPECT_EQ(TahomaTextHeight(t.characterHeight), t.textHeight) << t.characterHeight << " px";
}
