#include "ErrorBoxes.h"
#include "QtWarnings.h"
#include "UnscriptedDialogs.h"
#include "app/Program.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

std::vector<ShownErrorBox>& ErrorBoxes() {
    static std::vector<ShownErrorBox> boxes;
    return boxes;
}

namespace {

void RecordErrorBox(const QString& title, const QString& text) {
    ErrorBoxes().push_back({title, text});
}

// The tests need the application object, as the program has one. It is made once the tests' locale is set,
// which Qt reads when it starts.
class ApplicationEnvironment : public testing::Environment {
public:
    ApplicationEnvironment(int& argc, char** argv) : argc_(argc), argv_(argv) {}

    void SetUp() override {
        application_ = std::make_unique<TApplication>(argc_, argv_, RecordErrorBox);
        FailTestsOnUnscriptedDialogs(*application_);
    }
    void TearDown() override { application_.reset(); }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<TApplication> application_;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt's file dialog reads and writes settings of its own: the tests' start empty and are removed after.
    const TempFolder config;
    setenv("XDG_CONFIG_HOME", config.Folder().c_str(), 1);
    // The offscreen screen of a common desktop, which holds the window at its designed size (Qt's own is
    // 800 x 800).
    const std::string screens = config.Path("screens.json");
    const std::string json = R"({"screens": [{"name": "desktop", "width": 1280, "height": 1024}]})";
    if (!WriteBytes(screens, {json.begin(), json.end()}))
        return 1;
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
    // A runtime folder of the user's own, as every desktop session has.
    const TempFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.Folder().c_str(), 1);
    FailTestsOnQtWarnings();
    PrepareDisplay();
    testing::AddGlobalTestEnvironment(new ApplicationEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
