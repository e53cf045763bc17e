#pragma once

#include <functional>
#include <string>

// The class and message of the error that the call raises, as "EReadError <message>", or "" when it returns.
std::string FailureOf(const std::function<void()>& call);
