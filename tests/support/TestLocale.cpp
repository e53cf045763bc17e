#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

// Every test program runs in the same locale, whatever the machine's: the system's error texts in messages
// are compared in English, and Qt, which takes its locale from the environment when the application object
// is made, gets a UTF-8 one. The environment variable is set too, for Qt and for any process a test starts.
class TestLocale : public testing::Environment {
public:
    void SetUp() override {
        setenv("LC_ALL", "C.UTF-8", 1);
        std::setlocale(LC_ALL, "");
    }
};

// Linked into every test program (rupopamu_add_test), so that each registers it once, before the
// environments its own main adds.
[[maybe_unused]] const auto* const kTestLocale = testing::AddGlobalTestEnvironment(new TestLocale);

} // namespace
