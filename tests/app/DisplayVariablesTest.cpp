// What the program does to its environment before Qt starts.
#include "app/Program.h"

#include <gtest/gtest.h>

#include <stdlib.h>

// Qt's scaling and density variables, set as desktops and users set them, are gone before Qt reads them, and
// Qt's own scaling is off. Left alone, most of them change nothing that a session at 96 dpi on X11 could see
// (tests/e2e/test_scale_variables.py says which), so each is checked here.
TEST(PrepareDisplay, ClearsQtsScalingAndDensityVariablesAndTurnsItsScalingOff) {
    const struct {
        const char* name;
        const char* value;
    } variables[] = {
        {"QT_SCALE_FACTOR", "2"},
        {"QT_SCREEN_SCALE_FACTORS", "2"},
        {"QT_AUTO_SCREEN_SCALE_FACTOR", "1"},
        {"QT_SCALE_FACTOR_ROUNDING_POLICY", "Round"},
        {"QT_DEVICE_PIXEL_RATIO", "2"},
        {"QT_USE_PHYSICAL_DPI", "1"},
        {"QT_FONT_DPI", "120"},
        {"QT_WAYLAND_FORCE_DPI", "192"},
    };
    setenv("QT_ENABLE_HIGHDPI_SCALING", "1", 1);
    for (const auto& variable : variables)
        setenv(variable.name, variable.value, 1);
    PrepareDisplay();
    EXPECT_STREQ(getenv("QT_ENABLE_HIGHDPI_SCALING"), "0");
    for (const auto& variable : variables)
        EXPECT_STREQ(getenv(variable.name), nullptr) << variable.name;
}
