#include <gtest/gtest.h>

#include <clocale>

namespace {

// The system's error texts in the messages are compared in English.
class CLocale : public ::testing::Environment {
public:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

[[maybe_unused]] const auto* const kLocale = ::testing::AddGlobalTestEnvironment(new CLocale);

} // namespace
