#pragma once

#include <exception>
#include <string>

// The message that the error report shows for an error: its own, or for an error that wraps others
// (std::nested_exception) the message of the innermost one that has a non-empty message. Empty for an
// error that carries no text.
std::string InnermostMessage(const std::exception_ptr& error);
