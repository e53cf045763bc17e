#include "app/Program.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The tests need the application object, as the program has one.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests at build time happens without the test environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareDisplay();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
